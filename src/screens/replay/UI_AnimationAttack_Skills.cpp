// The hero's skills in the replay: the magic circle in the middle, active skills and their cancelling, passive skills,
// new buffs; and the magic of the fight: freezing, the magic units that join a blow, and rebirth.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/heroes/HeroSkillType.h"
#include "scene/CallIf.h"
#include "screens/replay/UI_AnimationAttack.h"
#include "screens/replay/UI_BattleTopPannel.h"
#include "screens/replay/UI_BattleUnitInfo.h"
#include "widgets/layout/Layout.h"

#include <algorithm>
#include <array>

namespace {

// Plays the hero's skills and the fight's magic in the replay as chains of short steps, each
// handing the next one to a callback, a timer or a repeating action. A ready step marks cards and
// lines, then starts either the shot or a cancel script, which counts ticks in stepCounter_ and
// redraws its pictures on each. Passive skills, buffs, freezing, magic units and rebirth are drawn
// by the side panels, which receive the continuation. The middle holds one effect at a time, kept
// in centreEffect_, while the idle circle is hidden. Delayed steps check the layer or panels again
// before touching them.
constexpr int kCancelSkill = 29;
// centreImagesOf tests the two tower numbers by value: 998 asks for the attack letter, 999 for the
// defence circles and letter. UI_AnimationAttack_Strikes.cpp passes in the same numbers from
// constants of its own, so a change here must be made there too.
constexpr int kTowerSkill = 998;
constexpr int kOtherTowerSkill = 999;
// Six ticks draw the cancel steps 1 to 6, and the seventh has only the clearing of the last
// pictures and the hand-over left to do.
constexpr int kCancelTicks = 7;
// One tick more than kCancelTicks, because an attack skill plays cancel step n on tick n + 1.
constexpr int kCancelAttackTicks = 8;
constexpr int kLightningFrames = 3;
// Distance the freezing sweep moves in one tick, before uiScale() is applied.
constexpr float kSweepStep = 300;

// The frames of one centre effect. A null letter means that the circles turn alone, and
// showCentreEffect then skips its letter callback.
struct CentreImages {
    const char* big;
    const char* small;
    const char* letter = nullptr;
};

// The order of the tests decides: an attack skill is taken first and gets no letter, then the
// defence look, and whatever is left falls through to the attack look. A skill of the last two
// groups without a matching letter still gets its circles.
CentreImages centreImagesOf(int skillType) {
    if (isAttackSkill(skillType))
        return {"ani_BgMagicCircle_HeroAttack_big.png", "ani_BgMagicCircle_HeroAttack_small.png"};
    if (skillType == kOtherTowerSkill || isGreenBuf(skillType))
        return {"ani_BgMagicCircle_defence_big.png", "ani_BgMagicCircle_defence_small.png",
                isIncreaseHP(skillType)                                     ? "ani_buffEffect_letter_hp.png"
                : isIncreaseDEF(skillType) || skillType == kOtherTowerSkill ? "ani_buffEffect_letter_defence.png"
                                                                            : nullptr};
    return {"ani_BgMagicCircle_attack_big.png", "ani_BgMagicCircle_attack_small.png",
            isIncreaseATK(skillType) || skillType == kTowerSkill ? "ani_buffEffect_letter_attack.png"
            : isIncreaseSPD(skillType)                           ? "ani_buffEffect_letter_spd.png"
                                                                 : nullptr};
}

// Two circles that turn against each other, in a node of the big one's size.
Node* makeCircles(const CentreImages& images, Sprite*& big) {
    Node* container = makeNode();
    // big is handed back to the caller, who needs its position and size to place the letter. If
    // its frame is missing it comes back null with an empty container, so the caller has to test
    // it before use.
    big = Sprite::fromFrame(images.big, IfMissing::StayQuiet);
    if (!big)
        return container;
    big->setScale(2);
    // The size is read after the scaling, so that the container encloses the doubled circle: a
    // picture of 100 by 100 gives a container of 200 by 200 with both circles centred on (100,
    // 100).
    const Size size = big->scaledSize();
    place(container, big, kAnchorCentre, size.centre());
    big->runAction(repeatForever(rotateBy(0.1f, 10)));
    if (Sprite* small = Sprite::fromFrame(images.small, IfMissing::StayQuiet)) {
        small->setScale(2);
        place(container, small, kAnchorCentre, big->position(), 1);
        small->runAction(repeatForever(rotateBy(0.1f, -10)));
    }
    container->setContentSize(size);
    return container;
}

} // namespace

