// A pane inside a popup: a plain node whose opacity reaches everything in it.
#pragma once

#include "engine/Node.h"

class ExNode_ForClip : public Node {
public:
    static ExNode_ForClip* create();
    static ExNode_ForClip* node() { return create(); }

    // Moving a pane never moves a clipping rectangle: its popup calls moveClippingRect.
    using Node::setPosition;
    void setPosition(Point position, Point anchor);

    // A pane that holds scroll lists passes the offset on to them.
    virtual void moveClippingRect(Point /*offset*/) {}

    void setOpacity(Opacity opacity) override { setOpacityForChildren(opacity); }
    // Every sprite, label, number and colour layer in the pane, at any depth.
    void setOpacityForChildren(Opacity opacity);
};
