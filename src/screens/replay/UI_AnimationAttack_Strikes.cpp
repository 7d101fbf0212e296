// The blows of the battle: a line strikes a line, the hero's attack skill strikes up to four lines, a siege weapon
// strikes the tower; and the tower's buff before a player battle. Each runs as a frame script, one frame a base step,
// whose pictures are made anew every frame and found again by tag.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/TheAudioCode.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "model/heroes/HeroSkillType.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "screens/replay/UI_AnimationAttack.h"
#include "screens/replay/UI_BattleTopPannel.h"
#include "screens/replay/UI_BattleUnitInfo.h"
#include "screens/replay/UI_ScopeSight.h"
#include "widgets/UI_Common.h"

#include <cmath>
#include <numbers>

namespace {

// Draws the blows of the replay frame by frame: line against line, hero's skill against several
// lines, siege weapon against the tower, and the tower's buff. Each blow goes from a ready step
// through the panels' callbacks to a repeating action under one frame-script tag, which counts
// shotFrame_, clears the last frame's pictures by tag and draws the next. The final frame stops
// the script before it schedules the next log entry. Shots, shields and numbers come from shared
// helpers, and ShotLine gives them their places between the two sides.
constexpr int kSoldierFrames = 9;
// Frame 10 draws no new pictures for the targets; it cleans up and ends the skill.
constexpr int kSkillFrames = 10;
constexpr int kSiegeFrames = 6;
// Compared with the tower type of the report's brief to choose between the two centre effects.
constexpr int kTowerOfDoom = 11;
// Both numbers must equal those in UI_AnimationAttack_Skills.cpp, where centreImagesOf turns them
// into circles and a letter.
constexpr int kTowerSkill = 998;
constexpr int kOtherTowerSkill = 999;

void playHit() {
    playEffect(nextRandom() % 2 == 0 ? SoundEffect::Hit1 : SoundEffect::Hit2);
}

// The line from start to target, and where it crosses the middle of the screen.
struct ShotLine {
    Point start;
    Point target;
    float angle = 0; // radians
    Point crossing;

    // The crossing is the height of the line at middleX. From (100, 200) to (500, 600) with the
    // middle at 300, the tangent is 1 and the crossing lies at 400. Shooting back from (500, 600)
    // gives the same tangent and 600 - 200 = 400, so one formula serves both directions. The two
    // ends must differ in x.
    ShotLine(Point from, Point to, float middleX) : start(from), target(to) {
        angle = std::atan2(to.y - from.y, to.x - from.x);
        crossing = {middleX, from.y + std::tan(angle) * (middleX - from.x)};
    }
    float degrees() const { return angle * 180 / std::numbers::pi_v<float>; }
    // d along the line from a point, toward the target.
    Point along(Point from, float d) const { return {from.x + d * std::cos(angle), from.y + d * std::sin(angle)}; }
};

} // namespace

// --- The pictures and numbers that the blows share ---

void UI_AnimationAttack::addShotImageWithShotMode(int kind, int frame, Point position, float angle, int tag) {
    // kind chooses the family of pictures: 1 for a plain shot, 2 for a magic unit's, 3 for the
    // hero's skill; another kind draws nothing. For kind 3 the name mixes two fields: with
    // shotSkillType_ 104, a skillType_ other than 102 or 32, and frame 3, it is
    // ani_magicSkill_104_5_3.png.
    std::string name;
    if (kind == 1)
        name = formatText("ani_battleAttack0_Class_%d.png", frame);
    else if (kind == 2)
        name = formatText("effect_magicattack_new_1_%d.png", frame);
    else if (kind == 3)
        name = formatText("ani_magicSkill_%d_%d_%d.png", shotSkillType_, skillType_ == 102 || skillType_ == 32 ? 4 : 5,
                          frame);
    else
        return;
    Sprite* shot = Sprite::fromFrame(name, IfMissing::StayQuiet);
    if (!shot)
        return;
    // A shot to the left is turned by about half a circle, which would leave it upside down; the
    // vertical flip sets it upright. The angle is negated because it is measured anticlockwise
    // while the sprite turns clockwise.
    shot->setFlippedY(!actingSideFlag_);
    shot->setRotation(-angle);
    shot->setTag(tag);
    place(this, shot, kAnchorCentre, position, 5);
}

// index chooses the picture inside a stage, and the stages count from 1, so 0 leaves that shield
// out. The first list has six stages, of which callers use 4 to 6 for a target with a magic unit;
// the second list has three. A stage outside its list is skipped without reading the array.
void UI_AnimationAttack::addShieldWithShieldIndex(int index, int stage, int tag, Point position, int secondStage,
                                                  int secondTag, Point secondPosition) {
    static constexpr std::array kFirst{"ani_battleAttack1_shield_%d.png", "ani_battleAttack2_shield_%d.png",
                                       "ani_battleAttack3_shield_%d.png", "silhouette_new_5_shield3_%d.png",
                                       "silhouette_new_6_shield3_%d.png", "silhouette_new_7_shield3_%d.png"};
    static constexpr std::array kSecond{"ani_battleAttack1_shield2_%d.png", "ani_battleAttack2_shield2_%d.png",
                                        "ani_battleAttack3_shield2_%d.png"};
    const auto add = [&](const char* format, int childTag, Point at) {
        if (Sprite* shield = Sprite::fromFrame(formatText(format, index), IfMissing::StayQuiet)) {
            shield->setFlippedX(actingSideFlag_);
            shield->setTag(childTag);
            place(this, shield, kAnchorCentre, at, 5);
        }
    };
    if (stage >= 1 && stage <= static_cast<int>(kFirst.size()))
        add(kFirst[stage - 1], tag, position);
    if (secondStage >= 1 && secondStage <= static_cast<int>(kSecond.size()))
        add(kSecond[secondStage - 1], secondTag, secondPosition);
}

