// The defender's traps going off before a player battle, and the overlays of trophies and items that a battle earns.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/AtlasLabel.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/replay/UI_AnimationAttack.h"
#include "screens/replay/UI_BattleTopPannel.h"
#include "screens/replay/UI_BattleUnitInfo.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

#include <algorithm>

namespace {

// The texts are numbered from 1, so trapCounter_ runs 1, 2, 3 and each number is shown once.
constexpr int kRandomTexts = 3;
// This is the number of the last picture, not a count: the explosion runs from 00 to 08, which
// makes nine pictures.
constexpr int kExplosionFrames = 8;
// Compared after the counter has moved on, so the board starts its fade just after picture 05 is
// shown.
constexpr int kBoardFadeFrame = 6;
constexpr int kHeroSPD = 4;
constexpr Opacity kDim = 150;

// The cast keeps divisions such as 0.2f / replaySpeed() in floating point.
float replaySpeed() {
    return static_cast<float>(g_nReplaySpeed);
}

// The hero stat that a trap's stat lowers: SPD stands fifth on the card.
int heroStatOf(TrapStat stat) {
    // Only the attacker's card needs this mapping; the stat pictures on the board are numbered by
    // the plain enum value.
    return stat == TrapStat::SPD ? kHeroSPD : static_cast<int>(stat);
}

} // namespace

// --- Traps ---

void UI_AnimationAttack::startTrapAnimationForLast() {
    // The trap steps call one another through actions and timers, so each asks running() again.
    // When it is false the chain ends there and no later step is scheduled.
    if (!running())
        return;
    const UI_BattleTopPannel* top = topPanel_.get();
    const UI_BattleUnitInfo* attacker = attackerPanel_.get();
    // Without a top panel the edge falls back to the full height, which makes the lift of the icon
    // below zero. With a height of 1000 and an edge at 900, the icon stands 50 above the line of
    // slot 1.
    const float topEdge = top ? top->position().y + top->contentHeight() : contentHeight();
    const float lineY = attacker ? toLocal(attacker->getSlotCenterPosition(1)).y : contentHeight() / 2;
    Sprite* icon = Sprite::fromFrame("top_state_09.png", IfMissing::StayQuiet);
    // The icon's action carries the chain onward, so without an icon the next step has to be
    // called directly.
    if (!icon) {
        showTrapEffectFrame();
        return;
    }
    icon->setScale(6);
    icon->setTag(ReplayTag::kTrapIcon);
    place(this, icon, kAnchorCentre, {contentWidth() / 2, (contentHeight() - topEdge) / 2 + lineY}, 4);
    // The icon shrinks from six times its size to normal. The time is 0.2 s at speed 1 and never
    // less than 0.1 s, which speed 2 already reaches.
    icon->runAction(sequence(scaleTo(std::max(0.2f / replaySpeed(), 0.1f), 1.0f),
                             call(this, &UI_AnimationAttack::showTrapEffectFrame)));
}

// Hangs the board on the icon if there is one, otherwise on the middle of the layer, and starts
// the count for the texts.
void UI_AnimationAttack::showTrapEffectFrame() {
    if (!running())
        return;
    const Node* icon = childByTag(ReplayTag::kTrapIcon);
    const Point at =
        icon ? Point{icon->position().x, icon->position().y + icon->contentHeight() * 0.25f} : contentSize().centre();
    // The board passes its opacity on, so both halves fade together.
    ExSprite_ForZZZAni* board = ExSprite_ForZZZAni::spriteWithSpriteFrameName("ani_trap_backboard.png");
    trapCounter_ = 1;
    if (!board) {
        showTrapEffectValue();
        return;
    }
    board->setTag(ReplayTag::kTrapBoard);
    // The picture is only the left half. Anchored by its top right corner, its right edge lies on
    // the icon's x, and the flipped copy added at x = contentWidth() continues from that seam.
    // Positions near the board's width are therefore the middle of the whole board.
    place(this, board, kAnchorTopRight, at, 4);
    if (Sprite* half = addSprite(board, "ani_trap_backboard.png", kAnchorBottomLeft, {board->contentWidth(), 0}))
        half->setFlippedX(true);
    board->setOpacity(125);
    board->runAction(
        sequence(fadeIn(std::max(0.2f / replaySpeed(), 0.1f)), call(this, &UI_AnimationAttack::showTrapRandomText)));
}

