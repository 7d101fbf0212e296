// A card's cursors and effects: the cursors of the line that strikes and of the one struck, the frames of magic and
// freezing, the buff glow, the flips of death and rebirth, a magic unit's opening, the tower's glow, research icons.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "screens/replay/UI_BattleTroopUnit.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kFreezingFrameTag = 500;
// The pictures of a magic attack share the tags from kMagicFirstTag to kMagicLastTag, and the
// clean-up sweeps that whole range. A new picture needs a tag within it, or it would stay on the
// card.
constexpr int kMagicWhiteFrameTag = 600;
constexpr int kMagicOpeningTag = 601;
constexpr int kMagicMarkTag = 603;
constexpr int kMagicFirstTag = 600;
constexpr int kMagicLastTag = 606;
// Must match the length of the array that addResearchIcons receives, because the loop there is
// bounded by it.
constexpr int kResearchIcons = 5;
constexpr int kResearchIconColumn = 5;
constexpr int kMagicOpeningSteps = 6;
// Also fixes the length of the pose table, so a change here needs a matching change to the poses.
constexpr int kMagicMarkSteps = 6;

} // namespace

// --- Cursors ---

// A cursor grows and reaches out toward the other side; after a beat the next step draws it back.
void UI_BattleTroopUnit::growCursor(Sprite& cursor, void (UI_BattleTroopUnit::*next)()) {
    cursor.setVisible(true);
    // The growth and the move below are separate actions that run side by side, both over half a
    // step.
    cursor.runAction(scaleTo(replayStep() / 2, 1.3f));
    // The next step is called after 0.5 + 1.5 = 2 replay steps. The move is 40 scaled units to the
    // right on an aligned card and 40 to the left on a mirrored one.
    cursor.runAction(sequence(moveBy(replayStep() / 2, {40 * uiScale() * facing(), 0}), delay(1.5f * replayStep()),
                              call(this, next)));
}

// The struck card is pushed back, and whoever waits goes on once it has stood a moment.
Action* UI_BattleTroopUnit::recoilFromBlow(const ActionCallback& done) const {
    // The waiting side goes on after 1/3 + 1 + 1/3 steps. With a step of 0.3 seconds that is 0.5
    // seconds.
    return sequence(moveBy(replayStep() / 3, {20 * uiScale() * facing(), 0}), delay(replayStep() + replayStep() / 3),
                    call(done));
}

void UI_BattleTroopUnit::showAttackCursorStep1() {
    Sprite* cursor = attackCursor_.get();
    if (!cursor)
        return;
    growCursor(*cursor, &UI_BattleTroopUnit::showAttackCursorStep2);
}

// Draws the cursor back by 20 of the 40 units it went out, so it rests 20 units from its place.
// Only resetAttackCursorOriginalPosition takes it home; without that call, each new strike would
// start 20 units further out.
void UI_BattleTroopUnit::showAttackCursorStep2() {
    if (Sprite* cursor = attackCursor_.get()) {
        cursor->runAction(scaleTo(replayStep() / 2, 1.0f));
        cursor->runAction(moveBy(replayStep() / 2, {-20 * uiScale() * facing(), 0}));
    }
}

// Moves the card itself and not the cursor. The selection frame appears once the card has moved,
// and only then is done called.
void UI_BattleTroopUnit::showAttackCursorStep3(const ActionCallback& done) {
    Node* content = contentLayer_.get();
    // A card without content reports at once, so that the replay does not wait for a movement that
    // cannot happen.
    if (!content) {
        done();
        return;
    }
    content->runAction(sequence(moveBy(replayStep() / 3, {-20 * uiScale() * facing(), 0}),
                                call(this, &UI_BattleTroopUnit::showAttackSelCursor), call(done)));
}

void UI_BattleTroopUnit::scaleAttackCursor(float scale) {
    if (Sprite* cursor = attackCursor_.get(); cursor && cursor->isVisible())
        cursor->setScale(scale);
}

void UI_BattleTroopUnit::hideAttackCursor() {
    if (Sprite* cursor = attackCursor_.get())
        cursor->setVisible(false);
}

