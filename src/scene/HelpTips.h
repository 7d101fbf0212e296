// The help tips and help pages, for screens that need nothing else of the scene: a tooltip over a tapped item, the
// help of a soldier, a building or an item, the help pages of the web view. Each does nothing while there is no
// running scene.
#pragma once

#include <array>
#include <string>

class Node;
class OM_HeroOfCity;

// --- Tooltips ---

void showHelpWithTooltipText(const std::string& text, Node* sender);
void showHelpWithTooltipTextForBottomAlign(const std::string& text, Node* sender);
void hideHelpSimpleDesc();
void hideHelpSimpleDescForDungeonInfo();
void showHelpForCommonClickHelp(Node* sender);
void showHelpWithClickHelpID(Node* sender);

// --- Help for items, soldiers and buildings ---

void showHelpForItem(Node* sender);
void showHelpForItemWithItemTag(Node* sender);
void showHelpForItemForBottomAlign(Node* sender);
void showHelpForItemDescWithItemID(int itemId, Node* sender);
void showHelpForResouce(Node* sender);
void showHelpForEquipment(Node* sender);
void showHelpForEquipAnimation(Node* sender);
void showHelpForDragonCommand(Node* sender);
void showHelpForSoldierForDungeonMonster(Node* sender);
void showHelpForNewDungeonUI(Node* sender);
// The stage of the dungeon whose information is open.
void selectorChangeDungeonStageDown();
void selectorChangeDungeonStageUp();
void showHelpForSoldier(Node* sender);
void showHelpForBuilding(Node* sender);

// --- Help for heroes, equipment and items ---

void showHelpForRentalEquipment(Node* sender);
void showHelpForItemWithEquipmentIcon(Node* sender);
void showHelpForEquipCollection(Node* sender);
void showHelpForHeroStat(Node* sender);
void showHelpForHeroStatFactor(Node* sender);
void showHelpForHeroSkillOnSynthesis(Node* sender);
void showHelpForPremiumpoint(Node* sender);
void showHelpForSetTroopsFromSetTroopAddedStatNode(Node* sender);
void showHelpForSoldierResearchNewStyle(Node* sender);
void showHelpForSoldierForDungeonMonsterWithSoldierTag(Node* sender);
void showHelpForSpecialOffer(Node* sender);
void showHelpForAttendanceReward(Node* sender);
void showHelpForAttendanceArrowRewardWithSelector(Node* sender);
void hideHelpForAttendanceArrowReward();
// For a button that only keeps taps from the controls beneath it.
void doNothingForHelp();
// The open tip of a hero's stat factors, with the points that the player is about to add.
void refreshHelpForHeroStatFactor(OM_HeroOfCity* hero, const std::array<int, 5>& addedStats);

// --- Help pages ---

void showHelpForWebView(int page);
void hideHelp();
