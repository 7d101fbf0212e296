/*
 * Keeps one angle per item tag and derives the item's place and scale from it, at the start and
 * again on each step of a turn. The ellipse, scales, handlers and front item must be set before
 * the first turn. A drag or a call then goes through turn, which starts a ticker; its ticks add a
 * fixed step to the angles until the degrees are used up. The selected angle stays put while the
 * items pass through it, and the one that stops there becomes the front item.
 */
#include "widgets/menus/ExEllipseLoopingMenu.h"

#include "engine/AtlasLabel.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "widgets/layout/NodeTree.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kRight = 90;
constexpr int kFront = 180;
constexpr int kLeft = 270;
constexpr int kFullTurn = 360;
constexpr double kLeastDragDegrees = 5;

double radians(int degrees) {
    return degrees * std::numbers::pi / 180;
}

bool within(int angle, int first, int last) {
    return angle >= first && angle <= last;
}

// From the near scale at no distance to the far one a quarter turn away.
double blend(double nearScale, double farScale, int distance) {
    // The squared cosine eases the change at both ends: at 45 degrees it is 0.5, halfway between
    // the two scales.
    const double c = std::cos(radians(distance));
    return farScale + (nearScale - farScale) * c * c;
}

} // namespace

ExEllipseLoopingMenu* ExEllipseLoopingMenu::menuWithPriority(int priority, std::span<MenuItem* const> items) {
    auto* menu = make<ExEllipseLoopingMenu>();
    menu->initWithPriority(priority, items);
    return menu;
}

ExEllipseLoopingMenu* ExEllipseLoopingMenu::menuWithItems(std::span<MenuItem* const> items) {
    return menuWithPriority(TouchPriority::Control, items);
}

// The count must be at least 1, as the full turn is divided by it. With 4 items and item 1 in
// front, tag 1 gets 180, tag 2 gets 270, tag 3 gets 0 and tag 0 gets 90.
std::vector<int> ExEllipseLoopingMenu::spreadFrom(int front, int count) {
    std::vector<int> angles(count);
    const int step = kFullTurn / count;
    for (int offset = 0, angle = kFront; offset < count; ++offset, angle = (angle + step) % kFullTurn)
        angles[(front + offset) % count] = angle;
    return angles;
}

void ExEllipseLoopingMenu::setRing(float rise, double a, double b, std::span<const int> angles) {
    const Size window = windowSize();
    setEllipseInfo({window.width / 2, window.height / 2 + rise}, a, b);
    setInitPosition(angles);
    // Must follow setInitPosition, which makes the first item's angle the selected one.
    setSelectedDegree(kFront);
}

void ExEllipseLoopingMenu::placeItemsAtStart(int front) {
    for (int tag = 0; tag < std::min(count_, kMaxItems); ++tag) {
        auto* item = childByTag<MenuItem>(tag);
        if (!item)
            continue;
        const int angle = angles_[tag];
        const bool side = tag != front;
        item->setPosition(centre_ + Point{static_cast<float>(getEllipseXWithDegree(angle, side, a_, b_)),
                                          static_cast<float>(getEllipseYWithDegree(angle, side, a_, b_))});
        item->setScale(static_cast<float>(getMenuPositionScale(angle)));
    }
    const Size window = windowSize();
    setContentSize(window);
    setAnchor(kAnchorCentre);
    setPositionedByAnchor(true);
    setPosition(window.centre());
}

void ExEllipseLoopingMenu::setEllipseInfo(Point centre, double a, double b) {
    centre_ = centre;
    a_ = a;
    b_ = b;
    moving_ = false;
}

void ExEllipseLoopingMenu::setElipseScaleLevel(double front, double side, double back, double fourth) {
    frontScale_ = front;
    sideScale_ = side;
    backScale_ = back;
    fourthScale_ = fourth;
}

void ExEllipseLoopingMenu::setInitPosition(std::span<const int> angles) {
    // The count is not capped here though only ten angles are kept, so loops over the tags need
    // their own bound. An empty span leaves the stored angles, and thus the selected angle, as the
    // old angles_[0].
    count_ = static_cast<int>(angles.size());
    std::copy_n(angles.begin(), std::min(count_, kMaxItems), angles_.begin());
    selectedAngle_ = angles_[0];
}

// Gives the menu its first front item, without which turn does nothing. The item's present angle
// becomes the selected one; a tag that no item has changes nothing.
void ExEllipseLoopingMenu::setSelectedItemWithLandType(int landType) {
    auto* item = childByTag<MenuItem>(landType);
    if (!item)
        return;
    frontItem_ = item;
    if (hasAngle(landType))
        selectedAngle_ = angles_[landType];
}

void ExEllipseLoopingMenu::setMoveActionInvoke(MenuHandler onStart, MenuHandler onEnd, TouchTest isOnOwnersItem) {
    onStart_ = std::move(onStart);
    onEnd_ = std::move(onEnd);
    isOnOwnersItem_ = std::move(isOnOwnersItem);
}

void ExEllipseLoopingMenu::setMoveActionInvokeFor6thLand(MenuHandler onStart, MenuHandler onEnd) {
    setMoveActionInvoke(std::move(onStart), std::move(onEnd), {});
}

void ExEllipseLoopingMenu::resetMenuItemStatus() {
    for (MenuItem* item : outermostBelow<MenuItem>(this))
        item->setEnabled(item != frontItem_.get());
}

int ExEllipseLoopingMenu::getPositionByDegree(int index) const {
    // 0 for an index outside the table is also the angle of an item at the back.
    return hasAngle(index) ? angles_[index] : 0;
}

