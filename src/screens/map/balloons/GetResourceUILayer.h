// The layer of the balloons that float over buildings with something to offer, of what rises from them when they are
// collected, and of the market's gauge. It lies over the map without being scaled, so it follows every pan and zoom.
#pragma once

#include "engine/Layer.h"
#include "widgets/actions/Ticker.h"
#include "wire/Row.h"

class OM_Building;
class OM_BuildingOfCity;
class Sprite;
class UI_BuildingCompleteProduction;
class UI_RemainTime;
struct BalloonIcon;

class GetResourceUILayer : public Layer {
public:
    static GetResourceUILayer* create();

    // Each building has six tags, so that every child tells whose it is. What moves by itself has a negative one.
    static int getTag(int buildingId) { return buildingId * kTagsPerBuilding + 1; }
    static int getRewardTag(int buildingId, int slot) { return -(getTag(buildingId) + slot); }
    static int getParticleTag(int buildingId) { return getTag(buildingId) + kRewardSlots; }
    static int getMarketOpenTimerTag(int buildingId) { return getParticleTag(buildingId) + 1; }
    static int getBuildingIDWithTag(int tag) { return ((tag < 0 ? -tag : tag) - 1) / kTagsPerBuilding; }

    // --- Balloons, of the city on screen (GetResourceUILayer.cpp) ---
    UI_BuildingCompleteProduction* getBallon(int buildingId) const;
    void addUI(OM_BuildingOfCity* building);
    void refreshGetResourceUI_ForProductionBuilding(OM_BuildingOfCity* building);
    // Also for the hall of heroes and the alliance's two buildings.
    void refreshGetResourceUI_ForTrainingBuilding(OM_BuildingOfCity* building);
    void refreshGetResourceUI_ForTimeDungeon(OM_BuildingOfCity* building);
    void refreshGetResourceUI_ForResearchCenter(OM_BuildingOfCity* building);
    void removeUI(int buildingId);
    // Also stops the market's timer.
    void removeAllChildren();

    void resetBallon(OM_BuildingOfCity* building);
    void initBallonType(OM_BuildingOfCity* building);
    void setGettingUI(int buildingId);
    void resetNormalUIWithBuildingID(int buildingId);
    Point getDefenseTowerBallonPosition() const;

    void adjustBuildingUIPosition();
    void adjustBuildingUIScale();

    // --- What was collected (GetResourceUILayer_Rewards.cpp) ---
    // The row holds kind, id and quantity.
    void startGetResourceAnimation(OM_BuildingOfCity* building, Row reward);
    void clearRewardAnimation(OM_BuildingOfCity* building);

    // --- The market (GetResourceUILayer_Market.cpp) ---
    // Shows how long the market stays open, or waits for it to open.
    void showMarketOpenTimer(OM_BuildingOfCity* market);

    static constexpr int kRewardSlots = 4;
    static constexpr int kTagsPerBuilding = kRewardSlots + 2;

private:
    struct Balloon;
    Balloon prepareBallon(OM_BuildingOfCity* building);
    void showBallon(const Balloon& balloon);
    void hideBallon(const Balloon& balloon);
    void showBallonIf(bool show, const Balloon& balloon);
    static OM_Building* buildingUnder(const Node& child);

    int claimRewardSlot(int buildingId);
    void selectorVisibleRewardAction(Node* reward);

    static Point marketTimerPosition(OM_Building& market);
    void makeMarketTimer(OM_BuildingOfCity& market);
    void removeMarketTimer();
    void registActionForMarketOpenTimer();
    void registActionForMarketCloseTimer();
    void refreshRemainTimeForMarketOpenTimer();
    void refreshRemainTimeForMarketCloseTimer();

    Weak<Node> marketTimer_;
    Weak<Sprite> marketBar_;
    Weak<UI_RemainTime> marketTime_;
    Ticker marketTicker_;
};