void UI_BattleTroopUnit::resetAttackCursorOriginalPosition() {
    if (Sprite* cursor = attackCursor_.get()) {
        // Running moves are stopped before the position is set, as they would otherwise carry the
        // cursor away again. This also drops a next step that has not been called yet.
        cursor->stopAllActions();
        cursor->setScale(1);
        // The selection frame lies exactly on the card's frame, so either one gives the cursor's
        // starting place.
        if (attackSelFrame_)
            cursor->setPosition(attackSelFrame_->position());
        else if (frame_)
            cursor->setPosition(frame_->position());
    }
}

void UI_BattleTroopUnit::showAttackSelCursor() {
    if (Sprite* frame = attackSelFrame_.get())
        frame->setVisible(true);
}

void UI_BattleTroopUnit::hideAttackSelCursor() {
    if (Sprite* frame = attackSelFrame_.get())
        frame->setVisible(false);
}

void UI_BattleTroopUnit::showDefenseCursorStep1(const ActionCallback& done) {
    Sprite* cursor = defenseCursor_.get();
    // A card without a cursor (its picture missing) must not hold up the blow.
    if (!cursor) {
        done();
        return;
    }
    // The callback is parked in a member because the next step is called without arguments. There
    // is room for one, so a second blow begun before the first is over would replace it.
    defenseCursorDone_ = done;
    growCursor(*cursor, &UI_BattleTroopUnit::showDefenseCursorStep2);
}

// Ends the cursor's part: done is called when the cursor has been drawn back. The card's own
// recoil does not follow by itself; the caller starts it with showDefenseCursorStep3.
void UI_BattleTroopUnit::showDefenseCursorStep2() {
    Sprite* cursor = defenseCursor_.get();
    if (!cursor)
        return;
    cursor->runAction(scaleTo(replayStep() / 2, 1.0f));
    const ActionCallback done = defenseCursorDone_;
    cursor->runAction(sequence(moveBy(replayStep() / 2, {-20 * uiScale() * facing(), 0}), call(done)));
}

void UI_BattleTroopUnit::showDefenseCursorStep3(const ActionCallback& done) {
    Node* content = contentLayer_.get();
    if (!content) {
        done();
        return;
    }
    content->runAction(recoilFromBlow(done));
}

// Unlike the plain blow, this chain runs to its end alone: the cursor goes out, it is drawn back,
// the card recoils, and only then is done called. That takes about 2 + 1/2 + 5/3 steps.
void UI_BattleTroopUnit::showDefenseCursorStep1ForActiveSkill(const ActionCallback& done) {
    Sprite* cursor = defenseCursor_.get();
    // A card without a cursor (its picture missing) must not hold up the blow.
    if (!cursor) {
        done();
        return;
    }
    defenseCursorDone_ = done;
    growCursor(*cursor, &UI_BattleTroopUnit::showDefenseCursorStep2ForActiveSkill);
}

void UI_BattleTroopUnit::showDefenseCursorStep2ForActiveSkill() {
    Sprite* cursor = defenseCursor_.get();
    if (!cursor)
        return;
    cursor->runAction(scaleTo(replayStep() / 2, 1.0f));
    cursor->runAction(sequence(moveBy(replayStep() / 2, {-20 * uiScale() * facing(), 0}),
                               call(this, &UI_BattleTroopUnit::showDefenseCursorStep3ForActiveSkill)));
}

void UI_BattleTroopUnit::showDefenseCursorStep3ForActiveSkill() {
    Node* content = contentLayer_.get();
    // The callback stored in the first step has been held through the second and is first used
    // here, at the end of the recoil.
    const ActionCallback done = defenseCursorDone_;
    if (!content) {
        done();
        return;
    }
    content->runAction(recoilFromBlow(done));
}

void UI_BattleTroopUnit::showDefenseCursorForChangeSlot() {
    Sprite* cursor = defenseCursor_.get();
    if (!cursor)
        return;
    cursor->setVisible(true);
    cursor->setScale(1.3f);
    // Measured from the damage frame, which does not move within the card, so showing the cursor
    // twice leaves it in the same place. Only when that frame is missing does the cursor's present
    // position serve.
    const Point base = damageFrame_ ? damageFrame_->position() : cursor->position();
    cursor->setPosition(base + Point{70 * uiScale() * facing(), 44 * uiScale()});
}

// Continues from where showDefenseCursorForChangeSlot put the cursor: 20 units further in the
// card's direction, then a pause. done is called after one step in all.
void UI_BattleTroopUnit::showDefenseCursorStep2ForChangeSlot(const ActionCallback& done) {
    Sprite* cursor = defenseCursor_.get();
    if (!cursor) {
        done();
        return;
    }
    cursor->runAction(
        sequence(moveBy(replayStep() / 2, {20 * uiScale() * facing(), 0}), delay(replayStep() / 2), call(done)));
}