void UI_AnimationAttack::addCriticalMark(Point position) {
    if (Sprite* mark = Sprite::fromFrame("battle_critical.png", IfMissing::StayQuiet)) {
        mark->setTag(ReplayTag::kCriticalMark);
        // Layer 7 puts the mark over the numbers on 6 and the shots and shields on 5.
        place(this, mark, kAnchorCentre, position, 7);
    }
}

namespace {

// A number that flies: it waits a step and then fades, or only waits and goes, or stays until its tag is removed.
void showNumber(UI_AnimationAttack& layer, const std::string& text, std::string_view atlas, Size glyph, char first,
                Point position, Opacity opacity, float scale, bool fade, int tag, std::optional<Color3B> colour = {}) {
    // first is the character of the atlas's first glyph, and the other glyphs follow in character
    // order, so a text may hold only characters from there on.
    AtlasLabel* label = AtlasLabel::fromFile(text, atlas, glyph, first);
    if (!label)
        return;
    if (colour)
        label->setColor(*colour);
    label->setScale(scale);
    label->setOpacity(opacity);
    label->setTag(tag);
    place(&layer, label, kAnchorCentre, position, 6);
    const auto hide = [&layer] { return call(&layer, &UI_AnimationAttack::hideDamageNumber); };
    // Fading takes three steps in all, one of waiting and two of fading. Without fade, tag 0 means
    // that the number removes itself after one step, and any other tag means that it stays until
    // the caller removes it by that tag.
    if (fade)
        label->runAction(sequence(delay(replayStep()), fadeOut(2 * replayStep()), hide()));
    else if (tag == 0)
        label->runAction(sequence(delay(replayStep()), hide()));
}

} // namespace

// Runs as the last action of a number and receives that number as its node.
void UI_AnimationAttack::hideDamageNumber(Node* label) {
    if (!running() || !label)
        return;
    label->removeFromParent(CleanUp::Yes);
}

// A set flag means a move to the left. Callers pass the acting side's flag or its opposite to
// choose between drawing back and lunging.
void UI_AnimationAttack::moveHeroForShoot(UI_BattleUnitInfo* panel, double offset, int sideFlag) {
    if (panel)
        panel->moveHero(static_cast<float>(sideFlag != 0 ? -offset : offset));
}

void UI_AnimationAttack::showAttackNumber(int value, int atlas, Point position, Opacity opacity, float scale, bool fade,
                                          int tag) {
    if (!running())
        return;
    // 1 takes the digits of a critical blow, 2 those of the hero's skill, and any other value the
    // plain ones.
    const char* picture = atlas == 1   ? "LabelAtlas/attack_critical_number-hd.png"
                          : atlas == 2 ? "LabelAtlas/attack_magicSkill_number-hd.png"
                                       : "LabelAtlas/attack_number-hd.png";
    showNumber(*this, formatText("%d", value), picture, {34 * uiScale(), 40 * uiScale()}, '0', position, opacity, scale,
               fade, tag);
}

void UI_AnimationAttack::showDamageNumber(int value, Point position, Opacity opacity, float scale, bool fade, int tag) {
    if (!running())
        return;
    showNumber(*this, formatText("%d", value), "LabelAtlas/damage_number-hd.png", {34 * uiScale(), 40 * uiScale()}, '0',
               position, opacity, scale, fade, tag);
}

void UI_AnimationAttack::showDecreaseSoldierNumber(int value, Point position, Opacity opacity, float scale, bool fade,
                                                   int tag) {
    if (!running())
        return;
    // The text begins with a minus, so this atlas is read from '+' and not from '0'. Counted from
    // '+', the minus is the third glyph and '0' the sixth.
    showNumber(*this, formatText("-%d", value), "LabelAtlas/ui_basic_infobox_number-hd.png",
               {12 * uiScale(), 18 * uiScale()}, '+', position, opacity, scale, fade, tag, Color3B{255, 0, 0});
}

// --- A line strikes a line ---

void UI_AnimationAttack::doAnimationReadyForSoldierAttackForLast() {
    if (!panelsReady())
        return;
    // The acting side is marked without a callback, and the chain goes on when the target's panel
    // has finished its own marking.
    actingPanel()->setAttackUnitSlotForLast(attackSlot_);
    targetPanel()->setDefenseUnitSlotForLast(roundStarted_ ? attackSlot_ : 0, targetSlot_,
                                             {this, &UI_AnimationAttack::doAnimationPrepareSoldierAttackForLast});
}

