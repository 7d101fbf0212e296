/*
 * Runs one side of the battle replay: a hero card, a block of four troop lines and, where the
 * battle has them, a fifth unit and a magic unit. On the attacker's side the fifth unit is the
 * fifth troop line, on the defender's it is the tower. Allocators build the parts and layOut
 * places them; afterwards requests are passed to the part concerned, and a missing part means no
 * effect or an immediate callback. Longer animations return through methods of this class and keep
 * their slots and final callback in members meanwhile, so two of one kind must not overlap.
 */
#include "screens/replay/UI_BattleUnitInfo.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/heroes/HeroSkillType.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/replay/UI_BattleTroopsInfo.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/Catalogues.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

// Also bounds the index into buffIcons_, where buffCount_ is the place of the next icon, so that
// array has to hold at least this many.
constexpr int kMostBuffIcons = 4;
// The frame number becomes part of the picture's name, from freeze_skill1.png to
// freeze_skill3.png, so a higher value needs more pictures.
constexpr int kFreezingFrames = 3;
constexpr double kFreezingTick = 0.1; // seconds at speed 1
// Seconds as well, but used without dividing by the replay speed, unlike the tick above. The same
// holds for the pause of a skipped buff.
constexpr float kFreezingEnd = 0.05f;
constexpr float kSkippedBuff = 0.05f;
// The places of a side panel, in points.
constexpr float kPanelWidth = 354;
constexpr float kPanelHeight = 500;
constexpr Point kCardMiddle{155, 314}; // the attacker's card; the defender's stands at the same height
constexpr float kCardToLines = 4;
constexpr float kLinesY = 29;
// Subtracted from the x where the four lines begin, so a larger value moves the fifth line further
// back under the card.
constexpr float kFifthBack = 98; // the attacker's fifth line, from where its other lines begin
constexpr float kDefenderCardX = 72;
// Counted back from the card's right edge to the tower's centre, which is why the tower is
// anchored at its middle.
constexpr float kTowerBack = 158; // the tower's middle, from the defender's card's right edge
constexpr float kTowerY = -29;
constexpr float kMagicY = 11;

// A side of a report made from the player's own hero, before the battle has been fought.
std::unique_ptr<OM_BattleHero> battleHeroOf(const OM_HeroOfCity& hero) {
    // Gives a hero of the city the shape of a report's side, so that setupPanelFor can read the
    // fifth line the same way for both. The caller owns the result.
    auto made = std::make_unique<OM_BattleHero>();
    made->id = hero.id;
    made->info = std::make_unique<OM_CommonHeroInfo>();
    made->info->setDataWithCommonHeroInfo(hero.info);
    made->troops = std::make_unique<OM_BattleTroopHeader>();
    // The troops go through setData, as rows of hero id, line, soldier type, living soldiers and
    // two zeros. The order and the number types have to stay as setData reads them.
    SFSArray rows;
    // The bound is inclusive, so the fifth line is copied along with the four ordinary ones. A
    // line without a troop adds no row.
    for (int line = 0; line <= kFifthSlot; ++line)
        if (const OM_HeroTroop* troop = hero.getTroop(line))
            rows.add(SFSArray{Long(hero.id), Byte(line), Byte(static_cast<int>(troop->soldierType)),
                              Int(troop->living()), Int(0), Int(0)});
    made->troops->setData(rows);
    return made;
}

} // namespace

// --- A side ---

void UI_BattleUnitInfo::setupPanel(UI_BattleHeroPannel* heroPannel, UI_BattleTroopsInfo* troops, bool alignment) {
    // From here on side_ decides what the fifth unit means and which unit does magic. This method
    // doesn't lay out the panel, because the fifth and magic units are added later; the code that
    // builds the panel calls layOut once its parts are in.
    side_ = alignment ? 1 : 0;
    heroPannel_ = heroPannel;
    addChild(heroPannel, 0);
    troopsInfo_ = troops;
    addChild(troops, 4);
}

