// What the city screen's menus and panels ask of the game beyond the shared doors: the queues' side window, the
// buffs' panel, the chat tab, the shortcuts of the ranking panel, the jobs' local notifications, the visit to an
// ally. Each does nothing, or gives nothing, while there is no scene of the game (those of the base layer: no
// running scene).
#pragma once

#include "core/MsgFlags.h"
#include "scene/ScreenModes.h"
#include "scene/SystemMenu.h"
#include "wire/Row.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Node;
class OM_City;
enum class NotificationKind;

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
void refresh6thDungeonInfoCostColor();
void gotoNewLandFromRegenRemainTimeUI(Node* sender);

// --- Chat tab ---

void showNewChat(int page);
void showWorldChatPreview();
void hideWorldChatPreview();

// --- Menus and shortcuts ---

void requestCompInfoDungeon1();
void requestCountryInfoC6(MsgFlags flags);
void requestAllianceCityInfo(std::string_view command, MsgFlags flags);
void gotoTransfer(TransferOrigin origin, SystemScreen screen);
void showFullPopupRank(int tab);
void showAttendanceChart(bool startMode);
void showEventWithIndex(int index, bool fromButton);
void requestMGiftInfoWithOption(MsgFlags flags);
void showConfirmFacebookLogin(int triggerQuestId);
void requestFB2IFriends(Rows friends);
bool isEnableNewFacebookSystem();
void requestFB2IRegister(MsgFlags flags);
