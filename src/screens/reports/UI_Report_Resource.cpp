/*
 * Builds the resource pane of a report as one table of rows with eight value cells each, stacked
 * from the bottom up, with the resource icons in a line above the top row. The initialiser picks
 * the rows from the kind of report and from the brief, and has one helper draw each of them with
 * an array of amounts indexed by resource type. A battle won as attacker gets a second column to
 * the right for items and the change in the attacker's value. Help buttons carry the pane itself
 * as their info, and two methods here build descriptions from the report it holds weakly.
 */
#include "screens/reports/UI_Report_Resource.h"

#include "core/FontMetrics.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "model/OM_User.h"
#include "model/items/OM_Item.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/city/CityDoor.h"
#include "screens/reports/ReportDoor.h"
#include "screens/reports/UI_Report_Attacker.h"
#include "tables/OM_BaseTable.h"
#include "tables/TableList.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/layout/Layout.h"
#include "widgets/text/ExLabelTTF.h"

namespace {

// These widths fix a row at 110 + 3 * 8 + 8 * 74 + 7 * 2 = 740 points. The first cell starts at x
// = 134 and the eighth ends at 740, one margin short of the background's right edge at 748.
constexpr float kTitleColumn = 110;
constexpr float kCell = 74;
constexpr float kMargin = 8;
constexpr float kCellGap = 2;
constexpr float kRowHeight = 42;
constexpr float kRowGap = 6;
constexpr Color3B kBonusColour{7, 255, 255};
constexpr Color3B kMedalColour{255, 255, 0};
constexpr Color3B kLossColour{255, 0, 0};
// Ids that the help buttons pass as clickHelpID. The loot and bonus buttons, which both call
// showHelpWithClickHelpID, pass theirs as the tag too.
constexpr int kEarnedHelp = 0;
constexpr int kMedalHelp = 1;
constexpr int kLootHelp = 2;
constexpr int kBonusHelp = 3;

// Either tutorial flag is enough to leave out every help button of the pane.
bool helpAllowed() {
    return !g_bTutorial && !g_bNewTutorial;
}

float descFontSize() {
    return g_User && g_User->isShortLanguageType() ? 16 : 14;
}

} // namespace

UI_Report_Resource* UI_Report_Resource::allocUI_Report_Resource(unsigned width, OM_Report* report, bool battle,
                                                                bool isAttacker, bool isWin) {
    return makeInit(&UI_Report_Resource::initUI_Report_Resource, width, report, battle, isAttacker, isWin);
}

// The two side flags count only for a battle. An attacker who did not win gets the same title as a
// defender.
std::string UI_Report_Resource::getTitle(bool battle, bool isAttacker, bool isWin) {
    if (!battle)
        return getStringForIPhone("tReportScoutingResource");
    return getStringForIPhone(isAttacker && isWin ? "tReportHaulResource" : "tReportStolenResource");
}

void UI_Report_Resource::addScoutingBlockedInfo(bool blocked, Node* parent, Point centre) {
    if (!blocked || !parent)
        return;
    Node* stamp = UI_Common::addLabel(parent, getStringForIPhone("tStringScoutingBlocked"), kAnchorCentre, centre,
                                      {.size = 26, .colour = kLossColour});
    // The tilt makes the label look stamped, and the z-order of 1 puts it above the rows, which
    // are added without one.
    stamp->setRotation(-5);
    stamp->setZOrder(1);
}

