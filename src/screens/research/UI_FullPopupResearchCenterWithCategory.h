// The research popup of a research centre with researches of several categories: a bar of tabs over the list of
// the chosen category.
#pragma once

#include "tables/OM_BaseTable.h"
#include "widgets/popups/UI_FullPopup.h"

class OM_BuildingOfCity;
class OM_RemainTimeInfo;
class UI_ResearchCategory;
class UI_ResearchList;

class UI_FullPopupResearchCenterWithCategory final : public UI_FullPopup {
public:
    static UI_FullPopupResearchCenterWithCategory* allocUI_FullPopupResearchCenterWithCategory(
        OM_BuildingOfCity* building, const std::vector<OM_BaseTable::ResearchCategory>& categories, MenuHandler close);

    // Refreshes the category already chosen on the bar, for instance after a research has changed.
    void refreshResearchList();
    // Switches both the bar and the list to the category given.
    void refreshResearchListWithCategory(int category);
    // Passes the remaining time on to the bar, which shows it for the category given; without a
    // bar nothing happens.
    void addRemainGauge(const OM_RemainTimeInfo* time, int category);
    void setupPage(int category);
    OM_BuildingOfCity* getBuildingOfCity() const { return building_.get(); }
    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupResearchCenterWithCategory(OM_BuildingOfCity* building,
                                                    const std::vector<OM_BaseTable::ResearchCategory>& categories,
                                                    MenuHandler close);

    Weak<OM_BuildingOfCity> building_;
    Weak<UI_ResearchList> researchList_;
    Weak<Node> listBackground_;
    // Size and lower left corner of the background box, measured once in the init method and used
    // by setupPage to place the list over it.
    Size listAreaSize_;
    Point listOrigin_;
    // Holds the current category for the whole popup, which stores none itself; without the bar
    // refreshResearchList does nothing.
    Weak<UI_ResearchCategory> categoryBar_;
};
