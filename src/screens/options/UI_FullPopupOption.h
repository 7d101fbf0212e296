// The option pages, in the game and over the login.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupOption : public UI_FullPopup {
public:
    static UI_FullPopupOption* allocUI_FullPopupOption(bool showHelp, MenuHandler back, int mode);

    void refresh();
    // Passes a change of the sign-in state on to the game-services page, when there is one.
    void changeLoginButtonString();
};
