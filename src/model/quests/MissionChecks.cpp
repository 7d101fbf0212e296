/*
 * Measures one mission condition by passing its type down a chain of switches: country, selected
 * city, buildings, heroes, equipment. Each step answers the types it has data for and leaves the
 * rest to the next through its default case; a type that nobody answers ends as an empty measure.
 * The small helpers turn a condition, a number or a list into the result, so that the cases only
 * say what to look at. Missing data gives an empty measure, not an error.
 */
#include "model/quests/MissionChecks.h"

#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_CityHeader.h"
#include "model/city/OM_Research.h"
#include "model/city/PlacedBuilding.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>

namespace {

// The names that the server gives at first are longer than any that a player may choose.
bool isChosenName(const std::string& name, Setting longest) {
    return !name.empty() && lengthWithJavaJNI(name) <= setting(longest);
}

// Holds the two numbers of one mission for the length of one measurement. What parameter_ means
// depends on the type: a resource, a building type, a city type, a least grade and so on. A new
// type belongs in the function that already has the data it needs.
class MissionCheck {
public:
    MissionCheck(int parameter, int goal) : parameter_(parameter), goal_(goal) {}

    MissionMeasure ofCountry(MissionType type, const OM_Country& country) const;

private:
    MissionMeasure ofCity(MissionType type, const OM_City& city) const;
    MissionMeasure ofBuildings(MissionType type, const OM_City& city) const;
    MissionMeasure ofHeroes(MissionType type, const OM_City& city) const;
    MissionMeasure ofEquipment(MissionType type, const OM_City& city) const;

    MissionMeasure buildingLevel(const OM_City& city, IdOf<BuildingType> type) const;
    MissionMeasure researchLevel(const OM_Country& country) const;

    // For yes-or-no conditions: the value stays empty, as there is no partial progress to show.
    static MissionMeasure holds(bool condition) { return {.reached = condition, .value = std::nullopt}; }
    // Getting exactly to the goal is enough. The value is kept as it is, so it can be above the
    // goal: 12 against a goal of 10 is reached with value 12.
    MissionMeasure amount(int value) const { return {.reached = value >= goal_, .value = value}; }

    // A list that has not arrived gives no value at all, whereas an empty list is measured as 0.
    template <class List, class Predicate>
    MissionMeasure countOf(const List& list, Predicate matches) const {
        return list ? amount(list->countIf(matches)) : MissionMeasure{};
    }

    // An absent list simply counts as not holding, and the search result is reduced to whether
    // there was a match.
    template <class List, class Predicate>
    static MissionMeasure anyOf(const List& list, Predicate matches) {
        return holds(list && list->findIf(matches));
    }

    // Reached when any matching record gets to the goal. The partial value is the last record's, not the best.
    template <class List, class Predicate, class Measure>
    MissionMeasure eachOf(const List& list, Predicate matches, Measure measure) const {
        // Stays empty, without a value, when no record matches.
        MissionMeasure last;
        if (!list)
            return last;
        // With a goal of 10, levels 4, 12 and 7 stop at 12 and report it. With a goal of 20 the
        // whole list is read and the value is 7, the last one.
        for (const auto& record : *list) {
            if (matches(record))
                last = amount(measure(record));
            if (last.reached)
                break;
        }
        return last;
    }

