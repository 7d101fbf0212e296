/*
 * Turns finger positions into a clamped position and scale of the node. One finger scrolls: its
 * points are recorded with the time of the drag clock, and endScroll turns the latest of them into
 * a glide. Two fingers zoom, measured from the state that beginZoom stored. The modes share grip_,
 * so each change between them takes a new grip. Direct moves pass through updatePosition, while
 * animated ones clamp their target beforehand.
 */
#include "widgets/scrolling/PanZoomController.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/system/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kDragClock = "drag clock";

// The lift adds a sample too, so a glide needs at least three moves before it. Setting
// sampleCount_ to 0 before endScroll is how a glide is prevented.
constexpr int kFewestSamplesForGlide = 4;
// The square of 5 points, compared with a squared length to spare the root.
constexpr float kShortestGlideSquared = 25;
constexpr float kGlideEaseRate = 3;
// The speed of a swipe is read backwards from its end, up to a pause or a turn.
constexpr float kLongestSampleGap = 0.25f;
constexpr int kSamplesBeforeTurnsCount = 4;
constexpr float kSharpestTurn = 0.1f;

Point unit(Point vector) {
    const float length = vector.length();
    // Without the test a zero vector would be divided by zero.
    return length > 0 ? vector / length : Point();
}

// The maximum is tested first, so content smaller than the window still ends at one of the two limits.
float bounded(float value, float minimum, float maximum) {
    if (value > maximum)
        return maximum;
    return value < minimum ? minimum : value;
}

} // namespace

void PanZoomController::initWithNode(Node* node) {
    node_ = node;
    boundsBottomLeft_ = node->contentSize().at(kAnchorTopRight);
    window_ = {Point(), windowSize()};
}

void PanZoomController::setBoundingRect(Rect bounds) {
    boundsBottomLeft_ = bounds.origin();
    boundsTopRight_ = {bounds.right(), bounds.top()};
}

Point PanZoomController::boundPos(Point position) const {
    if (!node_)
        return position;
    const float zoom = node_->scale();
    // The limits allow for scaling about the anchor. With content 2000 wide anchored in the
    // middle, bounds from 0 to 2000, a window from 0 to 800 and a zoom of 0.5, the offset is 500
    // and x stays between -700 and -500.
    const Point offset = node_->contentSize().at(node_->anchor()) * (1 - zoom);
    const Point maximum = boundsBottomLeft_ * zoom + window_.origin() - offset;
    const Point minimum = Point(window_.right(), window_.top()) - boundsTopRight_ * zoom - offset;
    return {bounded(position.x, minimum.x, maximum.x), bounded(position.y, minimum.y, maximum.y)};
}

void PanZoomController::updatePosition(Point position) {
    if (node_)
        node_->setPosition(boundPos(position));
}

Point PanZoomController::offsetToCentre(Point point) const {
    // node_ is not tested here; the callers must have done so.
    return node_->toLocal(window_.centre()) - point;
}

void PanZoomController::centerOnPoint(Point point, float duration, float easeRate) {
    // The action sets positions without updatePosition, so its target is clamped first. A point
    // near an edge may therefore stop short of the middle.
    if (node_)
        node_->runAction(easeOut(moveTo(duration, boundPos(node_->position() + offsetToCentre(point))), easeRate));
}

void PanZoomController::centerOnPoint(Point point, float damping) {
    if (node_)
        updatePosition(node_->position() + offsetToCentre(point) * damping);
}

bool PanZoomController::onTouchBegan(const Touch& touch) {
    if (!node_)
        return false;
    fingers_.push_back({touch.id, touch.location});
    if (fingers_.size() == 1) {
        beginScroll(touch.location);
    } else if (settings_.zoomEnabled) {
        // Cleared before endScroll, so that the drag turning into a pinch stops its clock but does
        // not glide.
        sampleCount_ = 0;
        endScroll();
        beginZoom();
    }
    return true;
}

void PanZoomController::onTouchMoved(const Touch& touch) {
    if (!node_)
        return;
    // moveZoom reads the stored locations, so the finger must be updated first.
    trackFinger(touch);
    if (fingers_.size() == 1) {
        recordScrollPoint(touch.location);
        moveScroll(touch.location);
    } else if (fingers_.size() > 1 && settings_.zoomEnabled) {
        moveZoom();
    }
}

void PanZoomController::onTouchEnded(const Touch& touch) {
    if (node_ && fingers_.size() == 1) {
        recordScrollPoint(touch.location);
        endScroll();
    } else if (node_ && fingers_.size() > 1 && settings_.zoomEnabled) {
        // The lifted finger is still in the list, so this picks the other one. The new grip keeps
        // the node from being pulled towards the middle of the old pinch.
        beginScroll(fingers_[fingers_[1].id == touch.id ? 0 : 1].location);
    }
    std::erase_if(fingers_, [&](const Finger& finger) { return finger.id == touch.id; });
}

