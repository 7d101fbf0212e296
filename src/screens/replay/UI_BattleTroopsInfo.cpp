/*
 * Builds the four troop cards of one side, stacks them from the bottom up and hands requests for a
 * slot to the card in it. Three allocators lead through an init and a setup method to one stacking
 * template and differ in where a line's troop comes from. Cards are held weakly, so later access
 * goes through unitAt or a test of the reference, and a missing card is skipped. A request that
 * carries a callback runs it at once when no card can take it, which keeps a chain of animations
 * going. A merge stores a position that endAllMagicAttackForLast needs afterwards, so the merge
 * comes first.
 */
#include "screens/replay/UI_BattleTroopsInfo.h"

#include "core/UiScale.h"
#include "engine/Actions.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleHero.h"
#include "scene/CallIf.h"
#include "widgets/UI_Common.h"
#include "wire/SFSArray.h"

#include <algorithm>
#include <cmath>

template <class MakeUnit>
void UI_BattleTroopsInfo::setupLines(MakeUnit makeUnit) {
    const float gap = 14 * uiScale();
    float y = 0;
    float width = 0;
    for (int line = kReplayLines - 1; line >= 0; --line) {
        UI_BattleTroopUnit* unit = makeUnit(line);
        place(this, unit, kAnchorBottomLeft, {0, y}, kReplayLines - line);
        units_[line] = unit;
        y += unit->contentHeight() + gap;
        width = std::max(width, unit->contentWidth());
    }
    setContentSize({width, y});
}

UI_BattleTroopsInfo* UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfo(const OM_HeroOfCity* hero, bool dataReplay,
                                                                       bool alignment) {
    return makeInit(&UI_BattleTroopsInfo::initUI_LastBattleTroopsInfo, hero, dataReplay, alignment);
}

UI_BattleTroopsInfo* UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfoWithBattleHero(const OM_BattleHero* hero,
                                                                                     bool alignment, bool live) {
    // The allocator takes live while the init method takes its opposite, dataReplay, and the two
    // flags also change places. Both are bool, so the compiler won't notice a swapped pair.
    return makeInit(&UI_BattleTroopsInfo::initUI_LastBattleTroopsInfoWithBattleHero, hero, !live, alignment);
}

UI_BattleTroopsInfo*
UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfoWithHealTroopHeader(const OM_BattleTroopHeader* header,
                                                                     bool dataReplay) {
    return makeInit(&UI_BattleTroopsInfo::initUI_LastBattleTroopsInfoWithHealTroopHeader, header, dataReplay);
}

void UI_BattleTroopsInfo::initUI_LastBattleTroopsInfo(const OM_HeroOfCity* hero, bool dataReplay, bool alignment) {
    // Kept for mergeTwoLineForLast, which takes from it the direction of its sideways offset.
    sideFlag_ = alignment;
    setupForLast(hero, dataReplay, alignment);
}

void UI_BattleTroopsInfo::initUI_LastBattleTroopsInfoWithBattleHero(const OM_BattleHero* hero, bool dataReplay,
                                                                    bool alignment) {
    sideFlag_ = alignment;
    setupWithBattleHeroForLast(hero, dataReplay, alignment);
}

void UI_BattleTroopsInfo::initUI_LastBattleTroopsInfoWithHealTroopHeader(const OM_BattleTroopHeader* header,
                                                                         bool dataReplay) {
    // There is no alignment parameter on this path. The flag must agree with the true that
    // setupWithHealTroopHeaderForLast gives the cards.
    sideFlag_ = true;
    setupWithHealTroopHeaderForLast(header, dataReplay);
}

void UI_BattleTroopsInfo::setupForLast(const OM_HeroOfCity* hero, bool dataReplay, bool alignment) {
    // A null hero still gives four cards, each made with a null troop, so the stack keeps its four
    // places. The lambda captures by reference, which holds because setupLines calls it before
    // returning and doesn't store it.
    setupLines([&](int line) {
        return UI_BattleTroopUnit::allocUI_LastBattleTroopUnitWithHeroTroop(hero ? hero->getTroop(line) : nullptr,
                                                                            dataReplay, line, alignment);
    });
}

void UI_BattleTroopsInfo::setupWithBattleHeroForLast(const OM_BattleHero* hero, bool dataReplay, bool alignment) {
    setupLines([&](int line) {
        return UI_BattleTroopUnit::allocUI_LastBattleTroopUnitWithBattleTroop(hero ? hero->getTroop(line) : nullptr,
                                                                              dataReplay, line, alignment);
    });
}

