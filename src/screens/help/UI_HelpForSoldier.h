// The help popup that explains a soldier type.
#pragma once

#include "tables/Catalogues.h"
#include "widgets/layers/ExLayer_ForClip.h"

class UI_HelpForSoldier : public ExLayer_ForClip {
public:
    static UI_HelpForSoldier* allocUI_HelpForSoldier(SoldierType type);
};
