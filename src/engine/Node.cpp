/*
 * Nodes form a tree in which the parent owns its children through numbered slots and each child
 * points back with a plain pointer. Adding and removing change the slots cheaply and leave them
 * untidy; sorting by z waits until the list is next tidied or read. Entering and leaving the scene
 * travel down the tree through onEnter() and onExit(), working on snapshots because those calls
 * may change the tree. Drawing walks the slots directly and holds them still meanwhile. The
 * transform to the parent is cached, and setters that affect it mark it stale.
 */
#include "engine/Node.h"

#include "engine/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/system/Scheduler.h"
#include "engine/system/Stats.h"

#include <algorithm>

namespace {

// Strictly less, so that the stable sort keeps nodes of equal z in slot order.
bool isBehind(const Node* one, const Node* other) {
    return one->zOrder() < other->zOrder();
}

void collectDescendants(const Node& node, std::vector<Node*>& into) {
    for (Node* child : node.children()) {
        into.push_back(child);
        collectDescendants(*child, into);
    }
}

} // namespace

Node::Node() {
    ++engineStats().liveNodes;
}

Node::~Node() {
    // A child may outlive this node through another reference, so its plain parent pointer must be
    // cleared.
    stopAllActions();
    for (Node* child : slots_)
        if (child)
            child->parent_ = nullptr;
    --engineStats().liveNodes;
}

void Node::setPosition(Point position) {
    position_ = position;
    toParentStale_ = true;
}

void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
    toParentStale_ = true;
}

void Node::setPositionedByAnchor(bool on) {
    positionedByAnchor_ = on;
    toParentStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    toParentStale_ = true;
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    toParentStale_ = true;
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    toParentStale_ = true;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    toParentStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    toParentStale_ = true;
}

void Node::setExtraTransform(const Transform& transform) {
    extraTransform_ = transform;
    toParentStale_ = true;
}

const Transform& Node::toParentTransform() const {
    if (std::exchange(toParentStale_, false)) {
        toParent_ = Transform::scaling(scaleX_, scaleY_) * extraTransform_;
        if (rotation_ != 0)
            toParent_ = Transform::rotation(rotation_) * toParent_;

        const Point pivot = contentSize_.at(anchor_);
        // Take a 100 by 50 box with centre anchor, scale 2, no extra transform and position (10,
        // 20). The pivot (50, 25) maps to (100, 50). Positioned by anchor, the translation is
        // (-90, -30) and the pivot lands on (10, 20); otherwise it is (-40, -5) and the pivot
        // lands on (60, 45), as in an unscaled box with its corner at (10, 20).
        const Point shift = (positionedByAnchor_ ? Point() : pivot) - toParent_.apply(pivot);
        toParent_.tx += position_.x + shift.x;
        toParent_.ty += position_.y + shift.y;
    }
    return toParent_;
}

