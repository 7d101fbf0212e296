// UTF-8 text in the font "Common", on one line or wrapped. Its size is known as soon as its text is set.
#pragma once

#include "engine/Sprite.h"

#include <memory>

struct TextLayout;
struct GlyphQuad;

enum class TextAlignment { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

class TextLabel : public Sprite {
public:
    // A box width of 0 does not wrap, and a height of 0 takes the text's; otherwise the box is the content size,
    // and lines that do not fit into it are left out. "\n" always starts a line. An empty text is 0 wide, one line
    // high.
    TextLabel(std::string_view text, float fontSize, Size box = {}, TextAlignment align = TextAlignment::Left);
    ~TextLabel() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    Size textBox() const { return box_; }
    void setTextBox(Size box);
    TextAlignment alignment() const { return align_; }
    void setAlignment(TextAlignment align);
    // Within a box that has a height; Top to begin with.
    void setVerticalAlignment(VerticalAlign align);
    int lineCount() const;

    void draw(Renderer& renderer) override;

protected:
    virtual Color3B inkColor() const { return color(); }

private:
    void layOut();
    void rasterise(float pixelsPerPoint);

    std::string text_;
    float fontSize_;
    Size box_;
    TextAlignment align_;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;

    std::unique_ptr<TextLayout> layout_;
    std::vector<GlyphQuad> quads_;
    float quadsPixelsPerPoint_ = 0;
};

// The size of a label of this text, wrapped at that width unless it is 0.
Size measureText(std::string_view text, float fontSize, float wrapWidth = 0);