void UI_AnimationAttack::doAnimationPrepareSoldierAttackForLast() {
    if (!panelsReady())
        return;
    // The acting panel gets its continuation here: with magic units in play their opening step
    // comes in between, and that step leads to the same shot script.
    actingPanel()->prepareSoldierAttackForLast(
        attackSlot_,
        magicUnitMode_ ? ActionCallback(this, &UI_AnimationAttack::doAnimationPrepareSoldierAttackWithMagicUnitForLast)
                       : ActionCallback(this, &UI_AnimationAttack::startActionForSoldierShootArrowForLast));
}

void UI_AnimationAttack::startActionForSoldierShootArrowForLast() {
    if (!running())
        return;
    shotFrame_ = 0;
    stopActionByTag(ReplayTag::kFrameScript);
    // The call stands before the delay, so the first frame is drawn without waiting a step. The
    // hero's skill has them the other way round.
    runAction(repeatForever(sequence(call(this, &UI_AnimationAttack::doAnimationForSoldierShootArrowForLast),
                                     delay(replayStep()))),
              ReplayTag::kFrameScript);
}

void UI_AnimationAttack::doAnimationForSoldierShootArrowForLast() {
    if (!panelsReady() || !strike_)
        return;
    // A tick that comes after the last frame is dropped, so the ending cannot run twice.
    if (++shotFrame_ > kSoldierFrames)
        return;
    UI_BattleUnitInfo& from = *actingPanel();
    UI_BattleUnitInfo& to = *targetPanel();
    const SoldierAttackLog& blow = *strike_;
    const float toward = actingSideFlag_ ? 1.0f : -1.0f;
    // These pictures last one frame, and each frame that still needs one makes it again at its new
    // place. The numbers for damage and losses are not in the list, as they remove themselves.
    for (int tag : {ReplayTag::kShot, ReplayTag::kHitEffect, ReplayTag::kShield, ReplayTag::kBackShield,
                    ReplayTag::kCriticalMark})
        removeChildByTag(tag);
    if (shotFrame_ <= 4)
        removeChildByTag(ReplayTag::kAttackNumber);
    // Both ends are read on frame 1 and kept, so later frames lay their pictures on the same line
    // although the units are moved in the meantime. The start lies 42 units in front of the slot's
    // centre, toward the target.
    if (shotFrame_ == 1) {
        shotStart_ = toLocal(from.getSlotCenterPosition(attackSlot_)) + Point{42 * uiScale() * toward, 0};
        shotTarget_ = toLocal(to.getSlotCenterPosition(targetSlot_));
    }
    const ShotLine line(shotStart_, shotTarget_, contentWidth() / 2);
    const int shieldIndex = to.getShieldImageIndex(line.crossing.y, this);
    // The flags are worked out afresh from the log entry on each frame. reduced means that less
    // damage was done than the full amount, and raised that the critical value exceeds the plain
    // attack value.
    const bool reduced = blow.damage < blow.fullDamage;
    const bool critical = blow.critical;
    const bool raised = blow.attackValue < blow.criticalAttackValue;
    const bool magicTarget = blow.targetMagicUnit != -1;
    // A critical shot uses picture 3 and a plain one 2. From frame 5, when the shot arrives, a
    // reduced one that still does damage drops by one: a critical shot shows 3 on frames 3 and 4,
    // then 2 on frames 5 and 6.
    int shotClass = critical ? 3 : 2;
    if (shotFrame_ >= 5 && !blow.noDamage && reduced)
        --shotClass;
    const Point above{shotStart_.x, shotStart_.y + 44 * uiScale()};
    const Point hitAt{shotTarget_.x - 20 * uiScale() * toward, shotTarget_.y + 10 * uiScale()};
    const Point damageAt{shotTarget_.x, shotTarget_.y + 44 * uiScale()};
    const Point lostAt{shotTarget_.x + 70 * uiScale() * toward, shotTarget_.y - 30 * uiScale()};
    // Losses are shown on frames 5 to 7, before frame 8 gives the panel its new remaining count. A
    // blow without damage shows no loss.
    const int lost = blow.noDamage ? 0 : to.getDecreaseSoldierCount(targetSlot_, remainCount_);
    // A reduced blow meets both shields as it leaves and, once it flies, only the second, at the crossing point.
    const auto shield = [&](int stage, int magicStage, float secondAlong) {
        if (!reduced)
            addShieldWithShieldIndex(shieldIndex, magicTarget ? magicStage : stage, ReplayTag::kShield, line.crossing,
                                     0, 0, {});
        else if (shotFrame_ <= 2)
            addShieldWithShieldIndex(shieldIndex, magicTarget ? magicStage : stage, ReplayTag::kShield, line.crossing,
                                     stage, ReplayTag::kBackShield, line.along(line.crossing, secondAlong * toward));
        else
            addShieldWithShieldIndex(shieldIndex, 0, 0, {}, stage, ReplayTag::kBackShield, line.crossing);
    };
    const auto hitEffect = [&] {
        if (Sprite* hit = Sprite::fromFrame("ani_battleAttack3_soldierAttack.png", IfMissing::StayQuiet)) {
            hit->setFlippedX(actingSideFlag_);
            hit->setTag(ReplayTag::kHitEffect);
            place(this, hit, kAnchorCentre, hitAt, 5);
        }
    };

    switch (shotFrame_) {
    case 1:
        playEffect(SoundEffect::SoldierAttack);
        from.addResearchIcons(true, attackSlot_, blow.attackerResearches.count, blow.attackerResearches.ids);
        to.addResearchIcons(false, targetSlot_, blow.defenderResearches.count, blow.defenderResearches.ids);
        shield(1, 4, 34 * uiScale());
        if (blow.attackValue > 0)
            showAttackNumber(blow.attackValue, 0, above, 255, raised ? 0.84f : 1.0f, false, ReplayTag::kAttackNumber);
        if (critical)
            addCriticalMark({shotStart_.x + 52 * uiScale() * toward, shotStart_.y});
        // Frame 2 carries the extra beat for shields and critical marks. A blow that is neither
        // reduced nor critical sets the count to 2, so the next tick is frame 3 and the blow takes
        // eight ticks instead of nine.
        if (!reduced && !critical)
            shotFrame_ = 2;
        break;
    case 2:
        shield(1, 4, 10 * uiScale());
        // The mark jumps from 52 units in front of the start to 52 behind it, then onto it on
        // frame 3 and 20 in front on frame 4, which makes it shake.
        if (critical)
            addCriticalMark({shotStart_.x - 52 * uiScale() * toward, shotStart_.y});
        if (blow.attackValue > 0)
            showAttackNumber(blow.attackValue, 0, above, raised ? 125 : 255, raised ? 0.84f : 1.0f, false,
                             ReplayTag::kAttackNumber);
        break;
    case 3:
        from.moveTroopUnit(attackSlot_, 42 * uiScale() * toward);
        from.scaleAttackCursor(attackSlot_, 1.13f);
        // The value changes here when it is raised. With 100 plain and 150 critical, frame 1 shows
        // a smaller 100, frame 2 the same at half strength, and frame 3 shows 150 in the critical
        // digits. A critical value of zero or less falls back to the plain one.
        if (blow.attackValue > 0)
            showAttackNumber(blow.criticalAttackValue > 0 ? blow.criticalAttackValue : blow.attackValue, raised ? 1 : 0,
                             above, 255, 1.0f, false, ReplayTag::kAttackNumber);
        if (critical)
            addCriticalMark(shotStart_);
        shield(1, 4, 0);
        addShotImageWithShotMode(blow.attackerMagicUnit == -1 ? 1 : 2, shotClass,
                                 line.along(shotStart_, (blow.attackerMagicUnit == -1 ? 20 : 40) * uiScale()),
                                 line.degrees(), ReplayTag::kShot);
        break;
    case 4:
        from.moveTroopUnit(attackSlot_, -8 * uiScale() * toward);
        from.moveTroopCursor(attackSlot_, 50 * uiScale() * toward);
        if (critical)
            addCriticalMark({shotStart_.x + 20 * uiScale() * toward, shotStart_.y});
        shield(1, 4, 0);
        // A negative distance goes back along the line, so the shot is drawn 55 units short of the
        // middle; on frame 5 it is 55 short of the target.
        addShotImageWithShotMode(blow.attackerMagicUnit == -1 ? 1 : 2, shotClass,
                                 line.along(line.crossing, -55 * uiScale()), line.degrees(), ReplayTag::kShot);
        break;
    case 5:
        from.moveTroopUnit(attackSlot_, -30 * uiScale() * toward);
        from.moveTroopCursor(attackSlot_, 16 * uiScale() * toward);
        from.scaleAttackCursor(attackSlot_, 1);
        critical ? playEffect(SoundEffect::Damage) : playHit();
        shield(2, 5, 0);
        addShotImageWithShotMode(blow.attackerMagicUnit == -1 ? 1 : 2, shotClass,
                                 line.along(shotTarget_, -55 * uiScale()), line.degrees(), ReplayTag::kShot);
        if (!blow.noDamage) {
            to.showTroopDamageSelCursor(targetSlot_);
            hitEffect();
        } else {
            // The small value given to the camera is taken back by its negative on frame 8, so the
            // two must stay equal in size.
            to.moveTroopCamera(targetSlot_, 2.5e-7f);
        }
        // The number grows over three frames: pale and small here, full on frame 6, fading from
        // frame 7. The first two last one step each, so the next one takes over as they go.
        showDamageNumber(damage_, damageAt, 125, 0.8f, false, 0);
        if (lost > 0)
            showDecreaseSoldierNumber(lost, lostAt, 125, 1.1f, false, 0);
        break;
    case 6:
        from.hideTroopAttackSelCursor();
        from.moveTroopUnit(attackSlot_, 16 * uiScale() * toward);
        from.resetAttackCursorOriginalPosition(attackSlot_);
        shield(3, 6, 0);
        // A blow without damage passes through: the shot is drawn 55 units beyond the target and
        // made pale. The shot is looked up by tag because the helper returns nothing, and it is
        // missing if its picture could not be loaded.
        if (blow.noDamage) {
            addShotImageWithShotMode(1, shotClass, line.along(shotTarget_, 55 * uiScale()), line.degrees(),
                                     ReplayTag::kShot);
            if (Node* shot = childByTag(ReplayTag::kShot))
                shot->setOpacity(75);
        } else {
            addShotImageWithShotMode(blow.attackerMagicUnit == -1 ? 1 : 2, shotClass,
                                     line.along(shotTarget_, -41 * uiScale()), line.degrees(), ReplayTag::kShot);
            hitEffect();
        }
        showDamageNumber(damage_, damageAt, 255, 1.0f, false, 0);
        if (lost > 0)
            showDecreaseSoldierNumber(lost, lostAt, 255, 1.1f, false, 0);
        break;
    // A line that is hit moves by 40 and then by -20, and one that is not hit moves by 20 on frame
    // 8, so the offsets of both add up to the same 20.
    case 7:
        if (!blow.noDamage)
            to.moveTroopUnit(targetSlot_, 40 * uiScale() * toward);
        showDamageNumber(damage_, damageAt, 255, 1.0f, true, 0);
        if (lost > 0)
            showDecreaseSoldierNumber(lost, lostAt, 255, 1.1f, true, 0);
        if (Node* number = childByTag(ReplayTag::kAttackNumber))
            number->runAction(sequence(delay(replayStep()), fadeOut(replayStep())));
        break;
    case 8:
        if (blow.noDamage) {
            to.moveTroopCamera(targetSlot_, -2.5e-7f);
            to.moveTroopUnit(targetSlot_, 20 * uiScale() * toward);
        } else {
            to.hideDamageSelCursor();
            // The panel learns the new count after the loss has been shown. A blow without damage
            // leaves the count as it is.
            to.setRemainCountForLast(remainCount_, targetSlot_);
            to.moveTroopUnit(targetSlot_, -20 * uiScale() * toward);
        }
        break;
    default:
        // The script stops first, so nothing more is drawn while the marks, icons and cursors are
        // taken off and the next entry is scheduled.
        stopActionByTag(ReplayTag::kFrameScript);
        if (Node* number = childByTag(ReplayTag::kAttackNumber)) {
            number->stopAllActions();
            number->removeFromParent();
        }
        // A magic unit's lines are checked one by one: a log from elsewhere may name one that is not there.
        if (blow.attackerMagicUnit != -1)
            from.endAllMagicAttackForLast(attackSlot_, blow.attackerMagicUnit);
        if (blow.targetMagicUnit != -1)
            to.endAllMagicAttackForLast(targetSlot_, blow.targetMagicUnit);
        from.hideResearchIcons();
        to.hideResearchIcons();
        from.hideAttackCursor();
        to.hideDefenseCursor();
        doAnimationEndSoldierAttackForLast();
        break;
    }
}

