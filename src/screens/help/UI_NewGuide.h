// One chapter of the guide, or the list of them.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_NewGuide : public ExLayer {
public:
    static UI_NewGuide* allocUI_NewGuide(int guide);

    static UI_NewGuide* allocUI_NewGuideList();
    int getNewGuideID() const;
};
