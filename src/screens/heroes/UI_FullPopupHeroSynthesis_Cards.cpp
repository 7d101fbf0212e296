// The synthesis popup's cards: the two material heroes, each offering its appearance, stats and skills as choices,
// and the preview between them of the hero that the chosen parts make.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "model/OM_User.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "screens/tutorial/TutorialDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/layout/NodeTree.h"

#include <algorithm>

namespace {

constexpr std::string_view kCardBack = "Heroes/hero_card_back.png";
// Material cards are drawn at nine tenths of the merged card's scale, which is why the foot band
// is multiplied by this on them and taken whole on the merged card.
constexpr float kMaterialScale = 0.9f;
// Kept free at the top of a material card for the name: the name is centred in it, and the
// appearance area ends below it.
constexpr float kNameBand = 52;
constexpr float kFootBand = 50; // the plate along the lower edge of a card's frame
constexpr float kSkillRow = 40;
constexpr float kSkillGap = 4;
// Must hold the four rows of addHeroStatNode. Each takes kStatRow plus 2, so 4 * 24 = 96 of the
// 100 are used; a fifth row would fall out of the box.
constexpr float kStatArea = 100;
constexpr float kStatRow = 22;
constexpr float kStatLabelSize = 16;
constexpr float kInstructionSize = 16;
// Taken off the whole width, not off each side, so a centred text keeps 20 units, times the UI
// scale, on either side.
constexpr float kInstructionInset = 40;
constexpr Opacity kBlackBoxOpacity = 175;
constexpr Color3B kStatNameColour{255, 232, 104};
constexpr Color3B kInstructionColour{255, 255, 0};
constexpr Color3B kNameColour{31, 8, 0};
constexpr int kNoValueSkill = 500;
constexpr int kNoValueSkill2 = 107;
constexpr int kClickHelpSkills = 23;

// Skills of these two types get their icon alone. addSkillLine asks this for both the material
// cards and the merged one, so they agree.
bool shownWithoutValue(int type) {
    return type == kNoValueSkill || type == kNoValueSkill2;
}

} // namespace

// Draws one skill in a row whose lower edge is y, icon first and value to its right, both centred
// on the row's middle. The index is the skill's place in its own hero's list, not the row it is
// drawn in, since the two differ on the merged card.
void UI_FullPopupHeroSynthesis::addSkillLine(Node* parent, const OM_HeroSkill& skill, int index,
                                             const OM_HeroOfCity& hero, float y, float height) {
    const float middle = y + height / 2;
    Sprite* icon = UI_Common::addSkillIcon(parent, skill.type, kAnchorLeft, {kMargin, middle});
    // Shrinks a tall icon to leave 2 units above and below, and leaves a small one at its own
    // size. In a row of 40, an icon 72 high gets 36 / 72 = 0.5, while one 30 high stays at 1. The
    // inner max keeps a picture of zero height from dividing by zero.
    if (icon)
        icon->setScale(std::min(1.0f, (height - 4) / std::max(1.0f, icon->contentSize().height)));
    if (shownWithoutValue(static_cast<int>(skill.type)))
        return;
    UI_Common::addSkillValueForIcon(parent, &skill, index, hero.info, kAnchorLeft, {rightOf(icon) + kMargin, middle});
}

