// The content of the confirmation in which a kingdom chooses the special resource that its academy makes.
#pragma once

#include "engine/Node.h"
#include "tables/Catalogues.h"

class UI_SelectSpecialResource : public Node {
public:
    static UI_SelectSpecialResource* allocUI_SelectSpecialResource();

    Resource getSelectedSpecialResourceType() const;
};
