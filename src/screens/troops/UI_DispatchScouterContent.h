// The earlier form of the confirmation that sends out scouts.
#pragma once

#include "screens/troops/ScoutDispatchContent.h"

class UI_DispatchScouterContent : public ScoutDispatchContent {
public:
    static UI_DispatchScouterContent* allocUI_DispatchScouterContent();
};
