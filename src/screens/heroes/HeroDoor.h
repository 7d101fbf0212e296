// The heroes' door to the game: what the hall of heroes, the hero popup with its pages, the synthesis, the time dungeon
// and the equipment rental ask. A request sends one command and shows nothing; a screen is shown and nothing is sent.
// The hero screens reach the game through here, not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Geometry.h"
#include "engine/Weak.h"
#include "scene/ScreenModes.h"
#include "screens/heroes/HeroActions.h"
#include "tables/Catalogues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Node;
class OM_BuffOfCity;
class OM_HeroOfCity;
class SFSArray;
class ButtonInfo;
class UI_EquipmentIcon;
class UI_HeroList;
class UI_RemainTime;
struct Touch;

// --- Requests ---

// The rented set goes on the hero, or, for none, comes off whoever wears it.
void sendRentalEquipHero(OM_HeroOfCity* hero);
// The premium heroes that may be bought; the answer shows them.
void requestHeroInfoBuy(MsgFlags flags);
// The city's recruits once more, in place of the list shown; the alert that asked goes.
void sendRequestCityInfoRecruit();
void sendMsg_HeroBattleType(int64_t heroId, int battleType);
// The equipment collection that the hero now wears.
void sendHeroEquipCollection(OM_HeroOfCity* hero);
void sendSellPreimiumHero(OM_HeroOfCity* hero);
void completeHeroTrain(int64_t heroId);
// The confirmation to buy with jewels what the city lacks for a training, whose yes starts it with that body.
void payMissingForTraining(const SFSArray& body);
// The synthesis that the confirmation chose, with its cover over the hall until the answer comes.
void requestHeroSynthesis(int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId, uint8_t skill1Index,
                          int64_t skill2HeroId, uint8_t skill2Index, int64_t skill3HeroId, uint8_t skill3Index,
                          int imageId, int itemId, int itemCount, int jewels);
// The synthesis's request alone, on the message switch that its cover waits on.
void sendHeroSynthesis(int switchId, int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId,
                       uint8_t skill1Index, int64_t skill2HeroId, uint8_t skill2Index, int64_t skill3HeroId,
                       uint8_t skill3Index, int imageId, int itemId, int itemCount, int jewels);

// The equipment that the rental offers the kingdom shown; nothing while the rental is off.
void requestCountryInfoRentalEquip(MsgFlags flags);

// --- Screens ---

void showConfirmForEquipRental(OM_HeroOfCity* hero);
void hideConfirmForEquipRental();
void showFullPopupHeroSynthesis(int64_t firstHeroId, int64_t secondHeroId);
void hideFullPopupHeroSynthesis();
void showFullPopupHeroSynthesisSelectHero();
void hideFullPopupHeroSynthesisSelectHero();
// The chooser of synthesis materials, after a hero was picked or let go.
void refreshFullPopupHeroSynthesisSelectHero();
// The confirmation that spends the items of the synthesis; the slots hold the skills carried over.
void showConfirmHeroSynthesis(OM_HeroOfCity* first, OM_HeroOfCity* second, int skillLimit, int* optionSlots);
// The hero popup drawn again on the page.
void refreshFullPopupManageHero(int page);
// The hero popup goes over to its troops page.
void showHeroTroopsPage();
void showFullPopupSetEquip(OM_HeroOfCity* hero);
void showEquipmentInfoForSetEquip(Node* sender, UI_EquipmentIcon* icon);
void showFullPopupSetTroops(OM_HeroOfCity* hero, int line);
void selectorShowSellPremiumHeroFromRecruitHero();
void hideFullPopupSellPremiumHero();
void refreshRecruitHeroForNormalMode();
// The question whether to call new recruits.
void showConfirmRefreshRecruitHeroList();
void hideAnimationForHeroHire();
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

