// The tooltips about kingdoms, troops, new lands and dungeons that consist of a text.
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/help/HelpText.h"
#include "screens/targets/UI_FullPopupBattle.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/menus/ExMenuItem.h"

namespace {

// The 6th land's help buttons carry two numbers in one tag.
constexpr int kTagFactor = 1000;
// The items that unlock a land's dungeons, and those found there, are numbered from these by city type.
constexpr int kFirstUnlockItem = 5001;
// City type 2 gives loot item 3003 and rare loot item 4003.
constexpr int kFirstLootItem = 3001;
constexpr int kFirstRareLootItem = 4001;

// Tags 35 to 37 map in order to the text keys ending in 006 to 008.
constexpr int kFirstDungeonHelpTag = 35;
constexpr int kLastDungeonHelpTag = 37;

// Null without a country, so callers must test the result before reading the land.
const OM_City* landOf(int cityType) {
    return g_Country ? g_Country->getCityByCityType(cityType) : nullptr;
}

// Prefers the name held by the country's own land and falls back to the table's name for the city
// type when that land is missing or not valid.
std::string landName(int cityType) {
    const OM_City* land = landOf(cityType);
    return land && land->isValid() ? land->name : baseTable().getCityTypeText(cityType, TextCol::Name);
}

// Shared by the old and the new UI, which differ only in where the tooltip is placed.
std::string threatHelp() {
    return titledByKeys("tST_20141030_005", "tHelpString_ForNewLandThreatOfMonster");
}

// Places the tooltip from the button's bottom right corner, with the box held by its top edge so
// that it hangs below. Nothing is shown during a new tutorial, or for a button that has no parent.
void showBelowRightCorner(OrrimundLayer& scene, const std::string& text, Node* sender) {
    if (!g_bNewTutorial && sender && sender->parent())
        scene.showHelpWithTooltipTextWithMenuPosition(pointOnItem(*sender, kAnchorBottomRight, -8), kAnchorTop, text,
                                                      sender);
}

} // namespace

// --- Kingdoms ---

void OrrimundLayer::showHelpForCountryType(Node* sender) {
    // The tag is the country type for both the title and the description, and it is read only once
    // the button is known to carry info.
    if (buttonInfoOf(sender))
        showHelpWithTooltipText(titled(baseTable().getCountryTypeText(sender->tag(), TextCol::Name),
                                       baseTable().getCountryTypeText(sender->tag(), TextCol::Description)),
                                sender);
}

void OrrimundLayer::showHelpForWarMedalClass(Node* sender) {
    // A tag of -1 stands for no medal class, so it never reaches the table.
    if (const int medalClass = tagOf(sender); medalClass != -1 && buttonInfoOf(sender))
        showHelpWithTooltipText(titled(baseTable().getTextWarMedalClass(medalClass, TextCol::Name),
                                       baseTable().getTextWarMedalClass(medalClass, TextCol::Description)),
                                sender);
}

void OrrimundLayer::showHelpForPremiumpoint(Node* sender) {
    showHelpWithTooltipText(getStringForIPhone_DBFirst("tST_20150609_003"), sender);
}

// --- Troops ---

void OrrimundLayer::showHelpForSoldierStat(Node* sender) {
    showHelpWithTooltipText(getStringForIPhone_DBFirst("tST_20141014_001"), sender);
}

// Two lines a kind of magic unit: what its magic does, and what else to know.
void OrrimundLayer::showHelpForMagicUnitAddedHelp(Node* sender) {
    // The keys come in pairs, with the even one shown first: kind 0 uses 002 and then 001, kind 1
    // uses 004 and then 003.
    const int kind = tagOf(sender);
    if (kind == -1)
        return;
    showHelpWithTooltipText(formatText("%s\n\n%s",
                                       getStringForIPhone_DBFirst(formatText("tST_20141112_%03d", 2 * (kind + 1))),
                                       getStringForIPhone_DBFirst(formatText("tST_20141112_%03d", 2 * kind + 1))),
                            sender);
}

