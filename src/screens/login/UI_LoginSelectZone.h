// The login panel that picks the zone to enter. It shows nothing itself, but opens the list of worlds.
#pragma once

#include "screens/login/UI_LoginBase.h"

class UI_LoginSelectZone final : public UI_LoginBase {
public:
    static UI_LoginSelectZone* allocUI_LoginSelectZone();
    void initUI_LoginSelectZone();

    void refresh();
};
