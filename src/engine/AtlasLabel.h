// A line of characters cut from a picture of equal cells. A character that the picture lacks is a blank cell.
#pragma once

#include "engine/Node.h"

#include <string>

class Texture;
struct SpriteFrame;

class AtlasLabel : public Node {
public:
    // The cells hold consecutive characters, from firstCharacter on. The picture is the frame of that name in a loaded
    // sheet, so that the digits join the batch of the pictures around them, or else the file. Null when it is neither.
    static AtlasLabel* fromFile(std::string_view text, std::string_view path, Size cell, char firstCharacter);
    AtlasLabel(std::string_view text, Texture* atlas, Size cell, char firstCharacter);
    AtlasLabel(std::string_view text, const SpriteFrame& atlas, Size cell, char firstCharacter);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    Texture* texture() const;

    bool hasColorAndOpacity() const override { return true; }
    void draw(Renderer& renderer) override;

private:
    std::string text_;
    Ref<Texture> atlas_;
    // The cells' part of the texture.
    Rect area_;
    Size cell_;
    unsigned char firstCharacter_;
};
