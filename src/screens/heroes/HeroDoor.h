// The heroes' door to the game: what the hall of heroes, the hero popup with its pages, the synthesis, the time dungeon
// and the equipment rental ask. A request sends one command and shows nothing; a screen is shown and nothing is sent.
// The hero screens reach the game through here, not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

class Node;
class OM_Building;
class OM_BuildingOfCity;
class OM_HeroOfCity;
class SFSArray;
class UI_EquipmentIcon;

// --- Requests ---

// The rented set goes on the hero, or, for none, comes off whoever wears it.
void rentEquipmentFor(OM_HeroOfCity* hero);
// The premium heroes that may be bought; the answer shows them.
void askPremiumHeroes(MsgFlags flags);
// The city's recruits once more, in place of the list shown; the alert that asked goes.
void askRecruits();
void setHeroBattleType(int64_t heroId, int battleType);
// The equipment collection that the hero now wears.
void sendEquipCollection(OM_HeroOfCity* hero);
void sendPremiumHeroSale(OM_HeroOfCity* hero);
void completeHeroTraining(int64_t heroId);
// The confirmation to buy with jewels what the city lacks for a training, whose yes starts it with that body.
void payMissingForTraining(const SFSArray& body);
// The synthesis that the confirmation chose, with its cover over the hall until the answer comes.
void synthesiseHeroes(int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId, uint8_t skill1Index,
                      int64_t skill2HeroId, uint8_t skill2Index, int64_t skill3HeroId, uint8_t skill3Index, int imageId,
                      int itemId, int itemCount, int jewels);
// The synthesis's request alone, on the message switch that its cover waits on.
void sendHeroSynthesis(int switchId, int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId,
                       uint8_t skill1Index, int64_t skill2HeroId, uint8_t skill2Index, int64_t skill3HeroId,
                       uint8_t skill3Index, int imageId, int itemId, int itemCount, int jewels);

// The equipment that the rental offers the kingdom shown; nothing while the rental is off.
void requestCountryInfoRentalEquip(MsgFlags flags);

// --- Screens ---

void showEquipRental(OM_HeroOfCity* hero);
void hideEquipRental();
void showHeroSynthesis(int64_t firstHeroId, int64_t secondHeroId);
void hideHeroSynthesis();
void showHeroSynthesisChooser();
void hideHeroSynthesisChooser();
// The confirmation that spends the items of the synthesis; the slots hold the skills carried over.
void confirmHeroSynthesis(OM_HeroOfCity* first, OM_HeroOfCity* second, int skillLimit, int* optionSlots);
// The hero popup drawn again on the page.
void refreshHeroPopup(int page);
// The hero popup goes over to its troops page.
void showHeroTroopsPage();
void showSetEquip(OM_HeroOfCity* hero);
void showEquipmentInfoOfHero(Node* sender, UI_EquipmentIcon* icon);
void showSetTroops(OM_HeroOfCity* hero, int line);
void showSellPremiumHeroes();
void hideSellPremiumHeroes();
void refreshRecruitsForNormalMode();
// The question whether to call new recruits.
void confirmRecruitRefresh();
void hideHireAnimation();
// The hiring popup in a mode of UI_FullPopupRecruitHero, and its recruits drawn again.
void showFullPopupRecruitHero(int mode);
void refreshAllRecruitHero();

// --- The buttons of the hero pages ---

void selectorAppointHero(Node* sender);
void selectorDismissHero(Node* sender);
void selectorShowConfirmFire(Node* sender);
void selectorDispatchHero(Node* sender);
void selectorRefreshRecruit();
void selectorShowConfirmHire(Node* sender);

// --- What the hero answers show ---

void showHireAnimation(int64_t heroId);
void hideHeroPopup();
// The hero popup over the heroes of the ally's city being visited, when it has any.
void showVisitedCityHeroes();
// The hero list of the hero popup, with the hero selected; -1 keeps the selection.
void refreshHeroList(int64_t heroId);
void refreshSetTroopsPage();
void refreshSetEquipPage();
void refreshHeroCardName(int64_t heroId);
void refreshShownBattleType();
void refreshTimeDungeonPage();
void hideTimeDungeon();
void refreshRecruitsForBuyHero();
void refreshRecruitHeroLimit();
void refreshPremiumHeroCost();
void refreshPremiumPoints();
void refreshSellPremiumHeroes();
// The merged hero on the synthesis popup, while it is open.
void showMergedHero(OM_HeroOfCity* hero);
// The equipment animation over the hero popup: started with the hero's stats before a change, then run to the piece.
void showEquipAnimation(int64_t heroId, const std::optional<std::string>& title, int64_t equipmentId);
void runEquipAnimation(int64_t equipmentId);
// The building on the map taken as the selected one.
void selectOnMap(OM_Building* building);
// The balloon and the collect button of the time dungeon's building after a training.
void resetTrainingBalloon(OM_BuildingOfCity* building);
void removeCollectButton(int buildingId);
// The hero's picture kept for sharing the quests that the hire or the merge completed.
void rememberSharedHero(int missionType, const SFSArray& quests, int imageId);

// --- Effects ---

void showSynthesisSparkle(Node* card);
// What covers the hall while the synthesis's answer is on the way.
void showAnimationHeroSynthesis(int switchId);
void showHarvestSparkle(Node* parent, Point position);
// The top of the main menu's buttons in the window, while the HUD is there.
std::optional<float> mainMenuCoverTop();

// --- Checks, which tell the player why not ---

// Whether the city has no room for one more hero; the player is asked to make room.
bool checkHeroLimitCount();
bool checkSellPreimiumHero(OM_HeroOfCity* hero);
std::string getConfirmMessageForSellPremiumHero(OM_HeroOfCity* hero);