// Both sides take the same box, the card as large as its pictures and centred at the same height. The attacker's card
// stands in the box's left part and its four lines rise from near the bottom just right of it, towards the field's
// middle, with the fifth line at their foot, back under the card's inner end. The defender's lines rise from the
// box's left edge at the same height and its card stands right of them; the tower is centred under the card's inner
// part, hanging below the box, and the magic unit stands at the card's right edge, just above the bottom.
void UI_BattleUnitInfo::layOut() {
    // Positions are computed afresh from the constants and the parts' present sizes, not from
    // earlier positions, so the method can be repeated. setDefenderWithReportForLast does so after
    // filling the parts anew.
    const float g = uiScale();
    setContentSize({kPanelWidth * g, kPanelHeight * g});
    UI_BattleHeroPannel* hero = heroPannel_.get();
    UI_BattleTroopsInfo* troops = troopsInfo_.get();
    // Both are needed, since the remaining places are derived from the card's width. The box has
    // its size by now even if nothing is placed in it.
    if (!hero || !troops)
        return;
    const float w = hero->contentWidth();
    const float h = hero->contentHeight();
    hero->setAnchor(kAnchorBottomLeft);
    troops->setAnchor(kAnchorBottomLeft);
    if (isAttackerSide()) {
        // The card's middle is turned into a bottom left corner. For a card of 200 by 300 at scale
        // 1 that is x 155 - 100 = 55 and y 314 - 150 = 164. The lines then begin at 55 + 200 + 4 =
        // 259 and the fifth line at 259 - 98 = 161.
        hero->setPosition({kCardMiddle.x * g - w / 2, kCardMiddle.y * g - h / 2});
        const float linesX = hero->position().x + w + kCardToLines * g;
        troops->setPosition({linesX, kLinesY * g});
        if (UI_BattleTroopUnit* fifth = fifthUnit_.get()) {
            fifth->setAnchor(kAnchorBottomLeft);
            fifth->setPosition({linesX - kFifthBack * g, kLinesY * g});
        }
        return;
    }
    // The defender's card has a fixed left edge, so a wider card grows to the right and takes the
    // tower and the magic unit with it. At scale 1 a card 200 wide ends at 272, which puts the
    // tower's middle at 114 and the left edge of a magic unit 60 wide at 212.
    const float x = kDefenderCardX * g;
    hero->setPosition({x, kCardMiddle.y * g - h / 2});
    troops->setPosition({0, kLinesY * g});
    if (UI_BattleTroopUnit* tower = fifthUnit_.get()) {
        tower->setAnchor({0.5f, 0});
        tower->setPosition({x + w - kTowerBack * g, kTowerY * g});
    }
    if (UI_BattleTroopUnit* magic = magicUnit_.get()) {
        magic->setAnchor(kAnchorBottomLeft);
        magic->setPosition({x + w - magic->contentWidth(), kMagicY * g});
    }
}

UI_BattleHeroPannel* UI_BattleUnitInfo::heroPannel() const {
    return heroPannel_.get();
}

UI_BattleTroopsInfo* UI_BattleUnitInfo::troopsInfo() const {
    return troopsInfo_.get();
}

UI_BattleTroopUnit* UI_BattleUnitInfo::fifthUnit() const {
    return fifthUnit_.get();
}

UI_BattleTroopUnit* UI_BattleUnitInfo::magicUnit() const {
    return magicUnit_.get();
}

void UI_BattleUnitInfo::moveClippingRect(Point offset) {
    callIf(heroPannel_, &UI_BattleHeroPannel::moveClippingRect, offset);
}

Point UI_BattleUnitInfo::getSlotCenterPosition(int slot) const {
    // The fifth slot isn't part of the troops block, so the methods that serve it branch off here
    // in the same way. Other slots go to the block, which checks the number itself. The result is
    // in world coordinates.
    if (slot == kFifthSlot)
        return fifthUnit_ ? fifthUnit_->getSlotCenterPosition() : Point();
    return troopsInfo_ ? troopsInfo_->getSlotCenterPosition(slot) : Point();
}

float UI_BattleUnitInfo::getSlotPositionCY(int slot) const {
    // A height inside this panel, converted from the world position. For a missing unit it is the
    // converted default Point, not a mark of failure.
    return toLocal(getSlotCenterPosition(slot)).y;
}

Point UI_BattleUnitInfo::getHeroCardCenterPosition() const {
    const Node* hero = heroPannel_.get();
    return hero ? hero->toWorld(hero->contentSize().centre()) : Point();
}

int UI_BattleUnitInfo::getDecreaseSoldierCount(int slot, int remainCount) const {
    if (slot == kFifthSlot)
        return fifthUnit_ ? fifthUnit_->getDecreaseSoldierCount(remainCount) : 0;
    return troopsInfo_ ? troopsInfo_->getDecreaseSoldierCount(slot, remainCount) : 0;
}

int UI_BattleUnitInfo::getShieldImageIndex(float y, const Node* space) const {
    // The 3 matches the value the troops block starts from in its own search.
    return troopsInfo_ ? troopsInfo_->getShieldImageIndex(y, space) : 3;
}

void UI_BattleUnitInfo::scaleAttackCursor(int slot, float scale) {
    if (slot == kFifthSlot)
        callIf(fifthUnit_, &UI_BattleTroopUnit::scaleAttackCursor, scale);
    else
        callIf(troopsInfo_, &UI_BattleTroopsInfo::scaleAttackCursor, slot, scale);
}

void UI_BattleUnitInfo::moveTroopCursor(int slot, float dx) {
    if (slot == kFifthSlot)
        callIf(fifthUnit_, &UI_BattleTroopUnit::moveTroopCursor, dx);
    else
        callIf(troopsInfo_, &UI_BattleTroopsInfo::moveTroopCursor, slot, dx);
}