// Calls itself through a timer until the last text has been shown, then hands over to
// showTrapEffectValue.
void UI_AnimationAttack::showTrapRandomText() {
    if (!running())
        return;
    Node* board = childByTag(ReplayTag::kTrapBoard);
    if (!board) {
        showTrapEffectValue();
        return;
    }
    const std::string frame = formatText("ani_trap_randomtext%0d.png", trapCounter_);
    // One sprite is kept under its tag and only changes its picture, so repeated passes don't
    // stack texts on the board.
    if (auto* text = board->childByTag<Sprite>(ReplayTag::kTrapText))
        text->showFrame(frame, IfMissing::StayQuiet);
    else if (Sprite* made = Sprite::fromFrame(frame, IfMissing::StayQuiet)) {
        made->setTag(ReplayTag::kTrapText);
        place(board, made, {1, 0.5f}, {board->contentWidth() - 20 * uiScale(), 170 * uiScale()}, 1);
    }
    // Decided before the counter moves: at 1 and 2 another text follows, at 3 the values do.
    const bool more = trapCounter_ < kRandomTexts;
    if (more)
        ++trapCounter_;
    runAfter(std::max(0.1f / replaySpeed(), 0.05f), more
                                                        ? NodeCallback(this, &UI_AnimationAttack::showTrapRandomText)
                                                        : NodeCallback(this, &UI_AnimationAttack::showTrapEffectValue));
}

// The lowered stats, at most four, row 0 on top; the attacker's card shows each lowered value.
void UI_AnimationAttack::showTrapEffectValue() {
    if (!running())
        return;
    Node* board = childByTag(ReplayTag::kTrapBoard);
    if (board) {
        board->removeChildByTag(ReplayTag::kTrapText);
        auto* list = ExNode_ForClip::node();
        // Rows are stacked from the bottom up, so the loop runs from the last row to the first.
        // With three rows, row 2 is placed at y = 0 and row 0 ends on top. A skipped row leaves no
        // gap, because y grows only after a row is drawn.
        float y = 0;
        const float width = board->contentWidth();
        const int shown = std::min(static_cast<int>(trapArray_.size()), kMostTrapRows);
        for (int row = shown - 1; row >= 0; --row) {
            const TrapLog& trap = trapArray_[row];
            // A stat that the log does not know is left out.
            if (trap.stat == TrapStat::Unknown)
                continue;
            Sprite* stat = addSprite(list, formatText("ani_trap_stat_%d.png", static_cast<int>(trap.stat)), {1, 0},
                                     {width - 20 * uiScale(), y});
            // A missing stat picture still takes up a row of 30 units, so the minus and the number
            // keep their place.
            const float statHeight = stat ? stat->contentHeight() : 30 * uiScale();
            const Point minusAt{width, y + statHeight / 2};
            Sprite* minus = addSprite(list, "ani_trap_minus.png", kAnchorLeft, minusAt);
            const float valueX = minusAt.x + (minus ? minus->contentWidth() : 0) + 8 * uiScale();
            // The glyphs in the strip start at '0', so the minus and percent signs are sprites of
            // their own, each placed after the width of the piece before it.
            AtlasLabel* value =
                AtlasLabel::fromFile(formatText("%d", trap.percent), "LabelAtlas/ani_trap_number-hd.png",
                                     {40 * uiScale(), 44 * uiScale()}, '0');
            place(list, value, kAnchorLeft, {valueX, minusAt.y});
            addSprite(list, "ani_trap_percent.png", kAnchorLeft,
                      {valueX + (value ? value->contentWidth() : 0) + 8 * uiScale(), minusAt.y});
            y += statHeight + 8 * uiScale();
            callIf(attackerPanel_, &UI_BattleUnitInfo::resetHeroStatValueForTrapExplosion, trap.percent,
                   heroStatOf(trap.stat));
        }
        // The size must be set before the list is placed, since its anchor is the middle of its
        // right edge. The stat names end left of the seam, while the minus and the numbers run
        // past the width onto the flipped half.
        list->setContentSize({width, y});
        place(board, list, {1, 0.5f}, {width, 170 * uiScale()}, 2);
    }
    // The same counter now numbers the explosion pictures, which start at 0.
    trapCounter_ = 0;
    showTrapExplode();
}

