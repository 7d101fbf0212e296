// What the building popups ask of the game beyond the shared doors: the screens that a building's buttons open, the
// harvest and the help of a building, the path editor, a visit to the helper's kingdom. Each does nothing while there
// is no scene of the game.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <string>

class Node;
class OM_Building;
class OM_BuildingOfCity;

// --- Screens a building opens ---

void showFullPopupTrapList(int mode);
void showFullPopupInviteMembers();
void showFullPopupAllianceForum();
void showFullPopupResearchCenter(OM_BuildingOfCity* building);
void showFullPopupHeroSynthesis(int64_t firstHeroId, int64_t secondHeroId);
void showFullPopupManageScouter(int level, int buildingId, int buildingType);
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
// Where the popup of a building stands, in window space: above it or below it.
Point getBuildingPositionWindowSpace(OM_Building* building, bool above);
