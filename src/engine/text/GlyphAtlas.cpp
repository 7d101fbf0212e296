/*
 * Draws a glyph once per size step and sideways shift step, packs it into a page and hands out
 * quads moved to the pen. place() looks in the cache; on a miss add() draws the glyph and
 * makeRoom() finds it a place on a shelf or starts a page. Space is not reclaimed glyph by glyph:
 * once the pages are used up, the whole cache is dropped.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/Immortal.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 4;
constexpr float kSizeStepsPerPixel = 8;
constexpr float kShiftStepsPerPixel = 3;
// A clear border around each glyph, so that its edges stay soft when a label is scaled or turned.
constexpr int kBorder = 1;

} // namespace

GlyphAtlas& glyphAtlas() {
    return immortal<GlyphAtlas>();
}

GlyphQuad GlyphAtlas::place(Font& font, unsigned glyph, float pixelSize, Point pen) {
    const Point pixel{std::floor(pen.x), std::round(pen.y)};
    // A pen at x 10.7 gives pixel 10 and shift step 2, drawn two thirds of a pixel to the right;
    // size 12.3 becomes step 98, drawn at 12.25.
    const Key key{&font, glyph,
                  static_cast<int>(std::lround(std::min<float>(pixelSize, kPageSide) * kSizeStepsPerPixel)),
                  static_cast<int>((pen.x - pixel.x) * kShiftStepsPerPixel)};
    auto known = quads_.find(key);
    if (known == quads_.end())
        known = quads_.emplace(key, add(key)).first;

    // The cached destination is relative to the pen's pixel, so a copy is moved.
    GlyphQuad quad = known->second;
    quad.destination.x += pixel.x;
    quad.destination.y += pixel.y;
    return quad;
}

GlyphQuad GlyphAtlas::add(const Key& key) {
    const GlyphBitmap bitmap = key.font->draw(key.glyph, static_cast<float>(key.sizeSteps) / kSizeStepsPerPixel,
                                              static_cast<float>(key.shiftSteps) / kShiftStepsPerPixel);
    const int width = bitmap.image.width + 2 * kBorder;
    const int height = bitmap.image.height + 2 * kBorder;
    if (bitmap.image.bytes.empty() || width > kPageSide || height > kPageSide)
        return {};

    makeRoom(width, height);
    page_->write(shelfX_ + kBorder, shelfY_ + kBorder, bitmap.image);
    // With y up, a bitmap 10 high with top 8 gets height 12 and y -3: it spans -3 to 9, the ink -2
    // to 8.
    GlyphQuad quad{page_,
                   {shelfX_, shelfY_, width, height},
                   {bitmap.left - kBorder, bitmap.top + kBorder - height, width, height}};
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return quad;
}

void GlyphAtlas::makeRoom(int width, int height) {
    // The next shelf starts below the tallest glyph of this one.
    if (shelfX_ + width > kPageSide) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (page_ && shelfY_ + height <= kPageSide)
        return;

    // A forgotten page lives on only as long as a label shows it.
    if (pageCount_ == kMaxPages)
        clear();
    page_ = Texture::coverage(kPageSide, kPageSide, "glyphs");
    ++pageCount_;
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

void GlyphAtlas::clear() {
    *this = {};
}
