// The note that a new land can now be attacked, with the way to the battle popup's new lands.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_NewLandGuideNode : public ExLayer {
public:
    static UI_NewLandGuideNode* allocUI_NewLandGuideNode(int cityType);

    void hidePopup(Node* sender);
    void gotoNewLandBattle(Node* sender);

private:
    void initUI_NewLandGuideNode(int cityType);
};
