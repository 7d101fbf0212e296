// The tooltips about kingdoms, troops, research and the new dungeons that consist of a text.
#include "scene/OrrimundLayer.h"
#include "screens/shared/HelpText.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/SoldierColumns.h"

namespace {

// Both ends belong to the range, so the tags 35, 36 and 37 have a text and their neighbours have
// none.
constexpr int kFirstDungeonHelpTag = 35;
constexpr int kLastDungeonHelpTag = 37;

} // namespace

// --- Kingdoms ---

void OrrimundLayer::showHelpForCountryType(Node* sender) {
    // The tag serves as the country type for both lookups, and is read only when the sender has
    // button info.
    if (buttonInfoOf(sender))
        showHelpWithTooltipText(titled(baseTable().getCountryTypeText(sender->tag(), TextCol::Name),
                                       baseTable().getCountryTypeText(sender->tag(), TextCol::Description)),
                                sender);
}

void OrrimundLayer::showHelpForWarMedalClass(Node* sender) {
    // A tag of -1 stands for no class and ends the call before the table is asked.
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
    // The tag counts the kinds from 0, and two consecutive text keys belong to a kind.
    const int kind = tagOf(sender);
    if (kind == -1)
        return;
    // The even key goes on top and the odd one below the blank line: kind 0 reads 002 then 001,
    // kind 1 reads 004 then 003.
    showHelpWithTooltipText(formatText("%s\n\n%s",
                                       getStringForIPhone_DBFirst(formatText("tST_20141112_%03d", 2 * (kind + 1))),
                                       getStringForIPhone_DBFirst(formatText("tST_20141112_%03d", 2 * kind + 1))),
                            sender);
}

void OrrimundLayer::showHelpForDragonCommand(Node* sender) {
    showHelpWithTooltipText(titledByKeys("tST_20141030_007", "kHelpMessageForDragonCommand"), sender);
}

void OrrimundLayer::showHelpForResearch(Node* sender) {
    // The tag is the research's id for both lookups. Without a row or with an empty name nothing
    // is shown, as the format needs the name and the building from the row.
    const Row research = baseTable().getResearchInfo(tagOf(sender));
    const auto name = baseTable().getResearchText(tagOf(sender), ResearchTextCol::Name);
    if (research && !name.empty())
        showHelpWithTooltipText(formatText(getStringForIPhone("tHelpString_ForResearch"), name,
                                           getBuildingTypeText(research.getInt(ResearchCol::Building))),
                                sender);
}

// --- Dungeons ---

void OrrimundLayer::showHelpForNewDungeonUI(Node* sender) {
    if (!sender || !sender->parent())
        return;
    const int tag = sender->tag();
    const bool known = tag >= kFirstDungeonHelpTag && tag <= kLastDungeonHelpTag;
    // The first tag maps to key 006, so tag 36 gives 36 - 35 + 6 = 007. Another tag gives an empty
    // text, which is still handed on.
    const auto text =
        known ? getStringForIPhone_DBFirst(formatText("tST_20150710_%03d", tag - kFirstDungeonHelpTag + 6)) : "";
    showHelpWithTooltipTextWithMenuPosition(pointOnItem(*sender, kAnchorTop, 8), kAnchorBottom, text, sender);
}
