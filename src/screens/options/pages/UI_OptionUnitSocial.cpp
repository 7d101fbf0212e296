/*
 * Offers one button that starts a login or, once the player has confirmed, logs off, and whose
 * text changes to the opposite action as either is carried out.
 */
#include "screens/options/pages/UI_OptionUnitSocial.h"

#include "app/GameApplication.h"
#include "model/OM_User.h"
#include "screens/options/OptionsDoor.h"
#include "widgets/UI_Common.h"

namespace {

constexpr auto kSignInKey = "tOption_SignIn";
constexpr auto kSignOutKey = "tOption_SignOut";

} // namespace

UI_OptionUnitSocial* UI_OptionUnitSocial::allocUI_OptionUnitSocial(std::string_view title, bool withDivider) {
    auto* page = make<UI_OptionUnitSocial>();
    page->initSignInPage(title, withDivider, Sprite::fromFrame("ui_options_social_facebook.png"),
                         UI_Common::isValidFacebookAccessToken() ? kSignOutKey : kSignInKey,
                         {page, &UI_OptionUnitSocial::selectorSignIn});
    return page;
}

void UI_OptionUnitSocial::selectorSignIn() {
    // The token is checked again at each tap, so the button's text plays no part in which way is
    // taken.
    if (UI_Common::isValidFacebookAccessToken()) {
        askToSignOut("tST_20151015_002", {this, &UI_OptionUnitSocial::gotoSignOut});
        return;
    }
    application().FB_Login();
    setButtonText(kSignOutKey);
    hideFullPopupOption();
}

void UI_OptionUnitSocial::gotoSignOut() {
    hideAlert();
    application().FB_Logoff();
    setButtonText(kSignInKey);
    // The gift list hangs on the user, so without one there is nothing to free.
    if (g_User)
        g_User->getFBUserGiftHeader()->freeList();
    announceSignOut("tST_20151015_003");
}
