// What an equipment change did, place after place: small panels pop over the new information panel, the hero's card
// and the troops, sparkles run on the soldiers that the piece's bonuses favour, and a light runs round the panels.
#include "core/Globals.h"
#include "engine/Engine.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExMenuItem.h"

namespace {

// Lies outside the stat indices, so makeChangeStatNode can take a stat or the dragon command
// through one int.
constexpr int kDragonCommandType = 100;
// Indexed by stat number, the same number that troopFactorOf casts to HeroStatType, so both orders
// must agree.
constexpr std::array<std::string_view, 5> kStatNames{"ATK", "DEF", "MAG", "POL", "SPD"};
constexpr Color3B kDecrease{255, 94, 94};
constexpr float kStatPanelWidth = 256;
constexpr float kDragonPanelWidth = 160;
constexpr float kEntryGap = 16;
// The scale at which a panel comes to rest; heights and widths used for placing are multiplied by
// it.
constexpr float kShownScale = 0.9f;
constexpr float kAboveInfoPanel = 24;
// How far the troop panel may reach left of the troop icons, into the frame's margin.
constexpr float kTroopPanelOverhang = 90;
// Also the stride between places in the sparkle arrays and the number of entries in kLights.
constexpr int kSparklesPerPanel = 6;
constexpr int kDarkSteps = 5;
constexpr float kTroopSparkleStep = 0.2f;
constexpr float kFrameLightStep = 0.1f;

enum HelpId { InfoPanelHelp = 32, HeroCardHelp = 33, TroopHelp = 34 };
// The value times kSparklesPerPanel gives a place's first sparkle slot, so the numbers must follow
// the order in which the places are shown.
enum Place { InfoPanel = 0, HeroCard = 1, Troops = 2 };
enum Part { StatPart = 0, DragonPart = 1 };

// Starts at half size, overshoots and settles.
Action* popThen(NodeCallback next) {
    // The next step starts about 0.3 seconds after the pop begins: two scalings and a pause of 0.1
    // each.
    return sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, kShownScale), delay(0.1f), call(std::move(next)));
}

// The factor kinds of the stats that change a troop: attack, defence and speed.
std::optional<StatFactor> troopFactorOf(int stat) {
    switch (static_cast<HeroStatType>(stat)) {
    case HeroStatType::ATK: return StatFactor::SoldierAttack;
    case HeroStatType::DEF: return StatFactor::SoldierDefense;
    case HeroStatType::SPD: return StatFactor::SoldierSpeed;
    default: return std::nullopt;
    }
}

// One or two entries, side by side in the middle of a stretched box.
Node* makePanel(float width, const std::vector<Node*>& entries) {
    // A null panel tells the callers that there is nothing to show here, and it keeps size() - 1
    // below from wrapping round.
    if (entries.empty())
        return nullptr;
    Node* panel = makeNode();
    const Size box = UI_Common::addHorizonStretchingBox(panel, "ui_equip_statChange_Popup", width, kMirrored);
    float groupWidth = 0;
    for (const Node* entry : entries)
        groupWidth += entry->contentWidth();
    groupWidth += kEntryGap * static_cast<float>(entries.size() - 1);
    // In a box 256 wide, entries of 80 and 90 make a group of 186, so the first starts at 35 and
    // the second at 131.
    float x = (box.width - groupWidth) / 2;
    for (Node* entry : entries) {
        place(panel, entry, kAnchorLeft, {x, box.height / 2}, 1);
        x += entry->contentWidth() + kEntryGap;
    }
    // The extra 8 is the shadow's share of the height; addChangedStatFrameAniSprite takes it off
    // again to find the box's edges.
    panel->setContentSize({box.width, box.height + 8});
    return panel;
}

} // namespace

// Starts the chain info panel, hero card, troops, bonus effect. Each panel's pop calls the next
// step when it ends, and a step that can't show its panel goes straight to checkEquipBonusEffect,
// so the places shown are always the first ones without a gap.
void UI_AnimationMessage::checkChangedStat() {
    // With the slots emptied, checkEquipBonusEffect finds no first light and starts no run when
    // nothing has changed.
    statFrameSparkles_ = {};
    dragonFrameSparkles_ = {};
    if (statsBefore_ == statsAfter_ && dragonCommandBefore_ == dragonCommandAfter_)
        checkEquipBonusEffect();
    else
        showChangedStatOnEquipInfoNode();
}

