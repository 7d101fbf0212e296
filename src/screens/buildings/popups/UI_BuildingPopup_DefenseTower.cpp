/*
 * Builds the tower's popup and answers its own action buttons. The base setup comes first, then
 * the hero slots and ability row for a built tower, then the action buttons if it is idle and a
 * current city exists. Scouts open a popup directly from the tower's record, while traps and magic
 * flyers first send a request for city information.
 */
#include "screens/buildings/popups/UI_BuildingPopup_DefenseTower.h"

#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/buildings/abilities/UI_DefenseTowerAbility.h"
#include "screens/troops/TroopDoor.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"

namespace {

// Used when the MagicFlyerTowerLevel setting is off.
constexpr int kDefaultMagicFlyerLevel = 10;

} // namespace

UI_BuildingPopup_DefenseTower*
UI_BuildingPopup_DefenseTower::allocUI_BuildingPopup(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                                     MenuHandler upgrade, const MenuHandler& assign) {
    return makeInit(&UI_BuildingPopup_DefenseTower::initUI_BuildingPopup_DefenseTower, building, std::move(help),
                    std::move(speedUp), std::move(upgrade), assign);
}

bool UI_BuildingPopup_DefenseTower::initUI_BuildingPopup_DefenseTower(OM_Building* building, MenuHandler help,
                                                                      MenuHandler speedUp, MenuHandler upgrade,
                                                                      const MenuHandler& assign) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    if (level_ > 0) {
        addHeroPannel(assign);
        // The trap button shows the slots of an idle tower, so its panel does without the capacity rows.
        addRow(UI_DefenseTowerAbility::allocUI_DefenseTowerAbility(*building, busy_, false, kInnerWidth));
        // The city is checked here because addActionButtons() reads its trap count without a check
        // of its own.
        if (!busy_ && currentCity())
            addActionButtons();
    }
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}

void UI_BuildingPopup_DefenseTower::addActionButtons() {
    if (hostsMagicFlyers())
        addPopupMenuButton("tST_20140916_002", {this, &UI_BuildingPopup_DefenseTower::selectorAssignMagicFly});
    addPopupMenuButton("tButtonText_AssignScouter_DefenseTower",
                       {this, &UI_BuildingPopup_DefenseTower::selectorAssignScouter});
    // The number of slots is worked out from this tower's record, while the installed count in the
    // caption comes from the city.
    const int slots = g_Country->getDefenseTowerTrapSlot(record());
    const auto caption = formatText(getStringForIPhone("tButtonTextInstallTrap_ForDefenseTower"),
                                    currentCity()->getInstalledTrapCount(), slots);
    // A tower without slots still shows the button, with its count, but the button cannot be
    // pressed.
    addPopupMenuButtonWithText(caption, {this, &UI_BuildingPopup_DefenseTower::selectorShowInstallTrap})
        ->setEnabled(slots > 0);
}

bool UI_BuildingPopup_DefenseTower::hostsMagicFlyers() const {
    // With the setting off, a tower at level 9 is refused and one at level 10 is accepted. The
    // SixthLand setting must be on as well, whatever the level.
    const int fromLevel =
        isOn(Setting::MagicFlyerTowerLevel) ? setting(Setting::MagicFlyerTowerLevel) : kDefaultMagicFlyerLevel;
    return level_ >= fromLevel && isOn(Setting::SixthLand);
}

// Sends the request and opens nothing itself.
void UI_BuildingPopup_DefenseTower::selectorShowInstallTrap() {
    requestCityInfoInstalledTrap(MsgFlags::Busy);
}

void UI_BuildingPopup_DefenseTower::selectorAssignScouter() {
    // The record is looked up again at the tap, so the popup gets the tower's present level, and
    // nothing opens if there is no record.
    if (const OM_BuildingOfCity* tower = record())
        showFullPopupManageScouter(tower->level, tower->id, static_cast<int>(tower->type));
}

void UI_BuildingPopup_DefenseTower::selectorAssignMagicFly() {
    requestCityInfoMagicFly(MsgFlags::Busy);
}
