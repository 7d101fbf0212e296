#include "screens/heroes/UI_FullPopupHeroSynthesis.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/sprites/Gauge.h"

#include <algorithm>

namespace {

using Popup = UI_FullPopupHeroSynthesis;

constexpr std::string_view kCardBack = "Heroes/hero_card_back.png";
constexpr std::string_view kCardBackground = "Heroes/hero_card_background.png";
constexpr float kMaterialScale = 0.9f;
constexpr float kMargin = 8;
constexpr float kWideScreenLift = 4;
constexpr float kNameBand = 52;
constexpr float kFootBand = 50; // the plate along the lower edge of a card's frame
constexpr float kSkillRow = 40;
constexpr float kSkillGap = 4;
constexpr float kStatArea = 100;
constexpr float kStatRow = 22;
constexpr float kStatLabelSize = 16;
constexpr float kInstructionSize = 16;
constexpr float kInstructionInset = 40;
constexpr Opacity kBlackBoxOpacity = 175;
constexpr Color3B kStatNameColour{255, 232, 104};
constexpr Color3B kInstructionColour{255, 255, 0};
constexpr Color3B kNameColour{31, 8, 0};
constexpr int kNoValueSkill = 500;
constexpr int kNoValueSkill2 = 107;
constexpr int kClickHelpSkills = 23;
constexpr float kHelpWidth = 488;
constexpr float kHelpIconColumn = 58;
constexpr float kHelpRowGap = 66;
constexpr float kHelpTextInset = 40;
constexpr Color3B kSkillGreen{0, 255, 0};
constexpr Color3B kBuffedPurple{190, 105, 233};
constexpr float kAlertWidth = 640;
constexpr float kAlertTextSize = 24;
constexpr float kAlertIconGap = 16;
constexpr float kGaugeLabelSize = 16;
constexpr float kStartButtonWidth = 250;
constexpr float kStartButtonGap = 120;
constexpr float kGaugeTick = 0.04f;
constexpr int kFullGauge = 100;
constexpr int kCoarseStepFrom = 10;
constexpr int kGaugeSteps = 5;
constexpr float kReplayDelay = 0.4f;
constexpr float kFlipSeconds = 0.75f;

float uiScale() {
    return static_cast<float>(gfMultiply);
}

float cardScale() {
    return static_cast<float>(gfScaleForTmxMap * gfMultiply);
}

int sideOf(int tag) {
    return tag / 10;
}

int indexOf(int tag) {
    return tag % 10;
}

bool isCityOfLands() {
    const OM_City* city = currentCity();
    return city && static_cast<int>(city->cityType) > 1;
}

bool shownWithoutValue(int type) {
    return type == kNoValueSkill || type == kNoValueSkill2;
}

// A skill's icon with its value beside it, at the left of a row.
void addSkillLine(Node* parent, const OM_HeroSkill& skill, int index, const OM_HeroOfCity& hero, float y,
                  float height) {
    const float middle = y + height / 2;
    Sprite* icon = UI_Common::addSkillIcon(parent, skill.type, kAnchorLeft, {kMargin, middle});
    if (icon)
        icon->setScale(std::min(1.0f, (height - 4) / std::max(1.0f, icon->contentSize().height)));
    if (shownWithoutValue(static_cast<int>(skill.type)))
        return;
    UI_Common::addSkillValueForIcon(parent, &skill, index, hero.info, kAnchorLeft, {rightOf(icon) + kMargin, middle});
}

} // namespace

Popup* UI_FullPopupHeroSynthesis::allocUI_FullPopupHeroSynthesis(Node* target, MenuHandler back) {
    auto* popup = make<UI_FullPopupHeroSynthesis>();
    popup->initUI_FullPopupHeroSynthesis(target, std::move(back));
    return popup;
}