// --- The middle of the screen ---

void UI_AnimationAttack::showCentreEffect(int skillType,
                                          const std::function<void(Node*, const char*, const Sprite&)>& addLetter) {
    // The old effect goes first, and that call also shows the idle circle again, so the circle has
    // to be hidden after it and not before. When the circle or the middle node is missing, the old
    // effect is gone and nothing replaces it.
    hideAddedSkillEffectOnCenterForLast();
    Sprite* circle = magicCircle_.get();
    Node* middle = contentNode_.get();
    if (!circle || !middle)
        return;
    circle->setVisible(false);
    const CentreImages images = centreImagesOf(skillType);
    Sprite* big = nullptr;
    Node* container = makeCircles(images, big);
    // The letter is added through the callback, so that the two looks of the effect share
    // everything else. The callback runs at once, before the container is placed in the middle and
    // before centreEffect_ points to it.
    if (images.letter && big)
        addLetter(container, images.letter, *big);
    centreEffect_ = place(middle, container, circle->anchor(), circle->position(), 0);
}

// The skill's letter hangs under the top of the circles, an arrow beside it bobbing up and down.
void UI_AnimationAttack::startAddedSkillEffectOnCenter(int skillType) {
    showCentreEffect(skillType, [](Node* container, const char* letterFrame, const Sprite& big) {
        Sprite* letter = Sprite::fromFrame(letterFrame, IfMissing::StayQuiet);
        if (!letter)
            return;
        // A copy of the size before the arrow is added; the letter's content size is changed
        // below, while the arrow's place and its bobbing depend on the original one.
        const Size own = letter->contentSize();
        if (Sprite* arrow =
                addSprite(letter, "ani_buffEffect_arrow.png", {0, 0.5f}, {own.width + 8 * uiScale(), own.height / 2})) {
            // The two moves cancel out, so the arrow does not drift however often the action
            // repeats. One round takes 0.3 seconds and does not follow the replay speed.
            arrow->runAction(repeatForever(sequence(delay(0.05f), moveBy(0.1f, {0, own.height / 2}), delay(0.05f),
                                                    moveBy(0.1f, {0, -own.height / 2}))));
            // The letter is widened to take in its arrow, so that the anchor {0.5, 1} centres the
            // pair and not the letter alone. With a letter of 60 by 20, an arrow of 10 by 24 and a
            // scale of 1, the arrow starts at x = 68 and the new size is 78 by 24.
            letter->setContentSize(
                {arrow->position().x + arrow->contentWidth(), std::max(own.height, arrow->contentHeight())});
        }
        place(container, letter, {0.5f, 1}, {big.position().x, big.scaledSize().height}, 2);
    });
}

// In the replay the letter stands in the middle of the circles, lightning flickering behind it.
void UI_AnimationAttack::startAddedSkillEffectOnCenterForLast(int skillType) {
    showCentreEffect(skillType, [this](Node* container, const char* letter, const Sprite& big) {
        if (Sprite* lightning =
                addSprite(container, "ani_buffEffect_letterLightning_0.png", kAnchorCentre, big.position(), 2)) {
            lightningFrame_ = 0;
            // doAnimationForBuffNameEffectForLast finds the sprite again by this tag among the
            // container's children, so no other direct child may carry it. The delay comes before
            // the first call, and by then centreEffect_ holds the container.
            lightning->setTag(1);
            lightning->runAction(repeatForever(
                sequence(delay(replayStep()), call(this, &UI_AnimationAttack::doAnimationForBuffNameEffectForLast))));
        }
        addSprite(container, letter, kAnchorCentre, big.position(), 3);
    });
}

