/*
 * Creates the text and number labels that widgets place on their parents. Stat names take one of
 * two routes: a name found in the picture table becomes a tinted sprite, any other becomes a text
 * label. Numbers are turned into digit strings and passed to the atlas label, with a sign or a
 * percent picture added where the caller asks for one. Stat functions return sizes for laying out
 * what follows, while the others return the node.
 */
#include "widgets/UI_Common.h"

#include "core/Globals.h"
#include "core/Texts.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kLabelZ = 1;
constexpr int kStatFontSize = 22;

// In the order of their pictures.
constexpr std::array<std::string_view, 14> kStatNames{"LV",   "ATK", "DEF", "MAG", "POL", "SPD", "LDS",
                                                      "Cost", "SCO", "HP",  "CAP", "CRI", "EXP", "Level"};

// Negative numbers bring their own minus and zero stays bare: 5 gives "+5", 0 gives "0", -5 gives
// "-5".
std::string withSign(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

// Number and percent picture share a group node, so that a caller can anchor, move and scale them
// as one.
Node* makePercentage(std::string_view digits, Color3B colour, float scale) {
    Node* group = makeNode();
    AtlasLabel* number = UI_Common::addNumberWithString(group, digits, kAnchorBottomLeft, {}, colour);
    number->setScale(scale);

    const Point afterNumber{widthOf(number) + 2, heightOf(number) / 2 - 2};
    Sprite* percent = addSprite(group, "num_dragonlv_percent.png", kAnchorLeft, afterNumber);
    if (heightOf(percent) > 0) {
        percent->setColor(colour);
        // The percent picture is fitted to the digits less 2 units. With digits 32 high, a scale
        // of 0.5 and a picture 20 high, the factor is 30 * 0.5 / 20 = 0.75, so it stands 15 high.
        // The height test above keeps this from dividing by zero.
        percent->setScale((number->contentHeight() - 2) * scale / percent->contentHeight());
    }
    group->setContentSize({afterNumber.x + widthOf(percent), std::max(heightOf(number), heightOf(percent))});
    return group;
}

} // namespace

ExLabelTTF* UI_Common::addLabel(Node* parent, std::string_view text, Point anchor, Point position,
                                const LabelOptions& options) {
    return place(parent, makeLabel(text, options), anchor, position, kLabelZ);
}

Node* UI_Common::addTitleLabel(Node* parent, std::string_view text, Point anchor, Point position, Color3B colour) {
    int size = fontSizeByLanguage(26, 24);
    // These two share their bar with several buttons.
    if (!g_bLanguageLengthStyleIsNormal && (text == getStringForIPhone("tTitleTextManageEquipment") ||
                                            text == getStringForIPhone("tTitleTextManageTroops"))) {
        // Outside the normal language style these titles get a smaller font and move 10 to the
        // left. The position is a copy, so the caller's own is untouched.
        size = 20;
        position.x -= 10;
    }
    ExLabelTTF* label = makeLabel(text, {.size = size, .colour = colour});
    // The label sits in a holder of its own size, and the holder is what gets placed and returned.
    // Callers who want to change the text can't treat the result as a label.
    Node* title = makeNode(label->contentSize());
    place(title, label, kAnchorBottomLeft, {});
    return place(parent, title, anchor, position, kLabelZ);
}

Size UI_Common::addStatLabel(Node* parent, std::string_view name, Point anchor, Point position) {
    return addStatLabel(parent, name, anchor, position, kStatColour, kStatFontSize);
}

// The font size matters just for names without a picture; a picture is shown at the default scale
// of its own function.
Size UI_Common::addStatLabel(Node* parent, std::string_view name, Point anchor, Point position, Color3B colour,
                             int fontSize) {
    if (const int image = getStatTextImageIndex(name); image >= 0)
        return addStatLabelWithImage(parent, image, anchor, position, colour);
    return addLabel(parent, name, anchor, position, {.size = fontSize, .colour = colour})->contentSize();
}

// This overload goes straight to a text label, so even "ATK" is written out here and not looked up
// as a picture.
Size UI_Common::addStatLabel(Node* parent, std::string_view text, Size box, Align align, Point anchor, Point position) {
    const LabelOptions options{
        .size = kStatFontSize, .colour = kStatColour, .width = box.width, .height = box.height, .align = align};
    return addLabel(parent, text, anchor, position, options)->contentSize();
}

Size UI_Common::addStatLabelWithImage(Node* parent, int imageIndex, Point anchor, Point position, Color3B colour,
                                      float scale) {
    Sprite* image = addSprite(parent, formatText("statText_%d.png", imageIndex), anchor, position, kLabelZ);
    if (!image)
        return {};
    image->setColor(colour);
    image->setScale(scale);
    // This is the content size, not the scaled one, so a caller who passes a scale has to allow
    // for it in the layout.
    return image->contentSize();
}

// The place in the list is the number of the picture: "LV" is 0 and "HP" is 9. The match is exact,
// including case, and -1 stands for a name without a picture.
int UI_Common::getStatTextImageIndex(std::string_view name) {
    const auto found = std::ranges::find(kStatNames, name);
    return found == kStatNames.end() ? -1 : static_cast<int>(found - kStatNames.begin());
}

AtlasLabel* UI_Common::addNumberWithString(Node* parent, std::string_view digits, Point anchor, Point position,
                                           Color3B colour, std::string_view atlas) {
    return place(parent, makeNumber(digits, colour, atlas), anchor, position, kLabelZ);
}

AtlasLabel* UI_Common::addNumberWithValue(Node* parent, std::int64_t value, Point anchor, Point position,
                                          Color3B colour) {
    return addNumberWithString(parent, std::to_string(value), anchor, position, colour);
}

AtlasLabel* UI_Common::addNumberWithSignValue(Node* parent, int value, Point anchor, Point position, Color3B colour) {
    return addNumberWithString(parent, withSign(value), anchor, position, colour);
}

Node* UI_Common::addNumberWithValueWithPercentageUnit(Node* parent, int value, Point anchor, Point position,
                                                      Color3B colour, float scale) {
    return place(parent, makePercentage(std::to_string(value), colour, scale), anchor, position);
}

Node* UI_Common::addNumberWithValueWithSignPercentageUnit(Node* parent, int value, Point anchor, Point position,
                                                          Color3B colour, float scale) {
    return place(parent, makePercentage(withSign(value), colour, scale), anchor, position);
}
