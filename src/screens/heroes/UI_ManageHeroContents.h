// One hero's card beside the status, equipment and troop pages.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

class UI_ManageHeroContents : public ExNode_ForClip {
public:
    // The width that is left to the right of the card.
    float getInfoTabWidth() const;
};
