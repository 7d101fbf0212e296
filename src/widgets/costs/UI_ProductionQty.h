// A quantity of a resource beside its icon, without a box.
#pragma once

#include "engine/Node.h"
#include "tables/Catalogues.h"

class UI_ProductionQty : public Node {
public:
    static UI_ProductionQty* allocUI_ProductionQty(IdOf<Resource> resource, int quantity);

private:
    void initUI_ProductionQty(IdOf<Resource> resource, int quantity);
};