// Counts up first and shows the frame after, so the pictures run 1, 2, 0, 1 and so on from the
// frame 0 that the sprite was made with. If the effect has been taken down, the tick does nothing.
void UI_AnimationAttack::doAnimationForBuffNameEffectForLast() {
    Node* effect = centreEffect_.get();
    auto* lightning = effect ? effect->childByTag<Sprite>(1) : nullptr;
    if (!lightning)
        return;
    ++lightningFrame_;
    lightning->showFrame(formatText("ani_buffEffect_letterLightning_%d.png", lightningFrame_ % kLightningFrames),
                         IfMissing::StayQuiet);
}

void UI_AnimationAttack::hideAddedSkillEffectOnCenter() {
    hideAddedSkillEffectOnCenterForLast();
}

// May be called when no effect is shown: it then just makes sure that the idle circle is visible.
// Clearing centreEffect_ keeps a second call from removing the same node again.
void UI_AnimationAttack::hideAddedSkillEffectOnCenterForLast() {
    if (Node* effect = centreEffect_.get())
        effect->removeFromParent();
    centreEffect_ = nullptr;
    if (Sprite* circle = magicCircle_.get())
        circle->setVisible(true);
}

// Picks a weaker shot picture by the share of the full value that is left. With base 3, 40 of 100
// gives 1 and 70 of 100 gives 2. A maximum of zero skips the division and counts as more than
// half. Results of zero or less become 1, and results above 3 become 2.
int UI_AnimationAttack::getActiveSkillWeaponIndex(double value, double maximum, int base) {
    const int index = maximum != 0 && value / maximum <= 0.5 ? base - 2 : base - 1;
    return index <= 0 ? 1 : index > 3 ? 2 : index;
}

// --- Active skills ---

void UI_AnimationAttack::doAnimationReadyForActiveSkillForLast() {
    if (!panelsReady())
        return;
    playEffect(SoundEffect::AttackerReady);
    // The number used in the picture names of the shot. Skills of the fifth land share the
    // pictures of 104, while skillType_ keeps the real number for the cards and the centre effect.
    shotSkillType_ = is5thLandSkill(skillType_) ? 104 : skillType_;
    actingPanel()->setupHeroForActiveSkillForLast(skillType_);
    const bool cancelled = logType_ == BattleLogType::SkillBlocked || logType_ == BattleLogType::NewLandSkillBlocked;
    // Both branches have the same shape, so the marking below need not know whether the skill is
    // struck or cancelled.
    const ActionCallback next = cancelled ? ActionCallback(this, &UI_AnimationAttack::startInvalidateSkillAnimation)
                                          : ActionCallback(this, &UI_AnimationAttack::startActionForShootArrowForLast);
    // A log may name more targets than there are lines: the first four are shown.
    if (groupArray_.size() > static_cast<std::size_t>(kMostSkillTargets))
        groupArray_.resize(kMostSkillTargets);
    // Each line is marked once: a second mark of the same line would take the continuation from the first.
    bool first = true;
    std::array<bool, kReplayLines> marked{};
    for (const SkillTarget& hit : groupArray_) {
        // The line is tested before it is used as an index into marked, so a line outside the
        // troop lines cannot reach the array.
        if (!isTroopLine(hit.line) || marked[hit.line])
            continue;
        marked[hit.line] = true;
        targetPanel()->setDefenseUnitSlotForLastForActiveSkill(hit.line, first ? next : ActionCallback());
        first = false;
    }
    // The circles go up before next may run below. The cancel of a buff skill takes the centre
    // effect down as its first act, so in the other order these circles would appear after their
    // own removal.
    startAddedSkillEffectOnCenter(skillType_);
    // A group whose targets are all out of the lines marks nothing: the skill goes on at once.
    if (first)
        next();
}

