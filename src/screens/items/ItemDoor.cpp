#include "screens/items/ItemDoor.h"

#include "engine/Actions.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "tables/Catalogues.h"

// --- Requests ---

void buyItem(int itemId, bool discounted, int price) {
    callIf(g_GameScene, &GameScene::sendMsgBuyItem, itemId, discounted, price);
}

void claimAttendanceReward() {
    callIf(g_GameScene, &GameScene::sendAttendReward);
}

void openManagerSlot(OM_BuildingOfCity* building, int slot) {
    callIf(g_GameScene, &GameScene::sendBuildingCapaManager, building, slot);
}

void finishJobAtOnce() {
    callIf(g_GameScene, &GameScene::sendInstantFinish);
}

void sendAttendInfo() {
    if (g_GameScene)
        g_GameScene->sendAttendInfo();
}

// --- Screens ---

void showBuffList(int buffType) {
    callIf(g_GameScene, &GameScene::showFullPopupBuffListWithBuffType, buffType);
}

void refreshBuffListSoon() {
    if (g_GameScene)
        OrrimundLayer::registOnceAction(g_GameScene, {g_GameScene, &GameScene::refreshFullPopupBuffList});
}

void refreshItemShop() {
    callIf(g_GameScene, &GameScene::refreshFullPopupScrollsNItems);
}

void refreshUseItemForDiscountTimeOver() {
    callIf(g_CurrentScene, &OrrimundLayer::refreshUseItemForDiscountTimeOver);
}

void showRewards(Rows rewards, int layout) {
    if (g_CurrentScene)
        g_CurrentScene->showConfirmReward(rewards, layout);
}

void hideRewards() {
    callIf(g_CurrentScene, &OrrimundLayer::hideConfirmReward);
}

void showGiftBoxOpening(MenuHandler closed) {
    callIf(g_GameScene, &GameScene::showAnimationOpenGiftBox, std::move(closed));
}

void offerVisitOf(int64_t countryId, const std::string& name) {
    callIf(g_GameScene, &GameScene::showConfirmVisitOtherCountry, countryId, name);
}

void showSpecialOfferList() {
    callIf(g_CurrentScene, &OrrimundLayer::showSpecialOfferList);
}

void hideSpecialOfferList() {
    callIf(g_CurrentScene, &OrrimundLayer::hideSpecialOfferList);
}

void showSpecialOffer(int level) {
    callIf(g_CurrentScene, &OrrimundLayer::showSpecialOfferNode, level);
}

void hideSpecialOffer() {
    callIf(g_CurrentScene, &OrrimundLayer::hideSpecialOfferNode);
}

void reopenJewelShopAfter(float seconds) {
    if (OrrimundLayer* scene = g_CurrentScene)
        scene->runAction(sequence(delay(seconds), call(scene, &OrrimundLayer::showBuyJewel)));
}

void showEarnedArrows(const std::string& text, int arrowKind, const std::string& buttonText, MenuHandler shoot) {
    if (g_GameScene)
        g_GameScene->showEarnedArrowPopupMsg(text, arrowKind, buttonText, std::move(shoot));
}

void closeAttendanceChart(bool thenNextEvent) {
    OrrimundLayer* scene = g_CurrentScene;
    callIf(scene, &OrrimundLayer::hideAttendanceChart);
    if (thenNextEvent)
        callIf(scene, &OrrimundLayer::checkShowEvent);
}

void showImprovementAnimation(int64_t wearerId, int64_t pieceId, int switchId) {
    if (GameScene* scene = g_GameScene) {
        scene->hideUseItem();
        scene->showAnimationForEquip(wearerId, std::nullopt, pieceId);
        scene->showAnimationIntensify(switchId);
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
    if (IdOf<BuffType>(buffType).is(BuffType::DungeonSpeedUp)) {
        scene->refreshDungeonSpeedupStatus();
        return;
    }
    scene->refreshFullPopupBuffListWithBuffType(buffType);
    scene->refreshBuffIconOfTheMainUI();
    scene->refreshBuffItemMark();
}

void showBuffMessage(int buffType, bool extended) {
    callIf(g_GameScene, &GameScene::showBuffMessageWithBuffType, buffType, extended);
}

void refreshOwnedMagicStones() {
    callIf(g_GameScene, &GameScene::refreshOwnedMagicStone);
}

void showGiftBoxes() {
    callIf(g_GameScene, &GameScene::showNewGiftBoxList);
}

void showPresents() {
    callIf(g_GameScene, &GameScene::showFullPopupGiftList);
}

void refreshPresents(bool opened, int64_t presentId, Rows rewards) {
    callIf(g_GameScene, &GameScene::refreshFullPopupGiftList, opened, presentId, rewards);
}

void showRewards(Rows rewards, int layout, const std::string& title) {
    if (g_CurrentScene)
        g_CurrentScene->showConfirmReward(rewards, layout, title);
}

void showAttendanceReward(Node* message) {
    if (GameScene* scene = g_GameScene)
        scene->showAnimationMessageWithContentNode(message,
                                                   {scene, &OrrimundLayer::selectorDoActionAfterAttendanceReward});
}

void showAttendanceChartOrEvent(const std::function<bool()>& chartDue) {
    OrrimundLayer* scene = g_CurrentScene;
    if (!scene)
        return;
    if (chartDue())
        scene->showAttendanceChart(true);
    else
        scene->checkShowEvent();
}

std::array<bool, 2> runningBuffGroups() {
    std::array<bool, 2> running{};
    callIf(g_GameScene, &GameScene::CheckBuffStatus, running);
    return running;
}

void repeatOnNode(Node* node, NodeCallback tick, double seconds) {
    OrrimundLayer::registRepeatAction(node, std::move(tick), seconds);
}
