#include "screens/replay/ReplayDoor.h"

#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"

// --- Screens ---

void showReplay(OM_BattleInfo* battle, int switchId) {
    callIf(getuiLayer(), &UILayer::showAnimationAttack, battle, switchId);
}

void showScoutReplay(OM_BattleInfo* battle, int switchId) {
    callIf(getuiLayer(), &UILayer::showAnimationScout, battle, switchId);
}

int openBattleReplay(OM_BattleInfo* battle, bool scouting) {
    const int switchId = g_Country->getEmptyMsgSwitch();
    if (scouting)
        showScoutReplay(battle, switchId);
    else
        showReplay(battle, switchId);
    return switchId;
}

void replayMail(OM_Mail* mail) {
    callIf(getuiLayer(), &UILayer::showAnimationAttackWithMail, mail);
}

void holdReplay(UI_AnimationAttack* replay) {
    callIf(getuiLayer(), &UILayer::setUIAnimationAttack, replay);
}

bool isReplayShown() {
    return callIf(getuiLayer(), &UILayer::isAnimationAttack);
}

void endReplay(int mode) {
    callIf(getuiLayer(), &UILayer::endAnimationAttack, mode);
}

void hideReplay() {
    callIf(g_GameScene, &GameScene::hideAnimationAttack);
}

MenuHandler hideAlertAndReplay() {
    return {g_CurrentScene, &OrrimundLayer::hideAlertNAttackAnimation};
}

// --- What a replay needs of the rest of the game ---

void showTelescope() {
    callIf(g_GameScene, &GameScene::showAnimationTelescope);
}

void showHeroLevelUp(int64_t heroId, int previousLevel, int dragonCommandGain, int statPointGain, int ldsGain) {
    callIf(g_GameScene, &GameScene::showAnimationMessageForHeroLevelup, heroId, previousLevel, dragonCommandGain,
           statPointGain, ldsGain);
}

void showResultParticle(const std::string& file, int tag) {
    if (g_GameScene)
        g_GameScene->showParticle(file, tag);
}

void askKingdomGeneral() {
    if (g_Country && g_GameScene)
        send("country.info.general2", MsgFlags::None, SFSArray{Long(g_Country->id)});
}
