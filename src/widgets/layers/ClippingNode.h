// A node that draws itself and its children only inside a fixed rectangle of the window.
#pragma once

#include "engine/Node.h"

class ClippingNode : public Node {
public:
    static ClippingNode* create();

    // In scene coordinates; the node's own position plays no part. Nothing shows until it is set.
    void setClippingRegion(Rect region);
    Rect getClippingRegion() const { return region_; }
    void moveClippingRect(Point offset);

    void visit(Renderer& renderer) override;

private:
    Rect region_;
    Rect scissor_;
};