// Shows one picture for each pass and schedules itself again until the counter passes the last
// one.
void UI_AnimationAttack::showTrapExplode() {
    if (!running())
        return;
    // From speed 1 upward the floor decides, so a picture stands for 0.05 s; only a slower replay
    // stretches it.
    const float frame = std::max(0.05f / replaySpeed(), 0.05f);
    // Only the first pass plays the sound and takes the icon away.
    if (trapCounter_ == 0) {
        if (g_audio)
            g_audio->startEffect(SoundEffect::TrapExplosion);
        removeChildByTag(ReplayTag::kTrapIcon);
    }
    if (trapCounter_ > kExplosionFrames) {
        removeChildByTag(ReplayTag::kTrapExplosion);
        later(frame, &UI_AnimationAttack::goNextBattleLog_TrapExplode);
        return;
    }
    const std::string name = formatText("trap_bang_%02d.png", trapCounter_);
    Node* board = childByTag(ReplayTag::kTrapBoard);
    if (auto* bang = childByTag<Sprite>(ReplayTag::kTrapExplosion)) {
        bang->showFrame(name, IfMissing::StayQuiet);
    } else if (Sprite* made = Sprite::fromFrame(name, IfMissing::StayQuiet)) {
        made->setTag(ReplayTag::kTrapExplosion);
        made->setScale(5.7f);
        made->setBlend(kBlendAdditive);
        // The board hangs from its top edge, so subtracting its height gives its bottom edge, and
        // the explosion is centred 200 units above that. Its order of 3 puts it behind the board,
        // which has 4.
        const Point at =
            board ? Point{board->position().x, board->position().y - board->contentHeight() + 200 * uiScale()}
                  : contentSize().centre();
        place(this, made, kAnchorCentre, at, 3);
    }
    ++trapCounter_;
    // At speed 1 the board needs 0.3 s of waiting and 0.2 s of fading, longer than the remaining
    // pictures take. The step to the next log does not wait for it; the board removes itself
    // through hideTrapEffectValue.
    if (trapCounter_ == kBoardFadeFrame && board)
        board->runAction(sequence(delay(std::max(0.3f / replaySpeed(), 0.05f)),
                                  fadeOut(std::max(0.2f / replaySpeed(), 0.05f)),
                                  call(this, &UI_AnimationAttack::hideTrapEffectValue)));
    later(frame, &UI_AnimationAttack::showTrapExplode);
}

void UI_AnimationAttack::hideTrapEffectValue() {
    removeChildByTag(ReplayTag::kTrapBoard);
}

// --- Trophies and items ---

namespace {

// Gives 0.4 s at speed 1 and stays at 0.2 s from speed 2 upward.
float flagTime() {
    const float t = static_cast<float>(0.4 / g_nReplaySpeed);
    return t > 0.2f ? t : 0.2f;
}

enum class FlagKind { Win, Earn, Lose, Item };

} // namespace

// The loop relies on the flag tags being consecutive, with kFlagBackground first and kFlagDim
// last. A new flag node needs a tag inside that range to be cleared and faded with the others.
void UI_AnimationAttack::cleanupFlagOnly() {
    for (int tag = ReplayTag::kFlagBackground; tag <= ReplayTag::kFlagDim; ++tag)
        removeChildByTag(tag);
}

// Runs from the picture's own action, and the picture has just been removed, so the next log is
// started by a short timer instead of from inside that action.
void UI_AnimationAttack::cleanupFlagNGoNext() {
    cleanupFlagOnly();
    later(0.01f, &UI_AnimationAttack::goNextBattleLog);
}

void UI_AnimationAttack::fadeInFlagBG() {
    if (Node* back = childByTag(ReplayTag::kFlagBackground)) {
        const float t = flagTime();
        back->setVisible(true);
        // At t = 0.4 the turn lasts about 0.83 s, longer than the 0.6 s that the picture grows and
        // rests, so the background is still turning when its fade begins.
        back->runAction(rotateBy(t + t / 3 + t * 0.75f, 60));
    }
}

void UI_AnimationAttack::fadeOutFlagBG() {
    if (Node* back = childByTag(ReplayTag::kFlagBackground))
        back->runAction(fadeOut(flagTime() / 2));
}

void UI_AnimationAttack::fadeOutAllFlag() {
    for (int tag = ReplayTag::kFlagBackground; tag <= ReplayTag::kFlagDim; ++tag)
        if (Node* node = childByTag(tag))
            node->runAction(fadeOut(flagTime() / 3));
}

