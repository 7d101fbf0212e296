/*
 * Shows the monsters of a nest as a line of icons, followed by the nest's bonus in percent. The
 * monsters are looked up by nest type and by the type of the current city. If there are none, the
 * icons are left out and the bonus row stands alone.
 */
#include "screens/buildings/abilities/UI_MonsterNestAbility.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"

namespace {

// Null for a nest without monsters in this city.
Node* makeMonsterIcons(BuildingType nest) {
    const OM_City* city = currentCity();
    // Without a city the list is empty, so both cases end in the same null return.
    const RowList monsters =
        city ? baseTable().getMonsterListWithMonsterNestBuildingType(nest, city->cityType) : RowList();
    if (monsters.empty())
        return nullptr;

    Node* icons = makeNode();
    for (Row monster : monsters) {
        // The width so far is the place of the next icon, so the size has to grow after each one:
        // icons 40 wide land at 0, 40 and 80.
        const Node* icon = UI_Common::addSoldierIcon(icons, monster.getUnsignedByte(SoldierCol::Type),
                                                     kAnchorBottomLeft, {icons->contentWidth(), 0});
        icons->setContentSize({icons->contentWidth() + widthOf(icon), heightOf(icon)});
    }
    return icons;
}

} // namespace

UI_MonsterNestAbility* UI_MonsterNestAbility::allocUI_MonsterNestAbility(const OM_Building& building, Point iconAnchor,
                                                                         bool nextLevel, float width) {
    return makeInit(&UI_MonsterNestAbility::initUI_MonsterNestAbility, building, iconAnchor, nextLevel, width);
}

void UI_MonsterNestAbility::initUI_MonsterNestAbility(const OM_Building& building, Point iconAnchor, bool nextLevel,
                                                      float width) {
    if (!begin(building, true, nextLevel, width))
        return;
    if (Node* icons = makeMonsterIcons(type_)) {
        // The line is as long as all its icons together, which may be more than the panel's width.
        shrinkToWidth(icons, width);
        // Any anchor other than bottom left centres the icons.
        if (iconAnchor == kAnchorBottomLeft)
            addLeft(icons);
        else
            addCentred(icons);
    }
    addAbilityRow(Ability::Main, ability(Ability::Main), Unit::Percent);
    finish();
}