// The spark that the hero's card gives off as the skill starts.
void UI_AnimationAttack::doAnimationForActiveSkillStep1(Point at) {
    if (!running())
        return;
    // A starting value for all targets: one whose image cannot be loaded in step 2 still has a
    // point from which its shot leaves.
    skillTargetPoints_.fill(at);
    if (Sprite* spark = Sprite::fromFrame("ani_magicSkill_1.png", IfMissing::StayQuiet)) {
        // The spark takes the tag of the first target's shot, so the clearing at the start of the
        // next frame removes it with the shots.
        spark->setTag(ReplayTag::kShot);
        place(this, spark, kAnchorCentre, at, 5);
    }
}

// One image a target, stacked upwards from the last target to the first; each image's centre is where that
// target's shot leaves from. The hero draws back on the second step and lunges on the third.
void UI_AnimationAttack::doAnimationForActiveSkillStep2(Point at) {
    if (!panelsReady())
        return;
    Node* column = makeNode();
    const int targets = std::min(static_cast<int>(groupArray_.size()), kMostSkillTargets);
    float height = 0;
    float width = 0;
    // Counting down puts target 0 on top. Three images 40 high have their centres at 20 for target
    // 2, 60 for target 1 and 100 for target 0; at a scale of 1 the column is then 120 - 8 = 112
    // high. With no image at all, the height is held at zero.
    for (int k = targets - 1; k >= 0; --k) {
        Sprite* image = Sprite::fromFrame(formatText("ani_magicSkill_%d_%d.png", shotSkillType_, stepCounter_),
                                          IfMissing::StayQuiet);
        if (!image)
            continue;
        const Size size = image->contentSize();
        image->setTag(k);
        place(column, image, kAnchorCentre, {size.width / 2, height + size.height / 2});
        height += size.height;
        width = size.width;
    }
    column->setContentSize({width, std::max(0.0f, height - 8 * uiScale())});
    column->setTag(ReplayTag::kShot);
    place(this, column, kAnchorCentre, at, 5);
    // The column must be in the layer by now, because the world position of an image is worked out
    // through its parents. The tag of each image is its target's index.
    for (Node* image : column->children())
        if (image->tag() >= 0 && image->tag() < kMostSkillTargets)
            skillTargetPoints_[image->tag()] = toLocal(image->toWorld(image->contentSize().centre()));
    const bool second = stepCounter_ == 2;
    const double offset = (second ? 40 : 70) * uiScale();
    // moveHeroForShoot negates the offset for a set flag. With the acting side's flag set, step 2
    // moves by -40 and step 3 by +70; the -30 of frame 4 in doAnimationForShootArrowForLast brings
    // the sum back to zero, so the three distances belong together.
    const int sideFlag = second ? actingSideFlag_ : !actingSideFlag_;
    moveHeroForShoot(actingPanel(), offset, sideFlag);
    column->setPosition(column->position() + Point{static_cast<float>(sideFlag ? -offset : offset), 0});
}

void UI_AnimationAttack::startInvalidateSkillAnimation() {
    if (!panelsReady())
        return;
    stepCounter_ = 0;
    // The shot scripts and the cancel scripts share this tag, so an earlier one has to stop before
    // the new one starts, or both would count and draw.
    stopActionByTag(ReplayTag::kFrameScript);
    if (isAttackSkill(skillType_)) {
        runAction(repeatForever(sequence(delay(replayStep()),
                                         call(this, &UI_AnimationAttack::doAnimationInvalidateAttackSkillAnimation))),
                  ReplayTag::kFrameScript);
        return;
    }
    // A buff's cancel has a period of its own: 0.3 seconds at speed 1, 0.15 at speed 2. Its icon
    // is set here at once, whereas an attack skill sets it on its first tick, after the hero has
    // begun to strike.
    const float period = static_cast<float>(0.3 / g_nReplaySpeed);
    setTopIconForInvalidateSkillStatus(period);
    runAction(
        repeatForever(sequence(delay(period), call(this, &UI_AnimationAttack::doAnimationInvalidateSkillAnimation))),
        ReplayTag::kFrameScript);
}