// Common end of a line's blow and a siege weapon's blow. An entry for a destroyed tower goes to
// its own icon and a longer wait; the others add their kill points, except in the new land mode,
// and move on after five steps.
void UI_AnimationAttack::doAnimationEndSoldierAttackForLast() {
    if (!running())
        return;
    if (logType_ == BattleLogType::TowerDestroyed) {
        showDefenseTowerDestoryedForLast();
        return;
    }
    if (!newLandMode_ && killPoints_ > 0) {
        callIf(topPanel_, &UI_BattleTopPannel::addKillPointsForLast, killPoints_, actingSideFlag_);
        // Zeroed after it is added, so the next blow does not count these points again.
        killPoints_ = 0;
    }
    hideTopIcon();
    later(replayStep(5), &UI_AnimationAttack::goNextBattleLogForLast);
}

// --- The hero's attack skill ---

void UI_AnimationAttack::startActionForShootArrowForLast() {
    if (!running())
        return;
    shotFrame_ = 0;
    stopActionByTag(ReplayTag::kFrameScript);
    // The delay comes first here, so one step passes between the marking of the lines and the
    // hero's first move.
    runAction(
        repeatForever(sequence(delay(replayStep()), call(this, &UI_AnimationAttack::doAnimationForShootArrowForLast))),
        ReplayTag::kFrameScript);
}

