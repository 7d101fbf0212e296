/*
 * Shows a decoration's text as a single row, with its ability value filled in where the type has
 * one.
 */
#include "screens/buildings/abilities/UI_DecoAbility.h"

#include "core/Format.h"

namespace {

// The text of these types is shown as it stands, with no number put in.
bool hasNoEffect(IdOf<BuildingType> type) {
    using enum BuildingType;
    return type.isOneOf(Path1, Path2, Path3, Ornament1, Ornament2);
}

} // namespace

UI_DecoAbility* UI_DecoAbility::allocUI_DecoAbility(const OM_Building& building, float width) {
    return makeInit(&UI_DecoAbility::initUI_DecoAbility, building, width);
}

void UI_DecoAbility::initUI_DecoAbility(const OM_Building& building, float width) {
    // A failed begin and a missing text both end as nullopt, so one test covers them.
    const auto text = begin(building, true, false, width) ? abilityText(Ability::Main) : std::nullopt;
    if (!text)
        return;
    addTextRow(hasNoEffect(type_) ? *text : formatText(*text, ability(Ability::Main)));
    finish();
}
