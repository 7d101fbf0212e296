/*
 * Hands the item screens' calls on to the current scene, the game scene, the UI layer or an open
 * popup, and keeps no state of its own. The target is looked up at the moment of the call, through
 * a global, a getter or a popup slot, so no pointer to it is held between calls. Where the target
 * is missing the call is dropped without a report. A few functions work on a node or layer given
 * by the caller and consult no scene.
 */
#include "screens/items/ItemDoor.h"

#include "engine/Actions.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/items/UI_AttendanceNode.h"
#include "screens/items/UI_ConfirmRewardPopup.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/items/UI_FullPopupBuffList.h"
#include "screens/items/UI_FullPopupGiftList.h"
#include "tables/Catalogues.h"
#include "widgets/PopupSlot.h"

// --- Requests ---

void sendMsgBuyItem(int itemId, bool discounted, int price) {
    callIf(g_GameScene, &GameScene::sendMsgBuyItem, itemId, discounted, price);
}

void sendAttendReward() {
    callIf(g_GameScene, &GameScene::sendAttendReward);
}

void sendBuildingCapaManager(OM_BuildingOfCity* building, int slot) {
    callIf(g_GameScene, &GameScene::sendBuildingCapaManager, building, slot);
}

void sendInstantFinish() {
    callIf(g_GameScene, &GameScene::sendInstantFinish);
}

void sendAttendInfo() {
    if (g_GameScene)
        g_GameScene->sendAttendInfo();
}

// --- Screens ---

void showFullPopupBuffListWithBuffType(int buffType) {
    callIf(getuiLayer(), &UILayer::showFullPopupBuffListWithBuffType, buffType);
}

void refreshBuffListSoon() {
    if (g_GameScene)
        OrrimundLayer::registOnceAction(g_GameScene, {g_GameScene, &GameScene::refreshFullPopupBuffList});
}

void refreshFullPopupScrollsNItems() {
    callIf(g_GameScene, &GameScene::refreshFullPopupScrollsNItems);
}

// Goes to g_CurrentScene and not to g_GameScene: the method belongs to OrrimundLayer and tests for
// the game scene itself, so an open use-item popup is refreshed in other scenes too.
void refreshUseItemForDiscountTimeOver() {
    callIf(g_CurrentScene, &OrrimundLayer::refreshUseItemForDiscountTimeOver);
}

void showConfirmReward(Rows rewards, int layout) {
    // showConfirmReward has two overloads, with and without a title, so its address alone would
    // not say which one is meant. The direct call lets the arguments decide.
    if (g_CurrentScene)
        g_CurrentScene->showConfirmReward(rewards, layout);
}

void hideConfirmReward() {
    callIf(g_CurrentScene, &OrrimundLayer::hideConfirmReward);
}

// With no UI layer nothing is shown, and `closed` is not run from here either. Don't put a step in
// it that must happen in every case.
void showAnimationOpenGiftBox(MenuHandler closed) {
    callIf(getuiLayer(), &UILayer::showAnimationOpenGiftBox, std::move(closed));
}

void showSpecialOfferList() {
    callIf(g_CurrentScene, &OrrimundLayer::showSpecialOfferList);
}

void hideSpecialOfferList() {
    callIf(g_CurrentScene, &OrrimundLayer::hideSpecialOfferList);
}

void showSpecialOfferNode(int level) {
    callIf(g_CurrentScene, &OrrimundLayer::showSpecialOfferNode, level);
}

void hideSpecialOfferNode() {
    callIf(g_CurrentScene, &OrrimundLayer::hideSpecialOfferNode);
}

void reopenJewelShopAfter(float seconds) {
    if (OrrimundLayer* scene = g_CurrentScene)
        scene->runAction(sequence(delay(seconds), call(scene, &OrrimundLayer::showBuyJewel)));
}

void showEarnedArrowPopupMsg(const std::string& text, int arrowKind, const std::string& buttonText, MenuHandler shoot) {
    if (g_GameScene)
        g_GameScene->showEarnedArrowPopupMsg(text, arrowKind, buttonText, std::move(shoot));
}

void closeAttendanceChart(bool thenNextEvent) {
    // Read once, so that both calls below go to the same scene.
    OrrimundLayer* scene = g_CurrentScene;
    // The chart goes first, so the next event does not come up while the old chart still holds its
    // slot.
    callIf(scene, &OrrimundLayer::hideAttendanceChart);
    if (thenNextEvent)
        callIf(scene, &OrrimundLayer::checkShowEvent);
}

void showImprovementAnimation(int64_t wearerId, int64_t pieceId, int switchId) {
    if (GameScene* scene = g_GameScene) {
        // The use-item popup is closed before the two animations start, as the improvement was
        // begun from it and it would otherwise stay open with them.
        scene->hideUseItem();
        callIf(scene->getuiLayer(), &UILayer::showAnimationForEquip, wearerId, std::nullopt, pieceId);
        callIf(scene->getuiLayer(), &UILayer::showAnimationIntensify, switchId);
    }
}

void showAttendanceChart(bool startMode) {
    if (g_CurrentScene)
        g_CurrentScene->showAttendanceChart(startMode);
}

// --- What the item answers show ---