// Draws one row with its lower edge at y. A row without a title leaves the title column free,
// which the medal row uses for its emblem. titleOut is written only when a title is drawn, so
// callers set their pointer to null first.
Node* UI_Report_Resource::addLootingResourceUnit(Node* parent, const std::optional<std::string>& title, Node** titleOut,
                                                 float y, float height, Color3B colour, bool showAll,
                                                 const Amounts& amounts) {
    const float width = kTitleColumn + 3 * kMargin + 8 * kCell + 7 * kCellGap;
    Node* background = UI_Common::addBlackBoxWithWidth(parent, {width, height}, kOpaque, kAnchorBottomLeft, {8, y});
    const float middle = y + height / 2;
    if (title) {
        Node* label = UI_Common::addLabel(parent, *title, kAnchorCentre, {8 + kMargin + kTitleColumn / 2, middle},
                                          {.size = 16,
                                           .colour = colour,
                                           .width = kTitleColumn,
                                           .height = static_cast<float>(g_nFontHeight_16),
                                           .align = Align::Centre,
                                           .shrinkToFit = true});
        if (titleOut)
            *titleOut = label;
    }
    float x = 8 + kMargin + kTitleColumn + kMargin;
    // Cells follow the display order while amounts are looked up by type: the second cell shows
    // type 4, read from amounts[4]. The icon line in the initialiser must walk the same order, or
    // icons and values would no longer match.
    for (int type : kDisplayOrder) {
        const int amount = amounts[static_cast<std::size_t>(type)];
        // Without showAll a zero cell is left out, but -1 still draws, as a question mark. With
        // showAll every cell gets a box, zeros included.
        if (showAll || amount > 0 || amount == -1) {
            report_rows::addValueBox(parent, kCell, kAnchorLeft, {x, middle});
            if (amount < 0)
                UI_Common::addLabel(parent, "?", kAnchorCentre, {x + kCell / 2, middle}, {.size = 16});
            else if (Node* number =
                         UI_Common::addNumberWithValue(parent, amount, kAnchorCentre, {x + kCell / 2, middle}, colour))
                number->setScale(0.9f);
        }
        // The step is taken for skipped cells as well, so that the values after a gap stay under
        // their own icons.
        x += kCell + kCellGap;
    }
    return background;
}

