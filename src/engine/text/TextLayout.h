// A text shaped and broken into lines. Lengths are in points.
#pragma once

#include "engine/Geometry.h"

#include <string_view>
#include <vector>

class Font;

struct PlacedGlyph {
    Font* font = nullptr;
    unsigned index = 0;
    // From the start of the line's baseline.
    Point offset;
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

struct TextLayout {
    // A wrap width of 0 is no limit. There is always at least one line.
    TextLayout(std::string_view text, float fontSize, float wrapWidth);

    // Rounded up to whole points.
    Size size() const;

    std::vector<TextLine> lines;
    float lineHeight = 0;
    // From the top of a line.
    float baseline = 0;
};
