/*
 * Lays text out as soon as it changes, but turns it into glyph quads only when it is drawn.
 * layOut() breaks the lines and stores the resulting box as the inherited texture rectangle, which
 * rasterise() and draw() read back. quadsPixelsPerPoint_ holds the scale that the quads were made
 * for; 0 marks them stale, so the next draw on screen rebuilds them.
 */
#include "engine/TextLabel.h"

#include "engine/render/Renderer.h"
#include "engine/system/Stats.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of the spare room that goes before the text.
float leadingShare(TextAlignment align) {
    return align == TextAlignment::Left ? 0 : align == TextAlignment::Centre ? 0.5f : 1;
}

float leadingShare(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Centre ? 0.5f : 1;
}

// From glyph pixels to the label's space, nudged so that the label's corner falls on a pixel of the surface.
Transform glyphSpace(const Renderer& renderer) {
    const Transform& toPixels = renderer.toPixels();
    // With tx = 10.3 and a plain scale of 2, the corner moves by (10 - 10.3) / 2 = -0.15 points
    // and so lands on pixel 10.
    const Point corner = toPixels.inverse().apply(Point(std::round(toPixels.tx), std::round(toPixels.ty)));
    const float pointsPerPixel = 1 / renderer.pixelsPerPoint();
    return Transform::translation(corner) * Transform::scaling(pointsPerPixel, pointsPerPixel);
}

} // namespace

Size measureText(std::string_view text, float fontSize, float wrapWidth) {
    return TextLayout(text, fontSize, wrapWidth).size();
}

TextLabel::TextLabel(std::string_view text, float fontSize, Size box, TextAlignment align)
    : text_(text), fontSize_(fontSize), box_(box), align_(align) {
    layOut();
}

// Defined here because unique_ptr needs the complete TextLayout to delete it, and the header only
// declares that type.
TextLabel::~TextLabel() = default;

void TextLabel::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void TextLabel::setFontSize(float size) {
    fontSize_ = size;
    layOut();
}

void TextLabel::setTextBox(Size box) {
    box_ = box;
    layOut();
}

void TextLabel::setAlignment(TextAlignment align) {
    align_ = align;
    // Alignment moves the glyphs but changes neither line breaks nor size, so the layout is kept
    // and only the quads go stale.
    quadsPixelsPerPoint_ = 0;
}

void TextLabel::setVerticalAlignment(VerticalAlign align) {
    verticalAlign_ = align;
    quadsPixelsPerPoint_ = 0;
}

int TextLabel::lineCount() const {
    // Counts every line of the layout, including those that rasterise() leaves out for want of
    // height.
    return static_cast<int>(layout_->lines.size());
}

void TextLabel::layOut() {
    layout_ = std::make_unique<TextLayout>(text_, fontSize_, box_.width);
    quadsPixelsPerPoint_ = 0;
    const Size text = layout_->size();
    setTextureRect({0, 0, box_.width > 0 ? box_.width : text.width, box_.height > 0 ? box_.height : text.height});
}

void TextLabel::rasterise(float pixelsPerPoint) {
    ++engineStats().textRasterisations;
    quadsPixelsPerPoint_ = pixelsPerPoint;
    quads_.clear();

    // A line fits when its baseline does; the first is always shown.
    const Size frame = textureRect().size();
    // With a line height of 20, a baseline of 15 and a frame 50 high, the second line needs 20 +
    // 15 = 35 and fits; the third needs 55 and does not, so two are shown.
    std::size_t shown = 1;
    while (shown < layout_->lines.size() &&
           static_cast<float>(shown) * layout_->lineHeight + layout_->baseline <= frame.height)
        ++shown;

    // In that example 50 - 40 = 10 is spare, and y runs up: the first baseline lies at 35 for Top,
    // 30 for Centre and 25 for Bottom. The spare height turns negative when the last line's
    // baseline fits but its full height does not.
    const float spareHeight = frame.height - static_cast<float>(shown) * layout_->lineHeight;
    Point pen{0, frame.height - spareHeight * leadingShare(verticalAlign_) - layout_->baseline};
    for (const TextLine& line : std::span(layout_->lines).first(shown)) {
        pen.x = (frame.width - line.width) * leadingShare(align_);
        for (const PlacedGlyph& glyph : line.glyphs)
            quads_.push_back(glyphAtlas().place(*glyph.font, glyph.index, fontSize_ * pixelsPerPoint,
                                                (pen + glyph.offset) * pixelsPerPoint));
        pen.y -= layout_->lineHeight;
    }
}

void TextLabel::draw(Renderer& renderer) {
    // Ink may reach a little beyond the box.
    const Rect& box = textureRect();
    if (!renderer.isOnScreen({-fontSize_, -fontSize_, box.width + 2 * fontSize_, box.height + 2 * fontSize_}))
        return;
    if (quadsPixelsPerPoint_ != renderer.pixelsPerPoint())
        rasterise(renderer.pixelsPerPoint());

    // Each flip maps x to width - x, or y to height - y: in a box 100 wide, 10 becomes 90. This
    // mirrors the text as a whole, so the quads need no flip of their own.
    const TransformScope mirrored(renderer, {.a = isFlippedX() ? -1.f : 1.f,
                                             .d = isFlippedY() ? -1.f : 1.f,
                                             .tx = isFlippedX() ? box.width : 0,
                                             .ty = isFlippedY() ? box.height : 0});
    // glyphSpace() reads the renderer's current transform, so this must come after the mirroring.
    const TransformScope inPixels(renderer, glyphSpace(renderer));
    const Paint paint{withAlpha(inkColor(), opacity()), blend()};
    for (const GlyphQuad& quad : quads_)
        renderer.drawTexture(quad.texture, quad.source, quad.destination, paint);
}
