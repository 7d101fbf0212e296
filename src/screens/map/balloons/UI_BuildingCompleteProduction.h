// Holds a building's balloon at its place on the screen, while the balloon bobs inside it.
#pragma once

#include "widgets/layers/ExLayer.h"

class OM_BuildingOfCity;
class UI_BuildingGetResourceMenu;

enum class BalloonMode { Framed = 0, Bare = 1, Pulsing = 2 };

class UI_BuildingCompleteProduction : public ExLayer {
public:
    // An empty icon name asks for the building's default one; without that the holder stays empty.
    static UI_BuildingCompleteProduction*
    allocUI_BuildingCompleteProduction(OM_BuildingOfCity* building, std::string_view icon, MenuHandler handler);
    void initUI_BuildingCompleteProduction(OM_BuildingOfCity* building, std::string_view icon, MenuHandler handler);
    // What the building makes; empty for nothing.
    static std::string getDefaultSpriteFrameName(const OM_BuildingOfCity& building);

    void resetBuildingInformation(OM_BuildingOfCity* building);
    void resetIcon(std::string_view icon);
    void showHelperBadge(bool show);
    void setVisible(bool visible) override;

    void setAlwaysRed(bool alwaysRed) { alwaysRed_ = alwaysRed; }
    // The mode shows with the next resetBallonFrameVisible.
    void setNoBallonFrame(BalloonMode mode, float iconScale);
    void resetBallonFrameVisible();
    void initBallonType();
    void setRedUI();
    void resetNormalUI();
    void resetNormalUIWhenOnlyRedUI();
    void setGettingUI();

private:
    Weak<OM_BuildingOfCity> building_;
    Weak<UI_BuildingGetResourceMenu> balloon_;
    BalloonMode mode_ = BalloonMode::Framed;
    bool alwaysRed_ = false;
};
