// The login panel that names the network and tells how far a download has come.
#pragma once

#include "screens/login/UI_LoginBase.h"

class TextLabel;

class UI_LoginNetworkStatus final : public UI_LoginBase {
public:
    static UI_LoginNetworkStatus* allocUI_LoginNetworkStatus();
    void initUI_LoginNetworkStatus();

    void refreshNetworkStatusLabel();
    void refreshLanguage() override { refreshNetworkStatusLabel(); }

private:
    Weak<TextLabel> label_;
};