void UI_BattleUnitInfo::moveTroopUnit(int slot, float dx) {
    if (slot == kFifthSlot)
        callIf(fifthUnit_, &UI_BattleTroopUnit::moveTroopUnit, dx);
    else
        callIf(troopsInfo_, &UI_BattleTroopsInfo::moveTroopUnit, slot, dx);
}

void UI_BattleUnitInfo::setAttackUnitSlotForLast(int slot) {
    // The slot is remembered whether or not a card shows the cursor. This is the first step of the
    // attack cursor; prepareSoldierAttackForLast plays the third.
    attackCursorSlot_ = slot;
    if (slot == kFifthSlot)
        callIf(fifthUnit_, &UI_BattleTroopUnit::showAttackCursorStep1);
    else
        callIf(troopsInfo_, &UI_BattleTroopsInfo::showAttackCursorStep1, slot);
}

// The line or unit makes the callback; without one the animation goes on at once.
void UI_BattleUnitInfo::prepareSoldierAttackForLast(int slot, const ActionCallback& done) {
    if (slot == kFifthSlot) {
        if (UI_BattleTroopUnit* unit = fifthUnit_.get())
            unit->showAttackCursorStep3(done);
        else
            done();
        return;
    }
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get())
        troops->showAttackCursorStep3(slot, done);
    else
        done();
}

void UI_BattleUnitInfo::setRemainCountForLast(int count, int slot) {
    if (slot == kFifthSlot) {
        // The attacker's fifth line keeps its shown count, because this call is the tower's way of
        // changing it. On both sides slot 4 ends here and isn't passed to the four lines.
        if (!isAttackerSide())
            callIf(fifthUnit_, &UI_BattleTroopUnit::changeCountToForDefenseTower, count);
        return;
    }
    // The arguments change places: this method takes the count first, the troops block the slot.
    // Both are int.
    callIf(troopsInfo_, &UI_BattleTroopsInfo::changeCountToForLast, slot, count);
}

void UI_BattleUnitInfo::hideTroopAttackSelCursor() {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::hideAttackSelCursor);
    callIf(fifthUnit_, &UI_BattleTroopUnit::hideAttackSelCursor);
}

void UI_BattleUnitInfo::hideAttackCursor() {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::hideAttackCursorForLast);
    callIf(fifthUnit_, &UI_BattleTroopUnit::hideAttackCursor);
}

void UI_BattleUnitInfo::showDefenseTowerHighlight(int rgb) {
    // On the attacker's side fifthUnit_ is a troop line and not a tower, so it must not receive
    // tower calls.
    if (!isAttackerSide())
        callIf(fifthUnit_, &UI_BattleTroopUnit::showDefenseTowerHighlight, rgb);
}

void UI_BattleUnitInfo::hideDefenseTowerHighlight() {
    if (!isAttackerSide())
        callIf(fifthUnit_, &UI_BattleTroopUnit::hideDefenseTowerHighlight);
}

void UI_BattleUnitInfo::moveHero(float dx) {
    callIf(heroPannel_, &UI_BattleHeroPannel::moveHero, dx);
}

void UI_BattleUnitInfo::showTroopDamageSelCursor(int slot) {
    // Slot 4 isn't sent to the fifth unit here. The troops block has no card for it, so the
    // request has no effect.
    callIf(troopsInfo_, &UI_BattleTroopsInfo::showDamageSelCursor, slot);
}

void UI_BattleUnitInfo::hideDamageSelCursor() {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::hideDamageSelCursor);
}

void UI_BattleUnitInfo::hideDefenseCursor() {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::hideDefenseCursorForLast);
}

void UI_BattleUnitInfo::showMagicDamageFrame(int slot, int opacity, int picture) {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::showMagicDamageFrame, slot, opacity, picture);
}

void UI_BattleUnitInfo::hideMagicDamageFrame() {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::hideMagicDamageFrame);
}

void UI_BattleUnitInfo::hideFreezingFrame() {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::hideFreezeSkillBufFrame);
}

void UI_BattleUnitInfo::hideResearchIcons() {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::hideResearchIcons);
}

void UI_BattleUnitInfo::addResearchIcons(bool attack, int slot, int count, const std::array<int, 5>& researchIds) {
    // Slot and attack change places on the way to the troops block. An int and a bool convert into
    // each other silently, so a wrong order would still compile.
    callIf(troopsInfo_, &UI_BattleTroopsInfo::addResearchIcons, slot, attack, count, researchIds);
}

void UI_BattleUnitInfo::moveTroopCamera(int slot, float dx) {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::moveTroopCamera, slot, dx);
}

void UI_BattleUnitInfo::endAllMagicAttackForLast(int slotA, int slotB) {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::endAllMagicAttackForLast, slotA, slotB);
}

void UI_BattleUnitInfo::startSoldierRebirthForLast(const std::vector<int>& slots, const ActionCallback& done) {
    // The count is 1 for all the slots named. The block sees to it that done is run for one line
    // and not for each.
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get())
        troops->changeCountToForRebirthForLast(slots, 1, done);
    else
        done();
}