// The given width becomes only the pane's content width; the rows keep their fixed 740 points
// whatever is passed.
void UI_Report_Resource::initUI_Report_Resource(unsigned width, OM_Report* report, bool battle, bool isAttacker,
                                                bool isWin) {
    report_ = report;
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    Node* table = makeNode();
    // Reads all eight types through the given OM_Report getter. A null report gives zeros, not the
    // -1 of unknown amounts.
    const auto amountsOf = [&](auto read) {
        Amounts amounts{};
        for (int type = 0; type < 8; ++type)
            amounts[static_cast<std::size_t>(type)] = report ? (report->*read)(type) : 0;
        return amounts;
    };
    // Keeps the background of the row added last. All rows are equally wide, so any of them can
    // give the table its width.
    Node* last = nullptr;
    float y = 0;
    bool blocked = false;
    const bool medalClasses = baseTable().hasRows(Table::BaseWarMedalClass);
    if (!battle) {
        const bool shown = brief && brief->isShowResourceInfo();
        blocked = shown && brief->resourceScoutingBlocked != 0;
        // Amounts are hidden when the brief withholds them or the scouting was blocked, but the
        // stamp is only for the blocked case. Without a brief nothing is hidden and the report's
        // own amounts are shown.
        const bool hidden = (brief && !brief->isShowResourceInfo()) || blocked;
        Amounts amounts = amountsOf(&OM_Report::getResourceQty);
        if (hidden)
            amounts.fill(-1);
        last =
            addLootingResourceUnit(table, getTitle(false, false, false), nullptr, 0, kRowHeight, kWhite, true, amounts);
        // This branch asks the brief which side the viewer was on, not the isAttacker argument,
        // and does not look at isWin. A brief exists only with a report, so report needs no null
        // check here. Its three rows start at 0, 48 and 96 and leave y at 138.
        y = kRowHeight;
    } else if (brief && brief->isAttacker() && medalClasses) {
        last = addLootingResourceUnit(table, std::nullopt, nullptr, 0, kRowHeight, kMedalColour, false,
                                      amountsOf(&OM_Report::getWarMedalClassBonusResourceQty));
        if (Node* emblem = addWarMedalClass(
                table, baseTable().getBaseWarMedalClassInfoWithWarMedalClass(report->getWarMedalClass()), kAnchorCentre,
                {8 + kMargin + kTitleColumn / 2, kRowHeight / 2});
            emblem && helpAllowed())
            UI_Common::addHelpButtonOnNode(emblem, reportHelp(ReportHelp::WarMedalClass),
                                           {.clickHelpID = kMedalHelp, .info = this});
        y = kRowHeight + kRowGap;
        Node* bonusTitle = nullptr;
        // The medal class has its own row underneath, so this one takes the bonuses without that
        // share. The branch below has no medal row and reads getBonusResourceQty instead.
        last = addLootingResourceUnit(table, getStringForIPhone_DBFirst("tST_20141121_002"), &bonusTitle, y, kRowHeight,
                                      kBonusColour, true,
                                      amountsOf(&OM_Report::getBonusResourceQtyExceptWarMedalClassBonus));
        if (bonusTitle && helpAllowed())
            UI_Common::addHelpButtonOnNode(bonusTitle, withScene(showHelpWithClickHelpID),
                                           {.clickHelpID = kBonusHelp, .tag = kBonusHelp, .info = this});
        y += kRowHeight + kRowGap;
        Node* lootTitle = nullptr;
        last = addLootingResourceUnit(table, getStringForIPhone_DBFirst("tST_20141121_001"), &lootTitle, y, kRowHeight,
                                      kWhite, true, amountsOf(&OM_Report::getResourceQty));
        if (lootTitle && helpAllowed())
            UI_Common::addHelpButtonOnNode(lootTitle, withScene(showHelpWithClickHelpID),
                                           {.clickHelpID = kLootHelp, .tag = kLootHelp, .info = this});
        y += kRowHeight;
    } else {
        if (isAttacker && isWin) {
            y = 4;
            last = addLootingResourceUnit(table, getStringForIPhone_DBFirst("tST_20141121_002"), nullptr, y, kRowHeight,
                                          kBonusColour, true, amountsOf(&OM_Report::getBonusResourceQty));
            y += kRowHeight + kRowGap;
        }
        last = addLootingResourceUnit(table, getTitle(true, isAttacker, isWin), nullptr, y, kRowHeight, kWhite, true,
                                      amountsOf(&OM_Report::getResourceQty));
        y += kRowHeight;
    }

    // Starts at the same x as the cells of a row and takes the same steps, which centres each icon
    // over its column.
    float x = 8 + kMargin + kTitleColumn + kMargin;
    for (int type : kDisplayOrder) {
        UI_Common::addResourceIcon(table, type, kAnchorCentre, {x + kCell / 2, y + kRowGap + 15}, 0.45f);
        x += kCell + kCellGap;
    }
    // The icons are centred 21 points above the top row, so 36 leaves 15 points over their
    // centres. Three rows give 138 + 36 = 174.
    table->setContentSize({last ? widthOf(last) : 0, y + 36});
    addScoutingBlockedInfo(!battle && blocked, table, table->contentSize().centre());

    float height = heightOf(table);
    Node* earned = battle && isAttacker && isWin && report ? addEarnedColumn(*report) : nullptr;
    if (earned) {
        // The pane takes the taller of the two parts. Four items make the column 190 high against
        // a three-row table of 174, so the table, hung from the top, has 16 points free below it
        // and the column fills the height.
        height = std::max(height, heightOf(earned));
        place(this, earned, kAnchorLeft, {widthOf(table) + 32, height / 2});
    }
    place(this, table, kAnchorTopLeft, {8, height});
    setContentSize({static_cast<float>(width), height});
}