// --- The panels ---

Node* UI_AnimationMessage::makeChangeStatNode(int type, int delta, bool percent) {
    // Builds a label with a signed number to its right. The type is a stat index or
    // kDragonCommandType, and callers pass a delta other than zero, since zero would take the
    // colour of a decrease.
    Node* entry = makeNode();
    Size label;
    if (type == kDragonCommandType) {
        const Sprite* mark = addSprite(entry, "dragonlevel2.png", kAnchorBottomLeft, {});
        // If the picture is missing the size is zero, and the number still appears, 4 from the
        // left edge.
        label = mark ? mark->contentSize() : Size{};
    } else {
        label = UI_Common::addStatLabel(entry, kStatNames[static_cast<std::size_t>(type)], kAnchorBottomLeft, {});
    }
    const Color3B colour = delta > 0 ? kWhite : kDecrease;
    const Point at{label.width + 4, label.height / 2};
    Node* number = percent ? UI_Common::addNumberWithValueWithSignPercentageUnit(entry, delta, kAnchorLeft, at, colour)
                           : UI_Common::addNumberWithSignValue(entry, delta, kAnchorLeft, at, colour);
    // makePanel centres entries by this width, so it has to cover the label, the gap and the
    // number.
    entry->setContentSize({at.x + widthOf(number), label.height});
    return entry;
}

// Builds a fresh panel on each call, because the info panel and the hero card each need their own.
// It takes the first two changed stats in index order; a third change isn't shown.
Node* UI_AnimationMessage::makeChangedStatNode() {
    std::vector<Node*> entries;
    for (int stat = 0; stat < kStatCount && entries.size() < 2; ++stat)
        if (statsAfter_[stat] != statsBefore_[stat])
            entries.push_back(makeChangeStatNode(stat, statsAfter_[stat] - statsBefore_[stat], false));
    return makePanel(kStatPanelWidth, entries);
}

Node* UI_AnimationMessage::makeChangedDragonCommandNode() {
    if (dragonCommandAfter_ == dragonCommandBefore_)
        return nullptr;
    return makePanel(kDragonPanelWidth,
                     {makeChangeStatNode(kDragonCommandType, dragonCommandAfter_ - dragonCommandBefore_, true)});
}

// Shows the change in the troop's percentage rather than in the hero's stat. The result is null
// when only stats without a troop factor changed, for instance MAG alone.
Node* UI_AnimationMessage::makeChangedStatFactorNode() {
    std::vector<Node*> entries;
    for (int stat = 0; stat < kStatCount && entries.size() < 2; ++stat) {
        const auto factor = troopFactorOf(stat);
        if (!factor || statsAfter_[stat] == statsBefore_[stat])
            continue;
        const int before = baseTable().getBaseHeroStatFactor(statsBefore_[stat], *factor);
        const int after = baseTable().getBaseHeroStatFactor(statsAfter_[stat], *factor);
        // Two stat values can share one factor in the table, and such a change has no effect on
        // the troops to show.
        if (after != before)
            entries.push_back(makeChangeStatNode(stat, after - before, true));
    }
    return makePanel(kStatPanelWidth, entries);
}

// --- The places ---

float UI_AnimationMessage::popChangedPanel(Node* panel, Point anchor, Point position, int helpId, int helpTag,
                                           MenuHandler help, int place, int part, NodeCallback next) {
    // A height of 0 lets the caller put the dragon panel at the base position when there is no
    // stat panel. The callback doesn't run in this case, so the caller must hand it to a panel
    // that exists.
    if (!panel)
        return 0;
    ::place(contentNode_.get(), panel, anchor, position, 1);
    UI_Common::addHelpButtonOnNode(panel, std::move(help),
                                   {.clickHelpID = helpId,
                                    .allowedInNewTutorial = true,
                                    .tag = helpTag,
                                    .info = ButtonInfo(this),
                                    .priority = touchPriority()});
    // The lights are children of the panel, so they are placed in its unscaled size and follow its
    // pop.
    addChangedStatFrameAniSprite(place, part, panel);
    panel->setScale(0.5f);
    panel->runAction(next ? popThen(std::move(next)) : sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, kShownScale)));
    // This is the settled height, not that of the moment: a panel 60 high returns 54, and the
    // dragon panel goes 54 higher.
    return panel->contentHeight() * kShownScale;
}

