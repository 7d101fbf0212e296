/*
 * Adds up percentages from hero skills, hero stats, alliance grade and land, and per mille from
 * paths, reading the kingdom and the tables without changing either. A building's supervisors are
 * the city's heroes who name it as their managed building; their stats, gear included, are summed
 * and turned into a percentage by a table of bands. Construction time and production both build on
 * that supervisor sum, and production adds the other sources to it.
 */
#include "realm/rules/Bonuses.h"

#include "realm/rules/EquipmentRules.h"
#include "realm/rules/HeroRules.h"
#include "realm/world/Alliances.h"

#include <algorithm>
#include <array>
#include <optional>

namespace realm {

namespace {

// The values index both kStatColumns and a hero's stats, so the order here, the order of the
// columns and the order of the stored stats must change together.
enum Stat { kCommand, kAttack, kDefense, kMagic, kPolitics, kSpeed };
constexpr std::array<std::string_view, 6> kStatColumns{"", "atk", "def", "mag", "pol", "spd"};

enum Skill { kProductionSkill = 2, kConstructionTimeSkill = 40, kAcademyProductionSkill = 41 };
enum FactorKind { kConstructionTimeFactor = 0, kProductionFactor = 1, kAcademyProductionFactor = 5 };
enum AllianceBuff { kAllianceGold = 7, kAllianceIron, kAllianceWood, kAllianceStone, kAllianceFood };
constexpr int kKindPath = 4;
constexpr int kSecondVillage = 5;
constexpr int kThirdVillage = 6;
constexpr int kPermillePerPercent = 10;
constexpr int kLowestAllianceGrade = 20; // of an alliance beyond the ranks that the grades name

// The stat whose sum over a building's supervisors counts, or none.
std::optional<int> supervisorStat(int buildingType) {
    switch (buildingType) {
    case building::TowerOfDoom: return kAttack;
    case building::TowerOfLight: return kDefense;
    case building::Castle:
    case building::Barrack:
    case building::Hospital:
    case building::Academy:
    case building::MonsterTower: return kPolitics;
    default: return std::nullopt;
    }
}

// The rented set: of each category the piece of the lowest type, with its step.
int rentalStat(const Tables& tables, std::string_view column) {
    std::array<std::optional<content::Record>, kEquipmentCategories> pieces;
    for (const content::Record& piece : tables["B_EquipmentRental"].records()) {
        const int category = categoryOf(tables, piece["type"]);
        // The range check guards the array index, and a piece of an unknown category is passed
        // over. Of types 14 and 11 in one category, 11 stays, whichever row comes first.
        if (category >= 0 && category < kEquipmentCategories &&
            (!pieces[category] || piece["type"] < (*pieces[category])["type"]))
            pieces[category] = piece;
    }
    int total = 0;
    for (const std::optional<content::Record>& piece : pieces)
        if (piece)
            total += (*piece)[column] + stepBonus(tables, (*piece)["type"], (*piece)["step"], column);
    return total;
}

// The factor of the band that holds the value.
int statFactor(const Tables& tables, int value, int kind) {
    const std::optional<content::Record> band =
        bandHolding(tables["B_HeroStatFactor"].records({{"kind", kind}}), value);
    return band ? (*band)["factor"] : 0;
}

const Building* firstOf(const City& city, int type) {
    return findBy(city.buildings, &Building::type, type);
}

// The land's own resource is the richer there.
int landPercent(const Tables& tables, const City& city, int resourceType) {
    const content::Record land = tables["B_CityType"].find(city.type);
    return land && land["boostedResource"] == resourceType ? land["boostPercent"] : 0;
}

int pathPermille(const Tables& tables, const City& city) {
    int total = 0;
    for (const Building& building : city.buildings)
        if (tables["B_BuildingType"].find(building.type)["kind"] == kKindPath)
            total += abilityOf(tables, building);
    return total;
}

// What a production building makes, and the buff of an alliance's grade that raises it.
struct Yield {
    int resource;
    int allianceBuff;
};

// None means that neither the castle's supervisors nor an alliance buff raises the building's
// output; the academy is among these and has its own case in productionBonusPermille.
std::optional<Yield> yieldOf(int buildingType) {
    switch (buildingType) {
    case building::IronWorks: return Yield{resource::Iron, kAllianceIron};
    case building::LumberMill: return Yield{resource::Wood, kAllianceWood};
    case building::StoneCutter: return Yield{resource::Stone, kAllianceStone};
    case building::Village:
    case kSecondVillage:
    case kThirdVillage: return Yield{resource::Gold, kAllianceGold};
    case building::Farm: return Yield{resource::Food, kAllianceFood};
    default: return std::nullopt;
    }
}

// The share that the grade of the kingdom's alliance gives, by the alliance's rank in its zone.
int alliancePercent(const Tables& tables, const World& world, const Kingdom& kingdom, int buff) {
    const Alliance* alliance = allianceOf(world, kingdom.id);
    if (!alliance)
        return 0;
    const int rank = rankOf(world, *alliance);
    // Stays in force when no band holds the rank. Where bands overlap, the last one that matches
    // decides.
    int grade = kLowestAllianceGrade;
    for (const content::Record& band : tables["B_AllianceGrade"].records())
        if (band["lowRank"] <= rank && rank <= band["highRank"])
            grade = band["grade"];
    return tables["B_AllianceGradeBuff"].find({{"grade", grade}, {"buff", buff}})["percent"];
}

} // namespace

int heroStat(const Tables& tables, const Kingdom& kingdom, const City& city, const Hero& hero, int stat, Time now) {
    // A stat outside the six columns throws here, before it is used as an index into the hero's
    // stats.
    const std::string_view column = kStatColumns.at(stat);
    // A hero may hold fewer stats than there are columns; a missing one counts as 0.
    const int own = stat < std::ssize(hero.stats) ? hero.stats[stat] : 0;
    // The rented set replaces the hero's own pieces instead of adding to them, and it stops
    // counting at the very moment it ends.
    if (kingdom.rental.heroId == hero.id && kingdom.rental.end > now)
        return own + rentalStat(tables, column);
    int worn = 0;
    for (const Piece& piece : city.equipment)
        if (piece.wearer == hero.id)
            worn +=
                tables["B_EquipmentType"].find(piece.type)[column] + stepBonus(tables, piece.type, piece.step, column);
    return own + worn;
}

int supervisorPercent(const Tables& tables, const Kingdom& kingdom, const City& city, const Building& building,
                      int skillType, int factorKind, Time now) {
    // A building type without a stat still gets its supervisors' skills; only the factor falls
    // away.
    const std::optional<int> stat = supervisorStat(building.type);
    int skills = 0;
    int statSum = 0;
    for (const Hero& hero : city.heroes)
        if (hero.managedBuilding == building.id) {
            skills += skillSum(hero, skillType);
            if (stat)
                statSum += heroStat(tables, kingdom, city, hero, *stat, now);
        }
    // The factor is looked up once, for the sum: stats of 120 and 80 take the factor of the band
    // that holds 200, not two factors added. A sum of 0 skips the table, so a band that begins at
    // 0 gives nothing to a building without supervisors.
    return skills + (statSum != 0 ? statFactor(tables, statSum, factorKind) : 0);
}

int constructionTimeCut(const Tables& tables, const Kingdom& kingdom, const City& city, Time now) {
    // Only the first castle in the city's list counts, and a city without one gets no cut.
    const Building* castle = firstOf(city, building::Castle);
    return castle
               ? supervisorPercent(tables, kingdom, city, *castle, kConstructionTimeSkill, kConstructionTimeFactor, now)
               : 0;
}

int productionBonusPermille(const Tables& tables, const World& world, const Kingdom& kingdom, const City& city,
                            int buildingType, Time now) {
    int percent = 0;
    if (const std::optional<Yield> yield = yieldOf(buildingType)) {
        if (const Building* castle = firstOf(city, building::Castle))
            percent += supervisorPercent(tables, kingdom, city, *castle, kProductionSkill, kProductionFactor, now);
        // These two apply even in a city without a castle; a kingdom outside an alliance gets 0
        // for the first.
        percent +=
            alliancePercent(tables, world, kingdom, yield->allianceBuff) + landPercent(tables, city, yield->resource);
    } else if (buildingType == building::Academy) {
        if (const Building* academy = firstOf(city, building::Academy))
            percent += supervisorPercent(tables, kingdom, city, *academy, kAcademyProductionSkill,
                                         kAcademyProductionFactor, now);
        // The academy has no fixed resource: the land helps it when its boosted resource is the
        // kingdom's specialty.
        percent += landPercent(tables, city, kingdom.specialty);
    }
    // Only the percentages are scaled, since paths are already in per mille: supervisors 12,
    // alliance 5 and land 20 make 37 per cent, or 370, and paths of 45 bring it to 415. A building
    // of neither case above gets the paths alone.
    return percent * kPermillePerPercent + pathPermille(tables, city);
}

} // namespace realm
