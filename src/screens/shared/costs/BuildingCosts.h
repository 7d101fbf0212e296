// What a construction or an upgrade costs and requires, and whether the city can meet it.
#pragma once

#include "model/country/OM_NotEnoughCost.h"
#include "tables/Catalogues.h"
#include "wire/Row.h"

#include <string>
#include <vector>

// Why a building cannot be raised. Where the reason is put into words, it is the error text of the same number.
struct ConstructCode {
    enum : int {
        Allowed = 0,
        CityFull = 1,
        AlreadyBuilt = 4,
        CannotPay = 5,
        RequirementMissing = 7,
        OtherTowerStands = 8,
        TypeLimitReached = 90,
        Buyable = kResourcesMissing,
        ItemNotForSale = 93,
    };

    static bool permits(int code) { return code == Allowed || code == Buyable; }
};

enum class CostKind { Jewels, Gold, Material, Item };

struct BuildingCost {
    CostKind kind = CostKind::Material;
    int id = -1; // of the resource or the item
    int amount = 0;
};

// The costs above 0 of a building level's row, in the order of the kinds asked for.
std::vector<BuildingCost> costsOf(Row level, std::initializer_list<CostKind> order);

struct ShortageRules {
    bool record = true; // note what jewels could buy in the list of missing costs
    int itemWithoutPrice = ConstructCode::CannotPay;
};

// Carries the code through the costs in their order; the first that rules the building out decides.
int checkShortages(const std::vector<BuildingCost>& costs, int code, const ShortageRules& rules = {});

// Another building that has to stand first.
struct BuildingRequirement {
    std::string name;
    int level = 0;
    bool met = false;
};

std::vector<BuildingRequirement> requirementsOf(IdOf<BuildingType> type, int level);
bool allMet(const std::vector<BuildingRequirement>& requirements);

// The percentage of a construction's time that the castle's supervisors save in the selected city.
int supervisorTimeSaving();
