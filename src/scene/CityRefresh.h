// The city's and the country's figures, for screens and messages that need nothing else of the scene: the HUD shows
// them again, or a request asks the server for them anew. The HUD's do nothing outside the game; the requests do
// nothing while there is no running scene.
#pragma once

#include "core/MsgFlags.h"
#include "scene/ScreenModes.h"

#include <string_view>

// --- What the HUD shows again ---

void refreshCountryPannel();
void refreshCityInfoGeneral();
void refreshCityInfoResource();
void refreshCityInfoResourceLimit();
void refreshCityInfoResourceExceptSoldier();
void refreshCityInfoSoldier();
void refreshCountryInfoJewel();
void refreshBuffIconOfTheMainUI();
void refreshBuildings();
void refreshQueueInfo(QueueKind kind, bool force);
void refreshQueueInfoAll();
void stopActionQueueInfo(QueueKind kind);
void stopActionQueueInfoAll();
void makeCityListView();

// --- Badges ---

void refreshHelpNGift();
void refreshQuestBadge();
void refreshDailyEventBadge();
void refreshNewQuestBadge();
void refreshNewHeroesBadge();
void refreshGiftBoxBadge();
void refreshBuffItemMark();
void refreshBuyJewelBtn();
// The balloons over the buildings whose state a feature changes.
void refreshAllanceStatueBallon();
void refreshDefenseTowerBallon();
void refreshHallOfHeroesBallonStatus();

// --- What is asked of the server anew ---

void requestCityInfo(std::string_view command, MsgFlags flags);
void requestCityInfoResource();
// `slot` -1 asks for all of them.
void requestCityFactoryInfo(std::string_view command, int slot, MsgFlags flags);
void requestCityInfoRefresh();
void requestCityInfoBuff(bool onlyIfUnprotected, MsgFlags flags = MsgFlags::None);
void requestCityInfoProduceBuilding();
void requestCountryInfoItem(MsgFlags flags = MsgFlags::None);
void requestCountryInfoRefresh();
void requestCountryInfoGeneral2(MsgFlags flags);
void requestCountryInfoPresent(MsgFlags flags);
void requestCountryInfoResearch(MsgFlags flags);
void requestCountryInfoTrap(MsgFlags flags);
void refreshCityInfoAllBldg();