Popup* UI_FullPopupHeroSynthesis::initUI_FullPopupHeroSynthesis(Node*, MenuHandler back) {
    initUI_FullPopup(getStringForIPhone_DBFirst("tST_20141211_007"), std::move(back));
    if (!frameNode())
        return this;
    slotCount_ = isCityOfLands() ? 5 : 4;
    skillLimit_ = isCityOfLands() ? 3 : 2;
    chosenSkillCount_ = 0;

    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    placeInside(frameNode(), background, kAnchorBottom);
    const Point origin = toLocal(background->toWorld({}));
    listArea_ = {origin.x, origin.y, widthOf(background), heightOf(background)};

    heroAId_ = getTSlot64Value(TSlot64::SynthesisHero1);
    heroBId_ = getTSlot64Value(TSlot64::SynthesisHero2);
    successHero_ = nullptr;
    optionSlots_.fill(-1);
    const OM_City* city = currentCity();
    heroA_ = city && heroAId_ != -1 ? city->getHeroOfCity(heroAId_) : nullptr;
    heroB_ = city && heroBId_ != -1 ? city->getHeroOfCity(heroBId_) : nullptr;

    Node* content = makeNode();
    const float width = listArea_.width;
    gaugeStartDelay_ = 0.5;
    // The main menu's buttons stand over the lower edge of the list: the chance and the button keep above them.
    const UILayer* hud = callIf(g_GameScene, &GameScene::getuiLayer);
    const float menuTop = hud ? toLocal({0, hud->getMainMenuCoverTop()}).y : listArea_.y;
    const float underMenu = std::clamp(menuTop + kMargin * uiScale() - listArea_.y, 0.0f, listArea_.height / 4);
    ratioNode_ = addHeroSynthesisSuccessRatioUI(content, 0, {0.5f, 0}, {width / 2, underMenu});

    // The cards stand on the chance; where the list is too short for them they shrink together, so that the whole
    // synthesis shows at once.
    const float lift = gbIPad ? 0 : kWideScreenLift * uiScale();
    const float below = underMenu + heightOf(ratioNode_.get()) + lift;
    Node* cards = place(content, makeNode(), kAnchorBottomLeft, {0, below}, 1);
    cardA_ = addMaterialHeroCard(heroA_.get(), 1, cards, kAnchorLeft, {});
    cardB_ = addMaterialHeroCard(heroB_.get(), 0, cards, kAnchorRight, {});
    cyborgCard_ = addCyborgHeroCard(cards, kAnchorCentre, {});
    const float cardsHeight =
        std::max({heightOf(cardA_.get()), heightOf(cardB_.get()), heightOf(cyborgCard_.get()), 1.0f});
    const float room = listArea_.height - below - kMargin * uiScale();
    const float fit = room > 0 && cardsHeight > room ? room / cardsHeight : 1.0f;
    const float span = width / fit;
    cards->setContentSize({span, cardsHeight});
    cards->setScale(fit);
    const float y = cardsHeight / 2;
    cardA_->setPosition({kMargin * uiScale(), y});
    cardB_->setPosition({span - kMargin * uiScale(), y});
    cyborgCard_->setPosition({span / 2, y});
    const float height = std::max(below + fit * cardsHeight + kMargin * uiScale(), listArea_.height);
    content->setContentSize({width, height});

    scrollLayer_ = ExClippingScrollLayer::addList(this, content, listArea_);
    scrollLayer_->setZOrder(1);
    startPosition_ = bottomPosition_ = scrollLayer_->position();
    scrolledDown_ = false;
    // A content higher than the list shows its lower end once, so that the player knows there is more.
    if (const float hidden = height - listArea_.height; hidden > 0) {
        bottomPosition_ = bottomPosition_ + Point{0, hidden};
        scrollLayer_->runAction(sequence(moveBy(0.5f, {0, hidden}), delay(1.0f), moveBy(0.2f, {0, -hidden})));
    } else {
        scrollLayer_->fixPosition();
    }
    setStartSynthesisButtonStatus();
    return this;
}

OM_HeroOfCity* UI_FullPopupHeroSynthesis::heroOfSide(int side) const {
    return side == 0 ? heroA_.get() : heroB_.get();
}

OM_HeroOfCity* UI_FullPopupHeroSynthesis::heroOfTag(int tag) const {
    return tag < 0 ? nullptr : heroOfSide(sideOf(tag));
}

int UI_FullPopupHeroSynthesis::skillTypeOfTag(int tag) const {
    const OM_HeroOfCity* hero = heroOfTag(tag);
    const OM_HeroSkill* skill = hero ? hero->getSkill(indexOf(tag) - kFirstSkill) : nullptr;
    return skill ? static_cast<int>(skill->type) : -1;
}

// --- Cards ---

