/*
 * Builds the attacker's pane of a battle or scouting report. The allocator picks one of three
 * layouts, and each stacks its rows from the bottom up: a running height starts near 0, each block
 * is placed at it and raises it, and the final value becomes the pane's content size. The table
 * and hero row helpers take a parent node, and most return the new height or the placed node so
 * the caller can go on stacking. The dungeon layout can add a heal section that shares healCost_,
 * wounded_ and healButtons_ with the button handler and the refresh methods. That needs an order:
 * the cost is set first, then the buttons and wounded counts are filled, and only then is the
 * button state worked out.
 */
#include "screens/reports/UI_Report_Attacker.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_CommonHeroInfo.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/mail/OM_Mail.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleTroop.h"
#include "model/reports/OM_Report.h"
#include "screens/reports/UI_Report_Resource.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/sprites/Gauge.h"
#include "widgets/text/ExLabelTTF.h"

using namespace report_rows;

namespace {

using Pane = UI_Report_Attacker;

constexpr float kGap = 8;
// Titles end at 146 and the table starts at 154, so one kGap separates them. Moving one of the two
// means moving the other.
constexpr float kTitleRight = 146;
constexpr float kTableLeft = 154;
constexpr float kScoutTableLeft = 168;
constexpr float kIconScale = 0.7f;
// A heal button stands where the table above has its soldier, left of the line's counts.
constexpr float kHealButtonWidth = kColumnWidth - 8;
// Two pseudo soldier types handed to the icon builder in place of a real one: 255 stands for a
// line without troops, 254 for a line whose type the scouts did not learn.
constexpr int kEmptyLine = 255;
constexpr int kHiddenLine = 254;
constexpr int kScout = 5;
// Ordinary tables have four columns. The fifth is added only for the cases that
// addReportTroopCountTable and the scout table choose.
constexpr int kLines = 4;
constexpr int kAllLines = 5;

// Read at each call rather than stored as a constant, because the font heights are globals that
// may not be set yet when this unit's statics are initialised.
float line16() {
    return static_cast<float>(g_nFontHeight_16);
}

float line18() {
    return static_cast<float>(g_nFontHeight_18);
}

// A row title over its banner, right-aligned against the table.
void addRowTitle(Node* parent, std::string_view key, float y, std::string_view banner, float bannerWidth,
                 float size = 16) {
    // The title comes first because the banner is centred on its measured height: a title 20 high
    // at y = 40 puts the banner's middle at 50.
    Node* title =
        UI_Common::addLabel(parent, getStringForIPhone(key), kAnchorBottomRight, {kTitleRight, y}, {.size = size});
    UI_Common::addHorizonStretchingBox(parent, banner, bannerWidth, {}, kAnchorLeft, {kGap, y + heightOf(title) / 2});
}

// The right edge of a column's count cells, which stand right of the column's soldier icon at its left edge.
float cellRightOf(float columnLeft) {
    return columnLeft + 2 * kColumnWidth - 12;
}

// A cell of a count table, with its number or "?", that ends at the given right edge.
void addCell(Node* parent, float cellRight, float y, std::string_view banner, float narrower,
             std::optional<int> value) {
    // The narrower value is taken off the width only. Since the box is anchored on its right,
    // killed and wounded cells (6 narrower) still end on the same edge as sent cells.
    const float width = kColumnWidth - kGap - narrower;
    const float middle = y + line18() / 2;
    UI_Common::addHorizonStretchingBox(parent, banner, width, {}, kAnchorRight, {cellRight, middle});
    // The number is anchored on its right too, 8 inside the box, so digits of different length
    // line up down a column.
    const Point right{cellRight - kGap, middle};
    if (value)
        addCount(parent, *value, kAnchorRight, right);
    else
        UI_Common::addLabel(parent, "?", kAnchorRight, right, {.size = 16});
}

} // namespace

// --- What the rows share ---

Node* report_rows::addCount(Node* parent, int value, Point anchor, Point position, Color3B colour) {
    // The raw value goes through shownCount first, so callers pass the stored count and need not
    // adjust it themselves.
    Node* digits = place(parent, makeNumber(std::to_string(shownCount(value)), colour), anchor, position, 1);
    if (digits)
        digits->setScale(0.9f);
    // May be null when nothing could be placed, so callers that use the result must test it.
    return digits;
}