void PanZoomController::abandonTouch(const Touch& touch) {
    std::erase_if(fingers_, [&](const Finger& finger) { return finger.id == touch.id; });
    sampleCount_ = 0;
    endScroll();
}

void PanZoomController::abandonAllTouches() {
    fingers_.clear();
    sampleCount_ = 0;
    endScroll();
}

void PanZoomController::trackFinger(const Touch& touch) {
    for (Finger& finger : fingers_)
        if (finger.id == touch.id)
            finger.location = touch.location;
}

void PanZoomController::recordScrollPoint(Point location) {
    // A ring: the count keeps growing, and the thirteenth sample overwrites the first.
    samples_[sampleCount_++ % kSampleCapacity] = {scrollTime_, location};
}

void PanZoomController::beginScroll(Point location) {
    scrollTime_ = 0;
    sampleCount_ = 0;
    grip_ = node_->toLocal(location);
    // Not as a node: the controller is never in the scene, where alone a node's schedules run.
    scheduler().add(static_cast<Tracked*>(this), kDragClock, kEveryFrame, [this](float time) { updateTime(time); });
}

// Each move closes a share of the distance between the finger and the point first touched, which gives a short lag.
void PanZoomController::moveScroll(Point location) {
    const Point pull = node_->toLocal(location) - grip_;
    // The pull is in node units, and the scale turns it into units of the position. At scale 0.5
    // and damping 0.4, a pull of 100 moves the node by 20.
    updatePosition(node_->position() + pull * (getScrollDamping() * node_->scale()));
}

void PanZoomController::endScroll() {
    scheduler().remove(this, kDragClock);
    if (sampleCount_ < kFewestSamplesForGlide)
        return;
    const Point glide = getHistoricSpeed() * (getSwipeVelocityMultiplier() * node_->scale());
    if (glide.x * glide.x + glide.y * glide.y <= kShortestGlideSquared)
        return;

    // Two glides running at once would both set the position.
    if (lastGlide_)
        node_->stopAction(lastGlide_);
    lastGlide_ = easeOut(moveTo(getScrollDuration(), boundPos(node_->position() + glide)), kGlideEaseRate);
    node_->runAction(lastGlide_);
}

// The mean of displacement times duration; the swipe multiplier is tuned to that.
Point PanZoomController::getHistoricSpeed() const {
    // Age 0 is the newest sample. The loop keeps age below both the count and the capacity, so the
    // index is not negative and no overwritten sample is read.
    const auto fromNewest = [this](int age) { return samples_[(sampleCount_ - 1 - age) % kSampleCapacity]; };
    Point sum;
    int pairs = 0;
    for (int age = 1; age < std::min(sampleCount_, kSampleCapacity); ++age) {
        const Sample newer = fromNewest(age - 1);
        const Sample older = fromNewest(age);
        const float gap = newer.time - older.time;
        // A finger that rests longer than this before lifting breaks the first pair, which gives
        // zero and no glide.
        if (gap > kLongestSampleGap)
            break;
        if (age >= kSamplesBeforeTurnsCount &&
            unit(newer.location).distanceTo(unit(older.location)) / 2 > kSharpestTurn)
            break;
        // Steady moves of 10 points every 0.02 seconds average 0.2, which the default multiplier
        // of 400 makes a glide of 80 points at scale 1.
        sum += (newer.location - older.location) * gap;
        ++pairs;
    }
    return pairs > 0 ? sum / static_cast<float>(pairs) : Point();
}

void PanZoomController::beginZoom() {
    const Point first = fingers_[0].location;
    const Point second = fingers_[1].location;
    // Distance and scale are kept from the start of the pinch, so moveZoom works from them and
    // rounding does not add up over many moves.
    pinchStartDistance_ = first.distanceTo(second);
    pinchStartScale_ = node_->scale();
    grip_ = node_->toLocal((first + second) / 2);
}

void PanZoomController::moveZoom() {
    const float spread = fingers_[0].location.distanceTo(fingers_[1].location) - pinchStartDistance_;
    if (std::abs(spread) < getPinchDistanceThreshold())
        return;

    // With the default settings, fingers spread from 200 to 300 points add 100 * 0.002 * 0.9 =
    // 0.18, so a scale of 0.6 becomes 0.78.
    const float zoom = pinchStartScale_ + spread * getZoomRate() * getPinchDamping();
    node_->setScale(bounded(zoom, getZoomOutLimit(), getZoomInLimit()));
    // The position limits depend on the scale, so both branches clamp the position again after the
    // change.
    if (getCenterOnPinch())
        centerOnPoint(grip_, getScrollDamping());
    else
        updatePosition(node_->position());
}
