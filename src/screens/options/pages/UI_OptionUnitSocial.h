// The option page that signs in to and out of the social network.
#pragma once

#include "screens/options/pages/OptionSignInPage.h"

class UI_OptionUnitSocial final : public OptionSignInPage {
public:
    static UI_OptionUnitSocial* allocUI_OptionUnitSocial(std::string_view title, bool withDivider);

private:
    void selectorSignIn();
    void gotoSignOut();
};
