/*
 * Shows a string as a row of equal cells cut from one texture region, one cell per byte. Setting
 * the text also resizes the node, and drawing finds each byte's cell from the stored area, the
 * cell size and the first character.
 */
#include "engine/AtlasLabel.h"

#include "engine/render/PictureCaches.h"
#include "engine/render/Renderer.h"

AtlasLabel* AtlasLabel::fromFile(std::string_view text, std::string_view path, Size cell, char firstCharacter) {
    if (const SpriteFrame* frame = frameCache().find(path))
        return make<AtlasLabel>(text, *frame, cell, firstCharacter);
    Texture* atlas = textureCache().load(path);
    return atlas ? make<AtlasLabel>(text, atlas, cell, firstCharacter) : nullptr;
}

AtlasLabel::AtlasLabel(std::string_view text, Texture* atlas, Size cell, char firstCharacter)
    : AtlasLabel(text, SpriteFrame{atlas, atlas ? atlas->bounds() : Rect()}, cell, firstCharacter) {}

AtlasLabel::AtlasLabel(std::string_view text, const SpriteFrame& atlas, Size cell, char firstCharacter)
    : atlas_(atlas.texture), area_(atlas.rect), cell_(cell),
      firstCharacter_(static_cast<unsigned char>(firstCharacter)) {
    setAnchor(kAnchorCentre);
    setText(text);
}

void AtlasLabel::setText(std::string_view text) {
    text_ = text;
    setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

Texture* AtlasLabel::texture() const {
    return atlas_;
}

void AtlasLabel::draw(Renderer& renderer) {
    if (!atlas_ || cell_.width < 1 || cell_.height < 1)
        return;
    const int columns = static_cast<int>(area_.width / cell_.width);
    const int rows = static_cast<int>(area_.height / cell_.height);
    const Paint paint{.color = withAlpha(color(), opacity())};

    Point pen;
    for (const char character : text_) {
        // With '0' first and 16 by 16 cells in a 160 by 32 area, ':' gets index 10: column 0 of
        // row 1, cut at offset (0, 16).
        const int index = static_cast<unsigned char>(character) - firstCharacter_;
        // An area smaller than one cell has no columns or no rows; this test then fails, so the
        // modulo never divides by zero.
        if (index >= 0 && index < columns * rows)
            renderer.drawTexture(atlas_, {area_.origin() + cell_.at({index % columns, index / columns}), cell_},
                                 {pen, cell_}, paint);
        pen.x += cell_.width;
    }
}