// First place of the chain, and the one that resets the count of sparkle slots in use.
void UI_AnimationMessage::showChangedStatOnEquipInfoNode() {
    sparkleCount_ = 0;
    if (!newEquipInfoNode_ || !contentNode_)
        return checkEquipBonusEffect();
    const float x = newEquipInfoNode_->position().x;
    const float y0 = newEquipInfoNode_->position().y + kAboveInfoPanel;
    const NodeCallback next{this, &UI_AnimationMessage::showChangedStatOnHeroCard};
    Node* stats = makeChangedStatNode();
    Node* dragon = makeChangedDragonCommandNode();
    if (!stats && !dragon)
        return checkEquipBonusEffect();
    const float statHeight = popChangedPanel(stats, kAnchorCentre, {x, y0}, InfoPanelHelp, InfoPanelHelp,
                                             withScene(&showHelpForEquipAnimation), InfoPanel, StatPart, next);
    // Only one of the two panels may carry the callback, or the next place would be shown twice.
    // The dragon panel gets it when it stands alone.
    popChangedPanel(dragon, kAnchorCentre, {x, y0 + statHeight}, InfoPanelHelp, 0, withScene(&showHelpForDragonCommand),
                    InfoPanel, DragonPart, stats ? NodeCallback{} : next);
    // Counted once per place, even with two panels, because the stat and dragon lights use the
    // same slot numbers in separate arrays.
    sparkleCount_ += kSparklesPerPanel;
}

// Runs from the first panel's action, some time after the chain began, so the nodes are checked
// again.
void UI_AnimationMessage::showChangedStatOnHeroCard() {
    if (!heroCard_ || !newEquipInfoNode_ || !contentNode_)
        return checkEquipBonusEffect();
    const UI_HeroCardInfo* card = heroCard_.get();
    // Half the card's drawn width to the right of its position: at 100, with width 200 and scale
    // 0.5, x is 150.
    const float x = card->position().x + card->contentWidth() * card->scale() / 2;
    const float y0 = newEquipInfoNode_->position().y + kAboveInfoPanel;
    const NodeCallback next{this, &UI_AnimationMessage::showChangedStatOnTroop};
    Node* stats = makeChangedStatNode();
    Node* dragon = makeChangedDragonCommandNode();
    if (!stats && !dragon)
        return checkEquipBonusEffect();
    const float statHeight = popChangedPanel(stats, kAnchorCentre, {x, y0}, HeroCardHelp, HeroCardHelp,
                                             withScene(&showHelpForEquipAnimation), HeroCard, StatPart, next);
    // The back light stands for changed stats; a change of the dragon command alone leaves it as
    // it was.
    if (stats && cardBackLight_)
        cardBackLight_->setVisible(true);
    popChangedPanel(dragon, kAnchorCentre, {x, y0 + statHeight}, InfoPanelHelp, 0, withScene(&showHelpForDragonCommand),
                    HeroCard, DragonPart, stats ? NodeCallback{} : next);
    sparkleCount_ += kSparklesPerPanel;
}

