// Drags a large node around inside a window, with a glide after a swipe, and pinches it larger or smaller.
// It is not added to the scene, and expects the node's parent to be neither offset nor scaled.
#pragma once

#include "engine/Node.h"
#include "engine/input/Touch.h"

#include <array>

class Action;

class PanZoomController : public Node, public TouchListener {
public:
    void initWithNode(Node* node);

    // The tuning of the gestures. The double-tap pair is kept for screens that may want it; no gesture reads it.
    virtual bool getCenterOnPinch() const { return settings_.centerOnPinch; }
    virtual void setCenterOnPinch(bool on) { settings_.centerOnPinch = on; }
    virtual bool getZoomOnDoubleTap() const { return settings_.zoomOnDoubleTap; }
    virtual void setZoomOnDoubleTap(bool on) { settings_.zoomOnDoubleTap = on; }
    // Scale for each point of finger spread.
    virtual float getZoomRate() const { return settings_.zoomRate; }
    virtual void setZoomRate(float rate) { settings_.zoomRate = rate; }
    // The largest scale.
    virtual float getZoomInLimit() const { return settings_.zoomInLimit; }
    virtual void setZoomInLimit(float scale) { settings_.zoomInLimit = scale; }
    // The smallest scale.
    virtual float getZoomOutLimit() const { return settings_.zoomOutLimit; }
    virtual void setZoomOutLimit(float scale) { settings_.zoomOutLimit = scale; }
    virtual float getSwipeVelocityMultiplier() const { return settings_.swipeVelocityMultiplier; }
    virtual void setSwipeVelocityMultiplier(float multiplier) { settings_.swipeVelocityMultiplier = multiplier; }
    // How long a glide lasts, in seconds.
    virtual float getScrollDuration() const { return settings_.scrollDuration; }
    virtual void setScrollDuration(float seconds) { settings_.scrollDuration = seconds; }
    // The share of the way to the finger that the node goes at each move.
    virtual float getScrollDamping() const { return settings_.scrollDamping; }
    virtual void setScrollDamping(float damping) { settings_.scrollDamping = damping; }
    virtual float getPinchDamping() const { return settings_.pinchDamping; }
    virtual void setPinchDamping(float damping) { settings_.pinchDamping = damping; }
    // A smaller change of the fingers' distance, in points, leaves the scale.
    virtual float getPinchDistanceThreshold() const { return settings_.pinchDistanceThreshold; }
    virtual void setPinchDistanceThreshold(float points) { settings_.pinchDistanceThreshold = points; }
    virtual float getDoubleTapZoomDuration() const { return settings_.doubleTapZoomDuration; }
    virtual void setDoubleTapZoomDuration(float seconds) { settings_.doubleTapZoomDuration = seconds; }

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
    struct Settings {
        bool zoomEnabled = true;
        bool centerOnPinch = true;
        bool zoomOnDoubleTap = true;
        float zoomRate = 0.002f;
        float zoomInLimit = 1.0f;
        float zoomOutLimit = 0.5f;
        float swipeVelocityMultiplier = 400;
        float scrollDuration = 0.4f;
        float scrollDamping = 0.4f;
        float pinchDamping = 0.9f;
        float pinchDistanceThreshold = 3.0f;
        float doubleTapZoomDuration = 0.2f;
    };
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