Size report_rows::addValueBox(Node* parent, float width, Point anchor, Point position) {
    return UI_Common::addHorizonStretchingBox(parent, "black_resource_result_smallsize", width, kMirrored, anchor,
                                              position);
}

Node* report_rows::addBoxLabel(Node* parent, std::string_view text, float width, Point position, Color3B colour) {
    // The width is raised to at least 1, as callers subtract padding from their box width and
    // could arrive at zero or less. The text shrinks to stay on one line of the 16 font.
    return UI_Common::addLabel(parent, text, kAnchorCentre, position,
                               {.size = 16,
                                .colour = colour,
                                .width = std::max(width, 1.0f),
                                .height = line16(),
                                .align = Align::Centre,
                                .shrinkToFit = true});
}

std::string report_rows::scoutFailText() {
    return getStringForIPhone("tReportValue_ScoutFail");
}

// --- Labelled rows ---

namespace {

// Boxes of values side by side from x, 4 apart; where the last ends, and how high they are.
template <class Values>
Size addValueBoxes(Node* row, float x, const Values& values) {
    // The returned width is the right edge measured from the row's origin, not the total of the
    // boxes. With x = 98 and two boxes that come out 170 wide, they span 98 to 268 and 272 to 442,
    // and 442 is returned.
    float height = 0;
    for (const auto& [value, width] : values) {
        const Size box = addValueBox(row, width, kAnchorBottomLeft, {x, 0});
        height = box.height;
        addBoxLabel(row, value, width - kGap, {x + width / 2, box.height / 2}, kWhite);
        // Advances by the width the box really got, which may differ from the one asked for, so
        // neighbours don't overlap.
        x += box.width + 4;
    }
    // Takes back the gap that the loop added after the last box.
    return {x - 4, height};
}

// Lays out a key on the left and its value boxes to the right. The boxes are made first because
// the key is centred on their height, and their right edge already includes the key, so it serves
// as the width of the whole row.
Node* keyValues(Node* parent, std::string_view key, float keyWidth,
                std::initializer_list<std::pair<std::string, float>> values, Point anchor, Point position) {
    Node* row = makeNode();
    const Size boxes = addValueBoxes(row, keyWidth + kGap, values);
    addBoxLabel(row, key, keyWidth, {keyWidth / 2, boxes.height / 2}, kKeyColour);
    row->setContentSize(boxes);
    return place(parent, row, anchor, position);
}

} // namespace

// The value is copied into a std::string because keyValues takes owned strings in its list.
Node* Pane::addKeyValueForNewReport(Node* parent, std::string_view key, std::string_view value, float keyWidth,
                                    float valueWidth, Point anchor, Point position) {
    return keyValues(parent, key, keyWidth, {{std::string(value), valueWidth}}, anchor, position);
}

Node* Pane::addKingdomNCityNameForNewReport(Node* parent, std::string_view kingdom, std::string_view city, Point anchor,
                                            Point position) {
    return keyValues(parent, getStringForIPhone("tTabTitle_TotalPoints"), 90,
                     {{std::string(kingdom), 170}, {std::string(city), 170}}, anchor, position);
}

Node* Pane::addDungeonNameForNewReport(Node* parent, std::string_view first, std::string_view second, Point anchor,
                                       Point position) {
    return keyValues(parent, getStringForIPhone("tReportDefenseDungeon"), 90,
                     {{std::string(first), 400}, {std::string(second), 100}}, anchor, position);
}

Node* Pane::addNewLandNameForNewReport(Node* parent, std::string_view area, Point anchor, Point position) {
    constexpr int kWideKeyLanguage = 5;
    // One language type gets twice the key width. Without a user the normal 90 applies.
    const float keyWidth = g_User && g_User->getLanguageType() == kWideKeyLanguage ? 180 : 90;
    return keyValues(parent, getStringForIPhone("tReportDefenseArea"), keyWidth, {{std::string(area), 300}}, anchor,
                     position);
}