Transform Node::toWorldTransform() const {
    // Worked out on every call, so moving an ancestor needs no marking of its descendants.
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setZOrder(IntValue z) {
    zOrder_ = z;
    if (parent_) {
        parent_->vacateSlot(this);
        parent_->appendSlot(this);
    }
}

void Node::addChild(Node* child) {
    if (child)
        addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, IntValue z) {
    if (child)
        addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, IntValue z, IntValue tag) {
    // A node cannot be added anywhere from within its own onExit() or onCleanUp() during a
    // removal.
    if (!child || child == this || child->beingRemoved_)
        return;
    // Without clean-up, so that a moved node keeps its actions and schedules.
    child->removeFromParent(CleanUp::No);
    // The z must be set before appendSlot(), which compares it with the last slot's.
    child->zOrder_ = z;
    child->tag_ = tag;
    child->parent_ = this;
    appendSlot(child);
    if (inScene_ && !child->inScene_)
        child->onEnter();
}

void Node::removeChild(Node* child, CleanUp cleanUp) {
    // The flag also stops a second removal started by the child's own onExit() or onCleanUp().
    if (!child || child->parent_ != this || child->beingRemoved_)
        return;

    // The child still knows its parent while it leaves.
    child->beingRemoved_ = true;
    child->leaveScene();
    if (cleanUp == CleanUp::Yes)
        child->onCleanUp();
    child->beingRemoved_ = false;

    vacateSlot(child);
    child->parent_ = nullptr;
}

void Node::removeChildByTag(IntValue tag, CleanUp cleanUp) {
    removeChild(childByTag(tag), cleanUp);
}

void Node::removeAllChildren(CleanUp cleanUp) {
    // Removing one child may take out others of the snapshot; removeChild() skips those, as this
    // is no longer their parent.
    for (Node* child : children())
        removeChild(child, cleanUp);
}

void Node::removeFromParent(CleanUp cleanUp) {
    if (parent_)
        parent_->removeChild(this, cleanUp);
    else if (cleanUp == CleanUp::Yes && !inScene_)
        onCleanUp();
}

void Node::appendSlot(Node* child) {
    // Closes the gaps once more than half the slots are empty: 3 children in 7 slots trigger it,
    // in 6 they do not.
    if (slots_.size() > 2 * static_cast<std::size_t>(childCount_))
        tidySlots();
    // Appending at an equal or higher z keeps the order; z 0 after z 5 breaks it.
    if (!slots_.empty() && (!slots_.back() || isBehind(child, slots_.back())))
        slotsUntidy_ = true;
    child->slotInParent_ = slots_.size();
    slots_.emplace_back(child);
    ++childCount_;
}

void Node::vacateSlot(Node* child) {
    // Must come before the reset, since the slot may hold the last reference to the child.
    keepForFrame(child);
    slots_[child->slotInParent_].reset();
    slotsUntidy_ = true;
    --childCount_;
}

void Node::tidySlots() const {
    // A visit in progress walks by slot number, so tidying waits until it is over.
    if (!slotsUntidy_ || visitsInProgress_ > 0)
        return;
    std::vector<Ref<Node>> tidy;
    tidy.reserve(childCount_);
    // The untidy flag must still be set here, because children() sorts only then. The new list
    // takes its references before the old one lets go.
    for (Node* child : children()) {
        child->slotInParent_ = tidy.size();
        tidy.emplace_back(child);
    }
    slots_ = std::move(tidy);
    slotsUntidy_ = false;
}

bool Node::isDrawnBefore(const Node& other) const {
    const auto lineOf = [](const Node& node) {
        std::vector<const Node*> line;
        for (const Node* at = &node; at; at = at->parent_)
            line.push_back(at);
        return line;
    };
    const std::vector<const Node*> mine = lineOf(*this);
    const std::vector<const Node*> theirs = lineOf(other);
    if (mine.back() != theirs.back())
        return false;
    // Down from the root to where the lines part: the two children of the last node they share.
    std::size_t a = mine.size() - 1, b = theirs.size() - 1;
    // For X inside A and other B, with A and B under root R, the lines are X, A, R and B, R. The
    // walk stops at R, and the order of A and B decides.
    while (a > 0 && b > 0 && mine[a - 1] == theirs[b - 1]) {
        --a;
        --b;
    }
    // One node holds the other, or both are the same.
    if (a == 0 || b == 0)
        return false;
    const Node* ours = mine[a - 1];
    const Node* their = theirs[b - 1];
    for (const Node* child : mine[a]->children()) {
        if (child == ours)
            return true;
        if (child == their)
            return false;
    }
    return false;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> result;
    result.reserve(childCount_);
    for (Node* child : slots_)
        if (child)
            result.push_back(child);
    if (slotsUntidy_)
        std::stable_sort(result.begin(), result.end(), isBehind);
    return result;
}

Node* Node::childByTag(IntValue tag) const {
    if (tag == kNoTag)
        return nullptr;
    // The slots may be unsorted, so the lowest z is searched for; among equals the first slot
    // wins.
    Node* hindmost = nullptr;
    for (Node* child : slots_)
        if (child && child->tag_ == tag && (!hindmost || isBehind(child, hindmost)))
            hindmost = child;
    return hindmost;
}

std::vector<Node*> Node::descendants() const {
    std::vector<Node*> result;
    collectDescendants(*this, result);
    return result;
}

void Node::onEnter() {
    // Set before the loop: a child added during it is entered by addChild() and then skipped here.
    inScene_ = true;
    // A child's onEnter may remove its siblings, or this node.
    for (Node* child : children())
        if (inScene_ && child->parent_ == this && !child->inScene_)
            child->onEnter();
}

void Node::onExit() {
    inScene_ = false;
    for (Node* child : children())
        if (child->parent_ == this)
            child->leaveScene();
}

// An onExit may well remove its own node; it still runs only once.
void Node::leaveScene() {
    // inScene_ stays true until an override reaches Node::onExit(), so the second flag covers the
    // time before that.
    if (!inScene_ || leavingScene_)
        return;
    leavingScene_ = true;
    onExit();
    leavingScene_ = false;
}

void Node::onCleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children())
        child->onCleanUp();
}