namespace {

// Builds the overlay for all four kinds. The picture's action drives everything after that and
// ends by moving on to the next log.
void startFlag(UI_AnimationAttack& layer, FlagKind kind, int itemId, int amount) {
    layer.cleanupFlagOnly();
    const std::string frame = kind == FlagKind::Item ? getItemIconSpriteFrameNameWithItemID(itemId)
                                                     : formatText("icon_event_bigtrophy%02d.png", itemId);
    Sprite* picture = Sprite::fromFrame(frame, IfMissing::StayQuiet);
    // With no picture there is no action to lead onward, so the replay moves on at once.
    if (!picture) {
        layer.goNextBattleLog();
        return;
    }
    const float t = flagTime();
    const UI_BattleTopPannel* top = layer.topPanel();
    const UI_BattleUnitInfo* attacker = layer.attackerPanel();
    const float topEdge = top ? top->position().y + top->contentHeight() : layer.contentHeight();
    const Point centre{layer.contentWidth() / 2,
                       (layer.contentHeight() - topEdge) / 2 + (attacker ? attacker->getSlotPositionCY(1) : 0)};
    auto* dim = make<ColorLayer>(Color4B{0, 0, 0, kDim}, layer.contentSize());
    dim->setTag(ReplayTag::kFlagDim);
    // It dims the battlefield under the two sides; the trophy and its words stand over everything.
    place(&layer, dim, kAnchorBottomLeft, {});
    if (kind != FlagKind::Lose)
        if (Sprite* back = addScaledSprite(&layer, "bg_event_bigtrophy.png", 2, kAnchorCentre, centre, 8)) {
            // Stays hidden until the picture's action calls fadeInFlagBG as its first step.
            back->setVisible(false);
            back->setTag(ReplayTag::kFlagBackground);
        }
    picture->setScale(0.4f);
    picture->setTag(ReplayTag::kFlagPicture);
    place(&layer, picture, kAnchorCentre, centre, 8);
    // The picture grows to twice its size, so half of it then equals this height. For a height of
    // 100 it reaches 100 above and below the centre, and the title and the amount start 16 units
    // beyond that.
    const float height = picture->contentHeight();
    if (kind == FlagKind::Win || kind == FlagKind::Lose)
        if (Sprite* title = addScaledSprite(&layer, kind == FlagKind::Win ? "txt_victory.png" : "txt_defeat.png", 0.4f,
                                            {0.5f, 0}, {centre.x, centre.y + height + 16 * uiScale()}, 8)) {
            title->setTag(ReplayTag::kFlagTitle);
            title->runAction(elasticOut(scaleTo(t, 1.0f), t));
        }
    const bool lose = kind == FlagKind::Lose;
    // The sign comes from the format, so a loss is passed as a positive amount: 30 is shown as
    // "-30" in red.
    if (ExLabelTTF* label = UI_Common::addLabel(
            &layer, formatText(lose ? "-%d" : "+%d", amount), {0.5f, 1}, {centre.x, centre.y - height - 16 * uiScale()},
            {.size = 48 * uiScale(), .colour = lose ? Color3B{255, 0, 0} : kWhite})) {
        label->setScale(0.4f);
        label->setTag(ReplayTag::kFlagAmount);
        label->setZOrder(8);
        label->runAction(elasticOut(scaleTo(t, 1.0f), t));
    }
    // The picture grows for t and rests for t / 2, 0.6 s in all at speed 1. cleanupFlagNGoNext has
    // to come last because it removes the picture that runs this sequence.
    if (lose)
        picture->runAction(sequence(elasticOut(scaleTo(t, 2.0f), t), delay(t / 2),
                                    call(&layer, &UI_AnimationAttack::fadeOutAllFlag),
                                    call(&layer, &UI_AnimationAttack::cleanupFlagNGoNext)));
    else
        picture->runAction(sequence(call(&layer, &UI_AnimationAttack::fadeInFlagBG), elasticOut(scaleTo(t, 2.0f), t),
                                    delay(t / 2), call(&layer, &UI_AnimationAttack::fadeOutFlagBG),
                                    call(&layer, &UI_AnimationAttack::fadeOutAllFlag),
                                    call(&layer, &UI_AnimationAttack::cleanupFlagNGoNext)));
    if (!lose)
        startHarvestParticle(&layer, {centre.x, centre.y + 2 * height}, 0);
}

} // namespace

// flagItemId_ and flagAmount_ must be set before any of these four starters is called. Here the id
// is the number of a trophy picture, so 3 gives icon_event_bigtrophy03.png.
void UI_AnimationAttack::startWinFlagAnimaition() {
    if (running())
        startFlag(*this, FlagKind::Win, flagItemId_, flagAmount_);
}

void UI_AnimationAttack::startEarnFlagAnimaition() {
    if (running())
        startFlag(*this, FlagKind::Earn, flagItemId_, flagAmount_);
}

void UI_AnimationAttack::startLoseFlagAnimaition() {
    if (running())
        startFlag(*this, FlagKind::Lose, flagItemId_, flagAmount_);
}

// Here flagItemId_ is a real item id and is looked up as an item icon, not used as a trophy
// number.
void UI_AnimationAttack::startEarnedItemAnimaition() {
    if (running())
        startFlag(*this, FlagKind::Item, flagItemId_, flagAmount_);
}
