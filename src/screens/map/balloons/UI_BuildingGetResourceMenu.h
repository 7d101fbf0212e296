// The balloon over a building that the player taps to collect: it bobs, turns red for a full warehouse, and spins
// while the request is out.
#pragma once

#include "widgets/menus/ExMenuItemSprite.h"

class OM_BuildingOfCity;
class Sprite;

inline constexpr std::string_view kAlertSign = "ui_basic_exclamationmark.png";
inline constexpr std::string_view kNewsSign = "ui_basic_exclamationmark_new.png";
inline constexpr float kFramedIconScale = 0.7f;

class UI_BuildingGetResourceMenu : public ExMenuItemSprite {
public:
    enum class State { Standby = -1, Normal, Red, Collecting };

    static UI_BuildingGetResourceMenu* itemWithSpriteFrameName(std::string_view icon, OM_BuildingOfCity* building,
                                                               MenuHandler handler);

    OM_BuildingOfCity* getBuilding() const;
    void resetBuildingInformation(OM_BuildingOfCity* building);
    State state() const { return state_; }
    void initBallonType() { state_ = State::Standby; }

    // An empty name keeps the icon.
    void resetIcon(std::string_view icon);
    void setBallonIconScale(float scale) { iconScale_ = scale; }
    void setBallonFrameVisible(bool visible);
    void showHelperBadge(bool show);

    // These three are ignored while the balloon pulses.
    void setRedUI();
    void resetNormalUI();
    void resetNormalUIWhenOnlyRedUI();
    void runIconScaleAction();
    void clearCompletedBuildingStatus();
    // Collects after a moment, or says that the warehouse is full.
    void setGettingUI();

    // It looks the same when pressed.
    void selected() override { MenuItem::selected(); }     // NOLINT(bugprone-parent-virtual-call)
    void unselected() override { MenuItem::unselected(); } // NOLINT(bugprone-parent-virtual-call)

private:
    void init(std::string_view icon, MenuHandler handler);
    void showLook(State state, std::string_view frame);
    void stopMoving();
    void registAction();
    void refuseForFullWarehouse();
    void sendGetResource();
    void giveUpWaiting();

    Weak<OM_BuildingOfCity> building_;
    Weak<Sprite> frame_;
    Weak<Sprite> icon_;
    Weak<Sprite> helperBadge_;
    State state_ = State::Standby;
    float iconScale_ = kFramedIconScale;
    bool frameVisible_ = true;
    bool pulsing_ = false;
};