void UI_BattleTroopUnit::hideDefenseCursor() {
    if (Sprite* cursor = defenseCursor_.get())
        cursor->setVisible(false);
}

void UI_BattleTroopUnit::resetDefenseCursorOriginalPosition() {
    if (Sprite* cursor = defenseCursor_.get()) {
        // Stopping the cursor also drops a callback still waiting at the end of its sequence, so
        // that callback will not be called.
        cursor->stopAllActions();
        cursor->setScale(1);
        if (damageFrame_)
            cursor->setPosition(damageFrame_->position());
    }
}

void UI_BattleTroopUnit::showDamageSelCursor() {
    if (Sprite* frame = damageFrame_.get())
        frame->setVisible(true);
}

void UI_BattleTroopUnit::hideDamageSelCursor() {
    if (Sprite* frame = damageFrame_.get())
        frame->setVisible(false);
}

// --- Frames and effects ---

void UI_BattleTroopUnit::showMagicDamageFrame(int picture, int opacity) {
    Sprite* frame = magicDamageFrame_.get();
    if (!frame)
        return;
    frame->setVisible(true);
    // The value is brought into 0 to 255 before the cast, so 300 gives 255 and -5 gives 0 instead
    // of wrapping around.
    frame->setOpacity(static_cast<Opacity>(std::clamp(opacity, 0, 255)));
    // The first number chooses the picture of the skill and the second the shape of the line's
    // frame. If that picture is missing, no message is given.
    frame->showFrame(formatText("ani_magicSkill_%d_6_%d.png", picture, pictureNumber_), IfMissing::StayQuiet);
}

void UI_BattleTroopUnit::hideMagicDamageFrame() {
    if (Sprite* frame = magicDamageFrame_.get())
        frame->setVisible(false);
}

void UI_BattleTroopUnit::showFreezingSkillBufFrame(const std::string& name, bool attackerSide) {
    // Removed before the tests, so there is never more than one freezing frame and a card that has
    // become empty loses its own.
    removeChildByTag(kFreezingFrameTag);
    if (soldierType_ == kEmpty || !frame_)
        return;
    if (Sprite* ice = Sprite::fromFrame(name)) {
        ice->setFlippedX(!attackerSide);
        ice->setTag(kFreezingFrameTag);
        // Hangs on the card at depth 1: above the content layer, below the dead cover, and unmoved
        // by the layer's shakes.
        place(this, ice, frame_->anchor(), frame_->position(), 1);
    }
}

void UI_BattleTroopUnit::hideFreezeSkillBufFrame() {
    // The frame is removed only after it has faded; removing it at once would leave no fade to
    // see.
    if (Node* ice = childByTag(kFreezingFrameTag))
        ice->runAction(
            sequence(fadeOut(replayTime(0.2f, 0.03f)), call(this, &UI_BattleTroopUnit::hidePassiveSkillBufFrame)));
}

void UI_BattleTroopUnit::hidePassiveSkillBufFrame() {
    removeChildByTag(kFreezingFrameTag);
}

void UI_BattleTroopUnit::showAnimationBuffEffectForLast() {
    // The value -1 says that no glow picture is showing yet, so the first tick has none to hide.
    buffFrameIndex_ = -1;
    // Stops a loop that is still running. Two loops would advance the shared index twice in each
    // step.
    stopActionByTag(ReplayTag::kBuffGlow);
    runAction(
        repeatForever(sequence(call(this, &UI_BattleTroopUnit::doAnimationBuffEffectForLast), delay(replayStep()))),
        ReplayTag::kBuffGlow);
}

void UI_BattleTroopUnit::doAnimationBuffEffectForLast() {
    // The flag only makes the ticks idle. The repeating action itself lives on until it is
    // stopped.
    if (g_bStopReplay)
        return;
    if (buffFrameIndex_ >= 0)
        if (Sprite* frame = buffFrames_[buffFrameIndex_ % 3].get())
            frame->setVisible(false);
    // The index keeps growing and the remainder picks the picture: 0, 1, 2 and then 3 shows
    // picture 0 again. The previous one has been hidden just before, so a single picture glows at
    // a time.
    ++buffFrameIndex_;
    if (Sprite* frame = buffFrames_[buffFrameIndex_ % 3].get())
        frame->setVisible(true);
}

