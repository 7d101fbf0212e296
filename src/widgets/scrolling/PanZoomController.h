// Drags a large node around inside a window, with a glide after a swipe, and pinches it larger or smaller.
// It is not added to the scene, and expects the node's parent to be neither offset nor scaled.
#pragma once

#include "engine/Node.h"
#include "engine/input/Touch.h"

#include <array>

class Action;

class PanZoomController : public Node, public TouchListener {
public:
    struct Settings {
        bool zoomEnabled = true;
        bool centerOnPinch = true;
        float zoomRate = 0.002f; // scale for each point of finger spread
        float zoomInLimit = 1.0f;
        float zoomOutLimit = 0.5f;
        float swipeVelocityMultiplier = 400;
        float scrollDuration = 0.4f;
        float scrollDamping = 0.4f;
        float pinchDamping = 0.9f;
        float pinchDistanceThreshold = 3.0f;
    };

    void initWithNode(Node* node);

    Settings& settings() { return settings_; }
    void setZoomEnable(bool enabled) { settings_.zoomEnabled = enabled; }
    // What may be shown, in the node's own coordinates. It must be set before the first touch.
    void setBoundingRect(Rect bounds);
    // In scene coordinates; at first the whole screen.
    void setWindowRect(Rect window) { window_ = window; }

    // Glides until this point of the node lies in the middle of the window.
    void centerOnPoint(Point point, float duration, float easeRate);
    // Goes this share of the way at once.
    void centerOnPoint(Point point, float damping);

    Point boundPos(Point position) const;
    void updatePosition(Point position);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

protected:
    Node* controlledNode() const { return node_; }
    // Lets go of a finger without a glide.
    void abandonTouch(const Touch& touch);
    void abandonAllTouches();

private:
    struct Finger {
        int id = 0;
        Point location;
    };
    struct Sample {
        float time = 0;
        Point location;
    };
    static constexpr int kSampleCapacity = 12;

    void trackFinger(const Touch& touch);
    void recordScrollPoint(Point location);
    void beginScroll(Point location);
    void moveScroll(Point location);
    void endScroll();
    void updateTime(float seconds) { scrollTime_ += seconds; }
    Point getHistoricSpeed() const;
    void beginZoom();
    void moveZoom();
    Point offsetToCentre(Point point) const;

    Weak<Node> node_;
    Settings settings_;
    Point boundsBottomLeft_;
    Point boundsTopRight_;
    Rect window_;

    std::vector<Finger> fingers_; // in order of arrival
    Point grip_;                  // the point of the node that was first touched, or the middle of the pinch
    float scrollTime_ = 0;
    int sampleCount_ = 0;
    std::array<Sample, kSampleCapacity> samples_{};
    float pinchStartDistance_ = 0;
    float pinchStartScale_ = 0;
    Ref<Action> lastGlide_;
};