// Stacks the items upwards in steps of 36 and puts the trophy row on top, so that row appears even
// when the report has no items.
Node* UI_Report_Resource::addEarnedColumn(const OM_Report& report) {
    Node* column = makeNode();
    float y = 8;
    const auto addRowBack = [&] {
        addSprite(column, "ui_result_itemicon_back.png", kAnchorCentre, {23, y + 15});
        report_rows::addValueBox(column, 70, kAnchorLeft, {38, y + 15});
    };
    bool first = true;
    if (report.items)
        for (const OM_Item& item : *report.items) {
            addRowBack();
            UI_EquipmentCommon::addItemIcon(column, item.id, kAnchorBottomLeft, {8, y}, 0.5f);
            if (Node* count = UI_Common::addNumberWithSignValue(column, report_rows::shownCount(item.count),
                                                                kAnchorCentre, {77, y + 15}))
                count->setScale(0.9f);
            // The banner marks the first item only, and only if the brief names an enemy banner.
            if (first && report.brief && report.brief->enemyBanner != 0)
                addScaledSprite(column, "ui_pvplist_banner_enemy.png", 0.75f, kAnchorCentre, {60, y + 15}, 1);
            first = false;
            y += 36;
        }
    addRowBack();
    // Scales the trophy to a height of 30 whatever its picture measures; the floor of 1 keeps a
    // sprite of no height from dividing by zero.
    if (Sprite* trophy = addSprite(column, "ui_ranking_trophy.png", kAnchorBottomLeft, {8, y}))
        trophy->setScale(30 / std::max(trophy->contentSize().height, 1.0f));
    // The change is the value after the battle less the one before, so 1200 to 1185 shows as -15
    // in red. Without a brief it is 0, in white.
    const int change = report.brief ? report.brief->attackerValueAfter - report.brief->attackerValueBefore : 0;
    if (Node* number = UI_Common::addNumberWithSignValue(column, change, kAnchorCentre, {77, y + 15},
                                                         change < 0 ? kLossColour : kWhite))
        number->setScale(0.9f);
    const float height = y + 30;
    column->setContentSize({112, height + 8});
    if (helpAllowed())
        UI_Common::addHelpButtonOnNode(column, reportHelp(ReportHelp::EarnedItem),
                                       {.clickHelpID = kEarnedHelp, .info = this});
    return column;
}

// Builds from the bottom up, so each item's description is placed first and its icon and name go
// above it. A description 20 high at y = 0 puts the name row at 24 and the next item at 58. The
// trophy line ends up on top.
Node* UI_Report_Resource::makeDescForPvpEarnedItemInfo() const {
    const OM_Report* report = report_.get();
    if (!report)
        return nullptr;
    Node* desc = makeNode();
    const LabelOptions text{.size = descFontSize(), .width = 206};
    float y = 0;
    if (report->items)
        for (const OM_Item& item : *report->items) {
            y += heightOf(UI_Common::addLabel(desc, item.getItemDesc(), kAnchorBottomLeft, {34, y}, text)) + 4;
            UI_EquipmentCommon::addItemIcon(desc, item.id, kAnchorBottomLeft, {0, y}, 0.5f);
            UI_Common::addLabel(desc, item.getItemName(), kAnchorLeft, {34, y + 15}, {.size = descFontSize()});
            y += 34;
        }
    if (Sprite* trophy = addSprite(desc, "ui_ranking_trophy.png", kAnchorBottomLeft, {0, y}))
        trophy->setScale(30 / std::max(trophy->contentSize().height, 1.0f));
    UI_Common::addLabel(desc, getStringForIPhone_DBFirst("tST_20141230_001"), kAnchorLeft, {34, y + 15},
                        {.size = descFontSize()});
    desc->setContentSize({274, y + 30});
    return desc;
}

Node* UI_Report_Resource::makeDescForPvpWarMedalClass() const {
    const OM_Report* report = report_.get();
    // A missing report counts as class -1, which yields an empty row and so no description. A
    // class without a table row or without text gives null as well.
    const int medalClass = report ? report->getWarMedalClass() : -1;
    const Row row = medalClass == -1 ? Row() : baseTable().getBaseWarMedalClassInfoWithWarMedalClass(medalClass);
    if (!row)
        return nullptr;
    const std::string text = baseTable().getTextWarMedalClass(medalClass, 3);
    if (text.empty())
        return nullptr;
    Node* desc = makeNode();
    Node* label = UI_Common::addLabel(desc, text, kAnchorBottomLeft, {64, 0}, {.size = descFontSize(), .width = 176});
    float height = heightOf(label);
    // Text shorter than the 64-point emblem is centred beside it by moving the anchor to the
    // label's middle. Taller text sets the height itself and the emblem stays level with its top:
    // at 100 high, its centre is at 68.
    if (height < 64) {
        height = 64;
        label->setAnchor(kAnchorLeft);
        label->setPosition({64, 32});
    }
    addWarMedalClass(desc, row, kAnchorCentre, {32, height - 32});
    desc->setContentSize({244, height});
    return desc;
}

void UI_Report_Resource::onExit() {
    // Runs before the base class's exit, which must still be called for the node to leave the
    // scene properly.
    removeNewHelpSqurareFocus();
    Node::onExit();
}
