// The game's forum, which the host shows over the help frame's contents and keeps once shown.
#pragma once

#include "screens/shared/popups/UI_HelpBase.h"

class UI_ForumForWebView final : public UI_HelpBase {
public:
    // Null when there is no forum to show: the tables name none on the web, or no kingdom is loaded.
    static UI_ForumForWebView* allocUI_ForumForWebView();

    // The host's view goes with the popup: left alone, it would cover the game with nothing to close it.
    void onExit() override;

private:
    bool initUI_ForumForWebView();
    void refresh();
};
