/*
 * Shows the time dungeon's heroes and hours as one sentence made from a translated format.
 */
#include "screens/buildings/abilities/UI_TimeDungeonAbility.h"

#include "core/Texts.h"

UI_TimeDungeonAbility* UI_TimeDungeonAbility::allocUI_TimeDungeonAbility(const OM_Building& building, bool nextLevel,
                                                                         float width) {
    return makeInit(&UI_TimeDungeonAbility::initUI_TimeDungeonAbility, building, nextLevel, width);
}

void UI_TimeDungeonAbility::initUI_TimeDungeonAbility(const OM_Building& building, bool nextLevel, float width) {
    if (!begin(building, true, nextLevel, width))
        return;
    // Called before the abilities are read, so that they follow the level it settles on.
    showSiteAsFirstLevel(building);
    // Heroes are passed first and hours second, and the format text has to match that.
    addTextRow(formatText(getStringForIPhone("tFormat_TimeDungeonAbility"), ability(Ability::TimeDungeonHeroes),
                          ability(Ability::TimeDungeonHours)));
    finish();
}
