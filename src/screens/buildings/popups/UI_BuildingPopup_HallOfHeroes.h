// The popup of the hall of heroes: hiring and merging heroes.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_HallOfHeroes final : public UI_BuildingPopup {
public:
    // The recruit handler is the action of the hire button. No handler is asked for synthesis,
    // which the class runs itself.
    static UI_BuildingPopup_HallOfHeroes* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                const MenuHandler& assign, MenuHandler recruit,
                                                                MenuHandler speedUp, MenuHandler upgrade);

private:
    bool initUI_BuildingPopup_HallOfHeroes(OM_Building* building, MenuHandler help, const MenuHandler& assign,
                                           MenuHandler recruit, MenuHandler speedUp, MenuHandler upgrade);
    // Also marks the button when new heroes are waiting in either recruit list.
    void addHireButton(MenuHandler recruit);
    // Called after the HeroSynthesis setting has been tested; it does not test the setting itself.
    void addSynthesisButton();
    void selectorHeroSynthesis();
};
