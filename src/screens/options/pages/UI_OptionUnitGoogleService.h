// The option page that signs in to and out of the platform's game services.
#pragma once

#include "screens/options/pages/OptionSignInPage.h"

class UI_OptionUnitGoogleService final : public OptionSignInPage {
public:
    static UI_OptionUnitGoogleService* allocUI_OptionUnitGoogleService(std::string_view title, bool withDivider);

    // The host has reported a new sign-in state.
    void changeLoginButtonString();

private:
    void selectorSignInGoogleService();
    void gotoSignOut();
};