// Builds the card of one material hero and refills that side's entries in boxes_ and its portrait
// reference. Without a hero the card is a button to the chooser; with one, it gets a tap area for
// each option that has room. The stacking on the card is base boxes 2, blinking boxes 3, selection
// frames 4, tap areas 5.
Node* UI_FullPopupHeroSynthesis::addMaterialHeroCard(OM_HeroOfCity* hero, std::uint8_t isLeft, Node* parent,
                                                     Point anchor, Point position) {
    // Side 0 is the left card. The same number picks the portrait reference, the row in boxes_ and
    // the tens digit of the option tags.
    const int side = isLeft ? 0 : 1;
    Node* card = place(parent, makeNode(), anchor, position, 1);
    // An image id of -1 means the hero has no portrait. Such a hero shows the card back but still
    // gets its name, stats and skills below.
    const bool shown = hero && hero->getImageID() != -1;
    Sprite* picture = Sprite::fromFile(shown ? getHeroPortraitFileName(hero->getImageID()) : std::string(kCardBack),
                                       IfMissing::StayQuiet);
    // A portrait that fails to load is replaced by the card back. If that fails too, the bare card
    // node is returned, so the caller has a node in either case.
    if (!picture)
        picture = Sprite::fromFile(kCardBack);
    if (!picture)
        return card;
    const float scale = mapPictureScale() * kMaterialScale;
    picture->setScale(scale);
    place(card, picture, kAnchorBottomLeft, {});
    // The size as drawn. What is placed on the card uses this, while what is placed on the picture
    // must use the picture's unscaled content size, because the picture's scale applies to its
    // children.
    const Size size = picture->contentSize() * scale;
    card->setContentSize(size);
    (side == 0 ? portraitA_ : portraitB_) = picture;
    // Forgets the boxes of the card drawn before. The second loop below takes an empty blink entry
    // to mean that the option is absent, so stale entries must not survive.
    boxes_[side] = {};

    if (!hero) {
        // An empty card opens the chooser of the material heroes.
        UI_Common::addTapArea(card, {this, [] { showFullPopupHeroSynthesisSelectHero(); }});
        const float textWidth = size.width - kInstructionInset * uiScale();
        Node* label =
            makeLabel(getStringForIPhone_DBFirst("tST_20150309_012"),
                      {.size = kInstructionSize * uiScale(),
                       .width = textWidth,
                       .align = callIf(g_User, &OM_User::getLanguageType) == 2 ? Align::Left : Align::Centre});
        // The shade is measured from the finished label, so a translation that wraps to more lines
        // gets a taller shade.
        const Size back{widthOf(label) + kMargin, heightOf(label) + kMargin};
        Node* hint = place(card, makeNode(back), {0.5f, 0}, {size.width / 2, size.height / 5}, 2);
        UI_Common::addBlackBoxWithWidth(hint, back, kBlackBoxOpacity, kAnchorBottomLeft, {});
        placeInside(hint, label, kAnchorCentre, {}, 1);
        startFocusBlink(hint);
        return card;
    }

    // Sits on the picture and is measured in the picture's own units, so that it is scaled along
    // with it.
    Node* bar = UI_Common::makeVerticalBox("card_bar_normal", picture->contentSize().height, kMirrored);
    place(picture, bar, kAnchorCentre, picture->contentSize().centre(), 2);
    UI_Common::addLabel(card, hero->getName(), kAnchorCentre, {size.width / 2, size.height - kNameBand / 2 + 2},
                        {.size = 20,
                         .colour = kNameColour,
                         .width = size.width - 2 * kMargin,
                         .height = 24,
                         .align = Align::Centre,
                         .shrinkToFit = true});

    Node* baseLayer = place(card, makeNode(size), kAnchorBottomLeft, {}, 2);
    Node* blinkLayer = place(card, makeNode(size), kAnchorBottomLeft, {}, 3);
    const float inner = size.width - 2 * kMargin;

    // The skills in rows at the bottom, the first on top; the stats above them; the appearance up to the name.
    const int skills = std::min(hero->getSkillCount(), kOptions - kFirstSkill);
    // Options that get no area keep a height of zero, which the loop below skips. This is how a
    // hero with fewer skills than the card has places for shows no empty boxes.
    std::array<Rect, kOptions> areas{};
    float y = kFootBand * kMaterialScale;
    // Runs from the last skill to the first because y grows upwards. With two skills, the second
    // lands at 50 * 0.9 = 45 and the first at 45 + 44 = 89; the stats then start at 133 and the
    // appearance at 133 + 104 = 237.
    for (int i = skills - 1; i >= 0; --i) {
        areas[kFirstSkill + i] = {kMargin, y, inner, kSkillRow};
        y += kSkillRow + kSkillGap;
    }
    areas[kStats] = {kMargin, y, inner, kStatArea};
    y += kStatArea + kSkillGap;
    // Takes whatever height is left under the name band. On a card too short for that the height
    // is zero or less, and the option is skipped like a missing skill.
    areas[kAppearance] = {kMargin, y, inner, size.height - kNameBand - y};

    for (int index = 0; index < kOptions; ++index) {
        const Rect area = areas[index];
        if (area.height <= 0)
            continue;
        const bool skill = index >= kFirstSkill;
        // Skill boxes are stretched in width and the taller boxes of stats and appearance in
        // height, each kind from its own pictures.
        const auto box = [&](std::string_view stem, std::string_view skillStem) {
            return skill ? UI_Common::makeHorizonBox(skillStem, area.width)
                         : UI_Common::makeVerticalBox(stem, area.height);
        };
        OptionBoxes& boxes = boxes_[side][index];
        boxes.base = place(baseLayer, box("card_button_basics", "card_button_skill_basics"), kAnchorBottomLeft,
                           {area.x, area.y});
        boxes.blink = place(blinkLayer, box("card_button_whitelight", "card_button_skill_whitelight"),
                            kAnchorBottomLeft, {area.x, area.y});
        if (skill) {
            // getSkill counts from 0, while the option index has the appearance and the stats
            // before the skills.
            const OM_HeroSkill* chosen = hero->getSkill(index - kFirstSkill);
            if (chosen)
                addSkillLine(baseLayer, *chosen, index - kFirstSkill, *hero, area.y, area.height);
        } else if (index == kStats) {
            Node* stats = place(baseLayer, makeNode({area.width, area.height}), kAnchorBottomLeft, {area.x, area.y}, 1);
            // The figures stand on a shade, as on the merged card, so that the portrait does not swallow them.
            Sprite* shade = addSprite(stats, "blackblock.png", kAnchorBottomLeft, {});
            stretchTo(shade, {area.width, area.height});
            callIf(shade, &Node::setOpacity, kBlackBoxOpacity);
            addHeroStatNode(hero, stats, {area.width, area.height});
        }
    }
    // Started once on the whole layer, after the loop has put the blinking boxes in. This is why
    // they have a layer apart from the base boxes, which stay still.
    startFocusMenuAnimation(blinkLayer);

    // The tag packs side and option into one number: option 1 of the left card is 1, that of the
    // right card is 11. This holds while there are at most ten options to a side.
    const int sideTag = side * 10;
    for (int index = 0; index < kOptions; ++index) {
        OptionBoxes& boxes = boxes_[side][index];
        // Empty for the options that were skipped above, since boxes_ was cleared at the start.
        // They get neither a tap area nor a selection frame.
        if (!boxes.blink)
            continue;
        const Rect area = areas[index];
        Node* tap = place(card, makeNode({area.width, area.height}), kAnchorBottomLeft, {area.x, area.y}, 5);
        UI_Common::addTapArea(tap, {this, &UI_FullPopupHeroSynthesis::selectorHeroOption},
                              {.tag = sideTag + index, .priority = TouchPriority::Default});
        Node* selected = index >= kFirstSkill ? UI_Common::makeHorizonBox("card_button_skill_bluelight", area.width)
                                              : UI_Common::makeVerticalBox("card_button_bluelight", area.height);
        boxes.selected = place(card, selected, kAnchorBottomLeft, {area.x, area.y}, 4);
        // The frame is made in advance and starts hidden, so that a choice can be shown by
        // switching its visibility without rebuilding the card.
        callIf(boxes.selected, &Node::setVisible, false);
    }
    return card;
}

