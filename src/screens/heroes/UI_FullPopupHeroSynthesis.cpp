/*
 * Lets the player pick parts of two heroes and plays the outcome of merging them. A choice is a
 * tag, side × 10 + option index, kept in optionSlots_: slot 0 holds appearance, slot 1 stats, and
 * skills follow from slot 2. Taps and the replay after a failure both go through
 * doSelectHeroOption(), which updates the slots and the boxes on the cards and then calls
 * refreshCyborgHero(). The start button opens once both heroes are there and the slots in use are
 * filled. After that, either the success path slides the cards together, or the failure path
 * rebuilds them and makes the saved choices again one by one.
 */
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/heroes/HeroDoor.h"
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

constexpr float kWideScreenLift = 4;
// Cards are placed by their vertical middle, so this half height is used once to find that middle
// and twice for the height of the content.
constexpr float kCardsHalfHeight = 227;
constexpr float kHelpWidth = 488;
constexpr float kHelpIconColumn = 58;
// Measured from the top of one row to the top of the next, not between rows: with the icon column
// of 58 it leaves 8 free.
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

bool isCityOfLands() {
    const OM_City* city = currentCity();
    return city && static_cast<int>(city->cityType) > 1;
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
    // Two slots go to appearance and stats and the rest to skills, so slotCount_ has to stay
    // skillLimit_ + 2: 5 with 3, or 4 with 2. With 4, the last place of optionSlots_ stays -1, and
    // replayStep() relies on that.
    slotCount_ = isCityOfLands() ? 5 : 4;
    skillLimit_ = isCityOfLands() ? 3 : 2;
    chosenSkillCount_ = 0;

    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    placeInside(frameNode(), background, kAnchorBottom);
    // The list's area is kept in the popup's own coordinates, because the scroll layer is added to
    // the popup and not to the frame that holds the background.
    const Point origin = toLocal(background->toWorld({}));
    listArea_ = {origin.x, origin.y, widthOf(background), heightOf(background)};

    // The two ids come from the shared slots, where -1 stands for no hero. A hero that can't be
    // found leaves a null side, which refuses choices and keeps the start button disabled.
    heroAId_ = getTSlot64Value(TSlot64::SynthesisHero1);
    heroBId_ = getTSlot64Value(TSlot64::SynthesisHero2);
    successHero_ = nullptr;
    optionSlots_.fill(-1);
    const OM_City* city = currentCity();
    heroA_ = city && heroAId_ != -1 ? city->getHeroOfCity(heroAId_) : nullptr;
    heroB_ = city && heroBId_ != -1 ? city->getHeroOfCity(heroBId_) : nullptr;

    Node* content = makeNode();
    const float width = listArea_.width;
    // Has to be set before the next call, which reads it to delay the gauge's first move.
    gaugeStartDelay_ = 0.5;
    ratioNode_ = addHeroSynthesisSuccessRatioUI(content, 0, {0.5f, 0}, {width / 2, 0});

    // The three cards stand side by side on the chance; a list too short for them shows their lower end once.
    const float s = uiScale();
    // With a scale of 1, a chance node 60 high and no iPad, below is 64, the cards' middle lies at
    // 291 and the content is 64 + 454 + 8 = 526 high.
    const float below = heightOf(ratioNode_.get()) + (gbIPad ? 0 : kWideScreenLift * s);
    const float y = below + kCardsHalfHeight * s;
    cardA_ = addMaterialHeroCard(heroA_.get(), 1, content, kAnchorLeft, {kMargin * s, y});
    cardB_ = addMaterialHeroCard(heroB_.get(), 0, content, kAnchorRight, {width - kMargin * s, y});
    cyborgCard_ = addCyborgHeroCard(content, kAnchorCentre, {width / 2, y});
    const float height = below + 2 * kCardsHalfHeight * s + kMargin * s;
    content->setContentSize({width, height});

    // The main menu's buttons stand over the lower edge of the list: the cards scroll in what they leave of it.
    Rect shown = listArea_;
    if (const std::optional<float> menuCover = mainMenuCoverTop()) {
        // Clamping keeps the visible height between zero and the full list: a menu that ends below
        // the list takes nothing away, and one that reaches above its top leaves zero instead of a
        // negative height.
        const float menuTop = std::clamp(toLocal({0, *menuCover}).y, listArea_.y, listArea_.top());
        shown = {listArea_.x, menuTop, listArea_.width, listArea_.top() - menuTop};
    }
    scrollLayer_ = ExClippingScrollLayer::addList(this, content, shown);
    scrollLayer_->setZOrder(1);
    startPosition_ = bottomPosition_ = scrollLayer_->position();
    scrolledDown_ = false;
    // A content higher than the list shows its lower end once, so that the player knows there is more.
    if (const float hidden = height - shown.height; hidden > 0) {
        // A content of 526 in a view of 400 hides 126, so the layer moves up by 126, waits a
        // second and returns. The raised position is remembered, as
        // setStartSynthesisButtonStatus() later scrolls there to bring the start button into view.
        bottomPosition_ = bottomPosition_ + Point{0, hidden};
        scrollLayer_->runAction(sequence(moveBy(0.5f, {0, hidden}), delay(1.0f), moveBy(0.2f, {0, -hidden})));
    } else {
        scrollLayer_->fixPosition();
    }
    // The call made while the chance node was built came before the scroll layer and its positions
    // were set, so the status is worked out again here.
    setStartSynthesisButtonStatus();
    return this;
}

