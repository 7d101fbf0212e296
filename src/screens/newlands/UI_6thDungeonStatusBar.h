// The monsters left in the selected dungeon of the 6th land, and when more are due.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_6thDungeonStatusBar : public ExLayer {
public:
    static UI_6thDungeonStatusBar* allocUI_6thDungeonStatusBar(int dungeonId);
    void refresh();
};