void OrrimundLayer::showHelpForDragonCommand(Node* sender) {
    showHelpWithTooltipText(titledByKeys("tST_20141030_007", "kHelpMessageForDragonCommand"), sender);
}

void OrrimundLayer::showHelpForResearch(Node* sender) {
    // Both the table row and a name are needed, since the text is filled with the research's name
    // and the name of the building the row points to. An unknown research shows nothing.
    const Row research = baseTable().getResearchInfo(tagOf(sender));
    const auto name = baseTable().getResearchText(tagOf(sender), ResearchTextCol::Name);
    if (research && !name.empty())
        showHelpWithTooltipText(formatText(getStringForIPhone("tHelpString_ForResearch"), name,
                                           getBuildingTypeText(research.getInt(ResearchCol::Building))),
                                sender);
}

// --- New lands ---

void OrrimundLayer::showHelpForNewLandThreatOfMonster(Node* sender) {
    showHelpWithTooltipText(threatHelp(), sender);
}

void OrrimundLayer::showHelpForNewLandThreatOfMonster2(Node* sender) {
    showHelpForNewLandThreatOfMonster(sender);
}

void OrrimundLayer::showHelpForNewLandThreatOfMonsterForNewUI(Node* sender) {
    // Same text as the two methods above, but it goes through showBelowRightCorner and so stays
    // away during a new tutorial.
    showBelowRightCorner(*this, threatHelp(), sender);
}

void OrrimundLayer::showHelpForNewLandCityScore(Node* sender) {
    showHelpWithTooltipText(titledByKeys("tST_20141030_004", "tHelpString_ForNewLandCityScore"), sender);
}

void OrrimundLayer::showHelpForNewLandCityScoreForNewUI(Node* sender) {
    // The score is read from the land itself, so there is no tooltip without one. A score of 120
    // gives a title that ends in ":120".
    if (const OM_City* land = landOf(tagOf(sender))) {
        const auto title = formatText("%s:%d", getStringForIPhone_DBFirst("tST_20141030_004"), land->land.score);
        showBelowRightCorner(*this, titled(title, getStringForIPhone_DBFirst("tHelpString_ForNewLandCityScore")),
                             sender);
    }
}

void OrrimundLayer::showHelpForNewLandControlScoreForNewUI(Node* sender) {
    // The land only decides whether the tooltip appears; the text is the same for each land.
    if (landOf(tagOf(sender)))
        showBelowRightCorner(*this, getStringForIPhone_DBFirst("tST_20150708_001"), sender);
}

void OrrimundLayer::showHelpForNewLandRequiredHeroLevel(Node* sender) {
    // The tag is the level put into the text, so zero and negative tags have nothing to show.
    if (const int level = tagOf(sender); level > 0 && !g_bNewTutorial)
        showHelpWithTooltipText(formatText(getStringForIPhone_DBFirst("tST_20150608_001"), level), sender);
}

void OrrimundLayer::showHelpForNewLandRemainTime(Node* sender) {
    // Leaves before the other branch as well, so during a new tutorial the button's focus sprite
    // is not removed here.
    if (g_bNewTutorial)
        return;
    const Node* timer = buttonInfoOf<Node>(sender);
    const OM_City* land = landOf(tagOf(sender));
    // The tooltip needs a visible timer and a land that is neither home nor cleared. In the other
    // cases no tooltip comes up, so the focus sprite is taken off the button instead.
    if (timer && timer->isVisible() && land && land->cityType != CityType::Home && !land->land.cleared)
        showHelpWithTooltipText(getStringForIPhone_DBFirst("tST_20150608_002"), sender);
    else
        callIf(sender, &ExMenuItem::removeFocusSprite);
}

void OrrimundLayer::gotoNewLandFromRegenRemainTimeUI(Node* sender) {
    // Stored before the battle popup is opened, so that the chosen land is already in the
    // preference when the page is built.
    setPreferenceConfig(Preference::NewLand, tagOf(sender));
    callIf(g_GameScene, &GameScene::selectorMenu_MyCity_Battle, BattlePage::NewLands);
}

