// The map's touch layer. It pans and zooms its parent, keeping the city in view, and turns taps and drags into
// selecting, collecting, moving buildings and laying paths.
#pragma once

#include "engine/Layer.h"

class MapLayer;
class OM_Building;

class PinchZoomLayer : public Layer {
public:
    // Adds itself to the map. The origin is the top corner of the buildable area, in map points.
    static PinchZoomLayer* allocPinchZoomLayer(MapLayer* map, Point origin, Size window, float minScale,
                                               float maxScale);
    void initPinchZoomLayer(MapLayer* map, Point origin, Size window, float minScale, float maxScale);

    // --- The view (PinchZoomLayer.cpp) ---
    // Taps still work while panning, zooming and dragging are off.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    // Sets the frame and the zoom range for an area of that many tiles a side, and centres the view on it.
    void setAreaSize(int tiles);
    Rect getContentRect(int areaSize, double scale) const;
    void setInitConfigForNewTutorial(bool fit);
    void scaleToFit();

    // The map point at the middle of the window.
    void setCenterPosition(Point centre, bool fit);
    void setContentScale(double scale);
    double getContentNodeScale() const;
    double getMinScale() const { return minScale_; }
    double getMaxScale() const { return maxScale_; }

    // For each axis, whether the whole frame is in the window, so that there is nothing to pan.
    struct FrameFit {
        bool across = false;
        bool upright = false;
    };
    // Moves the view so that no gap opens between the frame and the window's edges.
    FrameFit applyFrameLimits();

    Point convertToNodeSpaceWithUIPoint(Point point) const;
    Point getBuildingPositionWindowSpace(const OM_Building* building, bool above) const;

    // --- Touches and selection (PinchZoomLayer_Touches.cpp) ---
    enum class AdvanceTutorial : bool { No, Yes };
    enum class KeepGrid : bool { No, Yes };

    void onTouchesBegan(TouchSet touches) override;
    void onTouchesMoved(TouchSet touches) override;
    void onTouchesEnded(TouchSet touches) override;

    // Some buildings are collected from or helped instead. True when the building's popup was opened.
    bool selectBuilding(OM_Building* building, AdvanceTutorial advance);
    void deselectBuilding(KeepGrid keepGrid);
    // Takes the construct or move menu to the selected building.
    void setBuildingMoveMenu();

private:
    void zoomToCenterFit();
    FrameFit adjustFrameLimit();
    Rect frameInWindow() const;
    FrameFit fitOf(const Rect& frame) const;
    bool isWideWindow() const;
    void handleScrolling(const Touch& touch);
    void handlePitchZoom(const Touch& first, const Touch& second);

    void panOrZoom(TouchSet touches);
    void dragBuilding(TouchSet touches);
    void handleMovingBuilding(const Touch& touch);
    void handleTap(const Touch& touch);
    bool checkBuildingSelected(const Touch& touch);
    void checkBuildingSelectedWithTouches(const Touch& touch);
    void doActionForEditPaths(const Touch& touch);
    OM_Building* isThereBuilding(const Touch& touch) const;
    bool isOnSelectedBuilding(const Touch& touch) const;
    Point mapPointOf(const Touch& touch) const;
    void pickUp(OM_Building& building);

    Weak<MapLayer> map_;
    Size window_;
    Point origin_;
    Point areaCentre_;
    Point centre_;
    Rect frame_; // what must fill the window, in map points
    float widestMinScale_ = 1;
    float widestMaxScale_ = 1;
    double minScale_ = 1;
    double maxScale_ = 1;
    bool inputEnabled_ = true;

    Point touchBegan_;
    bool touchDown_ = false;
    bool moved_ = false; // too far for a tap
    bool draggingBuilding_ = false;
};
