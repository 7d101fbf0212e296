/*
 * Builds text labels from a font and number labels from a character atlas. makeLabel turns its
 * options into dimensions and leaves wrapping and alignment to the second labelWithString, then
 * scales the finished label if it must stay on one line.
 */
#include "widgets/text/ExLabelTTF.h"

#include "engine/AtlasLabel.h"
#include "widgets/layout/Layout.h"

#include <algorithm>

namespace {

constexpr Size kDigitCell{12, 18};
// Cells are counted from this character, so '-' is cell 2 and '0' is cell 5.
constexpr char kFirstAtlasCharacter = '+';

TextAlignment toTextAlign(Align align, int lineCount) {
    switch (align) {
    case Align::Left: return TextAlignment::Left;
    case Align::Centre: return TextAlignment::Centre;
    case Align::Right: return TextAlignment::Right;
    case Align::Auto: break;
    }
    return lineCount > 1 ? TextAlignment::Left : TextAlignment::Centre;
}

} // namespace

ExLabelTTF* ExLabelTTF::labelWithString(std::string_view text, float fontSize) {
    return make<ExLabelTTF>(text, fontSize);
}

ExLabelTTF* ExLabelTTF::labelWithString(std::string_view text, Size dimensions, Align align, float fontSize) {
    auto* label = make<ExLabelTTF>(text, fontSize, dimensions);
    // Automatic alignment depends on the number of lines, which is known only once the label has
    // been built with its dimensions: several lines go left, a single one is centred.
    label->setAlignment(toTextAlign(align, label->lineCount()));
    label->setVerticalAlignment(VerticalAlign::Centre);
    return label;
}

ExLabelTTF* makeLabel(std::string_view text, const LabelOptions& options) {
    const float height = std::max<float>(options.height, 0);
    const bool oneLine = options.shrinkToFit && height > 0;
    // With shrinkToFit, a width of 200 and a height of 30, the label is built unwrapped as {0, 30}
    // and then shrunk to 200. With a height of 0 the flag has no effect and the text wraps at 200.
    const float wrapWidth = oneLine ? 0 : std::max<float>(options.width, 0);

    ExLabelTTF* label = ExLabelTTF::labelWithString(text, {wrapWidth, height}, options.align, options.size);
    label->setColor(options.colour);
    if (oneLine)
        shrinkToWidth(label, options.width);
    return label;
}

// Screens keep their numbers and change them, so a missing atlas gives a blank label and not null.
AtlasLabel* makeNumber(std::string_view digits, Color3B colour, std::string_view atlas) {
    AtlasLabel* label = AtlasLabel::fromFile(digits, atlas, kDigitCell, kFirstAtlasCharacter);
    if (!label)
        label = make<AtlasLabel>(digits, nullptr, kDigitCell, kFirstAtlasCharacter);
    label->setColor(colour);
    return label;
}

AtlasLabel* makeNumber(std::int64_t value, Color3B colour) {
    return makeNumber(std::to_string(value), colour);
}
