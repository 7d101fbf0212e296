// The announcement of a hero who has gained a level: the card, and beside it the new level and what it brought.
#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

namespace {

// The card is shown at this share of its own size, and the sheet of bands starts at its right
// edge.
constexpr float kCardScale = 0.7f;
constexpr float kNumberScale = 1.2f;
constexpr Color3B kTitleColour{255, 232, 104};
constexpr Color3B kCaptionColour{0, 255, 246};
constexpr Color3B kGainColour{255, 255, 0};
constexpr double kStepSeconds = 0.05;
constexpr Opacity kShadeOpacity = 200;
constexpr double kTutorialStepSeconds = 0.1;

// The measures shared by all the bands, so that every row lines up. It only borrows the node that
// it draws into.
struct Sheet {
    Node* node;
    float left;  // where the bands start
    float right; // and end
    Size band;   // of one half of a band

    // Offsets and font sizes in the rows are multiplied by this; the band's own size comes from
    // its image and is not.
    float scale() const { return static_cast<float>(gfMultiply); }

    // One band of the sheet, the left half and its mirror; returns its lower edge.
    float addBand(float top) const {
        // One image serves for both halves: the second copy starts where the first ends and is
        // flipped, so the two meet in the middle of the sheet.
        Sprite* half = addSprite(node, "ui_levelup_bg_opaque_left.png", kAnchorTopLeft, {left, top});
        if (Sprite* mirror = addSprite(node, "ui_levelup_bg_opaque_left.png", kAnchorTopLeft, {left + band.width, top}))
            mirror->setFlippedX(true);
        // Without the image nothing was drawn, so the edge stays where it was.
        return half ? top - band.height : top;
    }

    // A caption at the band's left and its gain at its right.
    Node* addGainRow(float top, std::string_view caption, int gain) const {
        const float middle = top - band.height / 2;
        const float s = scale();
        Node* label = UI_Common::addLabel(node, caption, kAnchorLeft, {left + 50 * s, middle},
                                          {.size = 18 * s, .colour = kCaptionColour});
        // Anchored at its right, the enlarged number grows to the left and keeps its distance from
        // the band's end.
        if (AtlasLabel* number =
                UI_Common::addNumberWithSignValue(node, gain, kAnchorRight, {right - 50 * s, middle}, kGainColour))
            number->setScale(kNumberScale);
        // The caption is handed back so that the caller can set something beside it.
        return label;
    }
};

} // namespace

