// The help tips and help pages, for screens that need nothing else of the scene: a tooltip over a tapped item, the
// help of a soldier, a building or an item, the help pages of the web view. Each does nothing while there is no
// running scene.
#pragma once

#include <string>

class Node;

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

// --- Help pages ---

void showHelpForWebView(int page);
void hideHelp();