void UI_AnimationAttack::doAnimationForShootArrowForLast() {
    if (!panelsReady())
        return;
    if (++shotFrame_ > kSkillFrames)
        return;
    UI_BattleUnitInfo& from = *actingPanel();
    UI_BattleUnitInfo& to = *targetPanel();
    const float toward = actingSideFlag_ ? 1.0f : -1.0f;
    // Each target has its own tag, the base plus its index. The base tags must therefore lie at
    // least kMostSkillTargets apart, or one target's clearing would take another's picture. The
    // attack number is left out, as it stays through the whole skill.
    for (int k = 0; k < kMostSkillTargets; ++k)
        for (int tag : {ReplayTag::kShot, ReplayTag::kHitEffect, ReplayTag::kShield, ReplayTag::kBackShield})
            removeChildByTag(tag + k);
    const Point card = toLocal(from.getHeroCardCenterPosition());
    const int targets = std::min(static_cast<int>(groupArray_.size()), kMostSkillTargets);

    if (shotFrame_ == 1) {
        if (skillAttackValue_ > 0)
            showAttackNumber(skillAttackValue_, 2, toLocal(from.getSlotCenterPosition(1)) + Point{0, 8 * uiScale()},
                             255, 1.0f, false, ReplayTag::kAttackNumber);
        // Fills skillTargetPoints_ before the loop below reads it, so each target has a start even
        // on frame 1.
        doAnimationForActiveSkillStep1(card);
    }
    if (shotFrame_ == 2 || shotFrame_ == 3) {
        // Step 2 reads stepCounter_ both for the picture's name and for the direction of the
        // hero's move, so it has to follow the frame. It also renews the start points, which the
        // loop below uses in this same frame.
        stepCounter_ = shotFrame_;
        doAnimationForActiveSkillStep2(card);
    }
    // Takes back the rest of the hero's moves: 40 one way, 70 the other and 30 here add up to
    // zero.
    if (shotFrame_ == 4)
        moveHeroForShoot(&from, 30 * uiScale(), actingSideFlag_);
    if (shotFrame_ == 6)
        playEffect(SoundEffect::Shot);
    for (int k = 0; k < targets; ++k) {
        const SkillTarget& hit = groupArray_[k];
        // Targets outside the troop lines are skipped, but k still counts them, so that start
        // points and tags stay matched to groupArray_.
        if (!isTroopLine(hit.line))
            continue;
        const Point aim = toLocal(to.getSlotCenterPosition(hit.line));
        const Point start = skillTargetPoints_[k];
        const ShotLine line(start, aim, contentWidth() / 2);
        // The shields of the blow's last frames stand where the defender's line is.
        const UI_BattleUnitInfo* shieldSide = shotFrame_ == 6 || shotFrame_ == 7 ? defenderPanel() : &to;
        // The defender's panel may be missing, and the target's panel then gives the index.
        const int shieldIndex = (shieldSide ? shieldSide : &to)->getShieldImageIndex(line.crossing.y, this);
        // In a skill's entry a non-zero value2 marks a target that takes no damage, and value1 is
        // the full amount with which damage is compared.
        const bool noDamage = hit.value2 != 0;
        const bool reduced = hit.damage < hit.value1;
        // The shot weakens when it meets the shield on frames 6 and 7. With a full amount of 100,
        // damage of 40 shows picture 1, damage of 80 picture 2, and full damage or none picture 3.
        const int shotFrame = (shotFrame_ == 6 || shotFrame_ == 7) && reduced && !noDamage
                                  ? getActiveSkillWeaponIndex(hit.damage, hit.value1, 3)
                                  : 3;
        const int lost = noDamage ? 0 : to.getDecreaseSoldierCount(hit.line, hit.remainCount);
        const Point damageAt{aim.x, aim.y + 44 * uiScale()};
        const Point lostAt{aim.x + 70 * uiScale() * toward, aim.y - 30 * uiScale()};
        // From frame 4 each target has one shield: the second kind, 10 units past the crossing,
        // for a reduced blow, or the first kind at the crossing otherwise. Frames 2 and 3 draw
        // both by a direct call.
        const auto shield = [&](int stage) {
            if (reduced)
                addShieldWithShieldIndex(shieldIndex, 0, 0, {}, stage, ReplayTag::kBackShield + k,
                                         line.along(line.crossing, 10 * uiScale()));
            else
                addShieldWithShieldIndex(shieldIndex, stage, ReplayTag::kShield + k, line.crossing, 0, 0, {});
        };
        switch (shotFrame_) {
        case 2:
        case 3:
            // The icons are added on the first of the two frames only, as the case runs again on
            // frame 3. The line has passed isTroopLine before it is used as an index.
            if (shotFrame_ == 2)
                to.addResearchIcons(false, hit.line, lineResearches_[hit.line].count, lineResearches_[hit.line].ids);
            addShieldWithShieldIndex(shieldIndex, 1, ReplayTag::kShield + k, line.crossing, reduced ? 1 : 0,
                                     ReplayTag::kBackShield + k,
                                     line.along(line.crossing, (shotFrame_ == 2 ? 34 : 10) * uiScale()));
            break;
        case 4:
            shield(1);
            addShotImageWithShotMode(3, 3, line.along(start, 100 * uiScale()), line.degrees(), ReplayTag::kShot + k);
            break;
        case 5:
            shield(1);
            addShotImageWithShotMode(3, 3, line.along(aim, -66 * uiScale()), line.degrees(), ReplayTag::kShot + k);
            break;
        case 6:
            shield(2);
            addShotImageWithShotMode(3, shotFrame, line.along(aim, -66 * uiScale()), line.degrees(),
                                     ReplayTag::kShot + k);
            if (noDamage) {
                // Undone on frame 9 with the opposite sign, so the two values must change
                // together.
                to.moveTroopCamera(hit.line, 2.5e-7f);
            } else {
                to.showTroopDamageSelCursor(hit.line);
                if (Sprite* effect = Sprite::fromFrame("ani_battleAttack3_heroAttack.png", IfMissing::StayQuiet)) {
                    effect->setFlippedX(actingSideFlag_);
                    effect->setTag(ReplayTag::kHitEffect + k);
                    place(this, effect, kAnchorCentre, {aim.x - 4 * uiScale() * toward, aim.y}, 5);
                }
            }
            showDamageNumber(hit.damage, damageAt, 125, 0.8f, false, 0);
            if (lost > 0)
                showDecreaseSoldierNumber(lost, lostAt, 125, 1.1f, false, 0);
            break;
        case 7:
            shield(3);
            if (noDamage) {
                addShotImageWithShotMode(3, shotFrame, line.along(aim, 55 * uiScale()), line.degrees(),
                                         ReplayTag::kShot + k);
                // The tag has to include k, or the wrong target's shot would be made pale.
                if (Node* shot = childByTag(ReplayTag::kShot + k))
                    shot->setOpacity(75);
            } else {
                addShotImageWithShotMode(3, shotFrame, line.along(aim, -41 * uiScale()), line.degrees(),
                                         ReplayTag::kShot + k);
                to.showMagicDamageFrame(hit.line, 255, skillType_);
            }
            showDamageNumber(hit.damage, damageAt, 255, 1.0f, false, 0);
            if (lost > 0)
                showDecreaseSoldierNumber(lost, lostAt, 255, 1.1f, false, 0);
            break;
        case 8:
            if (!noDamage)
                to.moveTroopUnit(hit.line, 40 * uiScale() * toward);
            // Frame 8 starts the fade that removes the number, and frame 9 sets the new count
            // after it.
            showDamageNumber(hit.damage, damageAt, 255, 1.0f, true, 0);
            if (lost > 0)
                showDecreaseSoldierNumber(lost, lostAt, 255, 1.1f, true, 0);
            break;
        case 9:
            if (noDamage) {
                to.moveTroopCamera(hit.line, -2.5e-7f);
                to.moveTroopUnit(hit.line, 20 * uiScale() * toward);
            } else {
                to.hideDamageSelCursor();
                to.hideMagicDamageFrame();
                // With the 40 of frame 8 this adds up to 20, the same as the single move of a
                // target without damage above.
                to.moveTroopUnit(hit.line, -20 * uiScale() * toward);
            }
            // Set for a target without damage as well, unlike in a line's blow, where such a
            // target keeps its count untouched.
            to.setRemainCountForLast(hit.remainCount, hit.line);
            break;
        default: break;
        }
    }
    if (shotFrame_ == 8)
        if (Node* number = childByTag(ReplayTag::kAttackNumber))
            number->runAction(sequence(delay(replayStep()), fadeTo(2 * replayStep(), 125)));
    if (shotFrame_ == 9) {
        // These belong to the skill as a whole, so they are done once, outside the loop over the
        // targets.
        from.hideHeroCardSelect();
        hideAddedSkillEffectOnCenterForLast();
    }
    // Placed after the loop, so the skill ends even when no target is on a troop line. The actions
    // of the number are stopped before its removal, as its fade may still be running.
    if (shotFrame_ == kSkillFrames) {
        stopActionByTag(ReplayTag::kFrameScript);
        if (Node* number = childByTag(ReplayTag::kAttackNumber)) {
            number->stopAllActions();
            number->removeFromParent();
        }
        to.hideResearchIcons();
        to.hideDefenseCursor();
        doAnimationEndMagicAttackForLast();
    }
}