// The panel's right edge meets the troop icons' right edge.
void UI_AnimationMessage::showChangedStatOnTroop() {
    // Without a hero, marked by -1, there are no troop factors to compare and the chain goes on to
    // its end.
    Node* factors = heroId_ != -1 ? makeChangedStatFactorNode() : nullptr;
    const Node* firstSlot = troopIcons_[0].get();
    if (!factors || !firstSlot || !newEquipInfoNode_)
        return checkEquipBonusEffect();
    // It hangs a panel lower than the others, so that it clears the card's, and stays inside the frame.
    const float y0 = newEquipInfoNode_->position().y + kAboveInfoPanel - factors->contentHeight() * kShownScale;
    // The panel is anchored at its right edge. One 256 wide is drawn 230.4 wide, so the edge goes
    // no further left than 140.4, which keeps the left edge at -90 or beyond.
    const float right = std::max(firstSlot->position().x + widthOf(firstSlot),
                                 factors->contentWidth() * kShownScale - kTroopPanelOverhang);
    popChangedPanel(factors, kAnchorRight, {right, y0}, TroopHelp, TroopHelp, withScene(&showHelpForEquipAnimation),
                    Troops, StatPart, {this, &UI_AnimationMessage::checkEquipBonusEffect});
    for (const Weak<Sprite>& light : troopHighlights_)
        if (light)
            light->setVisible(true);
    sparkleCount_ += kSparklesPerPanel;
}

// --- The sparkles ---

// Six lights round the panel, clockwise from its upper left corner.
void UI_AnimationMessage::addChangedStatFrameAniSprite(int place, int part, Node* panel) {
    struct Light {
        std::string_view frame;
        bool flipX;
        bool flipY;
        Point anchor;
        Point share; // of the panel's width, and of its height less the shadow
    };
    // The order is the order in which the lights run. Anchor and share are equal, so each picture
    // lies flush inside its corner or edge, and two pictures serve all six spots by flipping.
    static constexpr std::array<Light, kSparklesPerPanel> kLights{{
        {"ui_equip_statChange_Popup_ani_1.png", false, false, {0, 1}, {0, 1}},
        {"ui_equip_statChange_Popup_ani_2.png", false, false, {0.5f, 1}, {0.5f, 1}},
        {"ui_equip_statChange_Popup_ani_1.png", true, false, {1, 1}, {1, 1}},
        {"ui_equip_statChange_Popup_ani_1.png", true, true, {1, 0}, {1, 0}},
        {"ui_equip_statChange_Popup_ani_2.png", false, true, {0.5f, 0}, {0.5f, 0}},
        {"ui_equip_statChange_Popup_ani_1.png", false, true, {0, 0}, {0, 0}},
    }};
    auto& slots = part == StatPart ? statFrameSparkles_ : dragonFrameSparkles_;
    const float width = panel->contentWidth();
    const float height = panel->contentHeight() - 8;
    for (int k = 0; k < kSparklesPerPanel; ++k) {
        const Light& light = kLights[static_cast<std::size_t>(k)];
        Sprite* sprite =
            addSprite(panel, light.frame, light.anchor, {width * light.share.x, height * light.share.y}, 2);
        // The slot stays empty and the run passes over it, dark for that step.
        if (!sprite)
            continue;
        sprite->setFlippedX(light.flipX);
        sprite->setFlippedY(light.flipY);
        sprite->setVisible(false);
        // The third light (k = 2) on the hero card (place 1) gets slot 1 * 6 + 2 = 8.
        const int slot = place * kSparklesPerPanel + k;
        slots[static_cast<std::size_t>(slot)] = sprite;
    }
}

