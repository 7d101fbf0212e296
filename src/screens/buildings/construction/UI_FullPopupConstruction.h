// The buildings, decorations and expansions that the city can construct.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class ExClippingScrollLayer;
class OM_BuildingOfCity;
class OM_City;
class UI_ConstructionBuildingUnit;

enum class ConstructCheck { PlaceAndCount = 0, CityTotal = 1, Costs = 2 };

class UI_FullPopupConstruction : public UI_FullPopup {
public:
    // The page is a ConstructionPage. The construct handler's sender has the building type as its tag.
    static UI_FullPopupConstruction* allocUI_FullPopupConstruction(int page, MenuHandler back,
                                                                   const MenuHandler& construct);
    // Also starts the page's first-time guide.
    static std::string getTitleText(int page);

    // A ConstructCode. The check of the costs adds to the list of missing costs, which the caller clears first.
    static int checkBuildConstructCondition(int type, const OM_City& city, OM_BuildingOfCity* castle,
                                            ConstructCheck check);

    int getCurrentPage() const { return page_; }

    // Where the tutorials point; zero without the row.
    Point getFocusConstructButtonPosition() const;
    Size getFocusConstructButtonSize() const;
    Point getFocusConsturctDefenseTowerLightPosition() const;
    Size getFocusConsturctDefenseTowerLightSize() const;
    Point getFocusConsturctDefenseTowerDoomPosition() const;
    Size getFocusConsturctDefenseTowerDoomSize() const;

    // The tutorial's tour of the two towers.
    void startActionForNewTutorial_ForGuideDefenseTower();

private:
    void initUI_FullPopupConstruction(int page, MenuHandler back, const MenuHandler& construct);
    void setupPage(Rect view, const MenuHandler& construct);
    // True when a tutorial or a guide wants the list to open at this row.
    bool noteGuidedRow(int type, UI_ConstructionBuildingUnit* row);
    void centreOn(const Node* row);

    void actionForNewTutorialStep2_ForGuideDefenseTower();
    void actionForNewTutorialStep3_ForGuideDefenseTower();
    void actionForNewTutorialStep4_ForGuideDefenseTower();

    int page_ = 0;
    Weak<ExClippingScrollLayer> list_;
    Weak<UI_ConstructionBuildingUnit> focusRow_;
    Weak<UI_ConstructionBuildingUnit> lightTowerRow_;
    Weak<UI_ConstructionBuildingUnit> doomTowerRow_;
};