void UI_AnimationAttack::setTopIconForInvalidateSkillStatus(double delay) {
    if (!running())
        return;
    // The centre is emptied now and the cancel's own effect comes after the delay, so the skill is
    // seen to go before the cancel appears. The icon is set for the side opposite the acting one.
    hideAddedSkillEffectOnCenterForLast();
    callIf(topPanel_, &UI_BattleTopPannel::setTopIconWithSkillTypeForLast, kCancelSkill, !actingSideFlag_, false);
    later(static_cast<float>(delay), &UI_AnimationAttack::showInvalidateSkillStatus);
}

void UI_AnimationAttack::showInvalidateSkillStatus() {
    if (!panelsReady())
        return;
    playEffect(SoundEffect::PassiveSkill);
    startAddedSkillEffectOnCenterForLast(kCancelSkill);
    targetPanel()->setupHeroForActiveSkillForLast(kCancelSkill);
}

namespace {

// The pictures of a cancel: the enemy's hero lunges with its mark, the blow lands on the acting hero, the skill breaks.
struct CancelImages {
    UI_AnimationAttack& layer;
    Point acting;   // the acting hero's card
    Point opposing; // the enemy's card
    bool side = false;

    // Flipping follows the acting side, so one set of pictures serves both directions. Front and
    // back tags are used at most once in a step, which lets beginCancelTick clear a step by
    // removing one child of each tag.
    void add(const std::string& name, int tag, Point anchor, Point at, float scale = 1) const {
        if (Sprite* sprite = Sprite::fromFrame(name, IfMissing::StayQuiet)) {
            sprite->setFlippedX(!side);
            sprite->setScale(scale);
            sprite->setTag(tag);
            place(&layer, sprite, anchor, at, 5);
        }
    }
    // Makes a sprite just to measure it and does not place it. A missing frame counts as width 0,
    // which leaves the mark centred on the card.
    float widthOf(const char* name) const {
        Sprite* probe = Sprite::fromFrame(name, IfMissing::StayQuiet);
        return probe ? probe->contentWidth() : 0;
    }
    void lunge() const {
        const float half = widthOf("ani_magicSkill_invalid_0.png") / 2;
        add("ani_magicSkill_invalid_0.png", ReplayTag::kCancelFront, kAnchorCentre,
            {opposing.x + (side ? -half : half), opposing.y});
    }
    void strike() const {
        const float quarter = widthOf("ani_magicSkill_invalid_0.png") / 4;
        add("ani_battleAttack3_heroAttack.png", ReplayTag::kCancelBack, kAnchorCentre, {acting.x, opposing.y}, 2);
        add("ani_magicSkill_invalid_0.png", ReplayTag::kCancelFront, kAnchorCentre,
            {acting.x + (side ? quarter : -quarter), opposing.y});
    }
    void breaks(int frame) const {
        add(formatText("ani_magicSkill_invalid_%d.png", frame), ReplayTag::kCancelBack, {0.5f, 0},
            {acting.x, opposing.y - 130 * uiScale()});
    }
};

} // namespace

bool UI_AnimationAttack::beginCancelTick() {
    if (!panelsReady())
        return false;
    // The counter moves only on a tick that finds the panels ready. Pictures are cleared here, so
    // a step that wants to keep one on screen has to add it again, as steps 5 and 6 do.
    ++stepCounter_;
    removeChildByTag(ReplayTag::kCancelFront);
    removeChildByTag(ReplayTag::kCancelBack);
    return true;
}

