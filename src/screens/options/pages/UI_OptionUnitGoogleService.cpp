/*
 * Signs in straight away on a tap, but asks first before signing out. The button's text is not
 * changed by the tap itself: it waits for changeLoginButtonString, which reads the state afresh.
 */
#include "screens/options/pages/UI_OptionUnitGoogleService.h"

#include "engine/Sprite.h"
#include "model/local/GameServices.h"
#include "screens/options/OptionsDoor.h"

namespace {

std::string_view buttonKey() {
    return gsIsLogin() ? "tOption_SignOut_GoogleService" : "tOption_SignIn_GoogleService";
}

} // namespace

UI_OptionUnitGoogleService* UI_OptionUnitGoogleService::allocUI_OptionUnitGoogleService(std::string_view title,
                                                                                        bool withDivider) {
    // The page has to exist before its set-up, because the button's handler points to it.
    auto* page = make<UI_OptionUnitGoogleService>();
    page->initSignInPage(title, withDivider, Sprite::fromFile("Google/google_plus.png"), buttonKey(),
                         {page, &UI_OptionUnitGoogleService::selectorSignInGoogleService});
    return page;
}

void UI_OptionUnitGoogleService::selectorSignInGoogleService() {
    if (gsIsLogin())
        askToSignOut("tST_20151014_002", {this, &UI_OptionUnitGoogleService::gotoSignOut});
    else
        authenticateLocalPlayer(true);
}

void UI_OptionUnitGoogleService::gotoSignOut() {
    hideAlert();
    gsLogOut(true);
}

void UI_OptionUnitGoogleService::changeLoginButtonString() {
    // Expects gsIsLogin to give the new state already, as both the message and the button's text
    // depend on it.
    if (!gsIsLogin())
        announceSignOut("tST_20151014_003");
    setButtonText(buttonKey());
}