// Builds the hero row: name, level, experience gained and a gauge towards the next level. Full
// shows what the report holds, Hidden replaces name and level with the scout failure text, and
// Scouted shows just what the brief allows.
Node* Pane::addHeroLevelNExpForNewReport(Node* parent, const OM_BattleHero* hero, int mode, const OM_BattleBrief* brief,
                                         bool showExperience, bool showGauge, Point anchor, Point position) {
    // Tested before the missing hero below, so a hidden name reads the same whether or not there
    // is a hero. Otherwise "None" would tell the player something the scouts failed to find out. A
    // missing brief counts as not allowed.
    const bool nameHidden = mode == Hidden || (mode == Scouted && !(brief && brief->isShowHeroName()));
    std::string name;
    if (nameHidden)
        name = scoutFailText();
    else if (!hero)
        name = getStringForIPhone("tReportValueText_None");
    else
        std::erase(name = hero->getName(), '|');

    std::vector<std::pair<std::string, float>> boxes{{name, 150}};
    // The level box is left out only when the row openly says there is no hero. If the name is
    // hidden the box stays, so its absence gives nothing away.
    const bool levelShown = mode == Hidden || hero || (mode == Scouted && nameHidden);
    if (levelShown) {
        // Level and name are allowed separately, so a scouted row can show one and hide the other.
        // If the level is allowed but there is no hero, the failure text is used as well.
        const bool levelHidden = mode == Hidden || (mode == Scouted && !(brief && brief->isShowHeroLevel()));
        if (levelHidden || !hero)
            boxes.emplace_back(formatText("Lv %s", scoutFailText()), 70);
        else
            boxes.emplace_back(formatText("Lv %d", hero->info ? hero->info->level : hero->levelBefore), 70);
    }
    // In Full mode a level is shown only when there is a hero, so the experience box never appears
    // beside "None".
    const bool experienceShown = levelShown && showExperience && mode == Full;
    if (experienceShown)
        boxes.emplace_back(formatText("%s +%d", "EXP", hero ? hero->experienceGained : 0), 130);

    Node* row = makeNode();
    const Size values = addValueBoxes(row, 90 + kGap, boxes);
    float x = values.width;
    float height = values.height;

    // How far the hero still is from the next level, while he can rise.
    const OM_City* city = currentCity();
    // The name and level boxes come from the report, but the gauge reads the hero as he is now in
    // the current city. An id of -1 is not looked up, and a hero who isn't found there gets no
    // gauge.
    const OM_HeroOfCity* own = city && hero && hero->id != -1 ? city->getHeroOfCity(hero->id) : nullptr;
    const int needed = own ? baseTable().getLevelUpExp(own->getLevel()) : 0;
    // A hero at the level cap gets no gauge, nor does one whose next level has no positive
    // experience figure, which would leave the fill without a usable total.
    if (experienceShown && showGauge && own &&
        static_cast<unsigned>(setting(Setting::MaxHeroLevel)) > static_cast<unsigned>(own->getLevel()) && needed > 0) {
        Node* gauge = makeNode();
        const Sprite* back = addSprite(gauge, "ui_Full_hero_EXP_gaugeback.png", kAnchorBottomLeft, {});
        if (back) {
            gauge->setContentSize(back->contentSize());
            if (Gauge* fill = Gauge::create("ui_Full_hero_EXP_gauge.png")) {
                // Centres the fill in its background by its full width, since the drawn width
                // depends on the progress: a background of 200 and a fill of 190 leave 5 on each
                // side.
                place(gauge, fill, kAnchorLeft, {(widthOf(back) - fill->fullWidth()) / 2, heightOf(back) / 2});
                fill->setProgress(own->experience, needed);
            }
            Node* digits = place(gauge, makeNumber(formatText("%d/%d", own->experience, needed)), kAnchorRight,
                                 {widthOf(back) - kGap, heightOf(back) / 2 - 2}, 1);
            place(row, gauge, kAnchorBottomLeft, {x + 4, -4});
            // Keeps the row's right edge current, so the content size set below includes the
            // gauge.
            x += 4 + widthOf(gauge);
            if (digits)
                height = std::max(height, topOf(digits) + 4 - 4);
        }
    }

    // Added last because its centre depends on the final height, which the gauge digits may have
    // raised.
    addBoxLabel(row, getStringForIPhone("tReportHero"), 90, {45, height / 2}, kKeyColour);
    row->setContentSize({x, height});
    return place(parent, row, anchor, position);
}

// --- Troop tables ---