// --- Siege weapons and the tower ---

void UI_AnimationAttack::doAnimationReadyForSeigeAttackForLast() {
    if (!panelsReady())
        return;
    // Siege weapon and tower both stand in the fifth slot of their side.
    actingPanel()->setAttackUnitSlotForLast(kFifthSlot);
    targetPanel()->setDefenseUnitSlotForLast(kFifthSlot, kFifthSlot,
                                             {this, &UI_AnimationAttack::doAnimationPrepareSeigeAttackForLast});
}

void UI_AnimationAttack::doAnimationPrepareSeigeAttackForLast() {
    if (!panelsReady())
        return;
    actingPanel()->prepareSoldierAttackForLast(attackSlot_,
                                               {this, &UI_AnimationAttack::startActionForSeigeShootArrowForLast});
}

void UI_AnimationAttack::startActionForSeigeShootArrowForLast() {
    if (!running())
        return;
    shotFrame_ = 0;
    stopActionByTag(ReplayTag::kFrameScript);
    // As with a line's blow, the call comes before the delay and the first frame is drawn at once.
    runAction(repeatForever(
                  sequence(call(this, &UI_AnimationAttack::doAnimationForSeigeShootArrowForLast), delay(replayStep()))),
              ReplayTag::kFrameScript);
}

