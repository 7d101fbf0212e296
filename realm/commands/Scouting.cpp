// Sending scouts against another kingdom's city: scouts missing at home are trained for their costs on the spot, the
// scouts' power is measured against the tower's, and both sides find the report in their mail.
#include "realm/rules/CityBattles.h"
#include "realm/rules/Costs.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/QuestRules.h"
#include "realm/rules/Rows.h"
#include "realm/state/Post.h"
#include "realm/state/Soldiers.h"
#include "realm/world/Alliances.h"

#include <cmath>
#include <optional>

namespace realm {

namespace {

enum Param {
    kFromStanding = 2,
    kToTrain = 3,
    kTargetKingdom = 4,
    kTargetCity = 5,
    kTutorial = 7,
    kTutorialStep,
    kJewels
};
enum Error { kNoTarget = 1, kTooFewScouts = 2, kShortOfCosts = 3, kProtected = 5 };

constexpr int kScout = 5;
constexpr int kMostScouts = 9999; // the count control takes four digits
constexpr int kDeepest = 5;       // every part of the report is shown
constexpr int kTroopsSeen = 4;    // and from here on the defending hero's name and troops

struct Target {
    Kingdom* kingdom = nullptr;
    City* city = nullptr;
};

Target targetOf(const Call& call) {
    Kingdom* kingdom = findKingdom(call.realm.world, call.params.getLong(kTargetKingdom));
    if (!kingdom || kingdom->zone != call.session.zone)
        return {};
    City* city = findBy(kingdom->cities, &City::id, call.params.getLong(kTargetCity));
    return city ? Target{kingdom, city} : Target{};
}

int scoutingPowerOfOne(const Call& call) {
    return std::max(call.tables["B_SoldierType"].find(kScout)["sco"], 0);
}

// What the city's tower sees against: its own power and that of the scouts posted on it.
std::int64_t towerPower(const Call& call, const City& city) {
    const Building* tower = towerOf(city);
    const std::int64_t posted = static_cast<std::int64_t>(std::max(city.scouts.assigned, 0)) * scoutingPowerOfOne(call);
    return posted + (tower ? call.tables["B_DefTower"].find(tower->level)["scoutPower"] : 0);
}

// How deep the scouts see, 0 to 5, by their power against the tower's.
int depthOf(std::int64_t power, std::int64_t against) {
    if (against <= 0)
        return kDeepest;
    constexpr double kSteps[] = {0.6, 0.8, 1.0, 1.2, 1.5};
    const double ratio = static_cast<double>(power) / static_cast<double>(against);
    return static_cast<int>(std::ranges::count_if(kSteps, [&](double step) { return ratio >= step; }));
}

// Scouts weaker than the tower are caught in proportion to their weakness.
int lostOf(int sent, std::int64_t power, std::int64_t against) {
    if (power >= against || against <= 0)
        return 0;
    const double missing = 1.0 - static_cast<double>(power) / static_cast<double>(against);
    return std::clamp(static_cast<int>(std::ceil(sent * missing)), 0, sent);
}

Cost trainingCost(const content::Record& scout, int count) {
    using namespace resource;
    const auto times = [&](std::string_view column) {
        return static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(scout[column]) * count, INT32_MAX));
    };
    Cost cost{.resources = {{Gold, times("gold")},
                            {Food, times("food")},
                            {Iron, times("iron")},
                            {Wood, times("wood")},
                            {Stone, times("stone")},
                            {Steel, times("steel")},
                            {Essence, times("essence")},
                            {Crystal, times("crystal")}},
              .jewels = times("jewels")};
    if (scout["item"] != -1 && scout["itemCount"] > 0) {
        cost.item = scout["item"];
        cost.itemCount = times("itemCount");
    }
    return cost;
}

SFSArray scoutBrief(const Kingdom& scouting, const City& from, const Kingdom& scouted, const City& target,
                    const Building* tower, int depth, int sent, int lost, std::int64_t power, Time now) {
    constexpr int kTowerOfLight = 12;
    const bool towerShown = depth >= 3 && tower;
    return {Long(scouting.id),
            Utf(scouting.name),
            Long(from.id),
            Utf(from.name),
            Long(scouted.id),
            Utf(scouted.name),
            Long(target.id),
            Utf(target.name),
            Int(towerShown ? (tower->type == kTowerOfLight ? 0 : 1) : -1),
            Int(towerShown ? tower->level : 0),
            Int(depth >= 1 ? scoreOf(target) : 0),
            Int(depth),
            timeText(now),
            Int(sent),
            Int(lost),
            Int(static_cast<int>(std::min<std::int64_t>(power, INT32_MAX)))};
}

