// An element of the scene tree: a content box placed in its parent, with children, actions and schedules.
#pragma once

#include "engine/Callback.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/IntValue.h"
#include "engine/Ref.h"

#include <functional>
#include <string_view>
#include <vector>

class Action;
class Renderer;

// Removal with clean-up stops the subtree's actions and schedules; without it they wait until it is added again.
enum class CleanUp : bool { No, Yes };

inline constexpr float kEveryFrame = 0;

class Node : public RefObject {
public:
    Node();
    ~Node() override;

    // Placement. A child's origin is the bottom-left corner of its parent's content box.
    Point position() const { return position_; }
    virtual void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    // The point of the content box, in fractions of it, that sits at the position and that the node turns about.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor);
    // When off (layers and menus start so), the position is that of the unscaled box's bottom-left corner.
    bool isPositionedByAnchor() const { return positionedByAnchor_; }
    void setPositionedByAnchor(bool on);

    // Sizes ignore the scale, unless their name says otherwise.
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float contentWidth() const { return contentSize_.width; }
    float contentHeight() const { return contentSize_.height; }
    Size scaledSize() const { return {contentSize_.width * scaleX_, contentSize_.height * scaleY_}; }

    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    virtual void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);

    // Clockwise degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    // Applied about the anchor, before scale and rotation: card flips, tilts.
    const Transform& extraTransform() const { return extraTransform_; }
    void setExtraTransform(const Transform& transform);

    // Spaces. "World" is the scene's space.
    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    Point toWorld(Point local) const { return toWorldTransform().apply(local); }
    Point toLocal(Point world) const { return toWorldTransform().inverse().apply(world); }
    Rect contentRect() const { return {Point(), contentSize_}; }
    // In the parent's space.
    Rect boundingBox() const { return toParentTransform().apply(contentRect()); }
    Rect worldBox() const { return toWorldTransform().apply(contentRect()); }
    bool containsWorldPoint(Point world) const { return contentRect().contains(toLocal(world)); }

    // Looks. Colour and opacity do not pass to children, and only show where hasColorAndOpacity().
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // Visible, and under no hidden ancestor.
    bool isVisibleInTree() const;
    virtual bool hasColorAndOpacity() const { return false; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Opacity opacity() const { return opacity_; }
    virtual void setOpacity(Opacity opacity) { opacity_ = opacity; }

    // The tree. Negative z is drawn behind the parent; equal z in order of adding.
    int tag() const { return tag_; }
    void setTag(IntValue tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    // Also puts the node in front of its siblings of that z.
    void setZOrder(IntValue z);
    Node* parent() const { return parent_; }

    // A null child is ignored; one that has a parent is moved. What is not given keeps the child's own value.
    void addChild(Node* child);
    void addChild(Node* child, IntValue z);
    void addChild(Node* child, IntValue z, IntValue tag);

    // A removed node stays intact to the end of the frame. Null and strangers are ignored.
    void removeChild(Node* child, CleanUp cleanUp = CleanUp::Yes);
    void removeChildByTag(IntValue tag, CleanUp cleanUp = CleanUp::Yes);
    void removeAllChildren(CleanUp cleanUp = CleanUp::Yes);
    void removeFromParent(CleanUp cleanUp = CleanUp::Yes);

    // A snapshot in drawing order: the tree may change while the caller walks it.
    std::vector<Node*> children() const;
    int childCount() const { return childCount_; }
    Node* childByTag(IntValue tag) const;
    // Null also when the child is of another class.
    template <class T>
    T* childByTag(IntValue tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    // A snapshot of the subtree without this node, parents first.
    std::vector<Node*> descendants() const;
    // Whether a walk of their tree draws this node, and all that it holds, before the other. False for two of
    // different trees, and for a node that holds the other or is held by it.
    bool isDrawnBefore(const Node& other) const;
    template <class T>
    T* nearestAncestor() const {
        for (Node* node = parent_; node; node = node->parent_)
            if (auto* match = dynamic_cast<T*>(node))
                return match;
        return nullptr;
    }

    // Entering and leaving the running scene. Overrides call their base, which passes the call down the tree.
    bool isInScene() const { return inScene_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops the subtree's actions and schedules.
    virtual void onCleanUp();

    // Actions (engine/Actions.h). They advance only while the node is in the scene.
    Action* runAction(Action* action);
    Action* runAction(Action* action, IntValue tag);
    // Calls back once, after that many seconds.
    Action* runAfter(float seconds, NodeCallback callback);
    Action* actionByTag(IntValue tag) const;
    int actionCount() const { return static_cast<int>(actions_.size()); }
    void stopAction(Action* action);
    // Stops the oldest action of that tag.
    void stopActionByTag(IntValue tag);
    void stopAllActions();

    // Calls tick(elapsed seconds) while the node is in the scene. A name already in use is not scheduled twice.
    void schedule(std::string_view name, float interval, std::function<void(float)> tick);
    void unschedule(std::string_view name);
    void unscheduleAll();

    // Draws the subtree; override it to clip or skip.
    virtual void visit(Renderer& renderer);
    // Draws the node alone, in its own space.
    virtual void draw(Renderer&) {}

private:
    void leaveScene();
    void appendSlot(Node* child);
    void vacateSlot(Node* child);
    void tidySlots() const;

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Transform extraTransform_;
    mutable Transform toParent_;
    mutable bool toParentStale_ = false;
    bool positionedByAnchor_ = true;

    bool visible_ = true;
    Color3B color_ = kWhite;
    Opacity opacity_ = kOpaque;

    int tag_ = kNoTag;
    int zOrder_ = 0;
    Node* parent_ = nullptr;
    bool inScene_ = false;
    bool leavingScene_ = false;
    bool beingRemoved_ = false;

    // Removal only empties a slot; the list is closed up and sorted when it is next read.
    mutable std::vector<Ref<Node>> slots_;
    mutable std::size_t slotInParent_ = 0;
    mutable bool slotsUntidy_ = false;
    int childCount_ = 0;
    int visitsInProgress_ = 0;

    std::vector<Ref<Action>> actions_;
};