void UI_BattleTroopUnit::stopAnimationBuffEffectForLast() {
    // Any of the three may be the one showing at this moment, so all are hidden.
    for (const Weak<Sprite>& frame : buffFrames_)
        if (frame)
            frame->setVisible(false);
    stopActionByTag(ReplayTag::kBuffGlow);
}

void UI_BattleTroopUnit::setTroopsDieAnimationForLast() {
    Node* content = contentLayer_.get();
    if (!content)
        return;
    // The card turns to 90 degrees, where only its edge is seen, and there the layer is exchanged
    // for the dead cover. The second turn starts at 270 and brings the card round to the front.
    content->runAction(sequence(orbit(replayStep(), 0, 90), call(this, &UI_BattleTroopUnit::hideUnitForLast),
                                orbit(replayStep(), 270, 90)));
    // The cover makes the same two turns at the same time, still hidden during the first, so that
    // it is at the right angle when it becomes visible.
    if (Sprite* dead = deadCover_.get())
        dead->runAction(sequence(orbit(replayStep(), 0, 90), orbit(replayStep(), 270, 90)));
}

// Runs at the middle of the death flip. A card of the fifth place has no dead cover, so there the
// layer simply disappears.
void UI_BattleTroopUnit::hideUnitForLast() {
    if (Node* content = contentLayer_.get())
        content->setVisible(false);
    if (Sprite* dead = deadCover_.get())
        dead->setVisible(true);
}

void UI_BattleTroopUnit::changeCountToForRebirthForLast(int count, const ActionCallback& done) {
    // Stored before the animation starts, because a card without a content layer finishes at once
    // and asks for the callback immediately.
    rebirthDone_ = done;
    if (AtlasLabel* label = countLabel_.get())
        label->stopAllActions();
    count_ = count;
    if (AtlasLabel* label = countLabel_.get())
        label->setText(countText(count));
    setTroopsRebirthAnimationForLast();
}

// The death flip run backwards. The exchange hangs on the dead cover's turn, and the layer's turn
// of equal length reports the end after two steps. A card without a cover is made visible
// directly, as nothing else would do it.
void UI_BattleTroopUnit::setTroopsRebirthAnimationForLast() {
    if (Sprite* dead = deadCover_.get())
        dead->runAction(sequence(orbit(replayStep(), 0, 90), call(this, &UI_BattleTroopUnit::hideDieForLast),
                                 orbit(replayStep(), 270, 90)));
    else
        hideDieForLast();
    if (Node* content = contentLayer_.get())
        content->runAction(sequence(orbit(replayStep(), 0, 90), orbit(replayStep(), 270, 90),
                                    call(this, &UI_BattleTroopUnit::goNextAfterRebirthForLast)));
    else
        goNextAfterRebirthForLast();
}

void UI_BattleTroopUnit::hideDieForLast() {
    if (Node* content = contentLayer_.get())
        content->setVisible(true);
    if (Sprite* dead = deadCover_.get())
        dead->setVisible(false);
}

void UI_BattleTroopUnit::goNextAfterRebirthForLast() {
    // The member is emptied before the call, so a callback that starts another rebirth can store
    // its own without having it wiped out afterwards.
    const ActionCallback done = std::exchange(rebirthDone_, {});
    done();
}

void UI_BattleTroopUnit::prepareSoldierAttackWithMagicUnitForLast(int kind, int count, const ActionCallback& done) {
    // While the replay is being stopped nothing is started, and done is not called either.
    if (g_bStopReplay)
        return;
    // From here on the card counts as a magic unit, so a later count of zero does not start the
    // death flip.
    magicUnit_ = true;
    magicKind_ = kind;
    // The new count is held back until the last step of the opening, so the number changes
    // together with the end of the effect.
    countAfterMagic_ = count;
    magicDone_ = done;
    stepCounter_ = 0;
    Node* content = contentLayer_.get();
    if (!content) {
        const ActionCallback pending = std::exchange(magicDone_, {});
        pending();
        return;
    }
    // The delay comes first, so step one is seen one replay step from now and step six, which ends
    // the loop, after six.
    content->runAction(
        repeatForever(sequence(delay(replayStep()), call(this, &UI_BattleTroopUnit::doAnimationForMagicUnitForLast))));
}

