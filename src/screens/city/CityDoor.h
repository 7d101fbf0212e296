// What the city screen's menus and panels ask of the game beyond the shared doors: the queues' side window, the
// buffs' panel, the chat tab, the shortcuts of the ranking panel, the jobs' local notifications, the visit to an
// ally, and what the city's and the country's answers ask of the game. Each does nothing, or gives nothing, while there
// is no scene of the game (those of the base layer: no running scene).
#pragma once

#include "core/MsgFlags.h"
#include "scene/ScreenModes.h"
#include "screens/kingdom/SystemMenu.h"
#include "wire/Row.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Node;
class OM_City;
class OM_Country;
class UI_LoginConnectProgressbar;
enum class FullPopupKind;
enum class NotificationKind;
enum class ServerNotification;

// --- Queues ---

int getQueueCount(QueueKind kind);
void showCityQueueInfo(QueueKind kind);
void showCityQueueTabVertical();
void registLocalNotification_Construction(OM_City* city, int buildingId, int buildingType, int64_t seconds);
void registLocalNotification_Healing(OM_City* city, int buildingId, int slot, int soldierType, int64_t seconds);
void registLocalNotification_Training(OM_City* city, int buildingId, int slot, int soldierType, int64_t seconds);
void cancelNotificationWithLocalNotification(NotificationKind kind, int64_t cityId, const std::string& key);

// --- Buffs and resources ---

// Notes which of the HUD's two buff groups have a buff running; true when neither has.
bool CheckBuffStatus(std::array<bool, 2>& running);
// For the two buff groups: whether the country owns an item that could start one.
std::array<bool, 2> CheckEnoughBuffItem();
void showFullPopupBuffList(int tab);
void selectorShowUseItemFromResourceBar(Node* sender);

// --- Chat tab ---

void showNewChat(int page);
void showWorldChatPreview();
void hideWorldChatPreview();

// --- Menus and shortcuts ---

void requestCompInfoDungeon1();
void requestAllianceCityInfo(std::string_view command, MsgFlags flags);
void showAttendanceChart(bool startMode);
void showEventWithIndex(int index, bool fromButton);
void requestMGiftInfoWithOption(MsgFlags flags);
void showConfirmFacebookLogin(int triggerQuestId);
void requestFB2IFriends(Rows friends);
bool isEnableNewFacebookSystem();
void requestFB2IRegister(MsgFlags flags);

// --- What the city's and the country's answers ask of the game ---

void submitScoreToGameCenter(int score, const std::string& leaderboard);
void cleanVisitCountryInfo();
void removeNotificationWhenGoBackCity();
void requestCountryInfoRentalEquip(MsgFlags flags);
bool requestCountryInfoTuto(bool quiet);
void sendMsg_AttackDungeonInfo(MsgFlags flags);
void showVisitGuildMode(bool on);
void refreshOpenTransferPopup(FullPopupKind kind);
void doActionSystemMenu(SystemScreen screen, SystemAction action, int64_t fromCityId = -1, int64_t toCityId = -1);
void initIAPWithFirst();
bool isChangeMailCount();
// Asked as the login ends, so of the running scene, before it is the scene of the game.
void requestFB2ERegister(int64_t socialId);
void showServerNotification(ServerNotification kind, int64_t cityId);
void refreshQuestDetailForReplacedDailyQuests();
void refreshQuestInfo(int category);
// The scene's own running actions stop, as when a city is left.
void stopGameSceneActions();

// --- What the country's answers start ---

void checkShowEvent();
void sendAttendInfo();
void startNewTutorialWithStep(int tutorialId, int step);
void checkCanAttackNewLandType(int itemId);
void hideQuestDetail();
void setRewardedQuestForSpecialOffer(int questId);

// --- Entering a city ---

UI_LoginConnectProgressbar* getUILoginProgress();
void refreshCityInfoForVisitingGuild(OM_City* city, OM_Country* country);
void makeCityListView(OM_City* city, OM_Country* country);
void initMsgTimer();