void OrrimundLayer::refreshNewLandMonsterInfo(int cityType) {
    // The cast gives null for no popup and for a different one. The page test then keeps the
    // refresh from reaching a battle popup that shows something other than the new lands.
    auto* battle = dynamic_cast<UI_FullPopupBattle*>(callIf(g_GameScene, &GameScene::getUIFullPopup));
    if (battle && battle->getCurrentPage() == BattlePage::NewLands)
        battle->refreshNewLandMonsterInfo(cityType);
}

// A percentage on the land in front chooses the base line whose card it shows.
void OrrimundLayer::selBaseLineForNewLandUI(Node* sender) {
    auto* battle = dynamic_cast<UI_FullPopupBattle*>(callIf(g_GameScene, &GameScene::getUIFullPopup));
    // The tag is passed on as it is; the popup decides what it means. A tap that arrives after the
    // page has changed is ignored.
    if (battle && sender && battle->getCurrentPage() == BattlePage::NewLands)
        battle->selBaseLineForNewLandUI(sender->tag());
}

// --- Dungeons ---

void OrrimundLayer::showHelpForNewDungeonUI(Node* sender) {
    if (!sender || !sender->parent())
        return;
    // Tag 36 gives 36 - 35 + 6 = 7 and so the key ending in 007. A tag outside the range looks up
    // no key, but the tooltip call is still made.
    const int tag = sender->tag();
    const bool known = tag >= kFirstDungeonHelpTag && tag <= kLastDungeonHelpTag;
    const auto text =
        known ? getStringForIPhone_DBFirst(formatText("tST_20150710_%03d", tag - kFirstDungeonHelpTag + 6)) : "";
    showHelpWithTooltipTextWithMenuPosition(pointOnItem(*sender, kAnchorTop, 8), kAnchorBottom, text, sender);
}

void OrrimundLayer::showHelpLevelLimit6thDungeon(Node* sender) {
    // The lower three digits fill the first place in the text and the rest the second: tag 12030
    // gives 30 and then 12. A tag of -1 carries no numbers.
    if (const int levels = tagOf(sender); levels != -1) {
        const auto body =
            formatText(getStringForIPhone_DBFirst("tST_20140916_030"), levels % kTagFactor, levels / kTagFactor);
        showHelpWithTooltipText(titled(getStringForIPhone_DBFirst("tST_20141030_016"), body), sender);
    }
}

void OrrimundLayer::showHelpSoldierLimit6thDungeon(Node* sender) {
    // The tag is a plain city type here, not two numbers packed into one.
    if (const int cityType = tagOf(sender); cityType != -1) {
        const auto body = formatText(getStringForIPhone_DBFirst("tST_20140916_031"), landName(cityType));
        showHelpWithTooltipText(titled(getStringForIPhone_DBFirst("tST_20141030_017"), body), sender);
    }
}

void OrrimundLayer::showHelpUnlock6thDungeon(Node* sender) {
    // Past this test the sender can be read directly, since a tag other than -1 came from it.
    if (g_bNewTutorial || tagOf(sender) == -1)
        return;
    // Only the part below 1000 is the city type, so 2007 and 7 lead to the same land.
    const int cityType = sender->tag() % kTagFactor;
    const Row land = baseTable().getC6CityTypeInfo(cityType);
    // The table's row decides the unlock item when there is one. Without it the item is counted
    // from the base: city type 7 gives 5008. The two loot items below are always counted that way,
    // as 3008 and 4008.
    const int unlockItem = land ? land.getInt(C6CityTypeCol::UnlockItem) : kFirstUnlockItem + cityType;
    const auto nameOf = [](int item) { return baseTable().getItemText(item, TextCol::Name); };
    const auto body = formatText(getStringForIPhone_DBFirst("tST_20140916_029"), nameOf(unlockItem), landName(cityType),
                                 nameOf(kFirstLootItem + cityType), nameOf(kFirstRareLootItem + cityType));
    showHelpWithTooltipText(titled(getStringForIPhone_DBFirst("tST_20141030_015"), body), sender);
}