// Six steps: the white frame flashes, the opening effect grows; at the last the count is the one after the magic and
// whoever waited goes on.
void UI_BattleTroopUnit::doAnimationForMagicUnitForLast() {
    if (g_bStopReplay)
        return;
    ++stepCounter_;
    // Guards the picture number: there are no opening pictures past the last step.
    if (stepCounter_ > kMagicOpeningSteps)
        return;
    Node* content = contentLayer_.get();
    if (!content)
        return;
    if (auto* white = content->childByTag<Sprite>(kMagicWhiteFrameTag)) {
        // The frame is placed in step one and keeps two fifths of its opacity in each later step.
        // In whole numbers, starting from 255, that gives 102, 40, 16, 6 and 2.
        white->setOpacity(static_cast<Opacity>(white->opacity() * 2 / 5));
    } else if (Sprite* made = Sprite::fromFrame(getFrameWhiteResourceFileName(), IfMissing::StayQuiet)) {
        made->setFlippedX(!alignment_);
        made->setTag(kMagicWhiteFrameTag);
        place(content, made, kAnchorCentre, content->contentSize().centre(), 3);
    }
    // The step counter doubles as the picture number, so the same sprite shows a new picture at
    // each step.
    const std::string opening = formatText("effect_magicopen_new_%d.png", stepCounter_);
    if (auto* effect = childByTag<Sprite>(kMagicOpeningTag))
        effect->showFrame(opening, IfMissing::StayQuiet);
    else if (Sprite* made = Sprite::fromFrame(opening, IfMissing::StayQuiet)) {
        made->setTag(kMagicOpeningTag);
        // Depth 7 on the card is above the cursors at 6.
        place(this, made, kAnchorCentre, contentSize().centre(), 7);
    }
    if (stepCounter_ == kMagicOpeningSteps) {
        // This ends the repeating loop, but it also stops any other movement of the layer, such as
        // a recoil still running.
        content->stopAllActions();
        // The white frame lies on the content layer and the opening effect on the card, so both
        // are swept.
        for (int tag = kMagicFirstTag; tag <= kMagicLastTag; ++tag) {
            content->removeChildByTag(tag);
            removeChildByTag(tag);
        }
        // The count is set before the callback, so whoever goes on already finds the new number.
        changeCountTo(countAfterMagic_, true);
        const ActionCallback done = std::exchange(magicDone_, {});
        done();
    }
}

std::string UI_BattleTroopUnit::getFrameWhiteResourceFileName() const {
    return formatText("frame_MagicMS_white_new_%d.png", pictureNumber_);
}

// The marks of the later kinds come in the line's own picture.
std::string UI_BattleTroopUnit::getSilhouetteResourceFileName(int kind) const {
    // Kind 2 gives silhouette_new_2.png on any line, while kind 3 on the second line gives
    // silhouette_new_3_2.png.
    return kind > 2 ? formatText("silhouette_new_%d_%d.png", kind, pictureNumber_)
                    : formatText("silhouette_new_%d.png", kind);
}

void UI_BattleTroopUnit::addMagicMarkForLast(int kind) {
    // The step must return to zero, as the mark is created in step one only and the poses are read
    // by step.
    markStep_ = 0;
    markKind_ = kind;
    if (Node* content = contentLayer_.get())
        content->runAction(repeatForever(
            sequence(delay(replayStep()), call(this, &UI_BattleTroopUnit::doAnimationForMagicMarkForLast))));
}

