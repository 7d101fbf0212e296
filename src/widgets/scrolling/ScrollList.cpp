#include "widgets/scrolling/ScrollList.h"

#include "core/Globals.h"
#include "engine/render/Renderer.h"
#include "widgets/layers/Clipping.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/text/UI_TextField.h"

#include <algorithm>

namespace {

// A finger that travels less than this is still tapping.
constexpr double kDragThreshold = 30;

constexpr std::string_view kGlideSchedule = "glide";
constexpr float kGlideInterval = 0.04f;
constexpr double kGlideMaxStep = 20;
constexpr double kGlideDecay = 2;

// A notch of the wheel moves a list as far as a short drag.
constexpr double kPointsPerNotch = 60;

// The lists in the running scene, in the order they entered it.
std::vector<Weak<ScrollList>>& listsInScene() {
    static std::vector<Weak<ScrollList>> lists;
    return lists;
}

// The upper bound wins when the two cross.
double bounded(double value, double lower, double upper) {
    return std::min(std::max(value, lower), upper);
}

} // namespace

void ScrollList::initScrollList(int priority) {
    listenForTouch(priority, Swallow::No);
    locked_ = g_bTutorial;
}

void ScrollList::setBoundaryRect(Rect area, Rect extra) {
    const Size size{area.width + extra.width, area.height};
    boundary_ = {{area.x - extra.width, area.y}, size};
    setClippingRegion({area.origin() + extra.origin(), size});
}

void ScrollList::setClippingRegion(Rect region) {
    region_ = region;
    scissor_ = toScissorUnits(region, *this);
    const Rect rowClip = toScissorUnits(region);
    for (ExMenu* menu : outermostBelow<ExMenu>(this))
        menu->setClippingRect(rowClip);
    for (ExSlider* slider : outermostBelow<ExSlider>(this))
        slider->setClippingRect(rowClip);
}

void ScrollList::setClippingRegionEx(Rect region) {
    region_ = region;
    scissor_ = toScissorUnits(region);
}

void ScrollList::moveClippingRect(Point offset) {
    setClippingRegion({region_.origin() + offset, boundary_.size()});
}

Rect ScrollList::boundaryInScene() const {
    return parent() ? parent()->toWorldTransform().apply(boundary_) : boundary_;
}

void ScrollList::clipToBoundary() {
    setClippingRegion(boundaryInScene());
    setBoundsUIView();
}

void ScrollList::refreshFollowingClip() {
    if (followsBoundary_)
        clipToBoundary();
}

void ScrollList::setMenuScrollMode(bool menuScroll, bool itemTracking) {
    menuScroll_ = menuScroll;
    itemTracking_ = itemTracking;
}

// The top right corner is what gets clamped. Content smaller than the window sits at its top, and at its right end
// (the left one in a horizontal list).
void ScrollList::fixPosition() {
    if (horizontal_)
        fixPositionHorizon();
    else
        clampCorner(std::max(boundary_.width, boundingBox().width));
}

void ScrollList::fixPositionHorizon() {
    clampCorner(boundingBox().width);
}

void ScrollList::clampCorner(double reachX) {
    if (hasBoundary()) {
        const Rect box = boundingBox();
        const double reachY = std::max(boundary_.height, box.height);
        const double right = bounded(box.right(), boundary_.right(), boundary_.x + reachX);
        const double top = bounded(box.top(), boundary_.top(), boundary_.y + reachY);
        setPosition(position() + Point(right - box.right(), top - box.top()));
    }
    resetTextFieldPosition();
}

void ScrollList::scrollToStart() {
    unschedule(kGlideSchedule);
    const Rect box = boundingBox();
    setPosition(position() + Point(boundary_.x - box.x, boundary_.top() - box.top()));
    fixPosition();
    setPrevPosition();
}

int ScrollList::getScrollLayerPosition() const {
    return static_cast<int>(position().y);
}

void ScrollList::setBoundsUIView() {
    if (scissor_.isZero())
        return;
    for (UI_TextField* field : outermostBelow<UI_TextField>(this))
        field->setBoundsUIView(scissor_);
}

void ScrollList::resetTextFieldPosition() {
    for (UI_TextField* field : outermostBelow<UI_TextField>(this))
        field->resetTextFieldPosition();
}

// Among siblings the first menu decides, whether or not it has an item there.
MenuItem* ScrollList::getSelectedItem(const Node* root, const Touch& touch) {
    for (Node* child : root->children()) {
        if (auto* menu = dynamic_cast<ExMenu*>(child))
            return menu->itemForTouch(touch);
        if (MenuItem* item = getSelectedItem(child, touch))
            return item;
    }
    return nullptr;
}