// side is 1 when the acting side's flag is set. For the enemy's hero the moves are then +40, -70
// and +30, which add up to zero. actingBack closes the acting hero's moves in the same way: a buff
// has -40 behind it and needs 40, an attack skill has -40, +70 and -40 and needs 10.
void UI_AnimationAttack::playCancelStep(int step, float actingBack) {
    const int side = actingSideFlag_ ? 1 : 0;
    const CancelImages images{*this, toLocal(actingPanel()->getHeroCardCenterPosition()),
                              toLocal(targetPanel()->getHeroCardCenterPosition()), side == 1};
    switch (step) {
    case 1: moveHeroForShoot(targetPanel(), 40 * uiScale(), side == 0); break;
    case 2:
        moveHeroForShoot(targetPanel(), 70 * uiScale(), side);
        images.lunge();
        break;
    case 3:
        moveHeroForShoot(targetPanel(), 30 * uiScale(), side == 0);
        moveHeroForShoot(actingPanel(), 40 * uiScale(), side);
        images.strike();
        break;
    case 4:
        moveHeroForShoot(actingPanel(), actingBack * uiScale(), side == 0);
        actingPanel()->setupHeroForActiveSkillForLastForInvalidate(skillType_);
        images.breaks(1);
        break;
    case 5:
    case 6: images.breaks(2); break;
    default: break;
    }
}

void UI_AnimationAttack::endCancelAfter(int ticks) {
    if (stepCounter_ >= ticks) {
        // The script is stopped before the hand-over, so no further tick of this cancel can hand
        // over a second time.
        stopActionByTag(ReplayTag::kFrameScript);
        doAnimationEndInvalidateSkill(&UI_AnimationAttack::goNextBattleLogForLast);
    }
}

// A buff or defence skill turned back by the enemy's hero.
void UI_AnimationAttack::doAnimationInvalidateSkillAnimation() {
    if (!beginCancelTick())
        return;
    // Step 3 is the one where the blow lands on the acting hero, so the buff's own effect ends
    // there.
    if (stepCounter_ == 3)
        actingPanel()->stopAnimationBuffEffectForLast();
    playCancelStep(stepCounter_, 40);
    endCancelAfter(kCancelTicks);
}

// An attack skill turned back: it starts as if to strike, and the cancel follows a step later on the enemy's side.
void UI_AnimationAttack::doAnimationInvalidateAttackSkillAnimation() {
    if (!beginCancelTick())
        return;
    // The spark and the image column were added under shot tags, which beginCancelTick does not
    // clear.
    for (int k = 0; k < kMostSkillTargets; ++k)
        removeChildByTag(ReplayTag::kShot + k);
    const Point a = toLocal(actingPanel()->getHeroCardCenterPosition());
    switch (stepCounter_) {
    case 1:
        doAnimationForActiveSkillStep1(a);
        setTopIconForInvalidateSkillStatus(replayStep());
        break;
    case 2:
    case 3: doAnimationForActiveSkillStep2(a); break;
    default: break;
    }
    // The cancel lags one tick behind: tick 1 asks for step 0, which draws nothing, tick 4 lands
    // the blow as step 3, and tick 8 asks for step 7, again nothing, and ends the script.
    playCancelStep(stepCounter_ - 1, 10);
    // The targets were marked for defence when the skill was readied. The blow will not reach
    // them, so their lines are moved and their marks taken off as the enemy's hero lunges.
    if (stepCounter_ == 3) {
        const float away = 20 * uiScale() * (actingSideFlag_ ? 1.0f : -1.0f);
        for (const SkillTarget& hit : groupArray_) {
            if (!isTroopLine(hit.line))
                continue;
            targetPanel()->moveTroopUnit(hit.line, away);
            targetPanel()->hideDefenseCursor();
            targetPanel()->hideDamageSelCursor();
            targetPanel()->hideMagicDamageFrame();
        }
    }
    endCancelAfter(kCancelAttackTicks);
}

void UI_AnimationAttack::doAnimationEndInvalidateSkill(void (UI_AnimationAttack::*next)()) {
    if (!running())
        return;
    hideTopIcon();
    hideAddedSkillEffectOnCenterForLast();
    callIf(attackerPanel_, &UI_BattleUnitInfo::hideHeroCardSelect);
    callIf(defenderPanel_, &UI_BattleUnitInfo::hideHeroCardSelect);
    // A cancelled skill group has read its entries already: the log goes on from the first one after them.
    const bool readAhead = next == &UI_AnimationAttack::goNextBattleLogForLast && !groupArray_.empty();
    later(replayStep(5), readAhead ? &UI_AnimationAttack::doAnimationBattleLogForLast : next);
}

