// The list of languages to choose from, the current one at the top.
#pragma once

#include "screens/shared/popups/ListDialog.h"

class UI_ChangeLanguage final : public ListDialog {
public:
    // The mode is that of the options.
    static UI_ChangeLanguage* allocUI_ChangeLanguage(int mode);
    void initUI_ChangeLanguage(int mode);

private:
    void setupPage();
    void selectorClose();

    int mode_ = 0;
};