// The grade, then four rows of two stats, a name and its value in each column.
void UI_FullPopupHeroSynthesis::addHeroStatNode(const OM_HeroOfCity* hero, Node* parent, Size area) {
    // Serves the material cards and the merged card alike. The caller supplies the shade behind
    // the figures and a parent of the given area.
    if (!hero || !parent)
        return;
    UI_Common::addHeroGradeMark(parent, hero->getGrade(), kAnchorTopLeft, {0, area.height}, 0.8f);
    const std::array<std::array<std::pair<std::string_view, int>, 2>, 4> rows{{
        {{{"LV", hero->getLevel()}, {"MAG", hero->getMAG()}}},
        {{{"ATK", hero->getATK()}, {"POL", hero->getPOL()}}},
        {{{"DEF", hero->getDEF()}, {"SPD", hero->getSPD()}}},
        {{{"LDS", hero->getCMD(-1)}, {"", 0}}},
    }};
    const float column = area.width / 2;
    // The first row starts one row below the top edge. In an area 100 high the rows stand at 76,
    // 52, 28 and 4.
    float y = area.height - kStatRow - 2;
    for (const auto& row : rows) {
        for (int c = 0; c < 2; ++c) {
            const auto& [name, value] = row[c];
            // The empty name marks the unused eighth cell, which would otherwise show a lone 0.
            if (name.empty())
                continue;
            // Names in the first column move 32 to the right to clear the grade mark at the left
            // edge. Values are aligned to the right edge of their column, so their last digits
            // line up.
            const float x = c * column + kMargin;
            UI_Common::addStatLabel(parent, name, kAnchorBottomLeft, {x + (c == 0 ? 32 : 0), y}, kStatNameColour,
                                    static_cast<int>(kStatLabelSize * uiScale()));
            UI_Common::addNumberWithValue(parent, value, kAnchorBottomRight, {(c + 1) * column - kMargin, y});
        }
        y -= kStatRow + 2;
    }
}

