/*
 * Layers remember what input they want and hold a registration with the touch dispatcher only
 * while they are in the scene. The listening setters store their settings and register at once if
 * the layer is already there; otherwise onEnter() does it later, and onExit() withdraws both touch
 * and back key. ColorLayer adds a filled rectangle to this, and Scene only takes the window's
 * size.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace {

void coverWindow(Node& node) {
    node.setAnchor(kAnchorCentre);
    // The position then means the bottom-left corner, so (0, 0) covers the window while scaling
    // and turning still happen about its centre.
    node.setPositionedByAnchor(false);
    node.setContentSize(windowSize());
}

} // namespace

Layer::Layer() {
    coverWindow(*this);
}

Layer::~Layer() = default;

void Layer::listenForTouch(IntValue priority, Swallow swallow) {
    // An old registration is dropped only when the form changes from multi-touch to single.
    if (!std::exchange(singleTouch_, true))
        touchDispatcher().remove(this);
    touchPriority_ = priority;
    swallow_ = swallow;
    touchEnabled_ = true;
    renewRegistration();
}

void Layer::listenForMultiTouch(IntValue priority) {
    if (std::exchange(singleTouch_, false))
        touchDispatcher().remove(this);
    touchPriority_ = priority;
    touchEnabled_ = true;
    renewRegistration();
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled)
        return;
    if (enabled)
        renewRegistration();
    else
        touchDispatcher().remove(this);
}

void Layer::setTouchPriority(IntValue priority) {
    if (std::exchange(touchPriority_, priority) != priority)
        renewRegistration();
}

void Layer::renewRegistration() {
    if (touchEnabled_ && isInScene())
        registerForTouches();
}

void Layer::registerForTouches() {
    if (singleTouch_)
        touchDispatcher().addSingle(this, touchPriority_, swallow_);
    else
        touchDispatcher().addMulti(this, touchPriority_);
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    // An enabled layer outside the scene also takes the second branch; onEnter() adds it later.
    if (enabled && isInScene())
        touchDispatcher().addBackKeyLayer(this);
    else
        touchDispatcher().removeBackKeyLayer(this);
}

void Layer::onEnter() {
    // Before the children, who thus come first at equal priority: a popup must not swallow its own buttons' touches.
    if (touchEnabled_)
        registerForTouches();
    if (backKeyEnabled_)
        touchDispatcher().addBackKeyLayer(this);
    Node::onEnter();
}

void Layer::onExit() {
    // The flags stay as they are, so entering again restores both registrations.
    touchDispatcher().remove(this);
    touchDispatcher().removeBackKeyLayer(this);
    Node::onExit();
}

ColorLayer::ColorLayer(Color4B fill) : ColorLayer(fill, windowSize()) {}

ColorLayer::ColorLayer(Color4B fill, Size size) {
    Node::setContentSize(size);
    Node::setColor(fill.rgb());
    Node::setOpacity(fill.a);
}

void ColorLayer::setFill(Color4B fill) {
    setColor(fill.rgb());
    setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer) {
    const Color4B fill = withAlpha(color(), opacity());
    renderer.fillRect(contentRect(), fill, blend_);
    // At alpha 0 the layer hides nothing, so it is no veil.
    if (coversBeneath() && fill.a > 0)
        renderer.noteVeil(*this);
}

Scene::Scene() {
    coverWindow(*this);
}
