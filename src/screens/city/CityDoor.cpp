#include "screens/city/CityDoor.h"

#include "app/GameApplication.h"
#include "scene/CallIf.h"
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

void requestAllianceCityInfo(std::string_view command, MsgFlags flags) {
    if (g_CurrentScene)
        g_CurrentScene->requestAllianceCityInfo(command, flags);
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

// --- What the city's and the country's answers ask of the game ---

void submitScoreToGameCenter(int score, const std::string& leaderboard) {
    if (g_CurrentScene)
        g_CurrentScene->submitScoreToGameCenter(score, leaderboard);
}

void cleanVisitCountryInfo() {
    if (g_GameScene)
        g_GameScene->cleanVisitCountryInfo();
}

void removeNotificationWhenGoBackCity() {
    if (g_CurrentScene)
        g_CurrentScene->removeNotificationWhenGoBackCity();
}

void requestCountryInfoRentalEquip(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestCountryInfoRentalEquip(flags);
}

bool requestCountryInfoTuto(bool quiet) {
    return g_GameScene && g_GameScene->requestCountryInfoTuto(quiet);
}

void sendMsg_AttackDungeonInfo(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->sendMsg_AttackDungeonInfo(flags);
}

void showVisitGuildMode(bool on) {
    if (g_GameScene)
        g_GameScene->showVisitGuildMode(on);
}

void refreshOpenTransferPopup(FullPopupKind kind) {
    if (g_GameScene)
        g_GameScene->refreshOpenTransferPopup(kind);
}

void doActionSystemMenu(SystemScreen screen, SystemAction action, int64_t fromCityId, int64_t toCityId) {
    if (g_GameScene)
        g_GameScene->doActionSystemMenu(screen, action, fromCityId, toCityId);
}

void initIAPWithFirst() {
    if (g_CurrentScene)
        g_CurrentScene->initIAPWithFirst();
}

bool isChangeMailCount() {
    return g_GameScene && g_GameScene->isChangeMailCount();
}

void requestFB2ERegister(int64_t socialId) {
    callIf(g_CurrentScene, &GameScene::requestFB2ERegister, socialId);
}

void showServerNotification(ServerNotification kind, int64_t cityId) {
    if (g_GameScene)
        g_GameScene->showServerNotification(kind, cityId);
}

void refreshQuestDetailForReplacedDailyQuests() {
    if (g_CurrentScene)
        g_CurrentScene->refreshQuestDetailForReplacedDailyQuests();
}

void refreshQuestInfo(int category) {
    if (g_GameScene)
        g_GameScene->refreshQuestInfo(category);
}

void stopGameSceneActions() {
    if (g_GameScene)
        g_GameScene->stopAllActions();
}

// --- What the country's answers start ---

void checkShowEvent() {
    if (g_CurrentScene)
        g_CurrentScene->checkShowEvent();
}

void sendAttendInfo() {
    if (g_GameScene)
        g_GameScene->sendAttendInfo();
}

void startNewTutorialWithStep(int tutorialId, int step) {
    if (g_GameScene)
        g_GameScene->startNewTutorialWithStep(tutorialId, step);
}

void checkCanAttackNewLandType(int itemId) {
    if (g_GameScene)
        g_GameScene->checkCanAttackNewLandType(itemId);
}

void hideQuestDetail() {
    if (g_CurrentScene)
        g_CurrentScene->hideQuestDetail();
}

void setRewardedQuestForSpecialOffer(int questId) {
    if (g_GameScene)
        g_GameScene->setRewardedQuestForSpecialOffer(questId);
}

// --- Entering a city ---

UI_LoginConnectProgressbar* getUILoginProgress() {
    return g_CurrentScene ? g_CurrentScene->getUILoginProgress() : nullptr;
}

void refreshCityInfoForVisitingGuild(OM_City* city, OM_Country* country) {
    if (g_GameScene)
        g_GameScene->refreshCityInfoForVisitingGuild(city, country);
}

void makeCityListView(OM_City* city, OM_Country* country) {
    if (g_GameScene)
        g_GameScene->makeCityListView(city, country);
}

void initMsgTimer() {
    if (g_CurrentScene)
        g_CurrentScene->initMsgTimer();
}
