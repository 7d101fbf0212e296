// Whatever an answer says, no count on a report is below zero: sent, fallen, wounded, survivors, scouts, loot, gold
// and items, on every kind of report and from both sides.
#include "engine/AtlasLabel.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/city/OM_ResourceOfCity.h"
#include "model/items/OM_Item.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleTroop.h"
#include "model/reports/OM_Report.h"
#include "screens/shared/battles/UI_Report.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

// Fills reports with counts that make no sense, opens them in the real report view and searches
// the drawn text for a negative number. damagedReport turns one row of the case table into a
// report with its brief, heroes, healing troops, loot and items; negativesIn then reads the labels
// of the finished view. The check is therefore on what the reader sees, not on what the model
// holds. The city has to be entered first, because the builder takes the reader's id from the
// global country.
constexpr int kFootman = 1;
constexpr int kArcher = 2;
constexpr int kScoutType = 5;
constexpr int kFirstDungeon = 1;
constexpr int kTimeGlass = 76;

// One row of the test table; the name appears in the failure message.
struct Case {
    const char* name;
    BattleKind kind;
    bool attacker; // the reader is the attacker
    bool won;      // the attacker won
    bool scoutsOnly = false;
};

// Lines whose counts no battle could leave: more fallen than sent, counts below zero, a survivor count below zero.
std::unique_ptr<OM_BattleTroopHeader> damagedLines(int firstType) {
    auto lines = std::make_unique<OM_BattleTroopHeader>();
    // Sent less dead and wounded gives -25 in the first line and -5 in the last. The middle two
    // come out positive, 108 and 10, but carry negative counts that would show if printed as they
    // are.
    const struct {
        int sent, dead, wounded;
    } counts[] = {{10, 30, 5}, {5, -100, -3}, {4, 1, -7}, {3, -1, 9}};
    for (int line = 0; line < 4; ++line) {
        OM_BattleTroop& troop = lines->addNew();
        troop.line = line;
        troop.soldierType = static_cast<SoldierType>(line % 2 == 0 ? firstType : kArcher);
        troop.sent = counts[line].sent;
        troop.dead = counts[line].dead;
        troop.wounded = counts[line].wounded;
    }
    return lines;
}

std::unique_ptr<OM_BattleHero> heroWith(std::int64_t id, std::unique_ptr<OM_BattleTroopHeader> lines) {
    auto hero = std::make_unique<OM_BattleHero>();
    hero->id = id;
    hero->levelBefore = 3;
    hero->troops = std::move(lines);
    return hero;
}

std::unique_ptr<OM_Report> damagedReport(const Case& c) {
    auto report = std::make_unique<OM_Report>();
    report->kind = c.kind;
    auto brief = std::make_unique<OM_BattleBrief>();
    const std::int64_t own = g_Country->id;
    // The ids decide which side the reader is on: in a defence the attacker is own + 1 and the
    // defender is own. Outside city battles and scoutings the defender is a dungeon's id instead.
    brief->attackerId = c.attacker ? own : own + 1;
    brief->defenderId =
        c.kind == BattleKind::City || c.kind == BattleKind::Scout ? (c.attacker ? own + 1 : own) : kFirstDungeon;
    brief->defenderCityId = 1; // a dungeon's first stage
    brief->attackerName = "Avenmoor";
    brief->defenderName = "Morrow";
    // A scouting shares the city kind in its brief; the battle flag below, 0 for a scouting and 1
    // otherwise, tells the two apart.
    brief->kind = c.kind == BattleKind::City || c.kind == BattleKind::Scout ? BriefKind::City
                  : c.kind == BattleKind::NewLand                           ? BriefKind::NewLand
                  : c.kind == BattleKind::C6Dungeon                         ? BriefKind::C6Dungeon
                                                                            : BriefKind::Dungeon;
    brief->battleFlag = c.kind == BattleKind::Scout ? 0 : 1;
    // A battle's winning side, 0 for the attacker; a scouting's depth, all of it seen.
    brief->result = c.kind == BattleKind::Scout ? 5 : (c.won ? 0 : 1);
    brief->scoutsSent = -4;
    brief->scoutsLost = -9;
    brief->magicUnitCount = -6;
    // Before and after are equal, so their difference is 0 and cannot put a rightful minus on the
    // report.
    brief->valueBefore = brief->valueAfter = 100;
    brief->attackerValueBefore = brief->attackerValueAfter = 50;
    report->brief = std::move(brief);
    report->scoutsOnly = c.scoutsOnly;
    report->attacker = heroWith(1001, damagedLines(kFootman));
    report->defender = heroWith(2002, damagedLines(c.kind == BattleKind::Scout ? kScoutType : kFootman));
    report->healingTroops = damagedLines(kFootman);

    // Each row is a type and an amount. Type 0 gets -7, type 1 gets -8 and so on, so an amount
    // that slips through tells which resource it came from.
    SFSArray resources;
    for (int type = 0; type < kStoredResourceCount; ++type)
        resources.add(SFSArray{Byte(type), Int(-7 - type)});
    report->resources = std::make_unique<OM_ResourceOfCityHeader>();
    report->resources->setData(Rows(resources));
    report->bonusResources = std::make_unique<OM_ResourceOfCityHeader>();
    report->bonusResources->setData(Rows(resources));
    report->items = std::make_unique<OM_ItemHeader>();
    // A list of one row: the item and a count of -2.
    report->items->setData(Rows(SFSArray{Nested(SFSArray{Int(kTimeGlass), Int(-2)})}), g_Country.get());
    report->dungeonReward = -50;
    return report;
}

