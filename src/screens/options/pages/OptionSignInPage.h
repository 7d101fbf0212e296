// An option page for a service of the host's: its icon, and one button that signs in or out.
#pragma once

#include "screens/options/pages/UI_OptionUnitBase.h"

class Sprite;

class OptionSignInPage : public UI_OptionUnitBase {
protected:
    void initSignInPage(std::string_view title, bool withDivider, Sprite* icon, std::string_view buttonKey,
                        MenuHandler handler);
    void setButtonText(std::string_view textKey);

    void askToSignOut(std::string_view questionKey, MenuHandler signOut);
    void hideAlert();
    static void announceSignOut(std::string_view textKey);

private:
    Weak<UI_Button> button_;
};