// The end of the chain, reached from every place. It starts the sparkles on matching troops and
// bonuses, then either hands over to the tutorial script or starts the light round the panels.
void UI_AnimationMessage::checkEquipBonusEffect() {
    const auto startSparkle = [](Sprite* shown, Sprite* hidden, int& phase, int tag, NodeCallback step) {
        if (!shown)
            return;
        shown->setVisible(true);
        // The step callback receives only the sprite, so the tag tells it which slot to turn.
        shown->setTag(tag);
        shown->setRotation(0);
        if (hidden) {
            hidden->setVisible(false);
            hidden->setRotation(0);
        }
        phase = 0;
        // The loop stays on the first overlay, also while stepSparkle hides it; the second has
        // neither loop nor tag.
        shown->runAction(repeatForever(sequence(delay(kTroopSparkleStep), call(std::move(step)))));
    };
    if (heroId_ != -1)
        for (int bonus = 0; bonus < kBonusSlots; ++bonus) {
            const std::uint8_t favoured = bonusSoldierTypes_[bonus];
            if (favoured == kNoSoldier)
                continue;
            bool matched = false;
            for (int slot = 0; slot < kTroopSlots; ++slot)
                if (troopSoldierTypes_[slot] == favoured) {
                    matched = true;
                    startSparkle(troopSparkleA_[slot].get(), troopSparkleB_[slot].get(), troopSparklePhase_[slot], slot,
                                 {this, &UI_AnimationMessage::setRotationTroopAni});
                }
            // A bonus sparkles only if at least one troop slot holds the soldier it favours.
            if (matched)
                startSparkle(bonusSparkleA_[bonus].get(), bonusSparkleB_[bonus].get(), bonusSparklePhase_[bonus], bonus,
                             {this, &UI_AnimationMessage::setRotationBonusAni});
        }

    // In the tutorial the script moves on after half a second and the panel lights stay hidden.
    if (g_bNewTutorial) {
        doNextScriptWithDelay(0.5);
        return;
    }
    // One sprite of the first place drives the run for all places; the dragon panel's serves when
    // no stat panel was shown.
    Sprite* first = statFrameSparkles_[0] ? statFrameSparkles_[0].get() : dragonFrameSparkles_[0].get();
    if (!first)
        return;
    sparkleIndex_ = 0;
    first->runAction(
        repeatForever(sequence(delay(kFrameLightStep), call(this, &UI_AnimationMessage::setChangedStatFrameAni))));
}

namespace {

// The two overlays take turns, each a quarter turn further on.
void stepSparkle(Sprite* a, Sprite* b, int& phase) {
    if (!a || !b)
        return;
    // Even phases turn and show a, odd ones b: a 90, b 90, a 180, b 180 and so on, a full round in
    // eight steps or 1.6 seconds.
    if (phase % 2 == 1) {
        b->setRotation(b->rotation() + 90 >= 360 ? 0 : b->rotation() + 90);
        a->setVisible(false);
        b->setVisible(true);
    } else {
        a->setRotation(a->rotation() + 90);
        if (a->rotation() >= 360) {
            a->setRotation(0);
            // The increment below makes this 1, so b's turn still follows and the phase never
            // grows without bound.
            phase = 0;
        }
        a->setVisible(true);
        b->setVisible(false);
    }
    ++phase;
}

} // namespace

void UI_AnimationMessage::setRotationTroopAni(Node* sender) {
    // A missing sender gives -1, which the range check below rejects.
    const int slot = sender ? sender->tag() : -1;
    if (slot >= 0 && slot < kTroopSlots)
        stepSparkle(troopSparkleA_[slot].get(), troopSparkleB_[slot].get(), troopSparklePhase_[slot]);
}

void UI_AnimationMessage::setRotationBonusAni(Node* sender) {
    const int slot = sender ? sender->tag() : -1;
    if (slot >= 0 && slot < kBonusSlots)
        stepSparkle(bonusSparkleA_[slot].get(), bonusSparkleB_[slot].get(), bonusSparklePhase_[slot]);
}

// One light runs round each panel in turn, the stat and dragon panels of a place together, then a few dark steps.
void UI_AnimationMessage::setChangedStatFrameAni() {
    const int count = sparkleCount_;
    // Keeps the slot numbers used below under kFrameSparkles.
    if (count > kFrameSparkles)
        return;
    const auto show = [this](int slot, bool on) {
        for (auto* lights : {&statFrameSparkles_, &dragonFrameSparkles_})
            if (Sprite* light = (*lights)[static_cast<std::size_t>(slot)].get())
                light->setVisible(on);
    };
    if (sparkleIndex_ < count) {
        if (sparkleIndex_ > 0)
            show(sparkleIndex_ - 1, false);
        show(sparkleIndex_, true);
    } else if (sparkleIndex_ == count && count > 0) {
        show(count - 1, false);
    }
    // With two places the count is 12: steps 0 to 11 light one slot each, step 12 puts out the
    // last, and after step 17 the run starts again. That is 18 steps, 1.8 seconds, six of them
    // dark.
    if (++sparkleIndex_ > count + kDarkSteps)
        sparkleIndex_ = 0;
}