Node* UI_FullPopupHeroSynthesis::addCyborgHeroCard(Node* parent, Point anchor, Point position) {
    Node* card = place(parent, makeNode(), anchor, position, 2);
    Sprite* picture = Sprite::fromFile(kCardBackground);
    if (!picture)
        return card;
    picture->setScale(mapPictureScale());
    // refreshCyborgHero takes this portrait away and puts another in its place, so what should
    // outlast a redraw must hang from the card and not from the picture.
    centrePortrait_ = place(card, picture, kAnchorBottomLeft, {});
    const Size size = picture->contentSize() * mapPictureScale();
    card->setContentSize(size);
    Node* bar = UI_Common::makeVerticalBox("card_bar_compose", picture->contentSize().height, kMirrored);
    // Hangs from the card at level 1, so it stays through the redraws and lies over whichever
    // portrait is there.
    place(card, bar, kAnchorCentre, size.centre(), 1);

    // Belongs to the first portrait, and leaves with it at the first redraw.
    const int language = callIf(g_User, &OM_User::getLanguageType);
    const bool leftAligned = language == 2 || language == 6 || language == 9;
    Node* label = makeLabel(formatText(getStringForIPhone_DBFirst("tST_20150609_002"), skillLimit_),
                            {.size = kInstructionSize * uiScale(),
                             .colour = kInstructionColour,
                             .width = size.width - kInstructionInset * uiScale(),
                             .align = leftAligned ? Align::Left : Align::Centre});
    const float s = mapPictureScale();
    const Size back{widthOf(label) + kMargin, heightOf(label) + kMargin};
    // The hint is a child of the scaled picture but is laid out in card units, so its position and
    // scale are both divided by the picture's scale. At a scale of 2, a card point of x = 200 is
    // given as 100 and drawn at 200 again.
    Node* hint = place(picture, makeNode(back), {0.5f, 0}, Point{size.width / 2, size.height / 5} * (1 / s), 3);
    hint->setScale(1 / s);
    UI_Common::addBlackBoxWithWidth(hint, back, kBlackBoxOpacity, kAnchorBottomLeft, {});
    placeInside(hint, label, kAnchorCentre, {}, 1);
    startFocusBlink(hint);
    return card;
}

