/*
 * Clips a node's drawing to a rectangle kept both in points and in pixels.
 */
#include "widgets/layers/ClippingNode.h"

#include "engine/render/Renderer.h"
#include "widgets/layers/Clipping.h"

ClippingNode* ClippingNode::create() {
    return make<ClippingNode>();
}

void ClippingNode::setClippingRegion(Rect region) {
    region_ = region;
    // Uses the node's scale at this moment, so set the region again after changing the scale.
    scissor_ = toScissorUnits(region, *this);
}

void ClippingNode::moveClippingRect(Point offset) {
    setClippingRegion({region_.origin() + offset, region_.size()});
}

void ClippingNode::visit(Renderer& renderer) {
    const ScissorScope clip(renderer, scissor_);
    Node::visit(renderer);
}
