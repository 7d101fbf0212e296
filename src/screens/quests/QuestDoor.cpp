/*
 * Passes the calls of the quest screens on to whichever object does the work: the running game
 * scene, the current scene or the HUD. Most functions are a single guarded call that does nothing
 * when that object is absent. The queries at the end go the other way: they take a plain node,
 * find out whether it is the quest popup or the detail, and read the answer from it.
 */
#include "screens/quests/QuestDoor.h"

#include "core/Assert.h"
#include "core/Globals.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/quests/UI_FullPopupNewQuest.h"
#include "screens/quests/UI_NewQuestUnit.h"
#include "screens/quests/UI_QuestDetailPopup.h"

// --- Requests ---

void sendQuestReward(OM_Quest* quest) {
    callIf(g_GameScene, &GameScene::sendQuestReward, quest);
}

// --- Screens ---

void showQuestDetail(OM_Quest* quest, int category) {
    callIf(g_GameScene, &GameScene::showQuestDetail, quest, category);
}

void closeQuestDetail() {
    GameScene* scene = g_GameScene;
    if (!expect(scene))
        return;
    if (g_bNewTutorial) {
        // The script moves on before the detail is hidden, and hideQuestDetail then reads
        // g_bNewTutorial afresh: if the tutorial is over by then, it checks whether another is due
        // to start.
        scene->hideMenu();
        scene->doNextScript();
    }
    scene->hideQuestDetail();
}

void refreshQuestBadges(int category, int questId) {
    if (GameScene* scene = g_GameScene) {
        // Two places show the mark: the scene's general badge, and the badge of this quest in its
        // category's list.
        scene->refreshNewQuestBadge();
        scene->refreshFullPopupNewQuestBadge(category, questId);
    }
}

void restartQuestGuideMonitoring() {
    callIf(g_GameScene, &GameScene::restartQuestGuideMonitoring);
}

// An empty result lets the caller tell that there is no guide to offer, which a handler that does
// nothing would hide.
std::optional<MenuHandler> questGuide() {
    if (!g_GameScene)
        return std::nullopt;
    return MenuHandler{g_GameScene, &GameScene::gotoQuickQuestGuide};
}

void refreshQuestInfo(int category) {
    callIf(getuiLayer(), &UILayer::refreshQuestInfo, category);
}

void refreshQuestDetailForReplacedDailyQuests() {
    // The detail belongs to OrrimundLayer, so the current scene is asked here and need not be the
    // game scene.
    callIf(g_CurrentScene, &OrrimundLayer::refreshQuestDetailForReplacedDailyQuests);
}

void hideQuestDetail() {
    callIf(g_CurrentScene, &OrrimundLayer::hideQuestDetail);
}

void setRewardedQuestForSpecialOffer(int questId) {
    callIf(g_GameScene, &GameScene::setRewardedQuestForSpecialOffer, questId);
}

void checkCanAttackNewLandType(int itemId) {
    callIf(g_GameScene, &GameScene::checkCanAttackNewLandType, itemId);
}

// --- What the rest of the game asks of the quest screens ---

Sprite* addNewQuestMark(Node* parent, Point anchor, Point position) {
    return UI_NewQuestUnit::addNewQuestMark(parent, anchor, position);
}

int getRewardedQuestForSpecialOffer(Node* popup) {
    // The cast gives null both for a null node and for another kind of popup, so either ends in
    // -1.
    const auto* quests = dynamic_cast<UI_FullPopupNewQuest*>(popup);
    return quests ? quests->getRewardedQuestForSpecialOffer() : -1;
}

int getCanAttackNewLandType(Node* popup) {
    const auto* quests = dynamic_cast<UI_FullPopupNewQuest*>(popup);
    return quests ? quests->getCanAttackNewLandType() : -1;
}

Point getFocusQuestClaimButtonPosition(Node* detail) {
    return callIf(detail, &UI_QuestDetailPopup::getFocusQuestClaimButtonPosition);
}

Size getFocusQuestClaimButtonSize(Node* detail) {
    return callIf(detail, &UI_QuestDetailPopup::getFocusQuestClaimButtonSize);
}

Point getFocusQuestCloseButtonPosition(Node* detail) {
    return callIf(detail, &UI_QuestDetailPopup::getFocusQuestCloseButtonPosition);
}

Size getFocusQuestCloseButtonSize(Node* detail) {
    return callIf(detail, &UI_QuestDetailPopup::getFocusQuestCloseButtonSize);
}
