// The defending side of a report: the city's kingdom, hero and soldiers, or the dungeon, layer or land that was
// attacked; in a scout report all that the scouts saw of the city, and in its place what they did not.
#pragma once

#include "engine/Node.h"

class OM_Report;

class UI_Report_Defender : public Node {
public:
    static UI_Report_Defender* allocUI_Report_Defender(unsigned width, OM_Report* report, bool newLand, bool vsMonster,
                                                       bool battle, bool isAttacker, bool isWin);

private:
    void initUI_Report_DefenderForPvp(unsigned width, const OM_Report* report, bool isAttacker);
    void initUI_Report_DefenderForMonster(unsigned width, const OM_Report* report, bool newLand);
    void initUI_Report_DefenderForScout(unsigned width, const OM_Report* report);
};
