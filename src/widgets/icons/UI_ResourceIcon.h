// A resource's picture in an inventory box.
#pragma once

#include "engine/Node.h"
#include "tables/Catalogues.h"

class UI_ResourceIcon : public Node {
public:
    // Resource::None gives the empty box.
    static UI_ResourceIcon* allocUI_ResourceIcon(IdOf<Resource> resource, bool selected = false);
    void refresh(IdOf<Resource> resource, bool selected);
};