OM_HeroOfCity* UI_FullPopupHeroSynthesis::heroOfSide(int side) const {
    return side == 0 ? heroA_.get() : heroB_.get();
}

OM_HeroOfCity* UI_FullPopupHeroSynthesis::heroOfTag(int tag) const {
    // The sign is tested first because -1 / 10 is 0 in C++: an empty slot would otherwise pass for
    // side 0 and yield heroA_.
    return tag < 0 ? nullptr : heroOfSide(sideOf(tag));
}

int UI_FullPopupHeroSynthesis::skillTypeOfTag(int tag) const {
    const OM_HeroOfCity* hero = heroOfTag(tag);
    // Option indices count appearance and stats first, so tag 13 means side 1, index 3, and asks
    // heroB_ for its skill 1. A missing hero or skill gives -1, the same mark that the alert's
    // icon row skips.
    const OM_HeroSkill* skill = hero ? hero->getSkill(indexOf(tag) - kFirstSkill) : nullptr;
    return skill ? static_cast<int>(skill->type) : -1;
}

// --- Choosing ---

void UI_FullPopupHeroSynthesis::showChosen(int tag) {
    const int side = sideOf(tag);
    const int index = indexOf(tag);
    // An empty slot's -1 divides into side 0 and index -1, so it is the index test that stops it
    // from reaching outside boxes_.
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

// Toggles one option. A tag that already sits in a slot is taken out; otherwise appearance or
// stats replaces what its slot held, and a skill takes a free slot or pushes out the last one.
// byUser is 1 for a tap, which is checked for prohibited combinations, and 0 for the replay, which
// is not.
void UI_FullPopupHeroSynthesis::doSelectHeroOption(int tag, std::uint8_t byUser) {
    const int index = indexOf(tag);
    const int side = sideOf(tag);
    if (tag < 0 || side >= kSides || index >= kOptions || !heroOfSide(side))
        return;

    for (int slot = 0; slot < slotCount_; ++slot)
        if (optionSlots_[slot] == tag) {
            // Clearing leaves a hole instead of moving later skills down. With skills in slots 2
            // and 3, clearing slot 2 keeps the other in 3, and the next skill chosen goes into 2.
            optionSlots_[slot] = -1;
            showUnchosen(tag);
            if (slot >= kFirstSkill)
                --chosenSkillCount_;
            return refreshCyborgHero();
        }

    // These two exist once for the merged hero, so the tag is written over the other side's choice
    // without clearing that first: with tag 0 in slot 0, choosing tag 10 leaves 10 there.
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

    // At the limit, the skill in the last slot makes room: with a limit of 3 and three chosen,
    // that is slot 2 + 3 - 1 = 4. The formula holds because a full count means that there are no
    // holes between the skill slots.
    const int givenUp = chosenSkillCount_ < skillLimit_ ? -1 : kFirstSkill + chosenSkillCount_ - 1;
    // The skill types as they would stand after this choice: those that stay, in slot order, and
    // the new one last. The one to be given up is left out, so it can't cause a refusal.
    std::vector<int> candidates;
    for (int slot = kFirstSkill; slot < slotCount_ && candidates.size() < 3; ++slot)
        if (optionSlots_[slot] != -1 && slot != givenUp)
            candidates.push_back(skillTypeOfTag(optionSlots_[slot]));
    if (candidates.size() < 3)
        candidates.push_back(skillTypeOfTag(tag));

    // The test comes before any slot, count or box is changed, so a refusal shows the alert and
    // leaves the earlier choices as they were.
    if (byUser == 1 && g_BaseTable) {
        const OM_BaseTable& tables = baseTable();
        const auto refuse = [&](int a, int b, int c) {
            showAlertWithContentNode(makeProhibitedCombinationNode(a, b, c));
        };
        const auto n = candidates.size();
        if (skillLimit_ == 3) {
            // Pairs are tested before the triple, so the alert names the two skills that clash
            // where a pair is enough. With two candidates, y < n lets just the pair {0, 1}
            // through.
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

    // The count grows just when a free slot is used; in an exchange one skill leaves and one
    // comes, so it stays at the limit.
    if (givenUp == -1) {
        ++chosenSkillCount_;
    } else {
        showUnchosen(optionSlots_[givenUp]);
        optionSlots_[givenUp] = -1;
    }
    showChosen(tag);
    // There is a free slot at this point: either the count was below the limit, or the last slot
    // has just been emptied.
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
    // The scroll to the button happens once per opening: scrolledDown_ stays set, so clearing and
    // choosing options again doesn't move the list under the player's finger.
    if (ready && !scrolledDown_ && scrollLayer_ && scrollLayer_->position() != bottomPosition_) {
        scrolledDown_ = true;
        scrollLayer_->runAction(moveTo(0.5f, bottomPosition_));
    }
}

void UI_FullPopupHeroSynthesis::selectorStartHeroSynthesis(Node*) {
    if (scrollLayer_)
        scrollLayer_->runAction(moveTo(0.5f, startPosition_));
    // The slots are handed over as a bare pointer to the popup's own array, without a length;
    // skillLimit_ tells how many entries after the first two count.
    showConfirmHeroSynthesis(heroA_.get(), heroB_.get(), skillLimit_, optionSlots_.data());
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
        // The gap goes before each icon except the first, so the row's width ends at the last icon
        // and the row can be centred under the alert's width.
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
        // Once there is a merged hero its skills are read by position, so an empty slot is no
        // reason to skip; before that, the slot's tag says which hero and which skill to show.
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

    // Three lines at a scale of 1 need 3 × 58 + 2 × 8 = 190. Their tops then lie at 190, 124 and
    // 58, and the last icon column ends exactly at 0.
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
    // With both sides null, doSelectHeroOption() ignores further choices and the start button
    // can't become ready again.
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
    // A rebuilt node may come without a gauge, so the old one is dropped first; animationGauge()
    // then has nothing to move.
    gauge_ = nullptr;
    const OM_HeroOfCity* a = heroA_.get();
    const OM_HeroOfCity* b = heroB_.get();
    // The chance is looked up from the sum of both heroes' values. Without two heroes or the
    // tables the default stands in, and the gauge is drawn just when its shown flag is set.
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
            // Integer division would give a step of 0 for targets below 5 and the animation would
            // not end, so small targets go up by 1. A target of 47 has a step of 9 and runs 0, 9,
            // 18, 27, 36, 45, 47.
            gaugeStep_ = gaugeTarget_ < kCoarseStepFrom ? 1 : gaugeTarget_ / kGaugeSteps;
            callIf(gauge_, &Gauge::setFraction, gaugeValue_ / 100.0);
            // The caption and the chance stand inside the ends of the gauge, which the back frames.
            const float middle = margin + heightOf(back) / 2;
            const float gaugeLeft = gauge_ ? leftOf(gauge_.get()) : 0;
            UI_Common::addLabel(node, getStringForIPhone_DBFirst("tST_20141211_017"), kAnchorLeft,
                                {gaugeLeft + kMargin * s, middle - 2 * s}, {.size = kGaugeLabelSize * s});
            Node* percent = UI_Common::addNumberWithValueWithPercentageUnit(
                node, gaugeTarget_, kAnchorRight, {gaugeLeft + gaugeFullWidth_ - kMargin * s, middle - 2 * s}, kWhite,
                0.9f);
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
    // The button has just been created anew, so it has to be given its state from the slots.
    setStartSynthesisButtonStatus();
    return node;
}

// Draws the current value, then schedules itself again until the target is reached. The last step
// is cut to the target, so the bar doesn't run past the printed percentage.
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
        return hideFullPopupHeroSynthesis();
    callIf(ratioNode_, &Node::setVisible, false);

    const float d = 3 * uiScale();
    const auto leftEdge = [](const Node* node) { return node->position().x - widthOf(node) * node->anchor().x; };
    // Left edges are compared instead of positions because the cards have different anchors. The
    // right card moves by the same distance the other way, as the two stand mirrored around the
    // centre.
    const float dx = leftEdge(cyborgCard_.get()) - leftEdge(cardA_.get());
    for (Node* card : {cardA_.get(), cardB_.get()})
        card->runAction(
            repeatForever(sequence(moveBy(0.01f, {-d / 2, d / 2}), scaleTo(0.01f, 0.996f), moveBy(0.01f, {d, d}),
                                   moveBy(0.01f, {d / 2, -d / 2}), scaleTo(0.01f, 1.0f), moveBy(0.01f, {-d, -d}))));
    // Just this card's sequence ends in finishSuccessResult(), so the cards are removed once; that
    // also ends the endless shaking.
    cardA_->runAction(sequence(delay(0.4f), moveBy(0.5f, {dx, 0}), call(this, &Popup::finishSuccessResult)));
    cardB_->runAction(sequence(delay(0.4f), moveBy(0.5f, {-dx, 0})));
}

void UI_FullPopupHeroSynthesis::finishSuccessResult(Node*) {
    // Portraits go before their cards because removePortrait() needs the sprite to find the
    // texture to drop.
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
    showSynthesisSparkle(card);
}

void UI_FullPopupHeroSynthesis::refreshHeroSynthesisFailResult() {
    if (!cardA_ || !cardB_ || !cyborgCard_ || !scrollLayer_)
        return;
    callIf(ratioNode_, &Node::setVisible, false);
    // The choices are saved and then cleared. Clearing matters for the replay:
    // doSelectHeroOption() would take out a tag that it still found in a slot instead of choosing
    // it.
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
    // The card turns to 90 degrees, where it is seen edge-on, changes its picture there, and turns
    // on from 270 to 360. The first choice is replayed after 0.75 + 0.75 + 0.4 = 1.9 seconds.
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
        picture->setScale(mapPictureScale());
        centrePortrait_ = place(card, picture, kAnchorBottomLeft, {});
    }
}

// Steps count from 1 and slots from 0. An empty slot's -1 is ignored by doSelectHeroOption(), but
// its step still takes its time.
void UI_FullPopupHeroSynthesis::replayStep(int step) {
    doSelectHeroOption(replaySlots_[step - 1], 0);
    // With four slots the fifth saved entry is -1, so step 4 is the last; with a third skill
    // chosen, step 5 is.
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

// Comes after the last replayed choice, so the new start button finds the slots filled. The hidden
// chance node is replaced, not shown again, because the chance has to be worked out from the
// heroes' present values.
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
    // The list clips to a rectangle of its own, so it has to be moved by the same offset as the
    // popup or its rows would be cut at the old place.
    callIf(scrollLayer_, &ExClippingScrollLayer::moveClippingRect, offset);
    UI_FullPopup::moveClippingRect(offset);
}

void UI_FullPopupHeroSynthesis::onCleanUp() {
    dealloc();
    UI_FullPopup::onCleanUp();
}
