// The login panel that shows a bar and a tip while the city is loaded, and runs the stages of entering it.
#pragma once

#include "screens/login/UI_LoginBase.h"

class UI_LoginConnectProgressbar : public UI_LoginBase {
public:
    static UI_LoginConnectProgressbar* allocUI_LoginConnectProgressbar(int startPercent, int targetPercent);

    void setNextTargetP(int percent);

    // The city has arrived: back to step 0, and armed for the repeating call below.
    void armCityEntryStages();
    void selectorDoActionCityInfoGeneral_New();
};