// The hero who would meet an attack, as the report shows it: the name and the troops from depth 4 on, the level,
// stats and skills only at the deepest.
SFSArray defenderRows(const Hero* hero, int depth) {
    constexpr int kNoCollection = -1;
    if (!hero || depth < kTroopsSeen)
        return {};
    const bool full = depth >= kDeepest;
    const auto stat = [&](std::size_t index) { return full && index < hero->stats.size() ? hero->stats[index] : 0; };
    const int level = full ? hero->level : 0;
    // Attack, defense, magic, politics and speed follow the command, which a report does not show.
    SFSArray rows;
    rows.add(SFSArray{Long(hero->id), Utf(hero->name), Byte(level), Byte(level), Int(0), Int(stat(1)), Int(stat(2)),
                      Int(stat(3)), Int(stat(4)), Int(stat(5)), Int(hero->portrait), Byte(full ? hero->grade : 0),
                      Int(kNoCollection)});
    return rows;
}

// The scouts of the tutorial's chapter that sends them, which go once, protected or not, to the kingdom that the
// realm's list for the chapter began with: the request names that chapter, under way, and the step at which it sends
// them. No other scouts pass a city's protection.
bool areTheChaptersScouts(const Call& call, const Target& target) {
    const Kingdom& own = call.kingdom();
    const std::optional<int> step = chapterScoutsStep(call.tables, own, call.params.getInt(kTutorial));
    return step && call.params.getInt(kTutorialStep) == *step && own.chapterScoutsTo > 0 &&
           target.kingdom->id == own.chapterScoutsTo;
}

SFSDataWrapper scoutCity(const Call& call) {
    City& city = call.city();
    Kingdom& kingdom = call.kingdom();
    const int fromStanding = call.params.getInt(kFromStanding);
    const int toTrain = call.params.getInt(kToTrain);
    // Each within its range before they are added.
    require(fromStanding >= 0 && fromStanding <= kMostScouts && toTrain >= 0 && toTrain <= kMostScouts, kTooFewScouts);
    require(fromStanding + toTrain >= 1 && fromStanding + toTrain <= kMostScouts, kTooFewScouts);
    require(fromStanding <= standingSoldiers(city, kScout), kTooFewScouts);
    const Target target = targetOf(call);
    require(target.city && target.kingdom != &kingdom, kNoTarget);
    const bool chapters = areTheChaptersScouts(call, target);
    require(target.city->protectedUntil <= call.now || chapters, kProtected);

    if (toTrain > 0) {
        try {
            pay(call, trainingCost(call.tables["B_SoldierType"].find(kScout), toTrain), call.params.getInt(kJewels));
        } catch (const Refusal&) {
            throw Refusal{kShortOfCosts};
        }
    }
    removeSoldiers(city, kScout, fromStanding);
    if (chapters)
        kingdom.chapterScoutsTo = kChapterScoutsWent;

    const int sent = fromStanding + toTrain;
    const std::int64_t power = static_cast<std::int64_t>(sent) * scoutingPowerOfOne(call);
    const std::int64_t against = towerPower(call, *target.city);
    const int depth = depthOf(power, against);
    const int lost = lostOf(sent, power, against);
    addSoldiers(city, kScout, sent - lost);

    const Hero* defender = defenderOf(*target.city);
    const bool troopsSeen = defender && depth >= kTroopsSeen;
    SFSArray report{
        scoutBrief(kingdom, city, *target.kingdom, *target.city, towerOf(*target.city), depth, sent, lost, power,
                   call.now),
        defenderRows(defender, depth), defender && depth >= kDeepest ? heroSkillRows(*defender) : SFSArray{},
        troopsSeen ? troopRows(*defender) : SFSArray{}, depth >= 2 ? resourceRows(*target.city) : SFSArray{}};
    deliverBattle(call.realm.world, &kingdom, target.kingdom,
                  {.kind = BattleMail::Kind::Scout,
                   .attackerWon = depth > 0,
                   .time = mailTime(call.now),
                   .report = report,
                   .layout = mail::kScoutsOnly});
    return bodyOf(soldierRows(city), report);
}

constexpr Command kCommands[] = {
    {"scout.city2", scoutCity},
};

} // namespace

Commands scoutingCommands() {
    return kCommands;
}

} // namespace realm