// The new level is read from the hero and only the old one is passed in, so the hero must already
// carry his new level when this is called. A hero who is not in the current city gets no
// announcement.
void UILayer::showAnimationMessageForHeroLevelup(int64_t heroId, int previousLevel, int dragonCommandGain,
                                                 int statPointGain, int commandGain) {
    OM_City* city = g_Country ? currentCity() : nullptr;
    OM_HeroOfCity* hero = city ? city->getHeroOfCity(heroId) : nullptr;
    if (!hero)
        return;
    const float s = static_cast<float>(gfMultiply);

    Node* content = makeNode();
    // Worked out anew and stored on the hero before the card is made, since the card is given this
    // collection.
    hero->currentEquipCollection = hero->resetCurrentEquipCollection(false);
    auto* card =
        UI_HeroCardInfo::allocUI_HeroCardInfo(HeroCardMode::Announcement, &hero->info, hero->currentEquipCollection);
    card->setScale(kCardScale);
    place(content, card, kAnchorBottomLeft, {});
    const float cardWidth = widthOf(card);
    const float cardHeight = heightOf(card);

    // Made only to measure the band and never added to the content. If the frame is missing the
    // size is zero, and left and right fall together.
    Sprite* probe = Sprite::fromFrame("ui_levelup_bg_opaque_left.png");
    const Size half = probe ? probe->contentSize() : Size{};
    // With a card 200 wide and a half band of 150 by 40, the sheet runs from 200 to 500 and its
    // middle is at 350.
    const Sheet sheet{.node = content, .left = cardWidth, .right = cardWidth + 2 * half.width, .band = half};

    // top walks down the sheet from the card's upper edge. With s at 1, a card 300 high, a title
    // 26 high and bands of 40, the four bands start at 244, 174, 114 and 54, and the last ends at
    // 14.
    float top = cardHeight;
    const Node* title =
        UI_Common::addLabel(content, getStringForIPhone_DBFirst("tST_20150514_001"), kAnchorTopLeft, {sheet.left, top},
                            {.size = 22 * s,
                             .colour = kTitleColour,
                             .width = 2 * half.width,
                             .height = static_cast<float>(g_nFontHeight_22),
                             .align = Align::Centre});
    top -= heightOf(title) + 30 * s;

    const float nameBottom = sheet.addBand(top);
    UI_Common::addLabel(content, hero->getName(), kAnchorCentre, {sheet.left + half.width, top - half.height / 2},
                        {.size = 18 * s,
                         .width = 2 * half.width - 32 * s,
                         .height = static_cast<float>(g_nFontHeight_18),
                         .align = Align::Centre,
                         .shrinkToFit = true});
    // The gain stands in the middle of the gap of 30 between the name's band and the next, 15
    // below the first. The gap is kept even when there is no gain to show.
    if (dragonCommandGain > 0)
        if (Node* gain = UI_Common::addNumberWithValueWithSignPercentageUnit(
                content, dragonCommandGain, kAnchorRight, {sheet.right - 50 * s, nameBottom - 15 * s}))
            addSprite(content, "dragonlevel2.png", kAnchorRight, {leftOf(gain), nameBottom - 15 * s});

    top -= half.height + 30 * s;
    sheet.addBand(top);
    const float levelMiddle = top - half.height / 2;
    UI_Common::addLabel(content, getStringForIPhone("tTimeDungeon_AfterLevel_ForComplete"), kAnchorLeft,
                        {sheet.left + 50 * s, levelMiddle}, {.size = 18 * s, .colour = kCaptionColour});
    // The old level is set to the left of the new one, so it is added only if the new number was
    // made. With s at 1, a right edge of 500 and a number 40 wide, the old level ends at 410.
    if (AtlasLabel* level = UI_Common::addNumberWithValue(content, hero->getLevel(), kAnchorRight,
                                                          {sheet.right - 50 * s, levelMiddle}, kGainColour)) {
        level->setScale(kNumberScale);
        UI_Common::addLabel(content, formatText("%d ▶ ", previousLevel), kAnchorRight,
                            {sheet.right - 50 * s - widthOf(level), levelMiddle}, {.size = 16 * s});
    }

    top -= half.height + 20 * s;
    sheet.addBand(top);
    const Node* points = sheet.addGainRow(top, getStringForIPhone_DBFirst("tST_20150423_002"), statPointGain);
    // The mark follows the caption's right edge, and is left out when no stat points were gained.
    if (statPointGain >= 1)
        UI_Common::addHeroStatMark(content, kAnchorBottomLeft, {rightOf(points) + 8 * s, points->position().y - 4 * s});

    top -= half.height + 20 * s;
    sheet.addBand(top);
    sheet.addGainRow(top, "LDS", commandGain);

    // A margin of 16 is left beyond the bands: in the example above, 200 + 300 + 16 = 516 at s 1.
    // The shade below covers the same stretch, from 200 to 516.
    content->setContentSize({cardWidth + 2 * half.width + 16 * s, cardHeight});
    // The sheet stands on a shade of its own, so that the popup behind it does not read through its bands.
    if (Sprite* shade = UI_Common::addBlackBoxWithWidth(content, {2 * half.width + 16 * s, cardHeight}, kShadeOpacity,
                                                        kAnchorBottomLeft, {sheet.left, 0}))
        shade->setZOrder(-1);
    // Read once, so that the flag and the interval passed below agree: in the tutorial the flag is
    // false and the steps last twice as long.
    const bool tutorial = g_bNewTutorial;
    presentAnimation(
        allocUI_AnimationMessageWithContentNode(content, !tutorial,
                                                {.colour = {255, 255, 255, 0},
                                                 .interval = tutorial ? kTutorialStepSeconds : kStepSeconds,
                                                 .closed = {this, &UILayer::hideAnimation}}));
}