// --- Passive skills and buffs ---

bool UI_AnimationAttack::beginPassiveSkill() {
    if (!panelsReady())
        return false;
    playEffect(SoundEffect::PassiveSkill);
    startAddedSkillEffectOnCenterForLast(skillType_);
    return true;
}

void UI_AnimationAttack::doAnimationPassiveSkillForLast() {
    if (beginPassiveSkill())
        actingPanel()->doAnimationPassiveSkillForLast(skillType_, actingSideFlag_,
                                                      {this, &UI_AnimationAttack::hideAddedSkillEffectOnCenterForLast},
                                                      {this, &UI_AnimationAttack::goNextBattleLogForLast});
}

void UI_AnimationAttack::doAnimationPassiveSkillFailForLast() {
    if (beginPassiveSkill())
        actingPanel()->doAnimationPassiveSkillFailForLast(skillType_, actingSideFlag_,
                                                          {this, &UI_AnimationAttack::startInvalidateSkillAnimation});
}

void UI_AnimationAttack::hidePassiveSkill() {
    callIf(attackerPanel_, &UI_BattleUnitInfo::hidePassiveSkill);
    callIf(defenderPanel_, &UI_BattleUnitInfo::hidePassiveSkill);
}

void UI_AnimationAttack::startBuffAnimationForLast() {
    if (!panelsReady())
        return;
    actingPanel()->addBuffAniNodeWithBuffType(buffType_, buffValue_, {this, &UI_AnimationAttack::goNextBattleLog});
}

// --- Freezing ---

void UI_AnimationAttack::doAnimationFrezzingSkillForLast() {
    if (!panelsReady())
        return;
    playEffect(SoundEffect::PassiveSkill);
    actingPanel()->setupHeroForActiveSkillForLast(skillType_);
    Sprite* sweep = freezeBackground_.get();
    // Without the sweep picture the freezing is applied straight away, so the log still goes on.
    if (!sweep) {
        selectorHeroFreezingSkillSuccessForLast();
        return;
    }
    const Size window = windowSize();
    sweep->setVisible(true);
    // Scaled to fill the window's height; the lower bound of 1 keeps an empty picture from causing
    // a division by zero. The anchor is the edge on the acting side, and it is this edge that the
    // ticks move and measure.
    sweep->setScale(window.height / std::max(1.0f, sweep->contentHeight()));
    sweep->setAnchor(actingSideFlag_ ? kAnchorLeft : kAnchorRight);
    sweep->setPosition({actingSideFlag_ ? 0 : window.width, window.height / 2});
    startActionForMoveFreezeScannerForLast();
}

void UI_AnimationAttack::startActionForMoveFreezeScannerForLast() {
    Sprite* sweep = freezeBackground_.get();
    if (!sweep)
        return;
    // The tag records whether the freezing has landed: 0 for not yet, 1 for done. Stopping the old
    // actions keeps a second start from moving the sweep twice a tick.
    sweep->setTag(0);
    sweep->stopAllActions();
    sweep->runAction(repeatForever(
        sequence(delay(replayStep()), call(this, &UI_AnimationAttack::doAnimationForMoveFreezeScannerForLast))));
}

// The sweep crosses the screen; the freezing lands once, as it passes the middle.
void UI_AnimationAttack::doAnimationForMoveFreezeScannerForLast() {
    Sprite* sweep = freezeBackground_.get();
    if (!sweep || !running())
        return;
    const Size window = windowSize();
    const float d = kSweepStep * uiScale();
    const float x = sweep->position().x + (actingSideFlag_ ? d : -d);
    sweep->setPositionX(x);
    // Leaving is tested before the middle, as one step may do both. At a scale of 1 and a width of
    // 960, the edge goes to 300, then 600, where it freezes, then 900 and 1200, where it is gone.
    // At a width of 600 it reaches 300, which is not past the middle, and then 600, so the
    // freezing lands on leaving.
    const bool gone = actingSideFlag_ ? x >= window.width : x <= 0;
    if (gone) {
        sweep->stopAllActions();
        sweep->setVisible(false);
        // A sweep that left the screen at once still freezes its line.
        if (sweep->tag() == 0) {
            sweep->setTag(1);
            selectorHeroFreezingSkillSuccessForLast();
        }
        return;
    }
    const bool passed = actingSideFlag_ ? x > window.width / 2 : x < window.width / 2;
    if (passed && sweep->tag() == 0) {
        sweep->setTag(1);
        selectorHeroFreezingSkillSuccessForLast();
    }
}