Action* Node::runAction(Action* action) {
    if (!action)
        return nullptr;
    if (Node* previous = action->target())
        previous->stopAction(action);
    actions_.emplace_back(action);
    action->start(this);
    enrolAction(action);
    return action;
}

Action* Node::runAction(Action* action, IntValue tag) {
    if (action)
        action->setTag(tag);
    return runAction(action);
}

Action* Node::runAfter(float seconds, NodeCallback callback) {
    // The wait is an ordinary action, so stopping the returned one cancels the callback.
    return runAction(sequence(delay(seconds), call(std::move(callback))));
}

Action* Node::actionByTag(IntValue tag) const {
    if (tag == kNoTag)
        return nullptr;
    const auto found = std::ranges::find_if(actions_, [tag](const Action* action) { return action->hasTag(tag); });
    return found == actions_.end() ? nullptr : found->get();
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(actions_, action, &Ref<Action>::get);
    if (found == actions_.end())
        return;
    // Erasing may drop the last reference, and the action is still needed for stop().
    const Ref<Action> stopped = *found;
    actions_.erase(found);
    stopped->stop();
}

void Node::stopActionByTag(IntValue tag) {
    stopAction(actionByTag(tag));
}

void Node::stopAllActions() {
    // The list is emptied first, so an action started from within a stop() goes into the new list
    // and keeps running.
    for (Action* action : std::exchange(actions_, {}))
        action->stop();
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> tick) {
    scheduler().add(this, name, interval, std::move(tick));
}

void Node::unschedule(std::string_view name) {
    scheduler().remove(this, name);
}

void Node::unscheduleAll() {
    scheduler().removeAll(this);
}

void Node::visit(Renderer& renderer) {
    if (!visible_)
        return;
    const TransformScope space(renderer, toParentTransform());

    // No slot moves during the walk, whatever a draw step adds or removes.
    tidySlots();
    // A count and not a flag, so that a nested visit cannot release the slots too early.
    ++visitsInProgress_;
    bool drawn = false;
    // The end is fixed beforehand: children appended while drawing wait for the next visit.
    for (std::size_t slot = 0, end = slots_.size(); slot < end; ++slot) {
        // The node draws itself just before its first child of z 0 or more: with children at -1, 0
        // and 2 it comes second.
        if (!drawn && slots_[slot] && slots_[slot]->zOrder_ >= 0) {
            drawn = true;
            draw(renderer);
        }
        // The slot is read again, because draw() may have emptied it.
        if (Node* child = slots_[slot])
            child->visit(renderer);
    }
    // Reached when there are no children, or only ones of negative z.
    if (!drawn)
        draw(renderer);
    --visitsInProgress_;
}