// The mark swings in from a tilt, overshoots a little and settles; it stays on the card until the attack ends.
void UI_BattleTroopUnit::doAnimationForMagicMarkForLast() {
    struct Pose {
        float scale;
        float rotation;
    };
    // Entry n belongs to step n + 1. The rotation changes sign while it shrinks, from -50 through
    // 5 and -3 to 0, which makes the swing die out.
    static constexpr std::array<Pose, kMagicMarkSteps> kPoses{
        {{0.5f, -50}, {0.8f, -10}, {0.9f, 5}, {0.9f, -3}, {0.9f, 1}, {0.9f, 0}}};
    if (g_bStopReplay)
        return;
    ++markStep_;
    Node* content = contentLayer_.get();
    // This test also keeps the index into the poses within the table.
    if (markStep_ > kMagicMarkSteps || !content)
        return;
    auto* mark = content->childByTag<Sprite>(kMagicMarkTag);
    // A mark left from an earlier attack is used again instead of adding a second one. If the
    // picture is missing, the steps pass without showing anything.
    if (markStep_ == 1 && !mark) {
        mark = Sprite::fromFrame(getSilhouetteResourceFileName(markKind_), IfMissing::StayQuiet);
        if (mark) {
            mark->setFlippedX(!alignment_);
            mark->setTag(kMagicMarkTag);
            place(content, mark, kAnchorCentre, content->contentSize().centre(), 3);
        }
    }
    if (mark) {
        mark->setScale(kPoses[markStep_ - 1].scale);
        mark->setRotation(kPoses[markStep_ - 1].rotation);
    }
    // Stops all actions of the layer and not just this loop, so nothing that still has to finish
    // may be running there. The mark itself remains under its tag until cleanMagicAttack.
    if (markStep_ == kMagicMarkSteps)
        content->stopAllActions();
}

// One of two merging lines flashes white.
void UI_BattleTroopUnit::mergeTwoLineForLast(float duration) {
    Node* content = contentLayer_.get();
    if (g_bStopReplay || !content)
        return;
    if (Sprite* white = Sprite::fromFrame(getFrameWhiteResourceFileName(), IfMissing::StayQuiet)) {
        white->setFlippedX(!alignment_);
        // Shares the tag of the opening's white frame, so cleanMagicAttack removes this one too.
        white->setTag(kMagicWhiteFrameTag);
        white->setOpacity(0);
        place(content, white, kAnchorCentre, content->contentSize().centre(), 3);
        white->runAction(fadeIn(duration));
    }
}

void UI_BattleTroopUnit::hideTroopUnit() {
    setVisible(false);
}

void UI_BattleTroopUnit::endMagicAttackForLast() {
    cleanMagicAttack();
}

// Removes the white frame and the mark from the content layer and the opening effect from the
// card. The card's own part is done even when there is no layer.
void UI_BattleTroopUnit::cleanMagicAttack() {
    if (Node* content = contentLayer_.get())
        for (int tag = kMagicFirstTag; tag <= kMagicLastTag; ++tag)
            content->removeChildByTag(tag);
    for (int tag = kMagicFirstTag; tag <= kMagicLastTag; ++tag)
        removeChildByTag(tag);
}

// Colours the damage overlay, or tints the tower picture when there is none. The colour is packed
// as 0xRRGGBB, so 0xFF8000 becomes 255, 128, 0. The tint knows two cases only: grey for 0, which
// changeCountToForDefenseTower passes for a fallen tower, and light red for any other value.
void UI_BattleTroopUnit::showDefenseTowerHighlight(int rgb) {
    if (Sprite* overlay = towerOverlay_.get()) {
        overlay->setVisible(true);
        overlay->setColor({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                           static_cast<std::uint8_t>(rgb)});
    } else if (Node* picture = portrait_.get()) {
        picture->setColor(rgb == 0 ? Color3B{70, 70, 70} : Color3B{255, 140, 140});
    }
}

void UI_BattleTroopUnit::hideDefenseTowerHighlight() {
    if (Sprite* overlay = towerOverlay_.get())
        overlay->setVisible(false);
    // A tower with nothing left keeps its dark tint; one that still stands gets its natural
    // colours back.
    if (Node* picture = portrait_.get(); picture && count_ > 0)
        picture->setColor(kWhite);
}

// The tower shakes and glows: the defender's lines are stronger for it.
void UI_BattleTroopUnit::doAnimationDefenseTowerBuffForLast(const ActionCallback& done) {
    Node* content = contentLayer_.get();
    if (!content) {
        done();
        return;
    }
    const float d = 4 * uiScale();
    // The moves add up to zero, so the tower goes to d, -d, d and back to its place. With the
    // pause, done is called after 4 + 3 = 7 steps.
    content->runAction(sequence(moveBy(replayStep(), {d, 0}), moveBy(replayStep(), {-2 * d, 0}),
                                moveBy(replayStep(), {2 * d, 0}), moveBy(replayStep(), {-d, 0}),
                                delay(3 * replayStep()), call(done)));
}

