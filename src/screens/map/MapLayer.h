// The city drawn as an isometric map, with its buildings, grid, panning and zooming.
#pragma once

#include "engine/Layer.h"

class MapLayer : public ColorLayer {
public:
    // Null when the map file cannot be loaded.
    static MapLayer* create();

    void resetMapBG(int cityType);
    void refreshCityInfoMapArea();
    void setMonsterRegeion();
    bool IsInvadedByMonster() const;
};
