// A texture, transparent to begin with, that nodes are painted into; show it with Sprite::fromTexture. It is upright,
// a pixel a point. The painting is recorded, so it needs no GL and survives the loss of the context.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

class Node;

class RenderTexture : public Texture {
public:
    explicit RenderTexture(Size size);

    // Adds the subtree as it looks now, with the texture as its parent's content box. Null is ignored.
    void paint(Node* node);
    void clear();

    const DrawList& drawList() const { return list_; }

private:
    DrawList list_;
};