void refreshBuffScreens(int buffType) {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    // The dungeon speed-up has a status display of its own. The early return keeps it from
    // redrawing the buff list and the main screen's buff icon and mark, which the other buff types
    // go on to refresh.
    if (IdOf<BuffType>(buffType).is(BuffType::DungeonSpeedUp)) {
        scene->refreshDungeonSpeedupStatus();
        return;
    }
    scene->refreshFullPopupBuffListWithBuffType(buffType);
    callIf(scene->getuiLayer(), &UILayer::refreshBuffIconOfTheMainUI);
    callIf(scene->getuiLayer(), &UILayer::refreshBuffItemMark);
}

void showBuffMessageWithBuffType(int buffType, bool extended) {
    callIf(g_GameScene, &GameScene::showBuffMessageWithBuffType, buffType, extended);
}

void refreshOwnedMagicStone() {
    callIf(g_GameScene, &GameScene::refreshOwnedMagicStone);
}

void showNewGiftBoxList() {
    callIf(getuiLayer(), &UILayer::showNewGiftBoxList);
}

void showFullPopupGiftList() {
    callIf(g_GameScene, &GameScene::showFullPopupGiftList);
}

void refreshFullPopupGiftList(bool opened, int64_t presentId, Rows rewards) {
    callIf(g_GameScene, &GameScene::refreshFullPopupGiftList, opened, presentId, rewards);
}

void showConfirmReward(Rows rewards, int layout, const std::string& title) {
    if (g_CurrentScene)
        g_CurrentScene->showConfirmReward(rewards, layout, title);
}

// The handler given along is the way on: selectorDoActionAfterAttendanceReward hides the
// animation, waits 0.3 seconds, closes the chart and checks for the next event. With no game scene
// or UI layer the message is not handed on and none of this follows.
void showAttendanceReward(Node* message) {
    if (GameScene* scene = g_GameScene)
        callIf(scene->getuiLayer(), &UILayer::showAnimationMessageWithContentNode, message,
               MenuHandler{scene, &OrrimundLayer::selectorDoActionAfterAttendanceReward});
}

void showAttendanceChartOrEvent(const std::function<bool()>& chartDue) {
    OrrimundLayer* scene = g_CurrentScene;
    if (!scene)
        return;
    // `chartDue` must hold a callable, as calling an empty std::function throws. It is asked once,
    // and one of the two branches follows.
    if (chartDue())
        scene->showAttendanceChart(true);
    else
        scene->checkShowEvent();
}

std::array<bool, 2> runningBuffGroups() {
    // The braces set both entries to false, so with no game scene to ask, both groups read as not
    // running.
    std::array<bool, 2> running{};
    callIf(g_GameScene, &GameScene::CheckBuffStatus, running);
    return running;
}

void repeatOnNode(Node* node, NodeCallback tick, double seconds) {
    OrrimundLayer::registRepeatAction(node, std::move(tick), seconds);
}

// --- What the other screens ask of the item screens ---

SpeedupKind speedupKindOfUseItem() {
    // None has to be returned explicitly when there is no popup. SpeedupKind::Building is 0, so a
    // zero default would read as a construction job, while None is -1.
    const UI_ConfirmUseItem* popup = g_GameScene ? getConfirmUseItem() : nullptr;
    return popup ? popup->getSpeedupType() : SpeedupKind::None;
}

int dungeonOfUseItem() {
    return callIf(g_GameScene ? getConfirmUseItem() : nullptr, &UI_ConfirmUseItem::getC6DungeonType);
}

Point useItemFocusPosition(const PopupSlot<UI_ConfirmUseItem>& useItem) {
    return callIf(useItem, &UI_ConfirmUseItem::getFocusMenuUIPosition);
}

int useItemFocusRotation(const PopupSlot<UI_ConfirmUseItem>& useItem) {
    return callIf(useItem, &UI_ConfirmUseItem::getFocusMenuUIRotation);
}

Size useItemFocusSize(const PopupSlot<UI_ConfirmUseItem>& useItem, Size none) {
    // Written out instead of going through callIf, because the fallback is the caller's own size
    // and not a default one.
    return useItem ? useItem->getFocusMenuUISize() : none;
}

bool isBuffListFromItemShop() {
    return callIf(getUIFullPopup(), &UI_FullPopupBuffList::isFromItemShopMode);
}

bool isStampAnimationRunning(const PopupSlot<UI_AttendanceNode>& chart) {
    return callIf(chart, &UI_AttendanceNode::isStampAnimationRunning);
}

bool isArrowRewardHelpShown(const PopupSlot<UI_AttendanceNode>& chart) {
    return callIf(chart, &UI_AttendanceNode::isArrowRewardHelpShown);
}

void hideArrowRewardHelpOf(const PopupSlot<UI_AttendanceNode>& chart) {
    callIf(chart, &UI_AttendanceNode::hideHelpForAttendanceArrowReward);
}

float addRewardAry(Rows rewards, int layout, Node* parent, Point start) {
    // A static call: the rows go onto the caller's `parent`, with no reward popup open. The
    // returned height lets the caller place what comes next.
    return UI_ConfirmRewardPopup::addRewardAry(rewards, layout, parent, start);
}

void doOpenGiftBoxAnimation(UI_AnimationControlBase& layer) {
    UI_AnimationOpenGiftBox::doAnimation(layer);
}

// --- What the buildings' popups and the city's answers ask of the items ---

void speedupBuilding(Node* sender) {
    callIf(g_GameScene, &GameScene::speedupBuilding, sender);
}

void completeConstructionWithBuildingOfCity(OM_BuildingOfCity* building, MsgFlags flags) {
    callIf(g_GameScene, &GameScene::completeConstructionWithBuildingOfCity, building, flags);
}
