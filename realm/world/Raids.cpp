#include "realm/world/Raids.h"

#include "realm/Log.h"
#include "realm/rules/CityBattles.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/rules/Draws.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/Referee.h"
#include "realm/rules/Rows.h"
#include "realm/state/Files.h"
#include "realm/world/Dice.h"
#include "realm/world/Rivals.h"

#include <algorithm>

namespace realm {

namespace {

// The rivals of the kingdom's zone whose war medals are nearest to its own, the nearest first.
std::vector<Kingdom*> nearestRivals(World& world, const Kingdom& kingdom, int count) {
    std::vector<Kingdom*> rivals;
    for (Kingdom& rival : world.rivals)
        if (rival.zone == kingdom.zone && !rival.cities.empty())
            rivals.push_back(&rival);
    // Ids are unique, so the nearest few come out in one order however they are found.
    const auto nearest = std::min(rivals.size(), static_cast<std::size_t>(std::max(1, count)));
    std::ranges::partial_sort(rivals, rivals.begin() + static_cast<std::ptrdiff_t>(nearest),
                              [&](const Kingdom* a, const Kingdom* b) {
                                  const int da = std::abs(a->warMedals - kingdom.warMedals);
                                  const int db = std::abs(b->warMedals - kingdom.warMedals);
                                  return da != db ? da < db : a->id < b->id;
                              });
    rivals.resize(nearest);
    return rivals;
}

enum class Raided { Fought, Not, Failed, Waits };

// The rival's strongest hero marches on the kingdom's capital at the given time. A raider that fights no battle
// fails every raid alike, so the raids of this return are dropped rather than waited for one by one.
Raided raid(const RaidPlace& place, Kingdom& rival, Kingdom& kingdom, Time at, std::uint64_t seed) {
    City& target = kingdom.cities.front();
    City& from = rival.cities.front();
    Hero* hero = defenderOf(from);
    if (target.protectedUntil > at || !hero || !hasTroops(*hero))
        return Raided::Not;

    const RunDraw draw{.hero = hero->id, .at = at, .seed = static_cast<std::int64_t>(seed >> 16)};
    std::optional<SharedSubmit> run = place.metBefore ? place.metBefore(draw) : std::nullopt;
    if (!run)
        run = place.fight({.seed = draw.seed,
                           .hero = draw.hero,
                           .answer = cityQueryBody(place.world, place.tables, at, rival, from, *hero, kingdom, target),
                           .competition = battleCompetition(place.world, place.tables, at, rival),
                           .attackerResearch = researchRows(rival),
                           .attackerBuffs = buffRows(from),
                           .at = at,
                           .attackerRental = rentalRow(rival)});
    if (!run)
        return Raided::Waits;
    const SharedSubmit& submit = *run;
    if (!submit) {
        log("the raider fought no battle for " + rival.name);
        return Raided::Failed;
    }
    const Row row(*submit);
    if (row.getLong(submit::TargetCountry) != kingdom.id || row.getLong(submit::TargetCity) != target.id ||
        row.getUtfString(submit::Certification) != kCertification)
        return Raided::Not;

    const CityBattle battle{.world = place.world,
                            .tables = place.tables,
                            .now = at,
                            .attacker = rival,
                            .city = from,
                            .hero = *hero,
                            .defender = kingdom,
                            .target = target};
    const std::optional<TakenBattle> taken =
        place.mailsMade ? takeCityBattle(battle, submit, *place.mailsMade) : takeCityBattle(battle, row);
    return taken ? Raided::Fought : Raided::Not;
}

} // namespace

Raids raidWhileAway(const RaidPlace& place, Kingdom& kingdom, Time now) {
    const std::vector<content::Record> rules = place.tables["R_Raid"].records();
    if (place.raider.empty() || rules.empty() || kingdom.lastPlayed <= 0 || kingdom.cities.empty())
        return Raids::Fought;
    const content::Record& rule = rules.front();
    const Time period = static_cast<Time>(rule["hours"]) * kHour;
    if (period <= 0)
        return Raids::Fought;

    // The realm's key is in the draw: the world's seed and the time the ruler left, which the game is told, would
    // otherwise tell a player when the raids come, who leads them and how their battles fall.
    Dice dice(place.drawKey.draw(DrawKind::Raids, place.world.rivalBook.seed, kingdom.id, kingdom.lastPlayed));
    const Time periods = (now - kingdom.lastPlayed) / period;
    int raids = 0;
    for (Time n = 1; n <= periods && raids < rule["most"]; ++n) {
        if (dice.between(1, 100) > rule["chance"])
            continue;
        const Time at = kingdom.lastPlayed + n * period;
        if (place.regrow)
            place.regrow(at);
        else
            regrowRivals(place.world, place.tables, at);
        const std::vector<Kingdom*> rivals = nearestRivals(place.world, kingdom, rule["nearest"]);
        if (rivals.empty())
            return Raids::Fought;
        Kingdom& rival = *place.world.reach(dice.oneOf(rivals));
        const Raided raided = raid(place, rival, kingdom, at, dice.next());
        if (raided == Raided::Waits)
            return Raids::WaitForARun;
        if (raided == Raided::Failed)
            return Raids::Fought;
        if (raided == Raided::Fought)
            ++raids;
    }
    return Raids::Fought;
}

std::filesystem::path defaultRaider() {
    return defaultReferee();
}

} // namespace realm
