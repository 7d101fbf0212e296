/*
 * Reads from the tables what a building level costs and which buildings it requires, and judges
 * whether both can be met. checkShortages takes the list made by costsOf and folds it into one
 * construct code, starting from the code the caller already has. With recording on it also notes
 * buyable shortages in a list kept elsewhere, so entries can remain even when a later cost rules
 * the building out.
 */
#include "screens/shared/costs/BuildingCosts.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/HeroSkillType.h"
#include "tables/CostColumns.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/CostShortages.h"

#include <algorithm>

namespace {

// Short means that not even one could be paid for. Items and resources have separate ids, hence
// the two lookups.
bool isShort(const BuildingCost& cost) {
    return (cost.kind == CostKind::Item ? UI_Common::getMaxProductionQtyItemID(cost.amount, cost.id)
                                        : UI_Common::getMaxProductionQty(cost.amount, cost.id)) < 1;
}

int codeAfterShortage(const BuildingCost& cost, int code, const ShortageRules& rules) {
    // Once there is something to buy, short jewels are left to that purchase to find.
    if (cost.kind == CostKind::Jewels)
        return code == ConstructCode::Allowed ? ConstructCode::CannotPay : code;
    if (!jewelsBuyShortages())
        return ConstructCode::CannotPay;
    // This return comes before the recording, so an item without a jewel price is not noted as
    // buyable.
    if (cost.kind == CostKind::Item && baseTable().getItem2Jewel(cost.id, 1) <= 0)
        return rules.itemWithoutPrice;

    // The whole amount is passed on, not just the part that is lacking.
    if (rules.record && cost.kind == CostKind::Item)
        addNotEnoughItemCost(cost.id, cost.amount, 1);
    else if (rules.record)
        addNotEnoughResourceCost(cost.id, cost.amount, 1);
    return ConstructCode::Buyable;
}

} // namespace

std::vector<BuildingCost> costsOf(Row level, std::initializer_list<CostKind> order) {
    using Col = BuildingLevelCol;
    std::vector<BuildingCost> costs;
    for (const CostKind kind : order) {
        const auto add = [&](auto id, int column) {
            if (const int amount = level.getInt(column); amount > 0)
                costs.push_back({kind, static_cast<int>(id), amount});
        };
        switch (kind) {
        case CostKind::Jewels: add(Resource::Jewel, Col::Jewels); break;
        case CostKind::Gold: add(Resource::Gold, Col::Gold); break;
        case CostKind::Material:
            // Counts through the columns, so the materials from Iron to Crystal must stay next to
            // each other in the table.
            for (int column = Col::Iron; column <= Col::Crystal; ++column)
                add(BaseBuildingLevel::getResourceTypeFromCostIndex(column), column);
            break;
        case CostKind::Item:
            if (const auto item = level.get<ItemId>(Col::Item); item != ItemId::None)
                add(item, Col::ItemCount);
            break;
        }
    }
    return costs;
}

// The order of the costs matters. Short jewels ahead of short gold give CannotPay and end the
// check; behind gold that can be bought, they leave the code at Buyable.
int checkShortages(const std::vector<BuildingCost>& costs, int code, const ShortageRules& rules) {
    for (const BuildingCost& cost : costs)
        if (ConstructCode::permits(code) && isShort(cost))
            code = codeAfterShortage(cost, code, rules);
    return code;
}

std::vector<BuildingRequirement> requirementsOf(IdOf<BuildingType> type, int level) {
    const OM_City* city = currentCity();
    std::vector<BuildingRequirement> requirements;
    for (Row row : baseTable().getBuildingConstructConstraints(type, level)) {
        const int requiredType = row.getInt(ConstructConstraintCol::RequiredType);
        // The cast keeps the low 8 bits, so a value read as -1 becomes 255.
        const int requiredLevel = static_cast<std::uint8_t>(row.getInt(ConstructConstraintCol::RequiredLevel));
        // Without a current city each requirement counts as not met.
        requirements.push_back({.name = getBuildingTypeText(requiredType),
                                .level = requiredLevel,
                                .met = city && city->isConstraintBuildingExist(requiredType, requiredLevel)});
    }
    return requirements;
}

// An empty list counts as met.
bool allMet(const std::vector<BuildingRequirement>& requirements) {
    return std::ranges::all_of(requirements, &BuildingRequirement::met);
}

int supervisorTimeSaving() {
    const OM_City* city = currentCity();
    return city ? static_cast<int>(city->getCastleSupervisorBuf(HeroSkillType::ConstructionTime)) : 0;
}
