// The customer-service page, which the host shows over the help frame's contents and keeps once shown.
#pragma once

#include "screens/shared/popups/UI_HelpBase.h"

class UI_CSForWebView final : public UI_HelpBase {
public:
    // Null when the tables name no customer-service page on the web.
    static UI_CSForWebView* allocUI_CSForWebView();

    // The host's view goes with the popup: left alone, it would cover the game with nothing to close it.
    void onExit() override;

private:
    bool initUI_CSForWebView();
    void refresh();
};
