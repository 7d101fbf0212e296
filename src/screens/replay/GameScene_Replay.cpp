// The scene's part of the replay's road: most names stand for a step of ReplayDoor.h; the end of a scripted battle,
// which the tutorial's overlay plays, is the scene's own.
#include "core/Globals.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/tutorial/TutorialDoor.h"

namespace {

constexpr double kScriptedBattleFollowUp = 0.2;

} // namespace

void GameScene::showAnimationAttack(OM_BattleInfo* battle, int switchId) {
    callIf(hud_, &UILayer::showAnimationAttack, battle, switchId);
}

void GameScene::showAnimationAttackWithMail(OM_Mail* mail) {
    callIf(hud_, &UILayer::showAnimationAttackWithMail, mail);
}

void GameScene::setUIAnimationAttack(UI_AnimationAttack* replay) {
    callIf(hud_, &UILayer::setUIAnimationAttack, replay);
}

bool GameScene::isAnimationAttack() {
    return callIf(hud_, &UILayer::isAnimationAttack);
}

bool GameScene::isOnAnimationAttack() {
    return callIf(hud_, &UILayer::isOnAnimationAttack);
}

void GameScene::endAnimationAttack(int mode) {
    callIf(hud_, &UILayer::endAnimationAttack, mode);
}

// A scripted battle plays on the tutorial's overlay. Its end moves the first tutorial on by itself; any other script
// goes on from here, or from the replay's own follow-up, which takes this one's place.
void GameScene::hideAnimationAttack() {
    if (hideTutorialAnimationAttack(tutorialText_.node())) {
        if (!g_bTutorial)
            doNextScriptWithDelay(kScriptedBattleFollowUp);
    } else {
        callIf(hud_, &UILayer::hideAnimationAttack);
    }
}
