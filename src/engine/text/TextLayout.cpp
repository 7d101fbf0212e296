#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

namespace {

// Fractions of the font size. They do not come from the font, so screens keep their layout in every script.
constexpr float kLineHeight = 1.17f;
constexpr float kCapitalHeight = 0.72f;
constexpr float kBlankAdvance = 0.5f;

// A glyph with the character it came from. Without a font it is only a gap.
struct Piece {
    char32_t character = 0;
    PlacedGlyph glyph;
    float advance = 0;
};

bool isSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

// Chinese and Japanese have no spaces to break at. Korean has.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing brackets, stops, the small kana and the marks that lengthen a sound never start a line; opening
// brackets never end one.
constexpr std::u32string_view kClosingMarks = U",.!?:;%)]、。，．・：；？！ー～〜」』）】〉》〕｝々…"
                                              U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kOpeningMarks = U"([（「『【〈《〔｛";

bool isClosingMark(char32_t character) {
    return kClosingMarks.find(character) != std::u32string_view::npos;
}

bool isOpeningMark(char32_t character) {
    return kOpeningMarks.find(character) != std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isSpace(before))
        return true;
    if (before == U'-')
        return after < U'0' || after > U'9';
    return (isIdeographic(before) || isIdeographic(after)) && !isClosingMark(after) && !isOpeningMark(before);
}

Font* firstFontWith(char32_t character, const std::vector<Font*>& fonts) {
    for (Font* font : fonts)
        if (font->has(character))
            return font;
    return nullptr;
}

// Tabs become spaces, and other control characters go.
std::u32string printableCharacters(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    return characters;
}

std::vector<Piece> shapeParagraph(std::u32string_view text, float fontSize) {
    const std::vector<Font*>& fonts = commonFonts();
    std::vector<Piece> pieces;
    pieces.reserve(text.size());
    while (!text.empty()) {
        Font* font = firstFontWith(text.front(), fonts);
        std::size_t length = 1;
        while (length < text.size() && firstFontWith(text[length], fonts) == font)
            ++length;
        const std::u32string_view run = text.substr(0, length);
        text.remove_prefix(length);

        if (font) {
            for (const ShapedGlyph& glyph : font->shape(run))
                pieces.push_back({run[glyph.character],
                                  {font, glyph.index, Point(glyph.offsetX, glyph.offsetY) * fontSize},
                                  glyph.advance * fontSize});
        } else {
            for (const char32_t character : run)
                pieces.push_back({character, {}, kBlankAdvance * fontSize});
        }
    }
    return pieces;
}

// A closing mark hangs past the end of a line that has no break, rather than start the next line. A few
// do, as after "。」"; a longer row of marks is broken where it overflows.
constexpr std::size_t kMostHangingMarks = 2;

// Where a line without a break that fits ends, when its piece `overflow` is the first past the width.
std::size_t forcedBreak(std::span<const Piece> pieces, std::size_t overflow) {
    const auto isClosing = [&](std::size_t i) { return isClosingMark(pieces[i].character); };
    const auto isMark = [&](std::size_t i) { return isClosing(i) || isOpeningMark(pieces[i].character); };
    std::size_t end = overflow;
    while (end < pieces.size() && end - overflow < kMostHangingMarks && isClosing(end))
        ++end;
    const bool hasOtherCharacters = !std::ranges::all_of(std::views::iota(std::size_t{0}, overflow), isMark);
    if (end == overflow || (end < pieces.size() && isClosing(end)) || !hasOtherCharacters)
        return overflow;
    return end;
}

// How many pieces go on the next line: up to the last break that fits, or as much of a long word as does.
std::size_t lengthOfLine(std::span<const Piece> pieces, float wrapWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        width += pieces[i].advance;
        if (i == 0 || isSpace(pieces[i].character) || pieces[i].advance == 0)
            continue;
        if (mayBreakBetween(pieces[i - 1].character, pieces[i].character))
            lastBreak = i;
        if (width > wrapWidth)
            return lastBreak > 0 ? lastBreak : forcedBreak(pieces, i);
    }
    return pieces.size();
}

std::span<const Piece> withoutTrailingSpaces(std::span<const Piece> pieces) {
    while (!pieces.empty() && isSpace(pieces.back().character))
        pieces = pieces.first(pieces.size() - 1);
    return pieces;
}

TextLine setLine(std::span<const Piece> pieces) {
    TextLine line;
    line.glyphs.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        if (piece.glyph.font && !isSpace(piece.character))
            line.glyphs.emplace_back(piece.glyph).offset.x += line.width;
        line.width += piece.advance;
    }
    return line;
}

} // namespace

TextLayout::TextLayout(std::string_view text, float fontSize, float wrapWidth) {
    fontSize = std::max(fontSize, 0.f);
    lineHeight = std::ceil(fontSize * kLineHeight);
    baseline = (lineHeight + fontSize * kCapitalHeight) / 2;

    for (const std::string& paragraph : splitText(text, "\n")) {
        const std::vector<Piece> pieces = shapeParagraph(printableCharacters(paragraph), fontSize);
        if (wrapWidth <= 0) {
            lines.push_back(setLine(pieces));
            continue;
        }
        std::span rest(pieces);
        do {
            const std::size_t length = lengthOfLine(rest, wrapWidth);
            lines.push_back(setLine(withoutTrailingSpaces(rest.first(length))));
            rest = rest.subspan(length);
        } while (!rest.empty());
    }
}

Size TextLayout::size() const {
    const float width = std::ranges::max_element(lines, {}, &TextLine::width)->width;
    return {std::ceil(width), lineHeight * static_cast<float>(lines.size())};
}
