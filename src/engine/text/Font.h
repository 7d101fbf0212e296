// A font file, opened when first asked for a character. HarfBuzz shapes with it and FreeType draws from it.
#pragma once

#include "engine/render/Image.h"

#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

// Lengths are fractions of the font size.
struct ShapedGlyph {
    unsigned index = 0;
    // Of the first character that the glyph stands for.
    std::size_t character = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

// White pixels with the coverage as alpha; left and top lead from the pen to the corner, y up.
struct GlyphBitmap {
    Image image;
    int left = 0;
    int top = 0;
};

class Font {
public:
    explicit Font(std::string path) : path_(std::move(path)) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // Shaping and drawing are for a font that has() the characters.
    bool has(char32_t character);
    std::vector<ShapedGlyph> shape(std::u32string_view text) const;
    // The shift moves the glyph right by a fraction of a pixel.
    GlyphBitmap draw(unsigned glyph, float pixelSize, float shift) const;

private:
    void open();

    std::string path_;
    bool tried_ = false;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
};

// The font "Common": the files of "Fonts/Common" in order of name, the first being the main one. They live for good.
const std::vector<Font*>& commonFonts();