void UI_AnimationAttack::doAnimationForSeigeShootArrowForLast() {
    if (!panelsReady())
        return;
    if (++shotFrame_ > kSiegeFrames)
        return;
    UI_BattleUnitInfo& from = *actingPanel();
    UI_BattleUnitInfo& to = *targetPanel();
    // There is no back shield to clear, because each shield call in this script passes 0 as its
    // second stage.
    for (int tag : {ReplayTag::kShot, ReplayTag::kHitEffect, ReplayTag::kShield})
        removeChildByTag(tag);
    if (shotFrame_ == 1) {
        // The offsets in this script are plain positive numbers that do not depend on the side
        // flag: the weapon shoots from left to right.
        shotStart_ = toLocal(from.getSlotCenterPosition(kFifthSlot)) + Point{42 * uiScale(), 0};
        shotTarget_ = toLocal(to.getSlotCenterPosition(kFifthSlot));
    }
    const ShotLine line(shotStart_, shotTarget_, contentWidth() / 2);
    const int shieldIndex = to.getShieldImageIndex(line.crossing.y, this);
    const Point damageAt{shotTarget_.x, shotTarget_.y + 44 * uiScale()};
    const Point lostAt{shotTarget_.x + 70 * uiScale(), shotTarget_.y - 30 * uiScale()};
    // Read on each frame but used on frames 2 to 4, before frame 5 sets the remaining count.
    const int lost = to.getDecreaseSoldierCount(kFifthSlot, remainCount_);
    const auto hitEffect = [&] {
        if (Sprite* hit = Sprite::fromFrame("ani_battleAttack3_soldierAttack.png", IfMissing::StayQuiet)) {
            hit->setFlippedX(true);
            hit->setTag(ReplayTag::kHitEffect);
            place(this, hit, kAnchorCentre, {shotTarget_.x - 20 * uiScale(), shotTarget_.y + 10 * uiScale()}, 5);
        }
    };
    switch (shotFrame_) {
    case 1:
        playEffect(SoundEffect::SoldierAttack);
        from.moveTroopUnit(kFifthSlot, 42 * uiScale());
        from.scaleAttackCursor(kFifthSlot, 1.13f);
        addShieldWithShieldIndex(shieldIndex, 1, ReplayTag::kShield, line.crossing, 0, 0, {});
        // The shot leaves on the first frame and arrives on the second, without the preparing
        // frames of a line's blow.
        addShotImageWithShotMode(1, 2, line.along(shotStart_, 20 * uiScale()), line.degrees(), ReplayTag::kShot);
        break;
    case 2:
        playHit();
        from.moveTroopUnit(kFifthSlot, -8 * uiScale());
        from.moveTroopCursor(kFifthSlot, 50 * uiScale());
        addShieldWithShieldIndex(shieldIndex, 2, ReplayTag::kShield, line.crossing, 0, 0, {});
        addShotImageWithShotMode(1, 2, line.along(shotTarget_, -55 * uiScale()), line.degrees(), ReplayTag::kShot);
        // The highlight stays on until the last frame hides it, while the hit effect lasts a frame
        // and is drawn again on frame 3.
        to.showDefenseTowerHighlight(0xff0000);
        hitEffect();
        showDamageNumber(damage_, damageAt, 125, 0.8f, false, 0);
        if (lost > 0)
            showDecreaseSoldierNumber(lost, lostAt, 125, 1.1f, false, 0);
        break;
    case 3:
        from.moveTroopUnit(kFifthSlot, -30 * uiScale());
        from.moveTroopCursor(kFifthSlot, 16 * uiScale());
        from.scaleAttackCursor(kFifthSlot, 1);
        addShieldWithShieldIndex(shieldIndex, 3, ReplayTag::kShield, line.crossing, 0, 0, {});
        addShotImageWithShotMode(1, 2, line.along(shotTarget_, -41 * uiScale()), line.degrees(), ReplayTag::kShot);
        hitEffect();
        showDamageNumber(damage_, damageAt, 255, 1.0f, false, 0);
        if (lost > 0)
            showDecreaseSoldierNumber(lost, lostAt, 255, 1.1f, false, 0);
        break;
    case 4:
        from.hideTroopAttackSelCursor();
        from.moveTroopUnit(kFifthSlot, 16 * uiScale());
        from.resetAttackCursorOriginalPosition(kFifthSlot);
        // Third showing of the number, and the one that fades; the two before it each went after a
        // single step.
        showDamageNumber(damage_, damageAt, 255, 1.0f, true, 0);
        if (lost > 0)
            showDecreaseSoldierNumber(lost, lostAt, 255, 1.1f, true, 0);
        break;
    case 5: to.setRemainCountForLast(remainCount_, kFifthSlot); break;
    default:
        from.hideAttackCursor();
        to.hideDefenseCursor();
        to.hideDefenseTowerHighlight();
        // Stopped before the shared ending, which schedules the next entry or shows the destroyed
        // tower.
        stopActionByTag(ReplayTag::kFrameScript);
        doAnimationEndSoldierAttackForLast();
        break;
    }
}