void UI_BattleUnitInfo::startSoldierRebirthForLast(const SFSArray* slots, Node* target, const ActionCallback& done) {
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get())
        troops->changeCountToForRebirthForLast(slots, 1, target, done);
    else
        done();
}

void UI_BattleUnitInfo::resetAttackCursorOriginalPosition(int slot) {
    callIf(troopsInfo_, &UI_BattleTroopsInfo::resetAttackCursorOriginalPosition, slot);
}

void UI_BattleUnitInfo::resetDefenseCursorOriginalPosition() {
    // Works on the line where the cursor stands at that moment, because it is run as a step
    // without arguments in the walk below. defenseCursorSlot_ must therefore stay the same between
    // scheduling and running it.
    callIf(troopsInfo_, &UI_BattleTroopsInfo::resetDefenseCursorOriginalPosition, defenseCursorSlot_);
}

void UI_BattleUnitInfo::setDefenseUnitSlotForLastForActiveSkill(int slot, const ActionCallback& done) {
    // For an active skill the cursor appears on the struck line directly, without walking there,
    // and the walk's members are left alone. A slot outside the four lines, such as the tower's 4,
    // goes straight to done.
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get(); troops && UI_BattleTroopsInfo::isValidSlot(slot))
        troops->showDefenseCursorStep1ForActiveSkill(slot, done);
    else
        done();
}

void UI_BattleUnitInfo::doAnimationMagicMarkOnSoldierForLast(int mark, int lineA, int lineB) {
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get()) {
        // Both lines are marked separately, so a line number without a card loses its own mark and
        // not the other's.
        troops->addMagicMarkForLast(mark, lineA);
        troops->addMagicMarkForLast(mark, lineB);
    }
}

void UI_BattleUnitInfo::setupHeroForActiveSkillForLast(int skillType) {
    callIf(heroPannel_, &UI_BattleHeroPannel::setupHeroForActiveSkillForLast, skillType);
}

void UI_BattleUnitInfo::setupHeroForActiveSkillForLastForInvalidate(int skillType) {
    callIf(heroPannel_, &UI_BattleHeroPannel::setupHeroForActiveSkillForLastForInvalidate, skillType);
}

void UI_BattleUnitInfo::hidePassiveSkill() {
    callIf(heroPannel_, &UI_BattleHeroPannel::hidePassiveSkill);
}

void UI_BattleUnitInfo::hideHeroCardSelect() {
    callIf(heroPannel_, &UI_BattleHeroPannel::hideHeroCardSelect);
}

void UI_BattleUnitInfo::stopAnimationBuffEffectForLast() {
    callIf(heroPannel_, &UI_BattleHeroPannel::stopAnimationBuffEffectForLast);
}

void UI_BattleUnitInfo::resetMAGBuff(int value) {
    callIf(heroPannel_, &UI_BattleHeroPannel::resetMAGBuff, value);
}

void UI_BattleUnitInfo::resetMagickAttackDecrease(int value) {
    callIf(heroPannel_, &UI_BattleHeroPannel::resetMagickAttackDecrease, value);
}

void UI_BattleUnitInfo::resetHeroStatValueForTrapExplosion(int percent, int stat) {
    callIf(heroPannel_, &UI_BattleHeroPannel::resetHeroStatValueForTrapExplosion, percent, stat);
}

// --- Animated ---

// The defense cursor walks from the line that struck to the line that is struck, forward round the four lines
// (3, 0, 1 ...), two base steps a line; the tower, slot 4, is reached after base(4).
void UI_BattleUnitInfo::setDefenseUnitSlotForLast(int cursorSlot, int targetSlot, const ActionCallback& done) {
    defenseCursorSlot_ = isTroopLine(cursorSlot) ? cursorSlot : 0;
    defenseTargetSlot_ = targetSlot;
    UI_BattleTroopsInfo* troops = troopsInfo_.get();
    if (!isTroopLine(targetSlot) || !troops) {
        // Without the tower (or the lines) no cursor walks, but the strike still goes on.
        if (targetSlot == kFifthSlot && fifthUnit_)
            runAction(sequence(delay(replayStep(4)), call(done)));
        else
            done();
        return;
    }
    // Stored before the first step is started, because that step comes back at once if its line
    // has no card, and the walk then already needs the callback.
    pending_ = done;
    troops->showDefenseCursorStep1(defenseCursorSlot_, {this, &UI_BattleUnitInfo::changeDefenseUnitForLast});
}

