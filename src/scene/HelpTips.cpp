#include "scene/HelpTips.h"

#include "scene/OrrimundLayer.h"

// --- Tooltips ---

void showHelpWithTooltipText(const std::string& text, Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpWithTooltipText(text, sender);
}

void showHelpWithTooltipTextForBottomAlign(const std::string& text, Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpWithTooltipTextForBottomAlign(text, sender);
}

void hideHelpSimpleDesc() {
    if (g_CurrentScene)
        g_CurrentScene->hideHelpSimpleDesc();
}

void hideHelpSimpleDescForDungeonInfo() {
    if (g_CurrentScene)
        g_CurrentScene->hideHelpSimpleDescForDungeonInfo();
}

void showHelpForCommonClickHelp(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForCommonClickHelp(sender);
}

void showHelpWithClickHelpID(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpWithClickHelpID(sender);
}

// --- Help for items, soldiers and buildings ---

void showHelpForItem(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForItem(sender);
}

void showHelpForItemForBottomAlign(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForItemForBottomAlign(sender);
}

void showHelpForItemWithItemTag(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForItemWithItemTag(sender);
}

void showHelpForItemDescWithItemID(int itemId, Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForItemDescWithItemID(itemId, sender);
}

void showHelpForResouce(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForResouce(sender);
}

void showHelpForEquipment(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForEquipment(sender);
}

void showHelpForEquipAnimation(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForEquipAnimation(sender);
}

void showHelpForDragonCommand(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForDragonCommand(sender);
}

void showHelpForSoldierForDungeonMonster(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForSoldierForDungeonMonster(sender);
}

void showHelpForNewDungeonUI(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForNewDungeonUI(sender);
}

void selectorChangeDungeonStageDown() {
    if (g_CurrentScene)
        g_CurrentScene->selectorChangeDungeonStageDown();
}

void selectorChangeDungeonStageUp() {
    if (g_CurrentScene)
        g_CurrentScene->selectorChangeDungeonStageUp();
}

void showHelpForSoldier(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForSoldier(sender);
}

void showHelpForBuilding(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForBuilding(sender);
}

// --- Help for heroes, equipment and items ---

void showHelpForRentalEquipment(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForRentalEquipment(sender);
}

void showHelpForItemWithEquipmentIcon(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForItemWithEquipmentIcon(sender);
}

void showHelpForEquipCollection(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForEquipCollection(sender);
}

void showHelpForHeroStat(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForHeroStat(sender);
}

void showHelpForHeroStatFactor(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForHeroStatFactor(sender);
}

void showHelpForHeroSkillOnSynthesis(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForHeroSkillOnSynthesis(sender);
}

void showHelpForPremiumpoint(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForPremiumpoint(sender);
}

void showHelpForSetTroopsFromSetTroopAddedStatNode(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForSetTroopsFromSetTroopAddedStatNode(sender);
}

void showHelpForSoldierResearchNewStyle(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForSoldierResearchNewStyle(sender);
}

void showHelpForSoldierForDungeonMonsterWithSoldierTag(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForSoldierForDungeonMonsterWithSoldierTag(sender);
}

void showHelpForSpecialOffer(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForSpecialOffer(sender);
}

void showHelpForAttendanceReward(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForAttendanceReward(sender);
}

void showHelpForAttendanceArrowRewardWithSelector(Node* sender) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForAttendanceArrowRewardWithSelector(sender);
}

void hideHelpForAttendanceArrowReward() {
    if (g_CurrentScene)
        g_CurrentScene->hideHelpForAttendanceArrowReward();
}

void doNothingForHelp() {}

void refreshHelpForHeroStatFactor(OM_HeroOfCity* hero, const std::array<int, 5>& addedStats) {
    if (g_CurrentScene)
        g_CurrentScene->refreshHelpForHeroStatFactor(hero, addedStats);
}

// --- Help pages ---

void showHelpForWebView(int page) {
    if (g_CurrentScene)
        g_CurrentScene->showHelpForWebView(page);
}

void hideHelp() {
    if (g_CurrentScene)
        g_CurrentScene->hideHelp();
}