// Sets the place from the frame each time instead of adding to it, so repeated calls do not build
// up, and 0 puts a visible cursor back. A hidden cursor is left alone.
void UI_BattleTroopUnit::moveTroopCursor(float dx) {
    const Point at = frame_ ? frame_->position() : Point();
    for (const Weak<Sprite>& cursor : {attackCursor_, defenseCursor_})
        if (cursor && cursor->isVisible())
            cursor->setPosition({at.x + dx, at.y});
}

void UI_BattleTroopUnit::moveTroopUnit(float dx) {
    // Adds to the present position, so moves build up and the caller has to give the opposite
    // value to bring the card back.
    if (Node* content = contentLayer_.get())
        content->setPosition(content->position() + Point{dx, 0});
}

// A slight tilt of the card, as if the blow had pushed it.
void UI_BattleTroopUnit::moveTroopCamera(float dx) {
    // The tilt builds up as well: 2 followed by -2 leaves the card straight.
    if (Node* content = contentLayer_.get())
        content->setRotation(content->rotation() + dx);
}

void UI_BattleTroopUnit::addResearchIcons(bool attack, int count, const std::array<int, 5>& researchIds) {
    Node* content = contentLayer_.get();
    if (!content)
        return;
    const Point p1 = alignment_ ? Point{8 * uiScale(), 6 * uiScale()} : Point{60 * uiScale(), 6 * uiScale()};
    const Point p2 = alignment_ ? Point{4 * uiScale(), 10 * uiScale()} : Point{64 * uiScale(), 10 * uiScale()};
    const float tiltStep = pictureNumber_ == 1 ? -2 * uiScale() : pictureNumber_ == 2 ? 2 * uiScale() : 4 * uiScale();
    // The count is held between 0 and 5, so a larger number cannot read past the array.
    for (int i = 0; i < std::clamp(count, 0, kResearchIcons); ++i) {
        // An unknown research or a missing icon is skipped, but its index is not given to the next
        // one, so its place stays free.
        const Row research = baseTable().getResearchInfo(researchIds[i]);
        if (!research)
            continue;
        Sprite* icon = Sprite::fromFrame(formatText("%d_research icon.png", research.getInt(kResearchIconColumn)),
                                         IfMissing::StayQuiet);
        if (!icon)
            continue;
        addSprite(icon, attack ? "battle_research_icon_attack_light.png" : "battle_research_icon_defence_light.png",
                  kAnchorCentre, icon->contentSize().centre());
        // At half scale, half of the picture's own size is the size seen on screen. An icon 40
        // high is shown 20 high and the next one starts 20 higher, so the column has neither gaps
        // nor overlaps.
        icon->setScale(0.5f);
        const float hw = icon->contentWidth() / 2;
        const float hh = icon->contentHeight() / 2;
        icon->setTag(ReplayTag::kResearchIcon + i);
        // The first three icons form a column upward. The fourth and fifth form a row that runs
        // right on an aligned card and left on a mirrored one, each shifted up or down by tiltStep
        // to follow the slope. Depth -1 puts them all behind the frame.
        if (i < 3)
            place(content, icon, alignment_ ? Point{1, 0} : Point{0, 0}, {p1.x, p1.y + 2 * uiScale() + i * hh}, -1);
        else
            place(content, icon, alignment_ ? Point{0, 1} : Point{1, 1},
                  {p2.x + (alignment_ ? 1.0f : -1.0f) * (i - 3) * (hw + 2 * uiScale()), p2.y + (i - 3) * tiltStep}, -1);
    }
}

// The number of icons added is not kept, so all five tags are gone through.
void UI_BattleTroopUnit::hideResearchIcons() {
    if (Node* content = contentLayer_.get())
        for (int i = 0; i < kResearchIcons; ++i)
            content->removeChildByTag(ReplayTag::kResearchIcon + i);
}

// Given in world coordinates and taken from the layer as it stands now, so a card that has been
// pushed or shaken reports its moved centre. Without a layer the result is a default point.
Point UI_BattleTroopUnit::getSlotCenterPosition() const {
    const Node* content = contentLayer_.get();
    return content ? content->toWorld(content->contentSize().centre()) : Point();
}

// The flips and magic loops run on the content layer and the buff glow on the card, so both have
// to be stopped. Callbacks at the end of the stopped sequences are not called.
void UI_BattleTroopUnit::stopAllActionsForStopReplay() {
    if (Node* content = contentLayer_.get())
        content->stopAllActions();
    stopAllActions();
}