void UI_BattleUnitInfo::changeDefenseUnitForLast() {
    UI_BattleTroopsInfo* troops = troopsInfo_.get();
    // When the replay has been stopped the walk ends here without running pending_, so nothing
    // further is started from it.
    if (!troops || g_bStopReplay)
        return;
    if (defenseCursorSlot_ == defenseTargetSlot_) {
        // The callback is taken out of pending_ before it is handed over. It may start the next
        // strike, which stores its own callback there, and clearing the member afterwards would
        // wipe that one.
        troops->showDefenseCursorStep3(defenseCursorSlot_, std::exchange(pending_, {}));
        return;
    }
    troops->hideDefenseCursorForLast();
    defenseCursorSlot_ = (defenseCursorSlot_ + 1) % kReplayLines;
    troops->showDefenseCursorForChangeSlot(defenseCursorSlot_);
    // Run on the troops block and not on this panel, so stopping the block's actions stops the
    // walk too. The new slot is set before this, since both calls in the sequence read it.
    troops->runAction(sequence(delay(replayStep()), call(this, &UI_BattleUnitInfo::resetDefenseCursorOriginalPosition),
                               delay(replayStep()), call(this, &UI_BattleUnitInfo::showDefenseCursorStep2)));
}

void UI_BattleUnitInfo::showDefenseCursorStep2() {
    // Closes the loop: when this step ends, changeDefenseUnitForLast compares the slots again and
    // either finishes or moves the cursor one line further.
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get())
        troops->showDefenseCursorStep2ForChangeSlot(defenseCursorSlot_,
                                                    {this, &UI_BattleUnitInfo::changeDefenseUnitForLast});
}

// The ice grows on the struck line in three frames, a tenth of a second (at speed 1) each; a twentieth after the
// fourth tick the replay goes on.
void UI_BattleUnitInfo::doAnimationApplyFreezingSkillToTroops(int frozenLine, bool attackerActs,
                                                              const ActionCallback& done) {
    freezingSlot_ = frozenLine;
    freezingSide_ = attackerActs;
    // Counted up before use, so the first tick shows frame 1. Leaving out the reset would make a
    // second freezing go on from the old count and show no ice.
    freezingStep_ = 0;
    freezingDone_ = done;
    // The delay stands before the call, so frame 1 appears after a tick and not at once. At speed
    // 1 the frames come at 0.1, 0.2 and 0.3 seconds, the fourth tick at 0.4 and done at 0.45. At
    // speed 2 the ticks take 0.05 seconds and done comes at 0.25.
    runAction(repeatForever(sequence(delay(static_cast<float>(kFreezingTick / g_nReplaySpeed)),
                                     call(this, &UI_BattleUnitInfo::doAnimationFreezingStep))));
}

void UI_BattleUnitInfo::doAnimationFreezingStep() {
    // Ticks that still arrive after a stop change nothing: the frame count stays and the callback
    // isn't run.
    if (g_bStopReplay)
        return;
    ++freezingStep_;
    if (freezingStep_ <= kFreezingFrames) {
        callIf(troopsInfo_, &UI_BattleTroopsInfo::showFreezingSkillBufFrame,
               formatText("freeze_skill%d.png", freezingStep_), freezingSide_, freezingSlot_);
    } else if (freezingStep_ == kFreezingFrames + 1) {
        // Ends the endless repetition, along with whatever else runs on this panel. The closing
        // pause has to be started after this call, or it would be stopped as well. The callback
        // leaves freezingDone_ while the pause is being set up, before it runs.
        stopAllActions();
        runAction(sequence(delay(kFreezingEnd), call(std::exchange(freezingDone_, {}))));
    }
}

// The struck lines are marked, the magic unit opens, its two lines merge, and then the blow is struck; without the
// unit the blow follows at once.
void UI_BattleUnitInfo::prepareSoldierAttackWithMagicUnitForLast(bool, int mark, int lineA, int lineB, int value,
                                                                 const ActionCallback& done) {
    // The attacker's magic is done by the fifth line, the defender's by a unit of its own. The
    // unnamed bool has no influence, as the side is known from the panel.
    UI_BattleTroopUnit* unit = isAttackerSide() ? fifthUnit_.get() : magicUnit_.get();
    magicPending_ = done;
    mergeLines_ = {lineA, lineB};
    // A mark of -1 stands for no mark.
    if (mark != -1)
        doAnimationMagicMarkOnSoldierForLast(mark, lineA, lineB);
    if (!unit) {
        // Moved to a local before it runs, so a callback that prepares another magic attack can
        // fill magicPending_ without losing its entry.
        const ActionCallback pending = std::exchange(magicPending_, {});
        pending();
        return;
    }
    // The unit gets 1 for the attacker's side and 2 for the defender's. It comes back to
    // mergeTwoLineForLast, which finds its two lines and the final callback in the members set
    // above.
    unit->prepareSoldierAttackWithMagicUnitForLast(isAttackerSide() ? 1 : 2, value,
                                                   ActionCallback(this, &UI_BattleUnitInfo::mergeTwoLineForLast));
}

void UI_BattleUnitInfo::mergeTwoLineForLast() {
    // Takes the callback out of the member first, for the merge may finish at once if a card is
    // missing. From here the troops block is responsible for running it.
    const ActionCallback pending = std::exchange(magicPending_, {});
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get())
        troops->mergeTwoLineForLast(mergeLines_[0], mergeLines_[1], pending);
    else
        pending();
}

