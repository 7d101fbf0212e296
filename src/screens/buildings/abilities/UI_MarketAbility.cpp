/*
 * Shows the market's commission as a single percentage row.
 */
#include "screens/buildings/abilities/UI_MarketAbility.h"

UI_MarketAbility* UI_MarketAbility::allocUI_MarketAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                          float width) {
    return makeInit(&UI_MarketAbility::initUI_MarketAbility, building, helpMode, nextLevel, width);
}

void UI_MarketAbility::initUI_MarketAbility(const OM_Building& building, bool helpMode, bool nextLevel, float width) {
    if (!begin(building, helpMode, nextLevel, width))
        return;
    // Title and value are put together here. If the text is missing, the title is empty and the
    // percentage still appears.
    addValueRow(abilityText(Ability::MarketCommission).value_or(""),
                makeValue(ability(Ability::MarketCommission), Unit::Percent));
    finish();
}