// Redraws the merged hero from the tags in optionSlots_, where -1 is an empty slot. It is more
// than a redraw: it can move skills between slots. Each way out also updates the start button, so
// callers need not do it themselves.
void UI_FullPopupHeroSynthesis::refreshCyborgHero() {
    Node* card = cyborgCard_.get();
    if (!card)
        return setStartSynthesisButtonStatus();
    const Size size = card->contentSize();
    // The old portrait takes its overlay with it, or the opening hint on the first call, so skills
    // and stats are not drawn twice.
    removePortrait(centrePortrait_);

    const OM_HeroOfCity* looks = heroOfTag(optionSlots_[kAppearance]);
    Sprite* picture = looks && looks->getImageID() != -1
                          ? Sprite::fromFile(getHeroPortraitFileName(looks->getImageID()), IfMissing::StayQuiet)
                          : nullptr;
    // Used both when no appearance is chosen yet and when the portrait cannot be loaded. The
    // skills and stats chosen so far are still drawn over it.
    if (!picture)
        picture = Sprite::fromFile(kCardBackground);
    if (!picture)
        return setStartSynthesisButtonStatus();
    picture->setScale(mapPictureScale());
    centrePortrait_ = place(card, picture, kAnchorBottomLeft, {});
    // What is drawn over the portrait goes with it at the next redraw.
    Node* overlay = place(picture, makeNode(size), kAnchorBottomLeft, {}, 3);
    // Cancels the picture's scale, so that everything on the overlay can be placed in the units of
    // the card's size.
    overlay->setScale(1 / mapPictureScale());

    // Close the gaps among the chosen skills, so that they stand first.
    if (slotCount_ > 3 && chosenSkillCount_ != slotCount_) {
        for (int slot = kFirstSkill; slot < slotCount_; ++slot) {
            if (optionSlots_[slot] != -1)
                continue;
            int last = slot;
            for (int later = slot + 1; later < slotCount_; ++later)
                if (optionSlots_[later] != -1) {
                    optionSlots_[later - 1] = optionSlots_[later];
                    last = later;
                }
            if (last != slot)
                optionSlots_[last] = -1;
        }
    }

    const float inner = size.width - 2 * kMargin;
    if (slotCount_ > 2) {
        int used = 0;
        for (int slot = kFirstSkill; slot < slotCount_; ++slot)
            used += optionSlots_[slot] != -1;
        if (used > 0) {
            // One gap more than there are rows, so that the block has an edge above and below. Two
            // skills give 2 * 44 + 4 = 92, with rows at 48 and 4.
            const float height = used * (kSkillRow + kSkillGap) + kSkillGap;
            Node* block = place(overlay, makeNode({inner, height}), kAnchorBottomLeft, {kMargin, kFootBand});
            Sprite* shade = addSprite(block, "blackblock.png", kAnchorBottomLeft, {});
            stretchTo(shade, {inner, height});
            callIf(shade, &Node::setOpacity, kBlackBoxOpacity);
            UI_Common::addHelpButtonOnNode(
                block, withGameScene(showHelpForHeroSkillOnSynthesis),
                {.clickHelpID = kClickHelpSkills, .info = this, .priority = TouchPriority::Default});
            float y = height - kSkillGap - kSkillRow;
            for (int slot = kFirstSkill; slot < slotCount_; ++slot) {
                const int tag = optionSlots_[slot];
                const OM_HeroOfCity* owner = heroOfTag(tag);
                // The tag gives both the owner and the skill's place in that owner's list, so
                // neighbouring rows may come from different heroes.
                const OM_HeroSkill* skill = owner ? owner->getSkill(indexOf(tag) - kFirstSkill) : nullptr;
                if (!skill)
                    continue;
                addSkillLine(block, *skill, indexOf(tag) - kFirstSkill, *owner, y, kSkillRow);
                y -= kSkillRow + kSkillGap;
            }
        }
    }
    if (const OM_HeroOfCity* stats = heroOfTag(optionSlots_[kStats])) {
        // Leaves room for three skill rows however many are chosen, so the stats do not jump as
        // skills are added. The bottom is 50 + 3 * 44 + 8 = 190, and a block of three skills ends
        // at 50 + 136 = 186.
        const float bottom = kFootBand + 3 * (kSkillRow + kSkillGap) + 2 * kSkillGap;
        Node* block = place(overlay, makeNode({inner, kStatArea}), kAnchorBottomLeft, {kMargin, bottom});
        Sprite* shade = addSprite(block, "blackblock.png", kAnchorBottomLeft, {});
        stretchTo(shade, {inner, kStatArea});
        callIf(shade, &Node::setOpacity, kBlackBoxOpacity);
        addHeroStatNode(stats, block, {inner, kStatArea});
    }
    setStartSynthesisButtonStatus();
}