void UI_BattleUnitInfo::prepareRebirthWithMagicUnitForLast(bool, int value, const ActionCallback& done) {
    // A rebirth has no lines to merge: the unit receives done directly. What an earlier attack
    // left behind is cleared, so it can't be taken up again.
    magicPending_ = {};
    mergeLines_ = {-1, -1};
    UI_BattleTroopUnit* unit = isAttackerSide() ? fifthUnit_.get() : magicUnit_.get();
    if (!unit) {
        done();
        return;
    }
    unit->prepareSoldierAttackWithMagicUnitForLast(isAttackerSide() ? 1 : 2, value, done);
}

// Up to four buff icons of types 13 to 24 beside the hero card, each with its value; each lands from twice its size.
// A buff of another type, of no value, or a fifth is passed over after a twentieth of a second.
void UI_BattleUnitInfo::addBuffAniNodeWithBuffType(int buffType, int value, const ActionCallback& done) {
    const bool cityBuff =
        buffType >= static_cast<int>(BuffType::Attack1) && buffType <= static_cast<int>(BuffType::Speed3);
    UI_BattleHeroPannel* hero = heroPannel_.get();
    Node* row = buffRow_.get();
    // A new row is made only if an icon can be expected and there is a hero card to stand beside.
    // It isn't in the panel yet and is placed further down, once the first icon exists.
    if (!row && cityBuff && value >= 1 && hero)
        row = makeNode();
    Node* icon = cityBuff && value >= 1 && buffCount_ < kMostBuffIcons && row
                     ? addBuffAniNodeOnlyIconNValue(row, buffType, value, kAnchorCentre, {}, 1)
                     : nullptr;
    if (!icon) {
        // Even a buff that isn't shown calls done through an action and not directly, so the
        // caller gets its answer later in both cases.
        runAction(sequence(delay(kSkippedBuff), call(done)));
        return;
    }
    const Node* previous = buffCount_ > 0 ? buffIcons_[buffCount_ - 1].get() : nullptr;
    // Positions are centres within the row. With icons 40 wide at scale 1 the first is centred at
    // 20 and the next at 20 + 40 + 8 = 68. The spacing uses the new icon's width alone, so the gap
    // is exact when the icons are equally wide.
    icon->setPosition(previous
                          ? Point{previous->position().x + icon->contentWidth() + 8 * uiScale(), previous->position().y}
                          : icon->contentSize().centre());
    icon->setScale(2.0f);
    buffIcons_[buffCount_] = icon;
    // The row ends at the new icon's right edge, so after two icons of 40 it is 68 + 20 = 88 wide.
    row->setContentSize({icon->position().x + icon->contentWidth() / 2, icon->contentHeight()});
    // buffRow_ is set only together with the first icon. A count of 0 here therefore means that
    // the row was made in this call, after hero had been tested, so hero can be used without
    // another test.
    if (buffCount_ == 0) {
        // The row stands beside the card's top, on the side away from the lines' middle.
        const float x = isAttackerSide() ? hero->position().x + hero->contentWidth() + 30 * uiScale()
                                         : hero->position().x - 30 * uiScale();
        place(this, row, kAnchorCentre, {x, hero->position().y + hero->contentHeight() - 4 * uiScale()}, 0);
        buffRow_ = row;
    }
    ++buffCount_;
    const auto step = static_cast<float>(0.2 / g_nReplaySpeed);
    // The step follows the replay speed but doesn't fall below a tenth of a second, so the landing
    // can still be seen. Speed 1 gives 0.2 seconds, speed 2 gives 0.1, and speed 4 would give 0.05
    // and is raised to 0.1. With the pause after landing, done comes after twice the step.
    const float d = step > 0.1f ? step : 0.1f;
    icon->runAction(sequence(scaleTo(d, 1.0f), delay(d), call(done)));
    // The attack-skill buffs raise the hero's magic skills.
    if (buffType == static_cast<int>(BuffType::AttackSkill1) || buffType == static_cast<int>(BuffType::AttackSkill2) ||
        buffType == static_cast<int>(BuffType::AttackSkill3))
        resetMAGBuff(value);
}

void UI_BattleUnitInfo::doAnimationPassiveSkillForLast(int skillType, bool attackerSide,
                                                       const ActionCallback& hideCentre, const ActionCallback& done) {
    // The lines play alongside the hero card and get no callback. The replay's progress depends on
    // the card alone, so done isn't run by both.
    doAnimationBuffEffectOfTroops();
    if (UI_BattleHeroPannel* hero = heroPannel_.get())
        hero->doAnimationPassiveSkillOfHeroPannel(skillType, attackerSide, hideCentre, done);
    else
        done();
}

void UI_BattleUnitInfo::doAnimationPassiveSkillFailForLast(int skillType, bool attackerSide,
                                                           const ActionCallback& done) {
    // The lines show the effect without the hop, and here too the hero card alone carries the
    // callback.
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get())
        for (int line = 0; line < kReplayLines; ++line)
            troops->doAnimationBuffEffectFailForLast(line);
    if (UI_BattleHeroPannel* hero = heroPannel_.get())
        hero->doAnimationPassiveSkillFailOfHeroPannel(skillType, attackerSide, done);
    else
        done();
}

