// The list of worlds and their zones.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class UI_SelectGameServer : public ExLayer_ForClip {
public:
    static UI_SelectGameServer* allocUI_SelectGameServer(int mode);
};