void UI_AnimationAttack::selectorHeroFreezingSkillSuccessForLast() {
    if (!panelsReady())
        return;
    targetPanel()->doAnimationApplyFreezingSkillToTroops(
        frozenLine_, actingSideFlag_, {this, &UI_AnimationAttack::goNextBattleLogForLast_ForFreezing});
}

void UI_AnimationAttack::doAnimationMeltingFreezingSkillForLast() {
    callIf(attackerPanel_, &UI_BattleUnitInfo::hideFreezingFrame);
    callIf(defenderPanel_, &UI_BattleUnitInfo::hideFreezingFrame);
}

// --- Magic units ---

// Each side's magic unit that joins the blow opens first; the shot follows once the acting one (or else the other) is
// ready. A blow that names no unit on either side is shot at once.
void UI_AnimationAttack::doAnimationPrepareSoldierAttackWithMagicUnitForLast() {
    if (!panelsReady() || !strike_)
        return;
    const ActionCallback shoot(this, &UI_AnimationAttack::startActionForSoldierShootArrowForLast);
    const SoldierAttackLog& blow = *strike_;
    bool called = false;
    // -1 stands for no magic unit. When both sides have one, only the acting panel receives shoot
    // and the other gets an empty callback, because a second call would set the shot script back
    // to its first frame.
    if (blow.attackerMagicUnit != -1) {
        actingPanel()->prepareSoldierAttackWithMagicUnitForLast(actingSideFlag_, 3, attackSlot_, blow.attackerMagicUnit,
                                                                blow.attackerMagicUnitsLeft, shoot);
        called = true;
    }
    if (blow.targetMagicUnit != -1) {
        targetPanel()->prepareSoldierAttackWithMagicUnitForLast(!actingSideFlag_, 4, targetSlot_, blow.targetMagicUnit,
                                                                blow.targetMagicUnitsLeft,
                                                                called ? ActionCallback() : shoot);
        called = true;
    }
    if (!called)
        shoot();
}

void UI_AnimationAttack::doAnimationEndMagicAttackForLast() {
    if (!running())
        return;
    if (!newLandMode_ && magicKillPoints_ > 0) {
        callIf(topPanel_, &UI_BattleTopPannel::addKillPointsForLast, magicKillPoints_, actingSideFlag_);
        // Cleared once handed to the top panel, so the same points are not added again by a later
        // skill.
        magicKillPoints_ = 0;
    }
    hideTopIcon();
    // Goes to doAnimationBattleLogForLast and not to goNextBattleLogForLast, because a skill group
    // has already read its entries ahead.
    later(replayStep(5), &UI_AnimationAttack::doAnimationBattleLogForLast);
}

void UI_AnimationAttack::doAnimationPrepareRebirthForLast() {
    if (!panelsReady())
        return;
    // A rebirth may come without a strike, and the number of units left is then given as 0.
    targetPanel()->prepareRebirthWithMagicUnitForLast(!actingSideFlag_, strike_ ? strike_->targetMagicUnitsLeft : 0,
                                                      {this, &UI_AnimationAttack::doAnimationRebirthForLast});
}

void UI_AnimationAttack::doAnimationRebirthForLast() {
    if (!panelsReady())
        return;
    targetPanel()->startSoldierRebirthForLast(rebirthLines_,
                                              {this, &UI_AnimationAttack::goNextBattleLog_ForMagicRebirthForLast});
}
