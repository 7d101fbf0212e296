/*
 * Shows two values of a blacksmith, a success bonus in percent that is held to 100 and an
 * equipment level.
 */
#include "screens/buildings/abilities/UI_BlacksmithAbility.h"

#include <algorithm>

namespace {

// A bonus cannot make success more than certain.
constexpr int kCertain = 100;

} // namespace

UI_BlacksmithAbility* UI_BlacksmithAbility::allocUI_BlacksmithAbility(const OM_Building& building, bool helpMode,
                                                                      bool nextLevel, float width) {
    return makeInit(&UI_BlacksmithAbility::initUI_BlacksmithAbility, building, helpMode, nextLevel, width);
}

void UI_BlacksmithAbility::initUI_BlacksmithAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                    float width) {
    if (!begin(building, helpMode, nextLevel, width))
        return;
    // The cap applies only to the number shown here: a bonus of 130 shows as 100, while 40 stays
    // 40.
    addAbilityRow(Ability::BlacksmithSuccessBonus, std::min(ability(Ability::BlacksmithSuccessBonus), kCertain),
                  Unit::Percent);
    // A level, so it has neither a unit nor a cap.
    addAbilityRow(Ability::BlacksmithEquipmentLevel, ability(Ability::BlacksmithEquipmentLevel));
    finish();
}
