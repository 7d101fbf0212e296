// The note that a new land can now be attacked.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_NewLandGuideNode : public ExLayer {
public:
    static UI_NewLandGuideNode* allocUI_NewLandGuideNode(int cityType);
};