float Pane::addReportTroopCountTable(Node* parent, bool fiveWithoutReport, const OM_Report* report, bool, bool sentOnly,
                                     bool fiveColumns, bool hideCounts, const OM_BattleTroopHeader* troops,
                                     float startHeight) {
    // Five columns are used when the caller asks for them, when the report is of a city or C6
    // dungeon battle, or when there is no report and the caller set fiveWithoutReport. With a
    // report given, that last flag has no effect.
    const bool reportHasFive = report && (report->kind == BattleKind::City || report->kind == BattleKind::C6Dungeon);
    const int columns = fiveColumns || reportHasFive || (!report && fiveWithoutReport) ? kAllLines : kLines;
    enum class RowKind { Wounded, Dead, Sent };
    // Listed from the bottom up: wounded at startHeight, dead one line above it, sent on top.
    std::vector<RowKind> rows{RowKind::Wounded, RowKind::Dead, RowKind::Sent};
    float height = startHeight;
    if (sentOnly) {
        rows = {RowKind::Sent};
        height += 2 * line18();
    }
    float iconTop = 0;
    for (RowKind kind : rows) {
        const bool sent = kind == RowKind::Sent;
        addRowTitle(parent,
                    sent                    ? "tReportSent"
                    : kind == RowKind::Dead ? "tReportDead"
                                            : "tStringWounded",
                    height, sent ? "banner_result_sent" : "banner_result_killed_wounded", sent ? 152 : 146);
        for (int column = 0; column < columns; ++column) {
            const float x = kTableLeft + static_cast<float>(column) * kColumnPitch;
            int type = kEmptyLine;
            std::optional<int> value;
            if (!hideCounts) {
                const OM_BattleTroop* troop = troops ? troops->getTroop(column) : nullptr;
                // A line that sent nobody shows no cells and an empty icon. One that did shows all
                // its rows, zeros included, so 50 sent without losses reads 0 dead.
                bool counted = troop && troop->sent > 0;
                if (sentOnly && column == kLines) {
                    // The fifth column of a sent-only table is the magic unit line.
                    counted = false;
                    if (report && report->kind == BattleKind::C6Dungeon && troop && troop->sent > 0 &&
                        baseTable().isMagicUnitWithSoldierType(troop->soldierType))
                        counted = true;
                    // In a city battle the magic unit comes from the brief and not from the troop
                    // list, so type and value are set directly and counted stays false.
                    if (report && report->kind == BattleKind::City && report->brief &&
                        report->brief->magicUnitCount > 0 &&
                        baseTable().isMagicUnitWithSoldierType(report->brief->magicUnitType)) {
                        type = static_cast<int>(report->brief->magicUnitType);
                        value = report->brief->magicUnitCount;
                    }
                }
                if (counted) {
                    type = static_cast<int>(troop->soldierType);
                    value = sent ? troop->sent : kind == RowKind::Dead ? troop->dead : troop->wounded;
                }
            }
            // With hidden counts, each column gets a "?" cell, including those without troops, so
            // the table doesn't reveal which lines were filled.
            if (hideCounts || (value && type != kEmptyLine))
                addCell(parent, cellRightOf(x), height, sent ? "banner_result_sent" : "banner_result_killed_wounded",
                        sent ? 0 : 6, hideCounts ? std::nullopt : value);
            // One icon serves the whole column, so it is added on the first row only. It is added
            // even for an empty line.
            if (kind == rows.front()) {
                UI_SoldierIcon* icon = UI_Common::addSoldierIconForMonster(
                    parent, type, kAnchorBottomLeft, {x, startHeight - 4}, {}, TouchPriority::Default, kIconScale);
                if (icon)
                    iconTop = std::max(iconTop, startHeight - 4 + heightOf(icon));
            }
        }
        height += line18();
    }
    // The icons may be taller than the rows, so whichever reaches higher decides where the next
    // block starts. The 10 is the margin above the icons.
    return std::max(height, iconTop + 10);
}

