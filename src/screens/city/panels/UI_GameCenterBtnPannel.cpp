/*
 * Offers signing in to the game services and, once signed in, unfolds into two buttons for
 * achievements and leaderboards. resetGameCenterBtn() folds everything back according to the
 * sign-in state, and selectorGameCenterBtn() does the unfolding, whether called by a tap or by the
 * reset. The taps that open something all pass through mayUseServices(), which may start a sign-in
 * instead.
 */
#include "screens/city/panels/UI_GameCenterBtnPannel.h"

#include "engine/Engine.h"
#include "host/HostCalls.h"
#include "model/OM_User.h"
#include "model/local/GameServices.h"
#include "scene/Navigation.h"
#include "screens/options/OptionsDoor.h"
#include "screens/shared/TutorialSupport.h"
#include "widgets/UI_Common.h"

namespace {

// A player who is not signed in is offered that instead.
bool mayUseServices() {
    if (!isFreePlay())
        return false;
    if (gsIsLogin())
        return true;
    // Still answers false after starting the sign-in, so the caller's action is dropped and not
    // resumed from here.
    authenticateLocalPlayer(true);
    return false;
}

void openServiceScreen(void (*open)()) {
    hideSubWindow();
    if (!mayUseServices())
        return;
    // The user's flags are set before the service screen opens.
    if (g_User) {
        g_User->gameServicesScreenOpen = true;
        g_User->gameServicesReLogin = false;
    }
    open();
}

} // namespace

UI_GameCenterBtnPannel* UI_GameCenterBtnPannel::allocUI_GameCenterBtnPannel() {
    return makeInit(&UI_GameCenterBtnPannel::initUI_GameCenterBtnPannel);
}

void UI_GameCenterBtnPannel::initUI_GameCenterBtnPannel() {
    const auto add = [this](Node* parent, std::string_view image, void (UI_GameCenterBtnPannel::*selector)()) {
        return UI_Common::addButton(parent, image, {this, selector}, kAnchorBottomLeft, {}, {.tag = kNoTag});
    };
    signIn_ = add(this, "btn_gamecenter_android", &UI_GameCenterBtnPannel::selectorGameCenterBtn);
    signedIn_ = add(this, "btn_gamecenter_android", &UI_GameCenterBtnPannel::selectorGameCenterBtn);
    services_ = place(this, makeNode(), kAnchorBottomLeft, {});
    leaderboard_ = add(services_, "btn_gamecenter_leader", &UI_GameCenterBtnPannel::selectorShowLeaderboard);
    achievements_ = add(services_, "btn_gamecenter_achive", &UI_GameCenterBtnPannel::selectorShowAchievement);
    // Twice the width of one button: room for the two side by side after the slide.
    setContentSize({2 * widthOf(leaderboard_), heightOf(leaderboard_)});
    services_->setContentSize(contentSize());
    resetGameCenterBtn();
}

void UI_GameCenterBtnPannel::resetGameCenterBtn() {
    const bool signedIn = gsIsLogin();
    signIn_->setVisible(!signedIn);
    signedIn_->setVisible(signedIn);
    services_->setVisible(false);
    setServicesEnabled(false);
    // A slide still under way would enable the buttons at its end, so it is stopped before the
    // leaderboard button goes back onto the achievements button.
    leaderboard_->stopAllActions();
    leaderboard_->setPosition(achievements_->position());
    // Unfolds at once for a signed-in player. If play is not free at that moment, signedIn_ stays
    // visible for a later tap.
    if (signedIn)
        selectorGameCenterBtn();
}

void UI_GameCenterBtnPannel::setServicesEnabled(bool enabled) {
    achievements_->setEnabled(enabled);
    leaderboard_->setEnabled(enabled);
}

void UI_GameCenterBtnPannel::selectorGameCenterBtn() {
    hideSubWindowWithOption(SubWindow::GameServices, true);
    if (!mayUseServices())
        return;
    signedIn_->setVisible(false);
    services_->setVisible(true);
    // Both buttons start in the same place, so they accept taps only after the slide. With a width
    // of 80 and achievements at 0, the leaderboard button moves from 0 to 80; a repeated call ends
    // at the same spot.
    leaderboard_->runAction(sequence(moveTo(0.1f, achievements_->position() + Point{widthOf(leaderboard_), 0}),
                                     call(this, [this] { setServicesEnabled(true); })));
}

void UI_GameCenterBtnPannel::selectorShowAchievement() {
    openServiceScreen(gsShowAchievementJNI);
}

void UI_GameCenterBtnPannel::selectorShowLeaderboard() {
    openServiceScreen(gsShowLeaderboardJNI);
}
