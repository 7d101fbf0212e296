// A resource's icon and an amount on a dark box, red when the player cannot pay it.
#pragma once

#include "engine/Node.h"
#include "tables/Catalogues.h"

class UI_ProductionCostResource : public Node {
public:
    static UI_ProductionCostResource* allocUI_ProductionCostResource(Resource resource, int cost, bool small = false);

    void setCostColor(bool isShort);
};
