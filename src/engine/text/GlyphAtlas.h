// The glyphs drawn so far, packed into shared textures so that labels batch with each other.
#pragma once

#include "engine/render/Texture.h"

#include <map>

class Font;

// Pixels. The destination has y up; a glyph without ink has no texture.
struct GlyphQuad {
    Ref<Texture> texture;
    Rect source;
    Rect destination;
};

class GlyphAtlas {
public:
    // The glyph with its pen at that point: y is rounded to a pixel, x to a fraction of one.
    GlyphQuad place(Font& font, unsigned glyph, float pixelSize, Point pen);
    // Quads that were handed out stay good.
    void clear();

private:
    struct Key {
        Font* font = nullptr;
        unsigned glyph = 0;
        int sizeSteps = 0;
        int shiftSteps = 0;

        auto operator<=>(const Key&) const = default;
    };

    GlyphQuad add(const Key& key);
    void makeRoom(int width, int height);

    std::map<Key, GlyphQuad> quads_;
    Ref<Texture> page_;
    int pageCount_ = 0;
    // Pages fill in shelves, from the top left.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

GlyphAtlas& glyphAtlas();
