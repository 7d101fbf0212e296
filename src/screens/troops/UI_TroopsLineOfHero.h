// A hero's five troop lines.
#pragma once

class OM_HeroOfCity;

class UI_TroopsLineOfHero {
public:
    // Dragon command stays out of sight until the player can have a use for it.
    static bool isShowDragonCommandUI(OM_HeroOfCity* hero);
};
