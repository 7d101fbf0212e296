// The only place that speaks OpenGL ES 2: it uploads textures and plays draw lists.
#pragma once

#include "engine/render/DrawList.h"

#include <vector>

class RenderTexture;

class Gpu {
public:
    // Clears the current framebuffer to black and draws the list.
    void drawFrame(const DrawList& list);
    // Everything that was made in the old context went with it.
    void forgetContext();
    // Textures die whenever their last owner does; their storage goes with the next frame, when a context is current.
    void discard(const Texture& texture);

private:
    enum class RowOrder { BottomUp, TopDown };

    void setUp();
    void prepare(Texture& texture);
    void paintInto(const RenderTexture& texture);
    void play(const DrawList& list, Color4B background, RowOrder order);

    unsigned context_ = 1;
    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned whiteTexture_ = 0;
    int projection_ = 0;
    std::vector<unsigned> discarded_;
};

Gpu& gpu();
