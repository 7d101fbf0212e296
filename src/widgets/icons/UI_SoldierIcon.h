// A soldier type's face in its frame.
#pragma once

#include "engine/Node.h"
#include "tables/Catalogues.h"

class UI_SoldierIcon : public Node {
public:
    SoldierType getSoldierType() const;
};
