/*
 * Shows how many monsters a village houses, as one row with the monster supply resource.
 */
#include "screens/buildings/abilities/UI_MonsterVillageAbility.h"

namespace {

constexpr float kSupplyBoxWidth = 70;

} // namespace

UI_MonsterVillageAbility* UI_MonsterVillageAbility::allocUI_MonsterVillageAbility(const OM_Building& building,
                                                                                  bool nextLevel, float width) {
    return makeInit(&UI_MonsterVillageAbility::initUI_MonsterVillageAbility, building, nextLevel, width);
}

void UI_MonsterVillageAbility::initUI_MonsterVillageAbility(const OM_Building& building, bool nextLevel, float width) {
    // There is no help mode for this panel, so begin gets false for it.
    if (!begin(building, false, nextLevel, width, kSupplyBoxWidth))
        return;
    // Set before the row is added, so that the title leaves room for the resource's icon.
    titleIndent_ = kIconColumn;
    addValueRow(abilityText(Ability::Main).value_or(""), makeValue(ability(Ability::Main)), Resource::MonsterSupply);
    finish();
}
