/*
 * Adds three rows to the panel of an alliance office: the traps it can receive, the traps it can
 * give, and the trap grade.
 */
#include "screens/buildings/abilities/UI_AllianceOfficeAbility.h"

#include "model/OM_Country.h"

UI_AllianceOfficeAbility* UI_AllianceOfficeAbility::allocUI_AllianceOfficeAbility(const OM_Building& building,
                                                                                  bool helpMode, bool nextLevel,
                                                                                  float width) {
    return makeInit(&UI_AllianceOfficeAbility::initUI_AllianceOfficeAbility, building, helpMode, nextLevel, width);
}

void UI_AllianceOfficeAbility::initUI_AllianceOfficeAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                            float width) {
    // The country is tested first, so without one begin is not reached and the panel gets no rows.
    if (!g_Country || !begin(building, helpMode, nextLevel, width))
        return;
    // The rows are added in the order of this list.
    for (const int index : {Ability::OfficeTrapsToReceive, Ability::OfficeTrapsToGive, Ability::OfficeTrapGrade})
        addAbilityRow(index, ability(index));
    finish();
}