void UI_BattleTroopsInfo::setupWithHealTroopHeaderForLast(const OM_BattleTroopHeader* header, bool dataReplay) {
    setupLines([&](int line) {
        return UI_BattleTroopUnit::allocUI_LastBattleTroopUnitWithBattleTroop(header ? header->getTroop(line) : nullptr,
                                                                              dataReplay, line, true);
    });
}

// Null has two causes here: the slot is out of range, or the card in it no longer exists. The
// range is tested first because units_ is indexed without a check of its own. The methods that
// take a slot rely on this and don't test the number themselves.
UI_BattleTroopUnit* UI_BattleTroopsInfo::unitAt(int slot) const {
    return isValidSlot(slot) ? units_[slot].get() : nullptr;
}

// A line without a card lets whoever waits on it go on at once.
void UI_BattleTroopsInfo::passOnOrGoOn(int slot, void (UI_BattleTroopUnit::*step)(const ActionCallback&),
                                       const ActionCallback& done) {
    // The callback is either handed to the card or run here, not both, so the next step of the
    // replay isn't started twice by this method.
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        (unit->*step)(done);
    else
        done();
}

// Fills the existing cards anew and creates none. A null hero passes a null troop to the cards
// instead of leaving the former troops on them. The stack isn't laid out again, so positions and
// content size remain those of setupLines.
void UI_BattleTroopsInfo::refreshWithBattleHeroForLast(const OM_BattleHero* hero, bool alignment) {
    for (int line = kReplayLines - 1; line >= 0; --line)
        if (UI_BattleTroopUnit* unit = unitAt(line))
            unit->refreshWithBattleTroopForLast(hero ? hero->getTroop(line) : nullptr, line, alignment);
}

void UI_BattleTroopsInfo::changeCountToForLast(int slot, int count) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::changeCountToForLast, count);
}

int UI_BattleTroopsInfo::getDecreaseSoldierCount(int slot, int remainCount) const {
    const UI_BattleTroopUnit* unit = unitAt(slot);
    return unit ? unit->getDecreaseSoldierCount(remainCount) : 0;
}

// The centre is in world coordinates, so callers convert it to the node they work in. A missing
// card gives a default Point, which can't be told from a real centre of the same value.
Point UI_BattleTroopsInfo::getSlotCenterPosition(int slot) const {
    const UI_BattleTroopUnit* unit = unitAt(slot);
    return unit ? unit->getSlotCenterPosition() : Point();
}

int UI_BattleTroopsInfo::getShieldImageIndex(float y, const Node* space) const {
    float best = 99999;
    // Returned as it stands when no distance is below the starting bound.
    int result = 3;
    for (int slot = 0; slot < kReplayLines; ++slot) {
        const Point world = getSlotCenterPosition(slot);
        // Centres come in world coordinates and y in those of space, so they are brought together
        // before comparing. Without a space, y is taken as a world height.
        const Point p = space ? space->toLocal(world) : world;
        // With y 200 and centres at 392, 278, 164 and 50 the distances are 192, 78, 36 and 150, so
        // slot 2 wins and 3 is returned. The strict comparison leaves a tie with the lower slot.
        if (const float d = std::abs(p.y - y); d < best) {
            best = d;
            result = slot + 1;
        }
    }
    return result;
}

void UI_BattleTroopsInfo::showAttackCursorStep1(int slot) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::showAttackCursorStep1);
}

void UI_BattleTroopsInfo::showAttackCursorStep3(int slot, const ActionCallback& done) {
    passOnOrGoOn(slot, &UI_BattleTroopUnit::showAttackCursorStep3, done);
}

void UI_BattleTroopsInfo::scaleAttackCursor(int slot, float scale) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::scaleAttackCursor, scale);
}

void UI_BattleTroopsInfo::showDamageSelCursor(int slot) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::showDamageSelCursor);
}

void UI_BattleTroopsInfo::resetAttackCursorOriginalPosition(int slot) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::resetAttackCursorOriginalPosition);
}

void UI_BattleTroopsInfo::resetDefenseCursorOriginalPosition(int slot) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::resetDefenseCursorOriginalPosition);
}

void UI_BattleTroopsInfo::showDefenseCursorStep1(int slot, const ActionCallback& done) {
    passOnOrGoOn(slot, &UI_BattleTroopUnit::showDefenseCursorStep1, done);
}