void showAnimationForHeroHire(int64_t heroId);
void hideFullPopupManageHero();
// The hero popup over the heroes of the ally's city being visited, when it has any.
void showFullPopupManageHeroForAlliance();
// The hero list of the hero popup, with the hero selected; -1 keeps the selection.
void refreshHeroListOfManageHeroPopup(int64_t heroId);
void refreshSetTroops();
void refreshSetEquip();
void refreshHeroNameOfHeroCard(int64_t heroId);
void refreshHeroBattleType();
void refreshFullPopupManageHeroForTimeDungeon();
void refreshRecruitHeroForBuyHero();
void refreshHeroLimitOfRecruitHeroPopup();
void refreshPremiumHeroCostJewelColor();
void refreshPemiumPointInfo();
void refreshFullPopupSellPremiumHero();
// The merged hero on the synthesis popup, while it is open.
void showMergedHero(OM_HeroOfCity* hero);
// The equipment animation over the hero popup: started with the hero's stats before a change, then run to the piece.
void showAnimationForEquip(int64_t heroId, const std::optional<std::string>& title, int64_t equipmentId);
void startAnimationForEquip(int64_t equipmentId, bool failed, const std::optional<std::string>& title);
// The hero's picture kept for sharing the quests that the hire or the merge completed.
void setFacebookShareHeroImageIDWithMissionType(int missionType, const SFSArray& quests, int imageId);

// --- Effects ---

void showSynthesisSparkle(Node* card);
// What covers the hall while the synthesis's answer is on the way.
void showAnimationHeroSynthesis(int switchId);
void showHarvestSparkle(Node* parent, Point position);
// The top of the main menu's buttons in the window, while the HUD is there.
std::optional<float> mainMenuCoverTop();

// --- What the other screens ask of the hero screens ---

// Whether the hero's troops show the dragon command; for no hero, whether the kingdom's heroes have it.
bool isShowDragonCommandUI(OM_HeroOfCity* hero);
// The hero popup with the city's heroes, on the status page of the hero given.
void showHeroesOnStatusPage(OM_HeroOfCity* hero);
bool isHeroPopupShown();
// Whether the hiring popup is open on the premium heroes.
bool isPremiumRecruitShown();
// Whether the touch falls where the hero popup's status page keeps its help on a stat open.
bool isTouchKeepingHeroStatHelp(const Touch& touch);
// The hero popup back from setting its hero's troops or equipment to the hero; false while it sets neither.
bool leaveHeroSettingView();
// The page of the battle popup from which the hero popup was opened.
BattlePage battleTabOfHeroPopup();
void refreshSoldierStatOnBuffTimeOver(int kind);
// The jewel costs of the hero popup in the colour of what the player can pay.
void refreshCostJewelColorOfHeroPopup();
// The soldier type and the hero of the troops page's row that the sender stands for; none and null for another.
SoldierType soldierTypeOfTroopRow(Node* sender);
OM_HeroOfCity* heroOfTroopRow(Node* sender);
// The hero list that the sender's button stands in, the hero selected in it, and the list as the info of a button.
UI_HeroList* heroListOf(Node* sender);
OM_HeroOfCity* selectedHeroOf(UI_HeroList* list);
ButtonInfo buttonInfoOfHeroList(UI_HeroList* list);
// The tutorial's moves on the hero popup; false when that popup is not the one open.
bool startActionForNewTutorial_ForSetTroop();
bool startActionForNewTutorial_ForSetEquip();
// The hiring chapter's focus on the recruits, while their popup is open.
void cleanHireFocusMenuForNewTutorial();
// The synthesis popup after its animation, with the merged hero or the failure.
void refreshHeroSynthesisSuccessResult();
void refreshHeroSynthesisFailResult();
// The hero's stat that counts for the building's work, as a supervisor's row words it.
std::string getHeroStatForBuildingType(IdOf<BuildingType> type, const OM_HeroOfCity& hero);
// A buff's icon as the hero's status page draws it: with its countdown, or with its value only.
Node* addBuffAniNode(Node* parent, Weak<UI_RemainTime>* timeOut, const OM_BuffOfCity* buff, Point anchor,
                     Point position, int z);
Node* addBuffAniNodeOnlyIconNValue(Node* parent, int buffType, int value, Point anchor, Point position, int z);

// --- Checks, which tell the player why not ---

// False, with the refusal shown, while the hero is held in the time dungeon; false too while no game is running.
bool checkHeroOnTimeDungeon(OM_HeroOfCity* hero, TimeDungeonAction action);
// Whether the city has no room for one more hero; the player is asked to make room.
bool checkHeroLimitCount();
bool checkSellPreimiumHero(OM_HeroOfCity* hero);
std::string getConfirmMessageForSellPremiumHero(OM_HeroOfCity* hero);

// --- What the buildings' popups and the city's answers ask of the heroes ---

void assignHero(Node* sender);
void sendRequestCityInfoRecruitFromMenu();
void showFullPopupManageHeroFromTimeDungeon();