// Shows the surviving troops as far as the scouts learned them. Types and counts are allowed
// separately, so a line can show its soldier with a "?" or a number with a hidden icon.
float Pane::addReportTroopCountTableForScout(Node* parent, const OM_BattleBrief* brief,
                                             const OM_BattleTroopHeader* troops, float startHeight) {
    const bool countsShown = brief && brief->isShowSoldierCount();
    const bool typesShown = brief && brief->isShowSoldierType();
    // The blocked notice applies only if the brief would otherwise have shown something. A
    // scouting that learned neither types nor counts is drawn as plainly unknown.
    const bool blocked = brief && brief->troopScoutingBlocked != 0 && (countsShown || typesShown);
    float iconHeight = 0;
    for (int line = 0; line < kAllLines; ++line) {
        const float x = kScoutTableLeft + static_cast<float>(line) * kColumnPitch;
        const OM_BattleTroop* troop = troops ? troops->getTroop(line) : nullptr;
        int type = kHiddenLine;
        std::optional<int> count;
        if (troop && !blocked) {
            if (typesShown)
                type = static_cast<int>(troop->soldierType);
            // Until this is set, count stays empty and is drawn as "?". That keeps an unknown
            // number apart from a known 0.
            if (countsShown)
                count = shownCount(troop->survivors());
        } else if (!troop && !blocked && countsShown) {
            // An absent troop is shown as an empty line with 0 only when counts are known. With
            // types alone it stays hidden, like a line the scouts could not read.
            type = kEmptyLine;
            count = 0;
        }
        // The middle of the third line up, which is the height of the sent row in
        // addReportTroopCountTable, so both kinds of table line up.
        const float cellY = startHeight + 2.5f * line18();
        UI_Common::addHorizonStretchingBox(parent, "banner_result_sent", kColumnWidth - kGap, {}, kAnchorRight,
                                           {x + kColumnWidth - 4, cellY});
        const Point right{x + kColumnWidth - 4 - kGap, cellY};
        if (count)
            addCount(parent, *count, kAnchorRight, right);
        else
            UI_Common::addLabel(parent, "?", kAnchorRight, right, {.size = 16});
        SoldierIconOptions options;
        if (count)
            options.count = *count;
        if (UI_SoldierIcon* icon = UI_Common::addSoldierIconForMonster(
                parent, type, kAnchorBottomLeft, {x, startHeight - 4}, options, TouchPriority::Default, kIconScale))
            iconHeight = std::max(iconHeight, heightOf(icon));
    }
    // Measured from the tallest icon, so the blocked notice can only be centred after the loop.
    const float height = iconHeight + 10;
    const float width = kScoutTableLeft + kAllLines * kColumnPitch;
    UI_Report_Resource::addScoutingBlockedInfo(blocked, parent, {width / 2, startHeight + height / 2});
    return startHeight + height;
}

// Adds two rows, wounded below and survivors above, with a heal button per line and the price at
// the end. healCost_ must already be set, as both the price and the button state read it here.
float Pane::addReportHealInfo(float startHeight, const OM_BattleTroopHeader* healingTroops) {
    const float lowerY = startHeight;
    const float upperY = startHeight + line18() * 1.5f;
    // The wounded title drops from 16 to 14 when neither the global flag nor the user's language
    // counts as short enough.
    const float totalSize = g_bLanguageLengthStyleIsNormal || (g_User && g_User->isShortLanguageType()) ? 16 : 14;
    addRowTitle(this, "tReportTotalWounded", lowerY, "banner_result_killed_wounded", 146, totalSize);
    addRowTitle(this, "tReportSurvived", upperY, "banner_result_sent", 152);
    float right = 0;
    for (int line = 0; line < kLines; ++line) {
        const float x = kTableLeft + static_cast<float>(line) * kColumnPitch;
        const OM_BattleTroop* troop = healingTroops ? healingTroops->getTroop(line) : nullptr;
        // Cleared first so that a line without troops counts as having no wounded, which keeps its
        // button disabled.
        wounded_[line] = 0;
        if (troop && static_cast<int>(troop->soldierType) != kEmptyLine) {
            addCell(this, cellRightOf(x), lowerY, "banner_result_killed_wounded", 6, troop->wounded);
            addCell(this, cellRightOf(x), upperY, "banner_result_sent", 0, troop->survivors());
            wounded_[line] = shownCount(troop->wounded);
        }
        // The button is made even for an empty line. Its tag is the line number counted from 1, so
        // the second column carries 2, and selectorHeal sends that tag on.
        UI_Button* heal = UI_Common::addNewButton(
            this, "tButtonTextHeal", ButtonLook::SmallJewel, kHealButtonWidth, {this, &Pane::selectorHeal},
            kAnchorRight, {x + kColumnWidth - 8, lowerY + line18() / 2}, {.fontSize = 16, .tag = line + 1});
        healButtons_[line] = heal;
        right = x + kColumnPitch;
    }
    auto* cost = UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, healCost_, {.small = true});
    // After the loop, right is the start of a would-be fifth column. Adding the space between two
    // columns sets the price slightly apart from the last one.
    jewelCost_ = place(this, cost, kAnchorLeft, {right + kColumnPitch - kColumnWidth, lowerY + line18() / 2});
    // Has to come last, since it reads both the wounded counts and the buttons filled in above.
    resetHealButtonStatus();
    return upperY + line18();
}

