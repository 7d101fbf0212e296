/*
 * Puts together one popup for several building types. The base setup runs first and its failure
 * ends the build; hero slots and an ability panel follow as level and state allow, and the upgrade
 * button and finish() come last. A hospital gets a heal button and the other types a train button,
 * both wired to the same train handler. The heal button then looks through the current city's
 * soldiers to decide whether it needs a mark.
 */
#include "screens/buildings/popups/UI_BuildingPopup_Barrack.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_SoldierOfCity.h"
#include "screens/buildings/abilities/UI_BarrackAbility.h"
#include "screens/buildings/abilities/UI_HospitalAbility.h"
#include "widgets/UI_Common.h"

UI_BuildingPopup_Barrack* UI_BuildingPopup_Barrack::allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                          const MenuHandler& assign, MenuHandler train,
                                                                          MenuHandler speedUp, MenuHandler upgrade) {
    return makeInit(&UI_BuildingPopup_Barrack::initUI_BuildingPopup_Barrack, building, std::move(help), assign,
                    std::move(train), std::move(speedUp), std::move(upgrade));
}

bool UI_BuildingPopup_Barrack::initUI_BuildingPopup_Barrack(OM_Building* building, MenuHandler help,
                                                            const MenuHandler& assign, MenuHandler train,
                                                            MenuHandler speedUp, MenuHandler upgrade) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    if (level_ > 0)
        addHeroPannel(assign);
    // The level is not tested here, so an idle building at level 0 still gets its panel and
    // button, though no hero slots.
    if (!busy_ && type_ == BuildingType::Hospital) {
        addAbilityPanel(UI_HospitalAbility::allocUI_HospitalAbility(*building, false, false, kInnerWidth));
        addHealButton(std::move(train));
    } else if (!busy_) {
        addAbilityPanel(UI_BarrackAbility::allocUI_BarrackAbility(*building, false, false, kInnerWidth));
        menuButton_ = addPopupMenuButton("tButtonTextTrain", std::move(train));
    }
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}

// The button is marked when the beds of some soldier type are full.
void UI_BuildingPopup_Barrack::addHealButton(MenuHandler heal) {
    UI_Button* button = addPopupMenuButton("tButtonTextHeal", std::move(heal));
    const OM_City* city = currentCity();
    if (!record() || !city || !city->soldiers)
        return;
    // The limit is kept in a global, which the lambda below reads without a capture, so it must be
    // set before the search.
    g_nHospitalLimitWounded = city->getHospitalLimitWounded(level_);
    const auto fillsItsBeds = [](const OM_SoldierOfCity& soldiers) {
        // A limit of 0 counts as 1, so a type with no wounded never sets the mark: 0 >= 1 is
        // false. With a limit of 50 the mark appears from 50 wounded.
        return soldiers.wounded >= std::max(g_nHospitalLimitWounded, 1);
    };
    if (city->soldiers->findIf(fillsItsBeds))
        addButtonMark(button, "ui_basic_exclamationmark.png");
}