void UI_BattleUnitInfo::doAnimationBuffEffectOfTroops() {
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get())
        for (int line = 0; line < kReplayLines; ++line)
            if (UI_BattleTroopUnit* unit = troops->unitAt(line);
                unit && unit->soldierType() != UI_BattleTroopUnit::kEmpty)
                troops->doAnimationBuffEffectForLast(line);
}

void UI_BattleUnitInfo::stopAllActionsForStopReplay() {
    callIf(heroPannel_, &UI_BattleHeroPannel::stopAllActionsForStopReplay);
    callIf(troopsInfo_, &UI_BattleTroopsInfo::stopAllActionsForStopReplay);
    callIf(fifthUnit_, &UI_BattleTroopUnit::stopAllActionsForStopReplay);
    callIf(magicUnit_, &UI_BattleTroopUnit::stopAllActionsForStopReplay);
    // The panel's own actions include the freezing ticks, the wait before a strike on the tower
    // and the pause of a skipped buff. Callbacks still waiting in them are dropped with them.
    stopAllActions();
}

// --- The attacker ---

namespace {

UI_BattleAttackerInfo* makeAttacker(const OM_BattleHero* hero, bool withFifth, bool dataReplay, bool playerIsDefender,
                                    OM_HeroOfCity* cityHero = nullptr) {
    auto* panel = make<UI_BattleAttackerInfo>();
    // The callers speak of dataReplay and the panel of live, so the flag is turned round here. The
    // remaining flags are passed in another order than they arrive.
    panel->setupPanelFor(hero, !dataReplay, playerIsDefender, withFifth, cityHero);
    return panel;
}

} // namespace

void UI_BattleAttackerInfo::setupPanelFor(const OM_BattleHero* hero, bool live, bool enemyCard, bool withFifth,
                                          OM_HeroOfCity* cityHero) {
    // With a city hero the card and the four lines are made from it, and enemyCard isn't used. The
    // other argument, hero, is then needed just for the fifth line.
    if (cityHero)
        setupPanel(UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithMyHero(cityHero),
                   UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfo(cityHero, !live, true), true);
    else
        setupPanel(UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithBattleHero(hero, true, enemyCard),
                   UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfoWithBattleHero(hero, true, live), true);
    const OM_BattleTroop* fifth = hero ? hero->getTroop(kFifthSlot) : nullptr;
    if (withFifth) {
        // A replay starts with the soldiers sent, a live panel with those that survived. With 100
        // sent and 60 left the replay shows 100 and the live panel 60. Without a fifth troop the
        // card is made as empty, with a count of 0.
        const int count = !fifth ? 0 : live ? fifth->survivors() : fifth->sent;
        auto* unit = UI_BattleTroopUnit::allocUI_LastBattleTroopUnit(
            fifth ? static_cast<int>(fifth->soldierType) : UI_BattleTroopUnit::kEmpty, kFifthSlot, true, count);
        fifthUnit_ = unit;
        addChild(unit, 2);
    }
    // Comes last, so that the fifth unit is already there to be placed.
    layOut();
}

UI_BattleAttackerInfo*
UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithBattleHero(const OM_BattleHero* hero,
                                                                    const OM_BattleTroopHeader* troops, bool dataReplay,
                                                                    int /*monsterType*/, bool playerIsDefender) {
    // The dungeon's lines over all its stages, in place of the hero's own; a restored dungeon battle keeps the hero's.
    if (troops && !g_bReplayForDungeonBattle) {
        // These lines don't go through setupPanelFor, so the panel is put together and laid out
        // here. It gets no fifth unit, and the path below asks for none either.
        auto* panel = make<UI_BattleAttackerInfo>();
        panel->setupPanel(UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithBattleHero(hero, true, playerIsDefender),
                          UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfoWithHealTroopHeader(troops, dataReplay),
                          true);
        panel->layOut();
        return panel;
    }
    return makeAttacker(hero, false, dataReplay, playerIsDefender);
}

UI_BattleAttackerInfo* UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithBattleHero(const OM_BattleHero* hero,
                                                                                           bool c6, bool dataReplay,
                                                                                           int monsterType,
                                                                                           bool playerIsDefender) {
    // Against a monster the fifth line fights only in the 6th land.
    const bool withFifth = monsterType < 0 || c6;
    // A negative monsterType means the opponent isn't a monster, and the fifth line is shown
    // whatever c6 says. With monsterType 3 it depends on c6 alone.
    return makeAttacker(hero, withFifth, dataReplay, playerIsDefender);
}

