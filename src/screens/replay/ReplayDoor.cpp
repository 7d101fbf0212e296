/*
 * Passes each request on to the object that holds the matching screen: the HUD layer for most, the
 * game scene for the end of a replay and for particles, the current scene for an alert's button.
 * The replay's state stays with the HUD and the replay itself; nothing is kept here. Opening a
 * live replay is the one call with an order to it: a message switch is picked first, the screen
 * opens on it, and the caller gets the number back for its request.
 */
#include "screens/replay/ReplayDoor.h"

#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/replay/UI_AnimationAttack.h"

// --- Screens ---

void showAnimationAttack(OM_BattleInfo* battle, int switchId) {
    callIf(getuiLayer(), &UILayer::showAnimationAttack, battle, switchId);
}

void showAnimationScout(OM_BattleInfo* battle, int switchId) {
    callIf(getuiLayer(), &UILayer::showAnimationScout, battle, switchId);
}

int openBattleReplay(OM_BattleInfo* battle, bool scouting) {
    // Picked before either screen opens, because the replay starts polling this number during its
    // own set-up.
    const int switchId = g_Country->getEmptyMsgSwitch();
    if (scouting)
        showAnimationScout(battle, switchId);
    else
        showAnimationAttack(battle, switchId);
    return switchId;
}

void showAnimationAttackWithMail(OM_Mail* mail) {
    callIf(getuiLayer(), &UILayer::showAnimationAttackWithMail, mail);
}

void setUIAnimationAttack(UI_AnimationAttack* replay) {
    callIf(getuiLayer(), &UILayer::setUIAnimationAttack, replay);
}

void endAnimationAttack(int mode) {
    callIf(getuiLayer(), &UILayer::endAnimationAttack, mode);
}

void hideAnimationAttack() {
    // Goes by way of the scene, which tries the tutorial's overlay before it hides the HUD's
    // replay.
    callIf(g_GameScene, &GameScene::hideAnimationAttack);
}

MenuHandler hideAlertAndReplay() {
    return {g_CurrentScene, &OrrimundLayer::hideAlertNAttackAnimation};
}

bool stopReplayByBackKey(UI_AnimationAttack* replay) {
    if (!replay || !replay->canStopReplay())
        return false;
    replay->selectorStopReplay();
    return true;
}

Node* makeScriptedReplay(Row report, Rows log, Row mail) {
    return UI_AnimationAttack::allocUI_LastAnimationAttackForNewAnimationWithReportData(report, log, mail);
}

void showScopeSight(const PopupSlot<UI_AnimationAttack>& replay) {
    callIf(replay, &UI_AnimationAttack::showScopeSight);
}

// --- What a replay needs of the rest of the game ---

void showAnimationTelescope() {
    callIf(getuiLayer(), &UILayer::showAnimationTelescope);
}

void showParticle(const std::string& file, int tag) {
    if (g_GameScene)
        g_GameScene->showParticle(file, tag);
}

void askKingdomGeneral() {
    // The country's id is the request's only argument, so without a country nothing is sent.
    if (g_Country && g_GameScene)
        send("country.info.general2", MsgFlags::None, SFSArray{Long(g_Country->id)});
}
