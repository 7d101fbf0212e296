// The base layer's part of the new lands' road: the requests for the lands' state, the dragon land's rule, the note
// that a land can now be attacked, the tooltips of the land panels and of the 6th land's dungeons, the way from a
// land's return timer to its page, and what the battle popup's page of the lands takes from the scene.
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/hud/HudDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/newlands/UI_NewLandGuideNode.h"
#include "screens/shared/HelpText.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/menus/ExMenuItem.h"

namespace {

// The note that a land can now be attacked lies over the HUD.
constexpr int kGuideOnHudZ = 5;
// The 6th land's help buttons carry two numbers in one tag.
constexpr int kTagFactor = 1000;
// The items that unlock a land's dungeons, and those found there, are numbered from these by city type.
constexpr int kFirstUnlockItem = 5001;
constexpr int kFirstLootItem = 3001;
constexpr int kFirstRareLootItem = 4001;

const OM_City* landOf(int cityType) {
    return g_Country ? g_Country->getCityByCityType(cityType) : nullptr;
}

std::string landName(int cityType) {
    const OM_City* land = landOf(cityType);
    return land && land->isValid() ? land->name : baseTable().getCityTypeText(cityType, TextCol::Name);
}

std::string threatHelp() {
    return titledByKeys("tST_20141030_005", "tHelpString_ForNewLandThreatOfMonster");
}

void showBelowRightCorner(OrrimundLayer& scene, const std::string& text, Node* sender) {
    if (!g_bNewTutorial && sender && sender->parent())
        scene.showHelpWithTooltipTextWithMenuPosition(pointOnItem(*sender, kAnchorBottomRight, -8), kAnchorTop, text,
                                                      sender);
}

} // namespace

// --- Requests ---

// Asked only of a country that holds the second land, while the monsters' return is on.
void OrrimundLayer::requestNewTerritoryForRegenMonster(MsgFlags flags) {
    if (g_Country && g_Country->getCityByCityType(CityType::Land2) && isOn(Setting::MonsterRegen))
        sendForCountry("country.info.territory", flags);
}

int OrrimundLayer::requestNewTerritory() {
    if (!g_Country || !g_GameScene)
        return kNoMsgSwitch;
    return sendWithSwitch("country.info.territory", MsgFlags::Switch | MsgFlags::Busy, {Long(g_Country->id)});
}

// --- The dragon land ---

int OrrimundLayer::getDragonLandCityType() {
    return ::getDragonLandCityType();
}

int OrrimundLayer::getDragonLandCityImageIndex(int cityType) {
    return ::getDragonLandCityImageIndex(cityType);
}

// --- The note that a land can now be attacked ---

void OrrimundLayer::showGuideForNewLandAttack(int cityType) {
    hideSpecialOfferNode();
    hideNewLandGuide();
    endQuestGuide();
    if (getuiLayer())
        newLandGuide_.show(getuiLayer(), atOrigin(UI_NewLandGuideNode::allocUI_NewLandGuideNode(cityType)),
                           kGuideOnHudZ);
}

void OrrimundLayer::hideNewLandGuide() {
    newLandGuide_.hide();
}

// --- Tooltips of the new lands ---

void OrrimundLayer::showHelpForNewLandThreatOfMonster(Node* sender) {
    showHelpWithTooltipText(threatHelp(), sender);
}

void OrrimundLayer::showHelpForNewLandThreatOfMonster2(Node* sender) {
    showHelpForNewLandThreatOfMonster(sender);
}

void OrrimundLayer::showHelpForNewLandThreatOfMonsterForNewUI(Node* sender) {
    showBelowRightCorner(*this, threatHelp(), sender);
}

void OrrimundLayer::showHelpForNewLandCityScore(Node* sender) {
    showHelpWithTooltipText(titledByKeys("tST_20141030_004", "tHelpString_ForNewLandCityScore"), sender);
}