void UI_BattleTroopsInfo::showDefenseCursorStep1ForActiveSkill(int slot, const ActionCallback& done) {
    passOnOrGoOn(slot, &UI_BattleTroopUnit::showDefenseCursorStep1ForActiveSkill, done);
}

void UI_BattleTroopsInfo::showDefenseCursorForChangeSlot(int slot) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::showDefenseCursorForChangeSlot);
}

void UI_BattleTroopsInfo::showDefenseCursorStep2ForChangeSlot(int slot, const ActionCallback& done) {
    passOnOrGoOn(slot, &UI_BattleTroopUnit::showDefenseCursorStep2ForChangeSlot, done);
}

void UI_BattleTroopsInfo::showDefenseCursorStep3(int slot, const ActionCallback& done) {
    passOnOrGoOn(slot, &UI_BattleTroopUnit::showDefenseCursorStep3, done);
}

void UI_BattleTroopsInfo::moveTroopCursor(int slot, float dx) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::moveTroopCursor, dx);
}

void UI_BattleTroopsInfo::moveTroopUnit(int slot, float dx) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::moveTroopUnit, dx);
}

void UI_BattleTroopsInfo::moveTroopCamera(int slot, float dx) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::moveTroopCamera, dx);
}

void UI_BattleTroopsInfo::showMagicDamageFrame(int slot, int opacity, int picture) {
    // The card takes the picture before the opacity, the reverse of this method's order. Both are
    // int, so a mix-up would compile.
    callIf(unitAt(slot), &UI_BattleTroopUnit::showMagicDamageFrame, picture, opacity);
}

void UI_BattleTroopsInfo::showFreezingSkillBufFrame(const std::string& name, bool attackerSide, int slot) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::showFreezingSkillBufFrame, name, attackerSide);
}

void UI_BattleTroopsInfo::addMagicMarkForLast(int kind, int slot) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::addMagicMarkForLast, kind);
}

void UI_BattleTroopsInfo::addResearchIcons(int slot, bool attack, int count, const std::array<int, 5>& researchIds) {
    callIf(unitAt(slot), &UI_BattleTroopUnit::addResearchIcons, attack, count, researchIds);
}

// Goes over the whole side, so the caller needn't remember which line was marked.
void UI_BattleTroopsInfo::hideAttackSelCursor() {
    for (const Weak<UI_BattleTroopUnit>& unit : units_)
        if (unit)
            unit->hideAttackSelCursor();
}

void UI_BattleTroopsInfo::hideDamageSelCursor() {
    for (const Weak<UI_BattleTroopUnit>& unit : units_)
        if (unit)
            unit->hideDamageSelCursor();
}

void UI_BattleTroopsInfo::hideMagicDamageFrame() {
    for (const Weak<UI_BattleTroopUnit>& unit : units_)
        if (unit)
            unit->hideMagicDamageFrame();
}

void UI_BattleTroopsInfo::hideAttackCursorForLast() {
    for (int slot = kReplayLines - 1; slot >= 0; --slot)
        if (UI_BattleTroopUnit* unit = unitAt(slot)) {
            // Hiding goes together with putting the cursor back at its original position, so a
            // cursor shifted during an attack doesn't start from the shifted place when it is next
            // used.
            unit->hideAttackCursor();
            unit->resetAttackCursorOriginalPosition();
        }
}

void UI_BattleTroopsInfo::hideDefenseCursorForLast() {
    for (int slot = kReplayLines - 1; slot >= 0; --slot)
        if (UI_BattleTroopUnit* unit = unitAt(slot)) {
            unit->hideDefenseCursor();
            unit->resetDefenseCursorOriginalPosition();
        }
}

void UI_BattleTroopsInfo::hideFreezeSkillBufFrame() {
    for (int slot = kReplayLines - 1; slot >= 0; --slot)
        if (UI_BattleTroopUnit* unit = unitAt(slot))
            unit->hideFreezeSkillBufFrame();
}

void UI_BattleTroopsInfo::hideResearchIcons() {
    for (const Weak<UI_BattleTroopUnit>& unit : units_)
        if (unit)
            unit->hideResearchIcons();
}

