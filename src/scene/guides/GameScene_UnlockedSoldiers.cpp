// Paging through the soldier types that an upgrade has unlocked, and closing that view.
#include "core/Globals.h"
#include "scene/GameScene.h"
#include "widgets/menus/ButtonInfo.h"

namespace {

// Pages count from 0: index 7 is on page 2, whose first soldier is index 6.
constexpr int kSoldiersPerPage = 3;

} // namespace

void GameScene::selectUnlockedSoldier(int index) {
    // The paging methods pass unchecked indices and rely on this guard. It also ignores the
    // soldier already selected.
    if (!unlockedSoldiers_ || index < 0 || index >= unlockedSoldiers_->size() || index == unlockedSoldierSelected_)
        return;
    unlockedSoldierSelected_ = index;
    unlockedSoldierPage_ = index / kSoldiersPerPage;
    registOnceAction(this, {this, &GameScene::refrehUnlockedSoldierInfo});
}

// On page 0 this asks for index -3, which is refused, so the view stays where it is.
void GameScene::selectorPreviousPageForUnlockSoldier() {
    selectUnlockedSoldier((unlockedSoldierPage_ - 1) * kSoldiersPerPage);
}

// With 7 soldiers, page 2 asks for index 9 and is refused, so the last page needs no check of its
// own.
void GameScene::selectorNextPageForUnlockSoldier() {
    selectUnlockedSoldier((unlockedSoldierPage_ + 1) * kSoldiersPerPage);
}

void GameScene::selectorChangeSoldierForUnlockSoldier(Node* sender) {
    selectUnlockedSoldier(tagOf(sender));
}

void GameScene::hideUnlockedSoldierInfo() {
    unlockedSoldiers_.reset();
    unlockedSoldierNode_.forget();
    hideAnimationMessageForGameScene();
    // Closing the view outside a tutorial raises the flag first and then runs the check for a new
    // tutorial to start.
    if (!g_bNewTutorial) {
        g_bCheckStartNewTutorial = true;
        checkStartNewTutorial(true, false);
    }
}

void GameScene::hideUnlockedSoldierInfoForMenu() {
    hideUnlockedSoldierInfo();
}
