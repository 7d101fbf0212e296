/*
 * Lays out an icon and one button, and gives the pages derived from it their sign-out question and
 * message. The button is kept so that its text can follow the sign-in state.
 */
#include "screens/options/pages/OptionSignInPage.h"

#include "core/Texts.h"
#include "scene/Alerts.h"
#include "scene/SceneRefs.h"
#include "widgets/UI_Common.h"

void OptionSignInPage::initSignInPage(std::string_view title, bool withDivider, Sprite* icon,
                                      std::string_view buttonKey, MenuHandler handler) {
    initUI_OptionUnitBase(withDivider);
    // The button comes before the icon, which is centred on its height.
    button_ = addPageButton(buttonKey, std::move(handler));
    place(this, icon, kAnchorLeft, {kSubLabelColumn, middleOf(button_)});
    cursor_ += heightOf(button_) + kSpacing;
    finishPage(title, button_);
}

void OptionSignInPage::setButtonText(std::string_view textKey) {
    // Needs initSignInPage to have run, as the button is used unchecked.
    button_->setButtonText(getStringForIPhone(textKey), 20, button_->contentSize());
}

void OptionSignInPage::askToSignOut(std::string_view questionKey, MenuHandler signOut) {
    showQuestion(getStringForIPhone_DBFirst(questionKey), std::move(signOut), {.align = Align::Centre});
}

void OptionSignInPage::hideAlert() {
    // The leading colons pick the free function; without them this method would call itself.
    if (g_GameScene)
        ::hideAlert();
}

void OptionSignInPage::announceSignOut(std::string_view textKey) {
    constexpr int kYellowText = 0xFFFF00;
    constexpr double kSeconds = 3;
    showSimpleAnimationMessage(getStringForIPhone_DBFirst(textKey), kYellowText, ToastStyle::FromTop, kSeconds);
}