void UI_BattleTroopsInfo::doAnimationBuffEffectForLast(int slot) {
    UI_BattleTroopUnit* unit = unitAt(slot);
    if (!unit)
        return;
    unit->showAnimationBuffEffectForLast();
    const float step = replayStep();
    // The card hops up by 5 twice and down by 10 once, so the moves add up to zero and it ends
    // where it began. A change to one of them has to keep that sum, or the card would drift a
    // little with each buff. With the delays at both ends the effect lasts five steps before it is
    // stopped.
    unit->runAction(sequence(delay(step), moveBy(step, {0, 5 * uiScale()}), moveBy(step, {0, 5 * uiScale()}),
                             moveBy(step, {0, -10 * uiScale()}), delay(step),
                             call(unit, &UI_BattleTroopUnit::stopAnimationBuffEffectForLast)));
}

void UI_BattleTroopsInfo::doAnimationBuffEffectFailForLast(int slot) {
    UI_BattleTroopUnit* unit = unitAt(slot);
    if (!unit)
        return;
    // The same effect is shown as for a buff that works, but without the hop, and it is stopped
    // after four steps.
    unit->showAnimationBuffEffectForLast();
    unit->runAction(sequence(delay(4 * replayStep()), call(unit, &UI_BattleTroopUnit::stopAnimationBuffEffectForLast)));
}

// A magic unit draws two lines into one blow: both flash white, and the second slides onto the first, just short of
// its centre toward the other side, and is hidden there until the attack ends.
void UI_BattleTroopsInfo::mergeTwoLineForLast(int slotA, int slotB, const ActionCallback& done) {
    const float d = replayStep();
    UI_BattleTroopUnit* a = unitAt(slotA);
    UI_BattleTroopUnit* b = unitAt(slotB);
    // A merge needs both cards. With one missing, nothing is moved or stored and the blow follows
    // at once.
    if (!a || !b) {
        done();
        return;
    }
    a->mergeTwoLineForLast(d);
    b->mergeTwoLineForLast(d);
    // Read before the slide starts, since b's position changes from then on. There is one such
    // field, so one merge at a time can be undone.
    savedPosition_ = b->position();
    const float side = sideFlag_ ? 1.0f : -1.0f;
    // The first card's centre is a world position while b moves in this node's coordinates, hence
    // the conversion. The offset is 20 at scale 1, to the right on the attacker's side and to the
    // left on the defender's.
    const Point target = toLocal(a->getSlotCenterPosition() + Point{20 * uiScale() * side, 0});
    // This sequence and the next run side by side and both take d, so b is hidden as it arrives
    // while done starts the following step.
    b->runAction(sequence(moveTo(d, target), call(done)));
    b->runAction(sequence(delay(d), call(b, &UI_BattleTroopUnit::hideTroopUnit)));
}

void UI_BattleTroopsInfo::endAllMagicAttackForLast(int slotA, int slotB) {
    // Either line may be missing in a log from elsewhere: each is checked on its own.
    if (UI_BattleTroopUnit* b = unitAt(slotB)) {
        // Made visible before it moves, so that the way back to its own place is seen.
        b->setVisible(true);
        b->runAction(moveTo(replayStep(), savedPosition_));
    }
    for (int slot : {slotB, slotA})
        if (UI_BattleTroopUnit* unit = unitAt(slot))
            unit->endMagicAttackForLast();
}

void UI_BattleTroopsInfo::changeCountToForRebirthForLast(const std::vector<int>& slots, int count,
                                                         const ActionCallback& done) {
    bool first = true;
    for (int slot : slots)
        if (UI_BattleTroopUnit* unit = unitAt(slot)) {
            unit->changeCountToForRebirthForLast(count, first ? done : ActionCallback());
            first = false;
        }
    if (first)
        done();
}

void UI_BattleTroopsInfo::changeCountToForRebirthForLast(const SFSArray* slots, int count, Node* /*target*/,
                                                         const ActionCallback& done) {
    // Entries that aren't numbers are dropped. A null list leaves the vector empty, and the
    // overload above then runs done at once.
    std::vector<int> numbers;
    if (slots)
        for (const SFSDataWrapper& slot : *slots)
            if (slot.isNumber())
                numbers.push_back(static_cast<int>(slot.toLong()));
    changeCountToForRebirthForLast(numbers, count, done);
}

void UI_BattleTroopsInfo::stopAllActionsForStopReplay() {
    for (int slot = kReplayLines - 1; slot >= 0; --slot)
        if (UI_BattleTroopUnit* unit = unitAt(slot))
            unit->stopAllActionsForStopReplay();
    // This node carries actions of its own besides those on the cards: UI_BattleUnitInfo runs the
    // pauses of the defense cursor's walk on it, so they end here as well.
    stopAllActions();
}
