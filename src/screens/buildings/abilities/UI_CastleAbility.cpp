/*
 * Shows the buildings and heroes of the current city, and outside help mode its builders, as pairs
 * of count and limit. The hero row then also carries a button that offers the item for more hero
 * capacity. That button is disabled when the panel is built if the city already has its maximum of
 * extra slots.
 */
#include "screens/buildings/abilities/UI_CastleAbility.h"

#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

namespace {

// The figures are pairs, count and limit.
constexpr float kPairBoxWidth = 100;

} // namespace

UI_CastleAbility* UI_CastleAbility::allocUI_CastleAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                          float width) {
    return makeInit(&UI_CastleAbility::initUI_CastleAbility, building, helpMode, nextLevel, width);
}

void UI_CastleAbility::initUI_CastleAbility(const OM_Building& building, bool helpMode, bool nextLevel, float width) {
    const OM_City* city = currentCity();
    if (!city || !begin(building, helpMode, nextLevel, width, kPairBoxWidth))
        return;
    OM_BuildingOfCity* castle = building.getBuildingOfCity();

    // A missing text gives an empty title, so the figures still appear.
    addValueRow(abilityText(Ability::CastleBuildingLimit).value_or(""),
                makePair(city->getBuildingCount(), baseTable().getBuildingLimitCount(castle, level_)));
    // The node is kept because the button is attached to it below.
    Node* heroes = addValueRow(abilityText(Ability::CastleHeroLimit).value_or(""),
                               makePair(city->getHeroCount(), baseTable().getHeroLimitCount(castle, level_)));
    if (!helpMode) {
        addHeroButton_ =
            UI_Common::addButton(heroes, "ui_buildingPop_apply_Btn", {this, &UI_CastleAbility::selectorAddHeroLimit},
                                 kAnchorRight, heroes->contentSize().at(kAnchorLeft));
        // Has to follow the creation of the button, which it reaches through addHeroButton_.
        checkAddHeroBtnStatus();
        addValueRow(getStringForIPhone("tStringBuilderCount_ForCastleBuildingPopup"),
                    makePair(city->getRemainBuilderCount(), city->builderLimit));
    }
    finish();
}

// It can only disable. With a maximum of 5, a city with 5 extra slots loses the button and one
// with 4 keeps it.
void UI_CastleAbility::checkAddHeroBtnStatus() {
    const OM_City* city = currentCity();
    if (city && city->extraHeroSlots >= setting(Setting::MaxExtraHeroSlots))
        addHeroButton_->setEnabled(false);
}

void UI_CastleAbility::selectorAddHeroLimit() {
    if (!g_GameScene)
        return;
    hideHelpSimpleDesc();
    const Row item = baseTable().getBaseItemInfo(ItemId::HeroCapacity);
    // The help is already hidden by now, even if there is no item to offer.
    if (!g_Country || !item)
        return;
    showUseItem(getStringForIPhone("tStringAdditionalHeroCapacity"), RowList(std::vector{item}));
    // Reached only after the item was offered; the early returns leave the building selected.
    deselectBuilding();
}