void ExEllipseLoopingMenu::setOpacityForChildren(Opacity opacity) {
    for (Node* node : descendants())
        if (isAnyOf<Sprite, AtlasLabel>(node))
            node->setOpacity(opacity);
    // The base version is named because this class's setOpacity calls this method and would
    // recurse without end.
    Node::setOpacity(opacity);
}

// --- Geometry ---

double ExEllipseLoopingMenu::getEllipseXWithDegree(int angle, bool squeeze, double a, double b) {
    // The tangent has no finite value at the two sides, so they are answered directly.
    if (angle == kRight || angle == kLeft)
        return angle == kRight ? a : -a;
    // Where the ray at this angle meets the ellipse: x = y * t put into x²/a² + y²/b² = 1 and
    // solved for x².
    const double t = std::tan(radians(angle));
    return adjustX(angle, squeeze, a, a * a * b * b * t * t / (b * b * t * t + a * a));
}

double ExEllipseLoopingMenu::getEllipseYWithDegree(int angle, bool squeeze, double a, double b) {
    if (angle == kRight || angle == kLeft)
        return 0;
    // Taking y from the squeezed x keeps a shifted item on the ellipse. The max keeps rounding
    // from putting a negative number under the root.
    const double x = getEllipseXWithDegree(angle, squeeze, a, b);
    const double y = std::sqrt(std::max(0.0, 1 - x * x / (a * a)) * b * b);
    return angle > kRight && angle < kLeft ? -y : y;
}

// The root has lost the side, so angles past 180 get their minus sign here. The bands leave the
// front (160 to 200) and the back unsqueezed. With a = 200 and x = 50, 225 degrees gives 50 / 5 -
// 200 = -190 in place of -50.
double ExEllipseLoopingMenu::adjustX(int angle, bool squeeze, double a, double xSquared) {
    const double x = std::sqrt(xSquared);
    if (squeeze) {
        if (within(angle, 201, 269))
            return x / 5 - a;
        if (within(angle, 271, 299))
            return (a - x) / 5 - 2 * a / 3;
        if (within(angle, 91, 159))
            return a - (a - x) / 5;
        if (within(angle, 61, 89))
            return 2 * a / 3 - (a - x) / 5;
    }
    return angle > kFront && angle < kFullTurn ? -x : x;
}

double ExEllipseLoopingMenu::getMenuPositionScale(int angle) const {
    const int fromFront = std::abs(angle - kFront);
    const int fromSide = std::abs(fromFront - kRight);
    if (fromFront <= 1)
        return frontScale_;
    if (fromSide <= 1)
        return sideScale_;
    if (fromFront >= kFront - 1)
        return backScale_;
    return fromFront < kRight ? blend(frontScale_, sideScale_, fromFront) : blend(sideScale_, backScale_, fromSide);
}

// --- Turning ---

void ExEllipseLoopingMenu::onTouchMoved(const Touch& touch) {
    // Without an owner's test, as setMoveActionInvokeFor6thLand leaves it, drags are ignored.
    if (count_ >= 2 && onStart_ && isOnOwnersItem_ && !isOnOwnersItem_(touch))
        LoopingMenu::onTouchMoved(touch);
}

bool ExEllipseLoopingMenu::dragBy(float dx) {
    // Half the width counts as a quarter turn: with a = 180, a drag under 10 is too short. A
    // longer one turns the menu by one item, however long it is.
    if (std::abs(dx) / a_ * kRight < kLeastDragDegrees)
        return false;
    turn(getUnitDegreeForMoveItem(), dx < 0 ? 1 : -1);
    return true;
}

void ExEllipseLoopingMenu::turn(int degrees, int direction) {
    if (moving_ || !frontItem_)
        return;
    // Set before the start handler runs, so that a turn requested from inside it is ignored.
    moving_ = true;
    onStart_(this);
    unselectSelectedItem();

    // Steps of 15 divide the 120 and 60 degrees between 3 or 6 items; steps of 18 divide the 180,
    // 90, 72 and 36 of 2, 4, 5 or 10. The turn must be a whole number of steps to stop at the
    // exact angle that setMoveEnd looks for.
    const int moveStep = count_ == 3 || count_ == 6 ? 15 : 18;
    remaining_ = std::abs(degrees);
    step_ = direction * std::min(moveStep, remaining_);
    ticker_.start(
        this, stepDelay_, [this] { rotateMenu(); }, Ticker::FirstTick::AfterInterval);
}

// The last step is as long as the others.
void ExEllipseLoopingMenu::rotateMenu() {
    for (Node* item : children())
        rotateItem(item);
    remaining_ -= std::abs(step_);
    if (remaining_ < 1) {
        // Stopped before setMoveEnd, whose end handler may start the next turn on this same
        // ticker.
        ticker_.stop();
        setMoveEnd();
    }
}

void ExEllipseLoopingMenu::rotateItem(Node* item) {
    if (!hasAngle(item->tag()))
        return;
    int& angle = angles_[item->tag()];
    // Adding a full turn first keeps the remainder from going negative: 0 with a step of -18
    // becomes 342.
    angle = (angle + step_ + kFullTurn) % kFullTurn;
    item->setPosition(centre_ +
                      Point(getEllipseXWithDegree(angle, true, a_, b_), getEllipseYWithDegree(angle, true, a_, b_)));
    item->setScale(static_cast<float>(getMenuPositionScale(angle)));
}

void ExEllipseLoopingMenu::setMoveEnd() {
    moving_ = false;
    const auto items = outermostBelow<MenuItem>(this);
    const auto front = std::find_if(items.begin(), items.end(), [this](const MenuItem* item) {
        return hasAngle(item->tag()) && angles_[item->tag()] == selectedAngle_;
    });
    // With no item exactly at the selected angle there is no front item, and further turns are
    // ignored until one is set.
    frontItem_ = front == items.end() ? nullptr : *front;
    onEnd_(this);
}
