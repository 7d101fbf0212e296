// The option pages, one below the other: all of them in the game, sound and language over the login.
#pragma once

#include "screens/options/OptionMode.h"
#include "screens/shared/popups/UI_FullPopupSystemContentsBase.h"

class UI_OptionUnitGoogleService;

class UI_FullPopupOption final : public UI_FullPopupSystemContentsBase {
public:
    static UI_FullPopupOption* allocUI_FullPopupOption(bool showHelp, MenuHandler back, int mode);
    void initUI_FullPopupOption(bool showHelp, MenuHandler back, int mode);

    using UI_FullPopupSystemContentsBase::refresh;
    // Rebuilds the pages, for a new language or sign-in state.
    void refresh();
    // Passes a change of the sign-in state on to the game-services page, when there is one.
    void changeLoginButtonString();

    int getMode() const override { return mode_; }
    // A switch that the server keeps has changed since the popup opened.
    bool getChangedFlag() const { return changed_; }
    void setChangedFlag(bool changed) { changed_ = changed; }

private:
    void setPage();
    void showVersion();

    int mode_ = OptionMode::Login;
    bool changed_ = false;
    Weak<TextLabel> versionLabel_;
    Weak<UI_OptionUnitGoogleService> gameServicePage_;
};
