#include "screens/city/CityDoor.h"

#include "app/GameApplication.h"
#include "scene/GameScene.h"

// --- Queues ---

int getQueueCount(QueueKind kind) {
    return g_GameScene ? g_GameScene->getQueueCount(kind) : int();
}

void showCityQueueInfo(QueueKind kind) {
    if (g_GameScene)
        g_GameScene->showCityQueueInfo(kind);
}

void showCityQueueTabVertical() {
    if (g_GameScene)
        g_GameScene->showCityQueueTabVertical();
}

void registLocalNotification_Construction(OM_City* city, int buildingId, int buildingType, int64_t seconds) {
    if (g_CurrentScene)
        g_CurrentScene->registLocalNotification_Construction(city, buildingId, buildingType, seconds);
}

void registLocalNotification_Healing(OM_City* city, int buildingId, int slot, int soldierType, int64_t seconds) {
    if (g_CurrentScene)
        g_CurrentScene->registLocalNotification_Healing(city, buildingId, slot, soldierType, seconds);
}

void registLocalNotification_Training(OM_City* city, int buildingId, int slot, int soldierType, int64_t seconds) {
    if (g_CurrentScene)
        g_CurrentScene->registLocalNotification_Training(city, buildingId, slot, soldierType, seconds);
}

void cancelNotificationWithLocalNotification(NotificationKind kind, int64_t cityId, const std::string& key) {
    if (g_CurrentScene)
        g_CurrentScene->cancelNotificationWithLocalNotification(kind, cityId, key);
}

// --- Buffs and resources ---

bool CheckBuffStatus(std::array<bool, 2>& running) {
    return g_GameScene && g_GameScene->CheckBuffStatus(running);
}

std::array<bool, 2> CheckEnoughBuffItem() {
    return g_GameScene ? g_GameScene->CheckEnoughBuffItem() : std::array<bool, 2>();
}

void showFullPopupBuffList(int tab) {
    if (g_GameScene)
        g_GameScene->showFullPopupBuffList(tab);
}

void selectorShowUseItemFromResourceBar(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->selectorShowUseItemFromResourceBar(sender);
}

void refresh6thDungeonInfoCostColor() {
    if (g_CurrentScene)
        g_CurrentScene->refresh6thDungeonInfoCostColor();
}

void gotoNewLandFromRegenRemainTimeUI(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->gotoNewLandFromRegenRemainTimeUI(sender);
}

// --- Chat tab ---

void showNewChat(int page) {
    if (g_GameScene)
        g_GameScene->showNewChat(page);
}

void showWorldChatPreview() {
    if (g_GameScene)
        g_GameScene->showWorldChatPreview();
}

void hideWorldChatPreview() {
    if (g_GameScene)
        g_GameScene->hideWorldChatPreview();
}

// --- Menus and shortcuts ---

void requestCompInfoDungeon1() {
    if (g_GameScene)
        g_GameScene->requestCompInfoDungeon1();
}

void requestCountryInfoC6(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestCountryInfoC6(flags);
}

void requestAllianceCityInfo(std::string_view command, MsgFlags flags) {
    if (g_CurrentScene)
        g_CurrentScene->requestAllianceCityInfo(command, flags);
}

void gotoTransfer(TransferOrigin origin, SystemScreen screen) {
    if (g_GameScene)
        g_GameScene->gotoTransfer(origin, screen);
}

void showFullPopupRank(int tab) {
    if (g_GameScene)
        g_GameScene->showFullPopupRank(tab);
}

void showAttendanceChart(bool startMode) {
    if (g_CurrentScene)
        g_CurrentScene->showAttendanceChart(startMode);
}

void showEventWithIndex(int index, bool fromButton) {
    if (g_CurrentScene)
        g_CurrentScene->showEventWithIndex(index, fromButton);
}

void requestMGiftInfoWithOption(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestMGiftInfoWithOption(flags);
}

void showConfirmFacebookLogin(int triggerQuestId) {
    if (g_GameScene)
        g_GameScene->showConfirmFacebookLogin(triggerQuestId);
}

bool isEnableNewFacebookSystem() {
    return GameScene::isEnableNewFacebookSystem();
}

void requestFB2IFriends(Rows friends) {
    if (g_GameScene)
        g_GameScene->requestFB2IFriends(std::move(friends));
}

void requestFB2IRegister(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestFB2IRegister(flags);
}