UI_BattleAttackerInfo* UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithMyHero(OM_HeroOfCity* hero, bool c6,
                                                                                       bool dataReplay,
                                                                                       int monsterType) {
    // Lives until this method returns. That is enough because setupPanelFor reads the fifth
    // troop's type and count from it and builds the card and the lines from the city hero.
    const std::unique_ptr<OM_BattleHero> fought = hero ? battleHeroOf(*hero) : nullptr;
    return makeAttacker(fought.get(), monsterType < 0 || c6, dataReplay, false, hero);
}

// --- The defender ---

UI_BattleDefenderInfo* UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(const OM_Report* report, bool c6,
                                                                             bool dataReplay, int monsterType) {
    auto* panel = make<UI_BattleDefenderInfo>();
    // Must be set before build, which reads monsterType_ to choose the parts.
    // setDefenderWithReportForLast reads it again later.
    panel->monsterType_ = monsterType;
    panel->c6_ = c6;
    panel->build(report, c6, !dataReplay);
    return panel;
}

void UI_BattleDefenderInfo::build(const OM_Report* report, bool c6, bool live) {
    // Without a report the hero is null too, and the troops block then makes four cards without
    // troops.
    const OM_BattleHero* hero = report ? report->defender.get() : nullptr;
    setupPanel(UI_BattleHeroPannel::allocUI_LastBattleDefenderHeroPannelWithReport(report, monsterType_),
               UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfoWithBattleHero(hero, false, live && report), false);
    // A tower stands only where the opponent isn't a monster, while the magic unit is also there
    // against a monster in the 6th land. So monsterType -1 gives both, monsterType 3 with c6 the
    // magic unit alone, and monsterType 3 without c6 neither.
    if (monsterType_ < 0) {
        auto* tower = UI_BattleTroopUnit::allocUI_LastBattleDefenseTowerWithReport(report);
        fifthUnit_ = tower;
        addChild(tower, 2);
    }
    if (monsterType_ < 0 || c6) {
        auto* magic = UI_BattleTroopUnit::allocUI_LastBattleDefenseMagicUnitWithReport(report, c6, false);
        magicUnit_ = magic;
        addChild(magic, 0);
    }
    layOut();
}

// Fills the parts that build has made with another report and creates no new ones. A unit left out
// at building stays absent, whatever the report contains.
void UI_BattleDefenderInfo::setDefenderWithReportForLast(const OM_Report* report, const ActionCallback& done) {
    const OM_BattleHero* hero = report ? report->defender.get() : nullptr;
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    // Against a monster the hero card keeps what it was built with, while the troop lines below
    // are filled anew in both cases.
    if (monsterType_ < 0)
        callIf(heroPannel_, &UI_BattleHeroPannel::refreshWithBattleHeroForLast, hero, false,
               brief && !brief->isAttacker());
    callIf(troopsInfo_, &UI_BattleTroopsInfo::refreshWithBattleHeroForLast, hero, false);
    // A brief is found only through a report, so report can be used here without a test of its
    // own. The tower level is raised to at least 1, so a level of 0 is shown as 1.
    if (monsterType_ < 0 && brief) {
        const BuildingType tower = brief->getDefenseTowerType();
        callIf(fifthUnit_, &UI_BattleTroopUnit::refreshWithDefenseTowerTypeForLast, static_cast<int>(tower),
               std::max(1, brief->towerLevel), report->getDefenseTowerEndurance());
    }
    // In the 6th land the magic unit is the defending hero's fifth line; a city's comes with the brief.
    if (UI_BattleTroopUnit* unit = magicUnit_.get(); unit && report) {
        // If the report names no magic troop, the unit isn't touched and goes on showing its
        // former type and count.
        if (report->kind == BattleKind::C6Dungeon) {
            if (const OM_BattleTroop* troop = hero ? hero->getTroop(kFifthSlot) : nullptr;
                troop && troop->soldierType != SoldierType::None)
                unit->refreshWithDefenseMagicUnitTypeForLast(static_cast<int>(troop->soldierType), troop->remaining);
        } else if (brief && brief->magicUnitType != SoldierType::None) {
            unit->refreshWithDefenseMagicUnitTypeForLast(static_cast<int>(brief->magicUnitType), brief->magicUnitCount);
        }
    }
    // The tower and the magic unit are placed from the card's width, and the magic unit also from
    // its own, so new contents may call for new places.
    layOut();
    // The filled panel is seen a moment before the first entry plays.
    runAction(sequence(delay(static_cast<float>(0.4 / g_nReplaySpeed)), call(done)));
}

void UI_BattleDefenderInfo::doAnimationDefenseTowerBuffForLast(const ActionCallback& done) {
    doAnimationBuffEffectOfTroopsForDefenseTowerBuf();
    // The tower alone carries the callback while the four lines hop beside it. Without a tower the
    // replay goes on immediately, though the lines have already started.
    if (UI_BattleTroopUnit* tower = fifthUnit_.get())
        tower->doAnimationDefenseTowerBuffForLast(done);
    else
        done();
}

void UI_BattleDefenderInfo::doAnimationBuffEffectOfTroopsForDefenseTowerBuf() {
    doAnimationBuffEffectOfTroops();
}