void OrrimundLayer::showHelpForNewLandCityScoreForNewUI(Node* sender) {
    if (const OM_City* land = landOf(tagOf(sender))) {
        const auto title = formatText("%s:%d", getStringForIPhone_DBFirst("tST_20141030_004"), land->land.score);
        showBelowRightCorner(*this, titled(title, getStringForIPhone_DBFirst("tHelpString_ForNewLandCityScore")),
                             sender);
    }
}

void OrrimundLayer::showHelpForNewLandControlScoreForNewUI(Node* sender) {
    if (landOf(tagOf(sender)))
        showBelowRightCorner(*this, getStringForIPhone_DBFirst("tST_20150708_001"), sender);
}

void OrrimundLayer::showHelpForNewLandRequiredHeroLevel(Node* sender) {
    if (const int level = tagOf(sender); level > 0 && !g_bNewTutorial)
        showHelpWithTooltipText(formatText(getStringForIPhone_DBFirst("tST_20150608_001"), level), sender);
}

void OrrimundLayer::showHelpForNewLandRemainTime(Node* sender) {
    if (g_bNewTutorial)
        return;
    const Node* timer = buttonInfoOf<Node>(sender);
    const OM_City* land = landOf(tagOf(sender));
    if (timer && timer->isVisible() && land && land->cityType != CityType::Home && !land->land.cleared)
        showHelpWithTooltipText(getStringForIPhone_DBFirst("tST_20150608_002"), sender);
    else
        callIf(sender, &ExMenuItem::removeFocusSprite);
}

void OrrimundLayer::gotoNewLandFromRegenRemainTimeUI(Node* sender) {
    setPreferenceConfig(Preference::NewLand, tagOf(sender));
    selectorMenu_MyCity_Battle(BattlePage::NewLands);
}

void OrrimundLayer::refreshNewLandMonsterInfo(int cityType) {
    auto* battle = dynamic_cast<UI_FullPopupBattle*>(getUIFullPopup());
    if (battle && battle->getCurrentPage() == BattlePage::NewLands)
        battle->refreshNewLandMonsterInfo(cityType);
}

// A percentage on the land in front chooses the base line whose card it shows.
void OrrimundLayer::selBaseLineForNewLandUI(Node* sender) {
    auto* battle = dynamic_cast<UI_FullPopupBattle*>(getUIFullPopup());
    if (battle && sender && battle->getCurrentPage() == BattlePage::NewLands)
        battle->selBaseLineForNewLandUI(sender->tag());
}

// --- Tooltips of the 6th land's dungeons ---

void OrrimundLayer::showHelpLevelLimit6thDungeon(Node* sender) {
    if (const int levels = tagOf(sender); levels != -1) {
        const auto body =
            formatText(getStringForIPhone_DBFirst("tST_20140916_030"), levels % kTagFactor, levels / kTagFactor);
        showHelpWithTooltipText(titled(getStringForIPhone_DBFirst("tST_20141030_016"), body), sender);
    }
}

void OrrimundLayer::showHelpSoldierLimit6thDungeon(Node* sender) {
    if (const int cityType = tagOf(sender); cityType != -1) {
        const auto body = formatText(getStringForIPhone_DBFirst("tST_20140916_031"), landName(cityType));
        showHelpWithTooltipText(titled(getStringForIPhone_DBFirst("tST_20141030_017"), body), sender);
    }
}

void OrrimundLayer::showHelpUnlock6thDungeon(Node* sender) {
    if (g_bNewTutorial || tagOf(sender) == -1)
        return;
    const int cityType = sender->tag() % kTagFactor;
    const Row land = baseTable().getC6CityTypeInfo(cityType);
    const int unlockItem = land ? land.getInt(C6CityTypeCol::UnlockItem) : kFirstUnlockItem + cityType;
    const auto nameOf = [](int item) { return baseTable().getItemText(item, TextCol::Name); };
    const auto body = formatText(getStringForIPhone_DBFirst("tST_20140916_029"), nameOf(unlockItem), landName(cityType),
                                 nameOf(kFirstLootItem + cityType), nameOf(kFirstRareLootItem + cityType));
    showHelpWithTooltipText(titled(getStringForIPhone_DBFirst("tST_20141030_015"), body), sender);
}
