// One amount of a city: its icon, a gauge against the capacity, and the number.
#pragma once

#include "engine/Node.h"
#include "tables/Catalogues.h"

class OM_City;

class UI_NewResourceUnitWithCapa : public Node {
public:
    static UI_NewResourceUnitWithCapa* allocUI_NewResourceUnitWithCapa(IdOf<Resource> type, OM_City* city, int limit,
                                                                       float barWidth);
};
