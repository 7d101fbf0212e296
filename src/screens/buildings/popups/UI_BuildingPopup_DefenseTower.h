// The popup of a defense tower: its traps, scouts and magic flyers.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_DefenseTower final : public UI_BuildingPopup {
public:
    static UI_BuildingPopup_DefenseTower* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                MenuHandler speedUp, MenuHandler upgrade,
                                                                const MenuHandler& assign);

private:
    bool initUI_BuildingPopup_DefenseTower(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                           MenuHandler upgrade, const MenuHandler& assign);
    // Call it for a built, idle tower with a current city. It adds the magic flyer button first,
    // where allowed, then scouts, then traps.
    void addActionButtons();
    // Depends on level_, so it has no meaning before the base setup has run.
    bool hostsMagicFlyers() const;

    // Takes no arguments because the request concerns the city's installed traps, not this tower
    // alone.
    void selectorShowInstallTrap();
    void selectorAssignScouter();
    void selectorAssignMagicFly();
};
