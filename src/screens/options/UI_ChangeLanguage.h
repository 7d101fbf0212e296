// The list of languages to choose from.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class UI_ChangeLanguage : public ExLayer_ForClip {
public:
    static UI_ChangeLanguage* allocUI_ChangeLanguage(int mode);
};