// --- The pane ---

Pane* UI_Report_Attacker::allocUI_Report_Attacker(unsigned width, OM_Mail* mail, OM_Report* report, bool vsMonster,
                                                  bool isBattle, bool, bool isWin, bool dungeonContinues) {
    auto* pane = make<UI_Report_Attacker>();
    // The scout check comes first, so a report with only scouts gets the scout layout even when
    // the target was a monster.
    if (!isBattle || (report && report->scoutsOnly))
        pane->initUI_Report_AttackerForNewScouterReport(width, report);
    else if (!vsMonster)
        pane->initUI_Report_AttackerForPvp(width, mail, report);
    else
        pane->initUI_Report_AttackerForVsMonsterReport(width, mail, report, isWin, dungeonContinues);
    return pane;
}

// Stacks, from the bottom, the troop table, the hero row and the kingdom and city names. A missing
// hero or brief just drops its rows and the rest move down.
void UI_Report_Attacker::initUI_Report_AttackerForPvp(unsigned width, OM_Mail* mail, OM_Report* report) {
    mail_ = mail;
    report_ = report;
    const auto w = static_cast<float>(width);
    float height = 0;
    const OM_BattleHero* hero = report ? report->attacker.get() : nullptr;
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    if (hero) {
        if (hero->troops)
            height = addReportTroopCountTable(this, false, nullptr, false, false, true, false, hero->troops.get(), 0);
        // The gauge is asked for only without a mail. The row's own height raises the running
        // total, so the names land directly above it.
        height += heightOf(
            addHeroLevelNExpForNewReport(this, hero, Full, brief, true, !mail, kAnchorBottomLeft, {130, height}));
    }
    if (brief) {
        height += 4;
        Node* names = addKingdomNCityNameForNewReport(this, brief->attackerName, brief->attackerCityName,
                                                      kAnchorBottomLeft, {130, height});
        if (const std::optional<ReportText> reputation = brief->getAttackerReputationString()) {
            const float middle = height + heightOf(names) / 2;
            const Sprite* trophy =
                addScaledSprite(this, "ui_ranking_trophy.png", kIconScale, kAnchorLeft, {rightOf(names) + 24, middle});
            // If the trophy could not be made, the text starts where the trophy would have stood.
            const float x = (trophy ? rightOf(trophy) : rightOf(names) + 24) + kGap;
            UI_Common::addLabel(this, reputation->text, kAnchorLeft, {x, middle},
                                {.size = 16,
                                 .colour = kKeyColour,
                                 .width = std::max(w - x - kGap, 1.0f),
                                 .height = line16(),
                                 .shrinkToFit = true});
        }
        height += heightOf(names);
    }
    // Anchored by its top at the final height, so the heading hangs from the pane's upper edge and
    // must be added after all rows are stacked.
    UI_Common::addLabel(this, getStringForIPhone("tReportAttacker"), kAnchorTopLeft, {kGap, height},
                        {.size = 18, .width = 114, .height = line18(), .shrinkToFit = true});
    setContentSize({w, height});
}

void UI_Report_Attacker::initUI_Report_AttackerForVsMonsterReport(unsigned width, OM_Mail* mail, OM_Report* report,
                                                                  bool isWin, bool dungeonContinues) {
    mail_ = mail;
    report_ = report;
    float height = 0;
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    // Healing is offered only after a win in a dungeon that goes on. Otherwise the troop table
    // starts at 0.
    if (dungeonContinues && isWin) {
        if (brief)
            healCost_ = baseTable().getDungeonHealCost(brief->dungeonType());
        height = addReportHealInfo(0, report ? report->healingTroops.get() : nullptr) + kGap;
    }
    const OM_BattleHero* hero = report ? report->attacker.get() : nullptr;
    // A hero is only found through a report, so report->kind can be read here without another
    // check. The table itself gets no report, so the C6 dungeon test is what gives it the fifth
    // column.
    if (hero && hero->troops)
        height = addReportTroopCountTable(this, report->kind == BattleKind::C6Dungeon, nullptr, true, false, false,
                                          false, hero->troops.get(), height);
    if (hero)
        height += heightOf(
            addHeroLevelNExpForNewReport(this, hero, Full, brief, true, !mail, kAnchorBottomLeft, {kGap, height}));
    setContentSize({static_cast<float>(width), height});
}

