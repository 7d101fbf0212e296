// Moves gold and resources from one of the player's cities to another.
#pragma once

#include "screens/kingdom/UI_FullPopupSystemContentsBase.h"

class UI_FullPopupTransferGoldNResources : public UI_FullPopupSystemContentsBase {
public:
    void setInitTransferQtyForNewTutorial();
};
