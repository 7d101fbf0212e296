// What the kingdom holds of a new land: whether it is still closed, whether its monsters are beaten, how far the
// kingdom's circles reach, and the monsters' threat (0 to 100). The battle popup and the reports keep it in the
// transient slots before an attack, for the replay to compare with the land after the battle.
#pragma once

struct LandInfo {
    bool locked = false;
    bool cleared = false;
    int areaLevel = 0;
    int threat = 100;
};
