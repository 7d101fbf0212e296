// What the troop-setting help hands back of its SPD, DEF and ATK lines, so that a buff that runs out while the help is
// open can be taken off them.
#pragma once

#include "engine/Weak.h"

#include <array>

class Node;
class TextLabel;
class UI_RemainTime;

struct TroopStatLine {
    Weak<Node> buffIcon;
    Weak<UI_RemainTime> buffTime;
    Weak<TextLabel> nameLabel;
    Weak<TextLabel> valueLabel;
    int baseValue = 0;
    int valueWithoutBuff = 0;
};

// SPD, DEF, ATK.
using TroopStatLines = std::array<TroopStatLine, 3>;