// Shows scouts lost and scouts sent, with the outcome beside the sent row. Without a brief, both
// counts are 0 and the outcome reads as failed.
void UI_Report_Attacker::initUI_Report_AttackerForNewScouterReport(unsigned width, OM_Report* report) {
    report_ = report;
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    float height = line18();
    // The scouts' cells stand right of their icon.
    const float cellRight = cellRightOf(kScoutTableLeft);
    for (const bool sentRow : {false, true}) {
        addRowTitle(this, sentRow ? "tReportSent" : "tReportDead", height,
                    sentRow ? "banner_result_sent" : "banner_result_killed_wounded", sentRow ? 152 : 146);
        addCell(this, cellRight, height, sentRow ? "banner_result_sent" : "banner_result_killed_wounded",
                sentRow ? 0 : 6, brief ? (sentRow ? brief->scoutsSent : brief->scoutsLost) : 0);
        if (sentRow) {
            // Each result level is worth 20 in the success text, so level 3 is formatted as 60.
            // Zero or below selects the failure text.
            const int level = brief ? brief->result : 0;
            const std::string result = level > 0
                                           ? formatText(getStringForIPhone("tString_ScoutReport_Success"), level * 20)
                                           : getStringForIPhone("tString_ScoutReport_Fail");
            const float middle = height + line18() / 2;
            // Created before its box because the box is sized from it: the text starts 8 inside
            // the box, and adding 16 to its width gives the same padding on both sides.
            Node* label = UI_Common::addLabel(this, result, kAnchorLeft, {cellRight + 24, middle}, {.size = 16});
            // The limit makes a long text's box end 16 short of the pane's right edge: it starts
            // at cellRight + 16 and may be at most width - cellRight - 32 wide.
            const float boxWidth = std::min(widthOf(label) + 16, static_cast<float>(width) - (cellRight + 32));
            addValueBox(this, std::max(boxWidth, 1.0f), kAnchorLeft, {cellRight + 16, middle});
        }
        height += line18();
    }
    const UI_SoldierIcon* icon = UI_Common::addSoldierIconForMonster(
        this, kScout, kAnchorBottomLeft, {kScoutTableLeft, -4}, {}, TouchPriority::Default, kIconScale);
    // The icon starts at -4, so its height plus 4 leaves a margin of 8 above its top. The pane
    // takes this or the rows' height, whichever is larger.
    setContentSize({static_cast<float>(width), std::max(height, (icon ? heightOf(icon) : 0) + kGap - 4)});
}

// --- Healing between layers ---

void UI_Report_Attacker::resetHealButtonStatus() {
    // Without a country the balance counts as 0, so a positive cost disables all the buttons.
    const int jewels = g_Country ? g_Country->jewels : 0;
    for (std::size_t line = 0; line < healButtons_.size(); ++line)
        if (UI_Button* button = healButtons_[line].get()) {
            // A line needs wounded soldiers and an affordable price. With a cost of 30 and 20
            // jewels, even a line with wounded is disabled.
            if (wounded_[line] > 0 && healCost_ <= jewels)
                button->setEnabled(true);
            else
                button->setEnabled(false, 255);
        }
}

// Brings price colour and buttons in line with the current jewel balance. The colour flag is true
// when the cost exceeds it, so a balance equal to the cost still counts as enough.
void UI_Report_Attacker::refreshCostJewelColor() {
    if (jewelCost_)
        jewelCost_->setCostColor(healCost_ > (g_Country ? g_Country->jewels : 0));
    resetHealButtonStatus();
}

// Handles all the heal buttons; the sender's tag tells which line was pressed.
void UI_Report_Attacker::selectorHeal(Node* sender) {
    const OM_Report* report = report_.get();
    // Nothing is sent without a positive cost, or when the report or its brief is missing, as the
    // dungeon stage in the request comes from the brief.
    if (healCost_ <= 0 || !report || !report->brief)
        return;
    ::sendMsg_BattleWithMonster("attack.dungeon.heal", report->brief->dungeonStage(), false, tagOf(sender), healCost_);
}