Node* UI_FullPopupHeroSynthesis::addMaterialHeroCard(OM_HeroOfCity* hero, std::uint8_t isLeft, Node* parent,
                                                     Point anchor, Point position) {
    const int side = isLeft ? 0 : 1;
    Node* card = place(parent, makeNode(), anchor, position, 1);
    const bool shown = hero && hero->getImageID() != -1;
    Sprite* picture = Sprite::fromFile(shown ? getHeroPortraitFileName(hero->getImageID()) : std::string(kCardBack),
                                       IfMissing::StayQuiet);
    if (!picture)
        picture = Sprite::fromFile(kCardBack);
    if (!picture)
        return card;
    const float scale = cardScale() * kMaterialScale;
    picture->setScale(scale);
    place(card, picture, kAnchorBottomLeft, {});
    const Size size = picture->contentSize() * scale;
    card->setContentSize(size);
    (side == 0 ? portraitA_ : portraitB_) = picture;
    boxes_[side] = {};

    if (!hero) {
        // An empty card opens the chooser of the material heroes.
        UI_Common::addTapArea(card, {g_GameScene, &GameScene::showFullPopupHeroSynthesisSelectHero});
        const float textWidth = size.width - kInstructionInset * uiScale();
        Node* label =
            makeLabel(getStringForIPhone_DBFirst("tST_20150309_012"),
                      {.size = kInstructionSize * uiScale(),
                       .width = textWidth,
                       .align = callIf(g_User, &OM_User::getLanguageType) == 2 ? Align::Left : Align::Centre});
        const Size back{widthOf(label) + kMargin, heightOf(label) + kMargin};
        Node* hint = place(card, makeNode(back), {0.5f, 0}, {size.width / 2, size.height / 5}, 2);
        UI_Common::addBlackBoxWithWidth(hint, back, kBlackBoxOpacity, kAnchorBottomLeft, {});
        placeInside(hint, label, kAnchorCentre, {}, 1);
        startFocusBlink(hint);
        return card;
    }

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
    std::array<Rect, kOptions> areas{};
    float y = kFootBand * kMaterialScale;
    for (int i = skills - 1; i >= 0; --i) {
        areas[kFirstSkill + i] = {kMargin, y, inner, kSkillRow};
        y += kSkillRow + kSkillGap;
    }
    areas[kStats] = {kMargin, y, inner, kStatArea};
    y += kStatArea + kSkillGap;
    areas[kAppearance] = {kMargin, y, inner, size.height - kNameBand - y};

    for (int index = 0; index < kOptions; ++index) {
        const Rect area = areas[index];
        if (area.height <= 0)
            continue;
        const bool skill = index >= kFirstSkill;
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
    Tutorial_Text::startFocusMenuAnimation(blinkLayer);

    const int sideTag = side * 10;
    for (int index = 0; index < kOptions; ++index) {
        OptionBoxes& boxes = boxes_[side][index];
        if (!boxes.blink)
            continue;
        const Rect area = areas[index];
        Node* tap = place(card, makeNode({area.width, area.height}), kAnchorBottomLeft, {area.x, area.y}, 5);
        UI_Common::addTapArea(tap, {this, &Popup::selectorHeroOption},
                              {.tag = sideTag + index, .priority = TouchPriority::Default});
        Node* selected = index >= kFirstSkill ? UI_Common::makeHorizonBox("card_button_skill_bluelight", area.width)
                                              : UI_Common::makeVerticalBox("card_button_bluelight", area.height);
        boxes.selected = place(card, selected, kAnchorBottomLeft, {area.x, area.y}, 4);
        callIf(boxes.selected, &Node::setVisible, false);
    }
    return card;
}

// The grade, then four rows of two stats, a name and its value in each column.
void UI_FullPopupHeroSynthesis::addHeroStatNode(const OM_HeroOfCity* hero, Node* parent, Size area) {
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
    float y = area.height - kStatRow - 2;
    for (const auto& row : rows) {
        for (int c = 0; c < 2; ++c) {
            const auto& [name, value] = row[c];
            if (name.empty())
                continue;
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
    picture->setScale(cardScale());
    centrePortrait_ = place(card, picture, kAnchorBottomLeft, {});
    const Size size = picture->contentSize() * cardScale();
    card->setContentSize(size);
    Node* bar = UI_Common::makeVerticalBox("card_bar_compose", picture->contentSize().height, kMirrored);
    place(card, bar, kAnchorCentre, size.centre(), 1);

    // Belongs to the first portrait, and leaves with it at the first redraw.
    const int language = callIf(g_User, &OM_User::getLanguageType);
    const bool leftAligned = language == 2 || language == 6 || language == 9;
    Node* label = makeLabel(formatText(getStringForIPhone_DBFirst("tST_20150609_002"), skillLimit_),
                            {.size = kInstructionSize * uiScale(),
                             .colour = kInstructionColour,
                             .width = size.width - kInstructionInset * uiScale(),
                             .align = leftAligned ? Align::Left : Align::Centre});
    const float s = cardScale();
    const Size back{widthOf(label) + kMargin, heightOf(label) + kMargin};
    Node* hint = place(picture, makeNode(back), {0.5f, 0}, Point{size.width / 2, size.height / 5} * (1 / s), 3);
    hint->setScale(1 / s);
    UI_Common::addBlackBoxWithWidth(hint, back, kBlackBoxOpacity, kAnchorBottomLeft, {});
    placeInside(hint, label, kAnchorCentre, {}, 1);
    startFocusBlink(hint);
    return card;
}

void UI_FullPopupHeroSynthesis::refreshCyborgHero() {
    Node* card = cyborgCard_.get();
    if (!card)
        return setStartSynthesisButtonStatus();
    const Size size = card->contentSize();
    removePortrait(centrePortrait_);

    const OM_HeroOfCity* looks = heroOfTag(optionSlots_[kAppearance]);
    Sprite* picture = looks && looks->getImageID() != -1
                          ? Sprite::fromFile(getHeroPortraitFileName(looks->getImageID()), IfMissing::StayQuiet)
                          : nullptr;
    if (!picture)
        picture = Sprite::fromFile(kCardBackground);
    if (!picture)
        return setStartSynthesisButtonStatus();
    picture->setScale(cardScale());
    centrePortrait_ = place(card, picture, kAnchorBottomLeft, {});
    // What is drawn over the portrait goes with it at the next redraw.
    Node* overlay = place(picture, makeNode(size), kAnchorBottomLeft, {}, 3);
    overlay->setScale(1 / cardScale());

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
            const float height = used * (kSkillRow + kSkillGap) + kSkillGap;
            Node* block = place(overlay, makeNode({inner, height}), kAnchorBottomLeft, {kMargin, kFootBand});
            Sprite* shade = addSprite(block, "blackblock.png", kAnchorBottomLeft, {});
            stretchTo(shade, {inner, height});
            callIf(shade, &Node::setOpacity, kBlackBoxOpacity);
            UI_Common::addHelpButtonOnNode(
                block, {g_GameScene, &OrrimundLayer::showHelpForHeroSkillOnSynthesis},
                {.clickHelpID = kClickHelpSkills, .info = this, .priority = TouchPriority::Default});
            float y = height - kSkillGap - kSkillRow;
            for (int slot = kFirstSkill; slot < slotCount_; ++slot) {
                const int tag = optionSlots_[slot];
                const OM_HeroOfCity* owner = heroOfTag(tag);
                const OM_HeroSkill* skill = owner ? owner->getSkill(indexOf(tag) - kFirstSkill) : nullptr;
                if (!skill)
                    continue;
                addSkillLine(block, *skill, indexOf(tag) - kFirstSkill, *owner, y, kSkillRow);
                y -= kSkillRow + kSkillGap;
            }
        }
    }
    if (const OM_HeroOfCity* stats = heroOfTag(optionSlots_[kStats])) {
        const float bottom = kFootBand + 3 * (kSkillRow + kSkillGap) + 2 * kSkillGap;
        Node* block = place(overlay, makeNode({inner, kStatArea}), kAnchorBottomLeft, {kMargin, bottom});
        Sprite* shade = addSprite(block, "blackblock.png", kAnchorBottomLeft, {});
        stretchTo(shade, {inner, kStatArea});
        callIf(shade, &Node::setOpacity, kBlackBoxOpacity);
        addHeroStatNode(stats, block, {inner, kStatArea});
    }
    setStartSynthesisButtonStatus();
}

// --- Choosing ---

void UI_FullPopupHeroSynthesis::showChosen(int tag) {
    const int side = sideOf(tag);
    const int index = indexOf(tag);
    if (side < 0 || side >= kSides || index < 0 || index >= kOptions)
        return;
    OptionBoxes& boxes = boxes_[side][index];
    callIf(boxes.selected, &Node::setVisible, true);
    callIf(boxes.base, &Node::setOpacity, Opacity{0});
    callIf(boxes.blink, &Node::setVisible, false);
}

void UI_FullPopupHeroSynthesis::showUnchosen(int tag) {
    const int side = sideOf(tag);
    const int index = indexOf(tag);
    if (side < 0 || side >= kSides || index < 0 || index >= kOptions)
        return;
    OptionBoxes& boxes = boxes_[side][index];
    callIf(boxes.selected, &Node::setVisible, false);
    callIf(boxes.base, &Node::setOpacity, kOpaque);
    callIf(boxes.blink, &Node::setVisible, true);
}

void UI_FullPopupHeroSynthesis::selectorHeroOption(Node* sender) {
    doSelectHeroOption(tagOf(sender), 1);
}

void UI_FullPopupHeroSynthesis::doSelectHeroOption(int tag, std::uint8_t byUser) {
    const int index = indexOf(tag);
    const int side = sideOf(tag);
    if (tag < 0 || side >= kSides || index >= kOptions || !heroOfSide(side))
        return;

    for (int slot = 0; slot < slotCount_; ++slot)
        if (optionSlots_[slot] == tag) {
            optionSlots_[slot] = -1;
            showUnchosen(tag);
            if (slot >= kFirstSkill)
                --chosenSkillCount_;
            return refreshCyborgHero();
        }

    if (index == kAppearance || index == kStats) {
        optionSlots_[index] = tag;
        showChosen(tag);
        // The other side's same option stays dark until it is chosen and cleared again.
        OptionBoxes& other = boxes_[1 - side][index];
        callIf(other.selected, &Node::setVisible, false);
        callIf(other.base, &Node::setOpacity, kOpaque);
        callIf(other.blink, &Node::setVisible, false);
        return refreshCyborgHero();
    }

    const int givenUp = chosenSkillCount_ < skillLimit_ ? -1 : kFirstSkill + chosenSkillCount_ - 1;
    std::vector<int> candidates;
    for (int slot = kFirstSkill; slot < slotCount_ && candidates.size() < 3; ++slot)
        if (optionSlots_[slot] != -1 && slot != givenUp)
            candidates.push_back(skillTypeOfTag(optionSlots_[slot]));
    if (candidates.size() < 3)
        candidates.push_back(skillTypeOfTag(tag));

    if (byUser == 1 && g_BaseTable) {
        const OM_BaseTable& tables = baseTable();
        const auto refuse = [&](int a, int b, int c) {
            callIf(g_GameScene, &OrrimundLayer::showAlertWithContentNode, makeProhibitedCombinationNode(a, b, c));
        };
        const auto n = candidates.size();
        if (skillLimit_ == 3) {
            static constexpr std::array<std::pair<std::size_t, std::size_t>, 3> kPairs{{{0, 1}, {0, 2}, {1, 2}}};
            for (const auto& [x, y] : kPairs)
                if (y < n &&
                    tables.isProhibitedCombination(candidates[x], candidates[y], OM_BaseTable::kPairAmongThree))
                    return refuse(candidates[y], candidates[x], -1);
            if (n == 3 && tables.isProhibitedCombination(candidates[0], candidates[1], candidates[2]))
                return refuse(candidates[2], candidates[1], candidates[0]);
        } else if (skillLimit_ == 2 && n >= 2 && tables.isProhibitedCombination(candidates[0], candidates[1])) {
            return refuse(candidates[1], candidates[0], -1);
        }
    }

    if (givenUp == -1) {
        ++chosenSkillCount_;
    } else {
        showUnchosen(optionSlots_[givenUp]);
        optionSlots_[givenUp] = -1;
    }
    showChosen(tag);
    for (int slot = kFirstSkill; slot < slotCount_; ++slot)
        if (optionSlots_[slot] == -1) {
            optionSlots_[slot] = tag;
            break;
        }
    refreshCyborgHero();
}

void UI_FullPopupHeroSynthesis::setStartSynthesisButtonStatus() {
    if (!startButton_)
        return;
    bool ready = heroA_ && heroB_;
    for (int slot = 0; slot < slotCount_ && ready; ++slot)
        ready = optionSlots_[slot] != -1;
    startButton_->setEnabled(ready);
    if (ready && !scrolledDown_ && scrollLayer_ && scrollLayer_->position() != bottomPosition_) {
        scrolledDown_ = true;
        scrollLayer_->runAction(moveTo(0.5f, bottomPosition_));
    }
}

void UI_FullPopupHeroSynthesis::selectorStartHeroSynthesis(Node*) {
    if (scrollLayer_)
        scrollLayer_->runAction(moveTo(0.5f, startPosition_));
    callIf(g_GameScene, &OrrimundLayer::showConfirmHeroSynthesis, heroA_.get(), heroB_.get(), skillLimit_,
           optionSlots_.data());
}

Node* UI_FullPopupHeroSynthesis::makeProhibitedCombinationNode(int a, int b, int c) const {
    const float width = kAlertWidth * uiScale();
    Node* node = makeNode();
    ExLabelTTF* label =
        UI_Common::addLabel(node, getStringForIPhone_DBFirst("tST_20150423_001"), {0.5f, 0}, {width / 2, 0},
                            {.size = kAlertTextSize * uiScale(), .width = width, .align = Align::Centre});
    Node* icons = makeNode();
    float x = 0;
    float iconHeight = 0;
    for (const int type : {a, b, c}) {
        if (type == -1)
            continue;
        if (x > 0)
            x += kAlertIconGap * uiScale();
        Sprite* icon = UI_Common::addSkillIcon(icons, HeroSkillType{type}, kAnchorBottomLeft, {x, 0});
        x += widthOf(icon);
        iconHeight = std::max(iconHeight, heightOf(icon));
    }
    icons->setContentSize({x, iconHeight});
    place(node, icons, {0.5f, 0}, {width / 2, heightOf(label) + kMargin * uiScale()});
    node->setContentSize({width, iconHeight + heightOf(label) + 2 * kMargin * uiScale()});
    return node;
}

Node* UI_FullPopupHeroSynthesis::makeHelpForHeroSkill() const {
    if (skillLimit_ <= 0)
        return nullptr;
    const float s = uiScale();
    const float width = kHelpWidth * s;
    struct Line {
        const OM_HeroSkill* skill;
        const OM_HeroOfCity* hero;
    };
    std::vector<Line> lines;
    const OM_HeroOfCity* merged = successHero_.get();
    for (int i = 0; i < skillLimit_; ++i) {
        const int tag = optionSlots_[kFirstSkill + i];
        if (tag == -1 && !merged)
            continue;
        // The merged hero's own skills once it is there; it may have fewer than were chosen.
        const OM_HeroOfCity* hero = merged ? merged : heroOfTag(tag);
        const OM_HeroSkill* skill = !hero ? nullptr : merged ? hero->getSkill(i) : hero->getSkill(indexOf(tag) - 2);
        if (skill)
            lines.push_back({skill, hero});
    }
    if (lines.empty())
        return nullptr;

    Node* node = makeNode(
        {width, lines.size() * kHelpIconColumn * s + (lines.size() - 1) * (kHelpRowGap - kHelpIconColumn) * s});
    float top = node->contentSize().height;
    for (const Line& line : lines) {
        Sprite* icon = UI_Common::addSkillIcon(node, line.skill->type, kAnchorTopLeft, {0, top});
        const SkillDesc desc = UI_Common::getSkillDescWithSkill(*line.skill, line.hero->info, true);
        const float textLeft = std::max(widthOf(icon), kHelpIconColumn * s) + kMargin * s;
        UI_Common::addLabel(node, desc.text, kAnchorTopLeft, {textLeft, top},
                            {.size = 16 * s,
                             .colour = desc.raised ? kBuffedPurple : kSkillGreen,
                             .width = width - widthOf(icon) - kHelpTextInset * s});
        top -= kHelpRowGap * s;
    }
    return node;
}

void UI_FullPopupHeroSynthesis::setSuccessHeroInfo(OM_HeroOfCity* hero) {
    successHero_ = hero;
    heroA_ = nullptr;
    heroB_ = nullptr;
    // The merged cards offer nothing any more.
    for (const Weak<Node>& card : {cardA_, cardB_})
        if (card)
            for (Node* menu : outermostBelow<ExMenu>(card.get()))
                menu->setVisible(false);
}

// --- Chance of success ---

Node* UI_FullPopupHeroSynthesis::addHeroSynthesisSuccessRatioUI(Node* parent, int startValue, Point anchor,
                                                                Point position) {
    const float s = uiScale();
    const float margin = gbIPad ? -4 * s : kMargin * s;
    Node* node = makeNode();
    gauge_ = nullptr;
    const OM_HeroOfCity* a = heroA_.get();
    const OM_HeroOfCity* b = heroB_.get();
    const auto chance = a && b && g_BaseTable
                            ? baseTable().getHeroSynthesisProb(b->synthesisChanceValue + a->synthesisChanceValue)
                            : OM_BaseTable::SynthesisChance{};
    float buttonX = 0;
    float backTop = 0;
    if (a && b && chance.shown) {
        Sprite* back = addSprite(node, "ui_Full_hero_EXP_gaugeback.png", kAnchorBottomLeft, {0, margin});
        if (back) {
            gauge_ = Gauge::addInto(back, "ui_Full_enhance_EXP_gauge.png");
            gaugeFullWidth_ = gauge_ ? gauge_->fullWidth() : 0;
            gaugeTarget_ = std::min(chance.percent, kFullGauge);
            gaugeValue_ = startValue;
            gaugeStep_ = gaugeTarget_ < kCoarseStepFrom ? 1 : gaugeTarget_ / kGaugeSteps;
            callIf(gauge_, &Gauge::setFraction, gaugeValue_ / 100.0);
            const float middle = margin + heightOf(back) / 2;
            UI_Common::addLabel(node, getStringForIPhone_DBFirst("tST_20141211_017"), kAnchorLeft,
                                {kMargin * s, middle - 2 * s}, {.size = kGaugeLabelSize * s});
            Node* percent = UI_Common::addNumberWithValueWithPercentageUnit(
                node, gaugeTarget_, kAnchorRight, {widthOf(back) - kMargin * s, middle - 2 * s}, kWhite, 0.9f);
            if (percent)
                percent->runAction(sequence(delay(0.2f), blink(0.8f, 3)));
            if (gauge_)
                gauge_->runAction(
                    sequence(delay(static_cast<float>(gaugeStartDelay_)), call(this, &Popup::animationGauge)));
            buttonX = widthOf(back) + kStartButtonGap * s;
            backTop = margin + heightOf(back);
        }
    }
    startButton_ = UI_Common::addNewButton_DBFirst(node, "tST_20141211_006", ButtonLook::Small, kStartButtonWidth * s,
                                                   {this, &Popup::selectorStartHeroSynthesis}, kAnchorBottomLeft,
                                                   {buttonX, margin});
    const float buttonHeight = heightOf(startButton_.get());
    node->setContentSize({buttonX + widthOf(startButton_.get()), std::max(backTop, buttonHeight + 4 * s)});
    place(parent, node, anchor, position, 3);
    setStartSynthesisButtonStatus();
    return node;
}

void UI_FullPopupHeroSynthesis::animationGauge(Node*) {
    if (!gauge_)
        return;
    gauge_->setFraction(gaugeValue_ / 100.0);
    if (gaugeValue_ >= gaugeTarget_)
        return;
    gaugeValue_ = std::min(gaugeValue_ + gaugeStep_, gaugeTarget_);
    gauge_->runAction(sequence(delay(kGaugeTick), call(this, &Popup::animationGauge)));
}

// --- The outcome ---

void UI_FullPopupHeroSynthesis::refreshHeroSynthesisSuccessResult() {
    if (!cardA_ || !cardB_ || !cyborgCard_)
        return callIf(g_GameScene, &GameScene::hideFullPopupHeroSynthesis);
    callIf(ratioNode_, &Node::setVisible, false);

    const float d = 3 * uiScale();
    const auto leftEdge = [](const Node* node) { return node->position().x - widthOf(node) * node->anchor().x; };
    const float dx = leftEdge(cyborgCard_.get()) - leftEdge(cardA_.get());
    for (Node* card : {cardA_.get(), cardB_.get()})
        card->runAction(
            repeatForever(sequence(moveBy(0.01f, {-d / 2, d / 2}), scaleTo(0.01f, 0.996f), moveBy(0.01f, {d, d}),
                                   moveBy(0.01f, {d / 2, -d / 2}), scaleTo(0.01f, 1.0f), moveBy(0.01f, {-d, -d}))));
    cardA_->runAction(sequence(delay(0.4f), moveBy(0.5f, {dx, 0}), call(this, &Popup::finishSuccessResult)));
    cardB_->runAction(sequence(delay(0.4f), moveBy(0.5f, {-dx, 0})));
}

void UI_FullPopupHeroSynthesis::finishSuccessResult(Node*) {
    removePortrait(portraitA_);
    removePortrait(portraitB_);
    for (Weak<Node>* card : {&cardA_, &cardB_})
        if (*card) {
            (*card)->removeFromParent();
            *card = nullptr;
        }
    Node* card = cyborgCard_.get();
    if (!card)
        return;
    anchorAtCentre(card);
    card->runAction(repeatForever(sequence(scaleTo(1, 0.97f), scaleTo(1, 1.0f), scaleTo(1, 0.96f), scaleTo(1, 1.0f))));
    if (GameScene* scene = g_GameScene)
        scene->showParticle("particle/00_SpeedUp.plist", card, 16, 0, 1.5, kAnchorCentre, card->contentSize().centre());
}

void UI_FullPopupHeroSynthesis::refreshHeroSynthesisFailResult() {
    if (!cardA_ || !cardB_ || !cyborgCard_ || !scrollLayer_)
        return;
    callIf(ratioNode_, &Node::setVisible, false);
    replaySlots_ = optionSlots_;
    optionSlots_.fill(-1);
    chosenSkillCount_ = 0;

    // The cards again, with the values that the failure left the heroes.
    Node* content = cardA_->parent();
    const Point anchorA = cardA_->anchor();
    const Point positionA = cardA_->position();
    const Point anchorB = cardB_->anchor();
    const Point positionB = cardB_->position();
    removePortrait(portraitA_);
    removePortrait(portraitB_);
    cardA_->removeFromParent();
    cardB_->removeFromParent();
    cardA_ = addMaterialHeroCard(heroA_.get(), 1, content, anchorA, positionA);
    cardB_ = addMaterialHeroCard(heroB_.get(), 0, content, anchorB, positionB);

    replayDelay_ = kReplayDelay;
    cyborgCard_->runAction(sequence(orbit(kFlipSeconds, 0, 90), call(this, &Popup::displayNewSideForCenterReset),
                                    orbit(kFlipSeconds, 270, 90), delay(kReplayDelay),
                                    call(this, &Popup::doSelectOption1)));
}

void UI_FullPopupHeroSynthesis::displayNewSideForCenterReset(Node*) {
    Node* card = cyborgCard_.get();
    if (!card)
        return;
    removePortrait(centrePortrait_);
    if (Sprite* picture = Sprite::fromFile(kCardBackground)) {
        picture->setScale(cardScale());
        centrePortrait_ = place(card, picture, kAnchorBottomLeft, {});
    }
}

void UI_FullPopupHeroSynthesis::replayStep(int step) {
    doSelectHeroOption(replaySlots_[step - 1], 0);
    const bool last = step == kOptions || (step == 4 && replaySlots_[4] == -1);
    using Step = void (Popup::*)(Node*);
    static constexpr std::array<Step, kOptions> kNext{&Popup::doSelectOption2, &Popup::doSelectOption3,
                                                      &Popup::doSelectOption4, &Popup::doSelectOption5,
                                                      &Popup::finishFailResult};
    const Step next = last ? &Popup::finishFailResult : kNext[step - 1];
    runAction(sequence(delay(static_cast<float>(replayDelay_)), call(this, next)));
}

void UI_FullPopupHeroSynthesis::doSelectOption1(Node*) {
    replayStep(1);
}

void UI_FullPopupHeroSynthesis::doSelectOption2(Node*) {
    replayStep(2);
}

void UI_FullPopupHeroSynthesis::doSelectOption3(Node*) {
    replayStep(3);
}

void UI_FullPopupHeroSynthesis::doSelectOption4(Node*) {
    replayStep(4);
}

void UI_FullPopupHeroSynthesis::doSelectOption5(Node*) {
    replayStep(5);
}

void UI_FullPopupHeroSynthesis::finishFailResult(Node*) {
    if (!ratioNode_ || !scrollLayer_)
        return;
    Node* parent = ratioNode_->parent();
    const Point anchor = ratioNode_->anchor();
    const Point position = ratioNode_->position();
    ratioNode_->removeFromParent();
    ratioNode_ = addHeroSynthesisSuccessRatioUI(parent, 0, anchor, position);
}

// --- Clean-up ---

void UI_FullPopupHeroSynthesis::removePortrait(Weak<Sprite>& portrait) {
    if (!portrait)
        return;
    if (portrait->texture())
        textureCache().remove(portrait->texture());
    portrait->removeFromParent();
    portrait = nullptr;
}

void UI_FullPopupHeroSynthesis::dealloc() {
    removePortrait(centrePortrait_);
    removePortrait(portraitA_);
    removePortrait(portraitB_);
}

void UI_FullPopupHeroSynthesis::moveClippingRect(Point offset) {
    callIf(scrollLayer_, &ExClippingScrollLayer::moveClippingRect, offset);
    UI_FullPopup::moveClippingRect(offset);
}

void UI_FullPopupHeroSynthesis::onCleanUp() {
    dealloc();
    UI_FullPopup::onCleanUp();
}
