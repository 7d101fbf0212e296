// The login panel that picks the zone to enter.
#pragma once

#include "screens/login/UI_LoginBase.h"

class UI_LoginSelectZone : public UI_LoginBase {
public:
    static UI_LoginSelectZone* allocUI_LoginSelectZone();
};
