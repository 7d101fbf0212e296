// The research popup of a research centre whose researches are all of one category: a single list.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class ExClippingScrollLayer;
class OM_BuildingOfCity;

class UI_FullPopupResearchCenter final : public UI_FullPopup {
public:
    static UI_FullPopupResearchCenter* allocUI_FullPopupResearchCenter(OM_BuildingOfCity* building, int category,
                                                                       MenuHandler close);

    void refreshResearchList();
    // Replaces the list in view. It needs the background box, from which it takes the list's
    // place.
    void setupPage(double height, OM_BuildingOfCity* building);
    OM_BuildingOfCity* getBuildingOfCity() const { return building_.get(); }
    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupResearchCenter(OM_BuildingOfCity* building, int category, MenuHandler close);

    // A weak reference: the popup does not keep the building alive, and getBuildingOfCity can
    // return null.
    Weak<OM_BuildingOfCity> building_;
    Weak<ExClippingScrollLayer> list_;
    Weak<Node> listBackground_;
    // Height of the background box, kept so that a refresh builds the list at the same size.
    double listHeight_ = 0;
    int category_ = 0;
};