    int parameter_;
    int goal_;
};

// Answers what belongs to the whole country, including the types that look across all its cities.
// Anything else is measured on the selected city alone, so its result can change when the player
// selects another city.
MissionMeasure MissionCheck::ofCountry(MissionType type, const OM_Country& country) const {
    switch (type) {
    case MissionType::AllianceJoined: return holds(country.hasAlliance());
    case MissionType::AlliancePoints: return amount(country.alliancePoints);
    case MissionType::WarMedals: return amount(country.warMedals);
    case MissionType::CountryScore: return amount(country.score);
    case MissionType::ItemCount: return amount(country.getItemCount(parameter_));
    case MissionType::ResearchLevel: return researchLevel(country);
    case MissionType::PasswordSet: return holds(g_User && g_User->wasPasswordSet());
    case MissionType::CountryNamed: return holds(isChosenName(country.name, Setting::MaxKingdomNameLength));
    case MissionType::CitiesNamed:
        // Cities that are not valid are left out before their names are looked at.
        return countOf(country.cities, [](const OM_City& city) {
            return city.isValid() && isChosenName(city.name, Setting::MaxCityNameLength);
        });
    case MissionType::NewLandCount:
        return countOf(country.cities,
                       [](const OM_City& city) { return city.isValid() && city.cityType != CityType::Home; });
    case MissionType::CityAreaSize:
        // The parameter names the kind of city, and one city of that kind with a large enough area
        // is sufficient.
        return eachOf(
            country.cities,
            [&](const OM_City& city) { return city.isValid() && city.cityType == CityType{parameter_}; },
            [](const OM_City& city) { return city.areaSize; });
    default: return country.selectedCity ? ofCity(type, *country.selectedCity) : MissionMeasure{};
    }
}

MissionMeasure MissionCheck::ofCity(MissionType type, const OM_City& city) const {
    switch (type) {
    case MissionType::ResourceAmount: return amount(city.getResourceQty(parameter_));
    case MissionType::SoldierCount: return amount(city.getSoldierCount(parameter_));
    case MissionType::EquipmentSaleSlots: return amount(city.equipmentSaleSlots);
    case MissionType::ResourceSaleSlots: return amount(city.resourceSaleSlots);
    // A negative count is measured as 0.
    case MissionType::ScoutCount: return amount(std::max(city.scoutsInTower, 0));
    case MissionType::ScoutCapacity: return amount(city.getMaxSCO());
    case MissionType::ManagerSlotUnlocked: return holds(city.getUnlockedManagerSlotCount(parameter_) > 0);
    default: return ofBuildings(type, city);
    }
}

MissionMeasure MissionCheck::ofBuildings(MissionType type, const OM_City& city) const {
    // Worked out for every type that gets here, but it has a meaning only in the cases that use
    // it; in others the parameter is a building type.
    const bool inWantedCity = city.cityType == CityType{parameter_};
    const auto isTower = [](const OM_BuildingOfCity& building) { return OM_BaseTable::isDefenseTower(building.type); };

    switch (type) {
    case MissionType::BuildingLevel: return buildingLevel(city, parameter_);
    case MissionType::HomeBuildingLevel:
        // Outside the home city this gives no value, rather than the level of the same building
        // elsewhere.
        return city.cityType == CityType::Home ? buildingLevel(city, parameter_) : MissionMeasure{};
    case MissionType::MonsterTowerLevel:
        return inWantedCity ? buildingLevel(city, BuildingType::MonsterTower) : MissionMeasure{};
    case MissionType::BuildingInCity: // its goal is a building type
        // The goal goes in as the type to look for, with level 1 as the least level. It cannot be
        // compared with an amount, so the result carries no value.
        return holds(inWantedCity && city.isConstraintBuildingExist(goal_, 1));
    case MissionType::BuildingCount:
        // The building held in g_ConstructBuildingOfCity is left out by comparing addresses, so a
        // second building of the same type and level still counts.
        return countOf(city.buildings, [&](const OM_BuildingOfCity& building) {
            return building.type == BuildingType{parameter_} && building.level > 0 &&
                   &building != g_ConstructBuildingOfCity.get();
        });
    case MissionType::DecorationCount:
        // Paths count as decorations too.
        return countOf(city.buildings, [](const OM_BuildingOfCity& building) {
            return building.level > 0 &&
                   (baseTable().isDecoBuilding(building.type) || baseTable().isPathTypeBuilding(building.type));
        });
    case MissionType::TowerLevel:
        return eachOf(city.buildings, isTower, [](const OM_BuildingOfCity& tower) { return tower.level; });
    case MissionType::TowerManaged:
        // A tower must have a manager slot as well as a hero managing it.
        return anyOf(city.buildings, [&](const OM_BuildingOfCity& building) {
            return isTower(building) && building.managerSlots > 0 && city.isMagnagedByHero(building.id);
        });
    case MissionType::CastleManagerStats: {
        // Without a castle there is no sum to measure, and the value stays empty.
        const OM_BuildingOfCity* castle = city.getBuilding(BuildingType::Castle);
        return castle ? amount(city.getSupervisorSumOfStat(castle)) : MissionMeasure{};
    }
    default: return ofHeroes(type, city);
    }
}

MissionMeasure MissionCheck::ofHeroes(MissionType type, const OM_City& city) const {
    const auto anyHero = [](const OM_HeroOfCity&) { return true; };

    switch (type) {
    case MissionType::HeroCount: return countOf(city.heroes, anyHero);
    case MissionType::HeroLevel:
        return eachOf(city.heroes, anyHero, [](const OM_HeroOfCity& hero) { return hero.getLevel(); });
    case MissionType::HeroesOfGrade:
        // The parameter is the least grade and the goal is how many heroes must have it. With
        // parameter 3 and goal 2, heroes of grades 2, 3 and 5 count as 2, which reaches it.
        return countOf(city.heroes, [&](const OM_HeroOfCity& hero) { return hero.getGrade() >= parameter_; });
    case MissionType::HeroesOfLevel:
        return countOf(city.heroes, [&](const OM_HeroOfCity& hero) { return hero.getLevel() >= parameter_; });
    case MissionType::TroopsAssigned:
        return anyOf(city.heroes, [](const OM_HeroOfCity& hero) { return !hero.isTroopEmpty(); });
    case MissionType::ManagerCount:
        // A hero counts only when the managed building is found in this city and has the wanted
        // type. The id -1 means that the hero manages nothing, so no building is looked up.
        return countOf(city.heroes, [&](const OM_HeroOfCity& hero) {
            const auto* building =
                hero.managedBuildingId == -1 ? nullptr : city.getBuildingOfCity(hero.managedBuildingId);
            return building && building->type == BuildingType{parameter_};
        });
    default: return ofEquipment(type, city);
    }
}

MissionMeasure MissionCheck::ofEquipment(MissionType type, const OM_City& city) const {
    const auto isWorn = [](const OM_Equipment& piece) { return piece.isWorn(); };

    switch (type) {
    case MissionType::WornEquipment: return countOf(city.equipment, isWorn);
    case MissionType::IntensifyStep:
        return anyOf(city.equipment, [&](const OM_Equipment& piece) { return piece.step == goal_; });
    case MissionType::EquipmentOnOneHero:
        if (!city.heroes)
            return {};
        // The counts are kept with the heroes and outlive this call, so they must be reset before
        // each pass or earlier measurements would add to them. eachOf then compares what
        // addEquipCount returns for the wearer of each worn piece with the goal, and stops at the
        // first that gets there.
        city.heroes->resetEquipCount();
        return eachOf(city.equipment, isWorn,
                      [&](const OM_Equipment& piece) { return city.heroes->addEquipCount(piece.wearerId); });
    default: return {};
    }
}

MissionMeasure MissionCheck::buildingLevel(const OM_City& city, IdOf<BuildingType> type) const {
    int highest = 0;
    // The call also fills highest through the pointer, so it has to finish before the result is
    // built. The level is thus available as progress even when the goal is not reached.
    const bool reached = city.isConstraintBuildingExistForCheckMission(type, goal_, &highest);
    return {.reached = reached, .value = highest};
}

MissionMeasure MissionCheck::researchLevel(const OM_Country& country) const {
    // With the research system off the country is not asked, and the result is the same as for a
    // research that is not found.
    const OM_Research* research = baseTable().isResearchSystemEnabled() ? country.getResearch(parameter_) : nullptr;
    return research ? amount(research->level) : MissionMeasure{};
}

} // namespace

// Safe to call before the country has arrived: the result is then empty.
MissionMeasure measureMission(MissionType type, int parameter, int goal) {
    return g_Country ? MissionCheck(parameter, goal).ofCountry(type, *g_Country) : MissionMeasure{};
}
