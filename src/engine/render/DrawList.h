// What a walk of the scene leaves behind: triangles in target pixels, grouped into one batch a draw call.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <vector>

class Texture;

struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    // Multiplied by its alpha.
    Color4B color;

    bool operator==(const Vertex&) const = default;
};

struct Batch {
    // Null for plain colour.
    Ref<Texture> texture;
    Blend blend;
    Rect clip;
    int firstVertex = 0;
    int vertexCount = 0;
};

struct DrawList {
    Size targetSize;
    Point targetOrigin;
    // What the target is cleared to before the batches are drawn, for a frame: an opaque colour.
    Color4B background = withAlpha(kBlack);
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};
