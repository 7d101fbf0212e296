// The later form of the confirmation that sends out scouts.
#pragma once

#include "screens/troops/ScoutDispatchContent.h"

class UI_DispatchScouterContentNew : public ScoutDispatchContent {
public:
    static UI_DispatchScouterContentNew* allocUI_DispatchScouterContent();
};