void UI_AnimationAttack::showDefenseTowerDestoryedForLast() {
    if (!running())
        return;
    callIf(topPanel_, &UI_BattleTopPannel::setTopIconForDefenseTowerDestroyedForLast);
    // Ten steps, twice the wait after an ordinary blow, leave the icon time to be seen before the
    // log goes on.
    later(replayStep(10), &UI_AnimationAttack::goNextBattleLogForLast);
}

void UI_AnimationAttack::setTopIconWithDefenseTowerBufForLast() {
    if (!running())
        return;
    callIf(topPanel_, &UI_BattleTopPannel::setTopIconWithDefenseTowerBufForLast);
    // The icon stands alone for the dispatch delay, and the buff itself starts after it.
    later(replayDispatchDelay(), &UI_AnimationAttack::doAnimationStartDefenseTowerBufForLast);
}

void UI_AnimationAttack::doAnimationStartDefenseTowerBufForLast() {
    if (!running())
        return;
    playEffect(SoundEffect::DefenseStart);
    const OM_Report* report = replayReport_.get();
    // A missing report or brief counts as not this tower, so the defence look of the centre effect
    // is used.
    const bool doom = report && report->brief && static_cast<int>(report->brief->getDefenseTowerType()) == kTowerOfDoom;
    startAddedSkillEffectOnCenterForLast(doom ? kTowerSkill : kOtherTowerSkill);
    // The defender's panel goes on with the log when its animation ends. Without that panel nobody
    // would call back, so the log is moved on directly.
    if (UI_BattleDefenderInfo* defender = defenderPanel_.get())
        defender->doAnimationDefenseTowerBuffForLast(
            {this, &UI_AnimationAttack::goNextBattleLog_ForDefenseTowerBufForLast});
    else
        goNextBattleLog_ForDefenseTowerBufForLast();
}
