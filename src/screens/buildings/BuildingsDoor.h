// What the building popups ask of the game beyond the shared doors: the screens that a building's buttons open, the
// harvest and the help of a building, the path editor, a visit to the helper's kingdom, and what the city's answers
// redraw. Each does nothing while there is no scene of the game.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Geometry.h"
#include "wire/Row.h"

#include <cstdint>
#include <string>

class Node;
class OM_Building;
class OM_BuildingOfCity;
class OM_City;
class RowList;

// --- Screens a building opens ---

void showFullPopupInviteMembers();
void showFullPopupAllianceForum();
void showFullPopupResearchCenter(OM_BuildingOfCity* building);
void requestCityInfoInstalledTrap(MsgFlags flags);
void requestCityInfoMagicFly(MsgFlags flags);
void showConfirmAcademySynthesis(int uncollected);
void showConfirmVisitOtherCountry(int64_t countryId, const std::string& name);
void selectorGotoEditPathMode();

// --- What a building does ---

void getResourceWithBuildingOfCity(OM_BuildingOfCity* building);
void setCollectBtnEnable(bool enabled, OM_BuildingOfCity* building);
// The supervisor slot of the confirmation on show.
void sendUnlockManager(Node* sender);

// --- The construction and move bars ---

void constructBuildingOK();
void constructBuildingCancel();
void constructBuildingFlip();
void destructBuilding();
void moveBuildingOK();
void moveBuildingCancel();
void moveBuildingFlip();
void selectorConstruct(Node* sender);

// --- The buttons of a building's popup ---

void speedupBuilding(Node* sender);
void showUpgradeConfirm(Node* sender);
void assignHero(Node* sender);
void sendRequestCityInfoRecruitFromMenu();
void trainingSoldier();
void showBlacksmithShop();
void showBlacksmithPopupForIntensify();
void sendRequestCityInfoMarket();
void showMarketTradeEquipment();
void showMarketTradeResources();
void showSelectSpecialResource();
void showFullPopupManageHeroFromTimeDungeon();

// --- What the city's answers redraw ---

void refreshBuildingPopupHeroSlot(int slot);
void refreshCastleBuildingPopup_HeroSlot();
void setAreaStep(int step);
bool checkBuildingInMonsterAreaWithBuilding(OM_BuildingOfCity* building);
void clearRewardAnimation(OM_BuildingOfCity* building);
void completeConstructionWithBuildingOfCity(OM_BuildingOfCity* building, MsgFlags flags);
void initBallonType(OM_BuildingOfCity* building);
void refreshPaths();
void startSpeedupParticle(OM_BuildingOfCity* building);
void startHarvestParticle(OM_BuildingOfCity* building);
void gotoShowNewGuideForAcademy();
void refreshGetResourceUIForVisitingGuild(OM_City* city);
void startGetResourceAnimation(OM_BuildingOfCity* building, Rows rewards);
void refreshResearchList();
void resetNormalUI(int buildingId);
void requestTrainingGet(OM_BuildingOfCity* building, int slot, MsgFlags flags);
void requestTrainingGet(OM_BuildingOfCity* building, int slot, bool checkTime, MsgFlags flags);
void stopSoldierFactoryAction();
void refreshFullPopupManageTroops();

// --- What the city's answers redraw, and the guides they start ---

void refreshGetResourceUI();
void refreshGetResourceUI(OM_BuildingOfCity* building);
void removeGetResourceUIAll();
void selectBuilding(OM_Building* building);
void refreshQueueList(int tick);
void setInitBuilding();
void animateBuilding();
void completeResearch(OM_BuildingOfCity* building, int researchId, MsgFlags flags);
void refreshSoldierFactory();
void refreshSoldierList();
void sendRequestCityInfoMarketForMarketOpenTimer();
void showAnimationMessageForHeroLevelup(int64_t heroId, int previousLevel, int dragonCommandGain, int statPointGain,
                                        int commandGain);
void showAnimationMessageForSoldierCapacityUp(const std::string& text, int limitKind, int switchId);
void showUnlockedSoldierInfo(const RowList& soldierTypes);
void hideUnlockedSoldierInfo();
void startJewelEventGuide();