// Every number that the report shows, digits and labels alike; a label is read for numbers after a minus.
std::vector<std::string> negativesIn(const Node* root) {
    // A minus counts only at the start or after something other than a letter or digit, with
    // spaces allowed before the number. "-7" and "(- 7" match, while "6-7" does not, so ranges and
    // hyphenated names are left alone.
    static const std::regex kNegative{R"((^|[^0-9A-Za-z])-\s*[0-9])"};
    std::vector<std::string> found;
    for (const Node* node : root->descendants()) {
        // Stays empty for nodes that are no label, and an empty text cannot match.
        std::string text;
        if (const auto* digits = dynamic_cast<const AtlasLabel*>(node))
            text = digits->text();
        else if (const auto* label = dynamic_cast<const TextLabel*>(node))
            text = label->text();
        if (std::regex_search(text, kNegative))
            found.push_back(text);
    }
    return found;
}

TEST(ReportCounts, NoCountOnAnyKindOfReportIsBelowZero) {
    HeadlessGame game;
    game.play("enter-city");
    const Case cases[] = {
        {"a city battle won by its reader", BattleKind::City, true, true},
        {"a city battle lost by its reader", BattleKind::City, true, false},
        {"a defence that held", BattleKind::City, false, false},
        {"a defence that fell", BattleKind::City, false, true},
        {"a scouting with a hero", BattleKind::Scout, true, true},
        {"a scouting by scouts alone", BattleKind::Scout, true, true, true},
        {"a won dungeon layer with more to come", BattleKind::Dungeon, true, true},
        {"a lost dungeon layer", BattleKind::Dungeon, true, false},
        {"a won new land", BattleKind::NewLand, true, true},
        {"a lost new land", BattleKind::NewLand, true, false},
        {"a won 6th-land dungeon", BattleKind::C6Dungeon, true, true},
        {"a lost 6th-land dungeon", BattleKind::C6Dungeon, true, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<OM_Report> report = damagedReport(c);
        // Both modes draw the same report object, so each case is checked twice.
        for (const int mode : {UI_Report::kPopupMode, UI_Report::kMailMode}) {
            UI_Report* view = UI_Report::allocUI_Report(mode, report.get(), 500);
            // The view is not added to the scene here, so entering and leaving are called by hand,
            // as a pair.
            view->onEnter();
            EXPECT_THAT(negativesIn(view), testing::IsEmpty())
                << c.name << (mode == UI_Report::kMailMode ? ", in the mail" : "");
            // A view that drew nothing would pass the search for negatives, so at least one digit
            // label has to be there.
            int digits = 0;
            for (const Node* node : view->descendants())
                digits += dynamic_cast<const AtlasLabel*>(node) != nullptr;
            EXPECT_GT(digits, 0) << c.name << ": the report shows its counts";
            view->onExit();
        }
    }
}

} // namespace