void ScrollList::unselectMenu() {
    for (ExMenu* menu : outermostBelow<ExMenu>(this))
        menu->unselect();
}

bool ScrollList::isTouchForMe(const Touch& touch) const {
    return fromScissorUnits(scissor_).contains(touch.location) &&
           (containsWorldPoint(touch.location) || containsWorldPoint(touch.previousLocation));
}

void ScrollList::onEnter() {
    Layer::onEnter();
    refreshFollowingClip();
    listsInScene().emplace_back(this);
}

void ScrollList::onExit() {
    std::erase_if(listsInScene(), [this](const Weak<ScrollList>& list) { return !list || list.get() == this; });
    Layer::onExit();
}

// Of the lists that a touch there would reach, the dispatcher offers it first to the lowest priority, and among equals
// to the latest: the list of the popup on top.
bool ScrollList::scrollListAt(Point point, float notches) {
    ScrollList* chosen = nullptr;
    for (const Weak<ScrollList>& weak : listsInScene()) {
        ScrollList* list = weak.get();
        const Touch touch{.location = point, .previousLocation = point};
        if (!list || !list->hasBoundary() || !list->isVisibleInTree() || !list->isTouchForMe(touch))
            continue;
        if (!chosen || list->touchPriority() <= chosen->touchPriority())
            chosen = list;
    }
    if (!chosen)
        return false;
    // A list that rests keeps the wheel from whatever lies beneath it.
    if (chosen->ignoresTouches())
        return true;
    chosen->unschedule(kGlideSchedule);
    const double step = notches * kPointsPerNotch;
    chosen->setPosition(chosen->position() + (chosen->horizontal_ ? Point(step, 0) : Point(0, -step)));
    chosen->fixPosition();
    chosen->setPrevPosition();
    return true;
}

void ScrollList::visit(Renderer& renderer) {
    if (followsBoundary_ && boundaryInScene() != region_)
        clipToBoundary();
    const ScissorScope clip(renderer, scissor_);
    Layer::visit(renderer);
}

// A touch anywhere, claimed or not, stops a glide.
bool ScrollList::beginDrag(const Touch& touch) {
    touching_ = true;
    moved_ = false;
    menusReleased_ = false;
    pressedItem_.reset();
    dragDistance_ = 0;
    if (!hasBoundary() || !isTouchForMe(touch))
        return false;
    if (menuScroll_ && itemTracking_)
        pressedItem_ = getSelectedItem(this, touch);
    return true;
}

void ScrollList::moveDrag(const Touch& touch) {
    moved_ = true;
    setPrevPosition();
    if (!hasBoundary())
        return;
    dragDistance_ += touch.delta().length();
    if (dragDistance_ < kDragThreshold)
        return;

    setPosition(position() + touch.delta());
    fixPosition();
    if (menuScroll_ && !menusReleased_)
        releasePressedRow(touch);
}

void ScrollList::releasePressedRow(const Touch& touch) {
    if (!itemTracking_) {
        unselectMenu();
        menusReleased_ = true;
    } else if (getSelectedItem(this, touch) != pressedItem_) {
        if (pressedItem_)
            pressedItem_->unselected();
        menusReleased_ = true;
    }
}

void ScrollList::endDrag() {
    touching_ = false;
    if (!moved_)
        return;
    glideStarting_ = true;
    if (horizontal_)
        schedule(kGlideSchedule, kGlideInterval, [this](float frameTime) { updateHorizon(frameTime); });
    else
        schedule(kGlideSchedule, kGlideInterval, [this](float) { glide(false); });
}

void ScrollList::updateHorizon(float /*frameTime*/) {
    glide(true);
}

// The glide starts as fast as the last move was long, and slows by a fixed amount each step.
void ScrollList::glide(bool horizontally) {
    if (touching_) {
        unschedule(kGlideSchedule);
        return;
    }
    if (std::exchange(glideStarting_, false)) {
        const Point lastMove = position() - previous_;
        velocity_ = horizontally ? lastMove.x : lastMove.y;
        direction_ = velocity_ > 0 ? 1 : -1;
    }

    const double speed = velocity_ * direction_;
    if (speed > 0) {
        const double step = std::min(speed, kGlideMaxStep) * direction_;
        setPosition(position() + (horizontally ? Point(step, 0) : Point(0, step)));
        velocity_ -= kGlideDecay * direction_;
    } else {
        velocity_ = 0;
    }

    setPrevPosition();
    fixPosition();
    if (velocity_ == 0 || position().distanceTo(previous_) > 0.01f)
        unschedule(kGlideSchedule);
}
