// The playback of the battle log: each entry is read, the top panel says what it is about, and its animation starts
// after a short delay; every animation ends in one of the "next" operations, which play the following entry.
#include "core/Format.h"
#include "core/Globals.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "screens/replay/UI_AnimationAttack.h"
#include "screens/replay/UI_BattleTopPannel.h"
#include "screens/replay/UI_BattleUnitInfo.h"
#include "widgets/menus/UI_Button.h"

#include <cmath>

namespace {

// Looks the buff up on the current city in resetReplaySpeed; it is a key, not an amount or a
// duration.
constexpr int kSpeedupBuff = 12;
// The speeds are compared with ==, which works because 1, 1.5, 2 and 4 are all held exactly in a
// double.
constexpr double kTopSpeed = 4;
constexpr double kSecondSpeed = 2;

bool isActiveSkillEntry(const OM_BattleLog* entry) {
    return entry && isActiveSkillLogType(entry->type);
}

} // namespace

// --- Speed ---

void changeReplaySpeed() {
    // With a maximum of 4 the button steps 1, 2, 4 and then back to g_nInitReplaySpeed; with a
    // maximum of 2 it steps 1, 2 and back. A speed of 1.5 goes to 2 in both cases. Under any other
    // maximum the speed stays as it is.
    const double speed = g_nReplaySpeed;
    if (g_nMaxReplaySpeed == kTopSpeed)
        g_nReplaySpeed = speed == 1 ? 2 : speed == 2 ? 4 : speed == 1.5 ? 2 : g_nInitReplaySpeed;
    else if (g_nMaxReplaySpeed == kSecondSpeed)
        g_nReplaySpeed = speed == 1 || speed == 1.5 ? 2 : g_nInitReplaySpeed;
}

std::string UI_AnimationAttack::getReplaySpeedButtonText() {
    // Rounding down matters for 1.5: it reads "x 1", whereas "%.0f" alone would round it to 2 and
    // make it look like the real double speed.
    return formatText("x %.0f", std::floor(g_nReplaySpeed));
}

void UI_AnimationAttack::selectorChangeReplaySpeed() {
    // The speed has to change before the label is built, since the text is taken from
    // g_nReplaySpeed.
    changeReplaySpeed();
    if (UI_Button* button = speedButton_.get())
        button->setButtonText(getReplaySpeedButtonText(), static_cast<int>(20 * gfMultiply));
}

// Despite its name this can only raise the speed: without a city, without the buff or with no time
// left on it, the speed, the maximum and the button flag keep their former values.
void UI_AnimationAttack::resetReplaySpeed() {
    const OM_City* city = currentCity();
    const OM_BuffOfCity* buff = city ? city->getBuffOfCity(kSpeedupBuff) : nullptr;
    if (buff && buff->getRemainTime() > 0) {
        speedButtonShown_ = true;
        g_nReplaySpeed = kTopSpeed;
        g_nMaxReplaySpeed = kTopSpeed;
    }
}

void UI_AnimationAttack::checkSpeedupBattleSkill() {
    // Once the maximum is 4 nothing is touched, so a lower speed that the player has since picked
    // is not pushed back up to 4.
    if (g_nMaxReplaySpeed >= kTopSpeed)
        return;
    const OM_Report* report = g_Country ? g_Country->report.get() : nullptr;
    // Only the report's attacker is asked; a defender with such a skill does not unlock the speed
    // here.
    if (report && report->attacker && report->attacker->hasSpeedupBattleSkill()) {
        speedButtonShown_ = true;
        g_nMaxReplaySpeed = kTopSpeed;
        g_nReplaySpeed = kTopSpeed;
    }
}

// --- Stop and Back ---

bool UI_AnimationAttack::canStopReplay() const {
    // Refuses a stop during a scout's look, while a result is still awaited, once the ending has
    // begun, and after an earlier stop.
    return scoutMode_ == 0 && !waitRunning_ && !endStarted_ && !stopFlag_;
}

void UI_AnimationAttack::selectorStopReplayForLast() {
    if (!canStopReplay())
        return;
    // Set before anything is halted, so that a second tap fails in canStopReplay and cannot
    // schedule the ending twice.
    stopFlag_ = true;
    g_bStopReplay = true;
    callIf(attackerPanel_, &UI_BattleUnitInfo::stopAllActionsForStopReplay);
    callIf(defenderPanel_, &UI_BattleUnitInfo::stopAllActionsForStopReplay);
    callIf(topPanel_, &UI_BattleTopPannel::stopAllActionsForStopReplay);
    stopActionByTag(ReplayTag::kFrameScript);
    stopAllActions();
    // The freezing sweep is a node with actions of its own, so it is halted through its own
    // pointer, as the panels are.
    if (Node* sweep = freezeBackground_.get())
        sweep->stopAllActions();
    // Scheduled after the stops above; if it were set up before them, they could cancel the ending
    // too and leave the replay standing still.
    later(replayStep(1), &UI_AnimationAttack::endAnimationBattleLog);
}

void UI_AnimationAttack::selectorStopReplay() {
    selectorStopReplayForLast();
}

// --- Dispatch ---

void UI_AnimationAttack::resetStep() {
    // Every per-entry field goes back to its "nothing read" value, so an entry that fills just a
    // few of them shows no leftovers of the one before. Here -1 means none, since 0 can be a real
    // value. The group lists, the round and turn numbers and magicKillPoints_ are not touched.
    logType_ = BattleLogType::None;
    actingSideFlag_ = false;
    skillType_ = -1;
    shotSkillType_ = -1;
    skillAttackValue_ = 0;
    attackSlot_ = 0;
    targetSlot_ = 0;
    killPoints_ = 0;
    remainCount_ = 0;
    damage_ = 0;
    frozenLine_ = -1;
    buffType_ = -1;
    buffValue_ = 0;
    flagSideIndex_ = 0;
    flagAmount_ = 0;
    flagCode_ = 0;
    flagItemId_ = -1;
    magicUnitMode_ = false;
    strike_.reset();
}

void UI_AnimationAttack::advance() {
    // A negative index means that no entry is current, and it must stay so: stepping from -1 to 0
    // would start the log by accident.
    if (logIndex_ >= 0)
        ++logIndex_;
}

void UI_AnimationAttack::doAnimationBattleLog() {
    if (running())
        doAnimationBattleLogForLast();
}

void UI_AnimationAttack::doAnimationBattleLogForLast() {
    if (!running())
        return;
    // Clearing once per call is enough, because the kinds that return false to the loop below have
    // put nothing in these lists.
    groupArray_.clear();
    rebirthLines_.clear();
    trapArray_.clear();
    // Entries without an animation are passed over in this loop.
    for (;; advance()) {
        const OM_BattleLog* entry = currentLog();
        // No current entry means that the log is used up, and this is where the replay passes to
        // its ending.
        if (!entry) {
            endAnimationBattleLog();
            return;
        }
        // Must come before logType_ is set and before the entry is read, as it wipes both.
        resetStep();
        // Counts the entries handed to playEntry, including those that show nothing. Entries drawn
        // into a skill, rebirth or trap group are stepped over by their readers and add nothing
        // here.
        ++playedEntries_;
        logType_ = entry->type;
        // True means that an animation or a delay is under way and will call a "next" operation
        // itself, so the loop must end; going on would start two entries at once.
        if (playEntry(*entry))
            return;
    }
}

// Starts the entry's animation, or reads the entries that it stands for and starts theirs; false for an entry that
// shows nothing. Each kind is read in a function of its own, so that a check of the dispatch need not follow every
// kind's branches at once.
bool UI_AnimationAttack::playEntry(const OM_BattleLog& entry) {
    switch (entry.type) {
    case BattleLogType::PassiveSkill:
    case BattleLogType::PassiveSkillCancelled: return playPassiveSkillEntry(entry);
    case BattleLogType::Round:
        // From here on ordinary soldier strikes get the icon with both slots instead of the
        // long-distance one; see playSoldierStrikeEntry.
        roundStarted_ = true;
        // An entry whose number can't be read keeps the previous round number instead of falling
        // to zero.
        roundNumber_ = entry.getRoundInfo().value_or(roundNumber_);
        doAnimationShowRoundForLast();
        return true;
    case BattleLogType::Turn:
        turnNumber_ = entry.getTurnInfo().value_or(turnNumber_);
        goNextTurn_ByTurnLogForLast();
        return true;
    case BattleLogType::SoldierHit:
    case BattleLogType::SoldierWipedOut:
    case BattleLogType::AttackSupportHit:
    case BattleLogType::AttackSupportWipedOut:
    case BattleLogType::DefenseSupportHit:
    case BattleLogType::DefenseSupportWipedOut:
    case BattleLogType::BothSupportHit:
    case BattleLogType::BothSupportWipedOut: return playSoldierStrikeEntry(entry);
    case BattleLogType::Rebirth: return playRebirthEntries(entry);
    case BattleLogType::SiegeHit:
    case BattleLogType::TowerDestroyed: return playSiegeEntry(entry);
    case BattleLogType::SkillHit:
    case BattleLogType::SkillWipedOut:
    case BattleLogType::SkillBlocked:
    case BattleLogType::NewLandSkillHit:
    case BattleLogType::NewLandSkillWipedOut:
    case BattleLogType::NewLandSkillBlocked: {
        const bool newLand = isNewLandSkillLogType(entry.type);
        // Reads the whole run of entries and leaves logIndex_ on the first one after it, before
        // the animation starts.
        readSkillGroup(newLand);
        // Both still at their cleared values means that the first entry could not be read and
        // logIndex_ has not moved, so the loop steps over just this entry.
        if (skillType_ == -1 && groupArray_.empty())
            return false;
        callIf(topPanel_, &UI_BattleTopPannel::setTopIconWithSkillTypeForLast, skillType_, actingSideFlag_, newLand);
        later(replayDispatchDelay(), &UI_AnimationAttack::doAnimationReadyForActiveSkillForLast);
        return true;
    }
    case BattleLogType::Freezing: return playFreezingEntry(entry);
    case BattleLogType::NewBuff: return playNewBuffEntry(entry);
    case BattleLogType::EarnedItem: return playEarnedItemEntry(entry);
    case BattleLogType::EarnedFlag: return playEarnedFlagEntry(entry);
    case BattleLogType::Trap: playTrapEntries(entry); return true;
    // Results, equipment collections, battle types, frozen turns.
    default: return false;
    }
}

bool UI_AnimationAttack::playPassiveSkillEntry(const OM_BattleLog& entry) {
    const auto passive = entry.getPassiveSkillInfo();
    if (!passive)
        return false;
    actingSideFlag_ = passive->byAttacker;
    skillType_ = static_cast<int>(passive->skill);
    skillAttackValue_ = passive->value;
    if (UI_BattleTopPannel* top = topPanel_.get())
        top->setTopIconWithSkillTypeForLast(skillType_, actingSideFlag_);
    // A cancelled skill is read and announced exactly like one that works; only the animation
    // differs.
    later(replayDispatchDelay(), entry.type == BattleLogType::PassiveSkill
                                     ? &UI_AnimationAttack::doAnimationPassiveSkillForLast
                                     : &UI_AnimationAttack::doAnimationPassiveSkillFailForLast);
    return true;
}

bool UI_AnimationAttack::playSoldierStrikeEntry(const OM_BattleLog& entry) {
    // Any strike that isSoldierAttackLogType refuses, here the support kinds, goes through the
    // magic-unit reader, and magicUnitMode_ carries that choice on to the animation.
    const bool magic = !isSoldierAttackLogType(entry.type);
    strike_ = magic ? entry.getAttackBySoldierInfoWithMagicUnitForLast() : entry.getAttackBySoldierInfoForLast();
    if (!strike_)
        return false;
    magicUnitMode_ = magic;
    actingSideFlag_ = strike_->byAttacker;
    attackSlot_ = strike_->attackLine;
    targetSlot_ = strike_->targetLine;
    killPoints_ = strike_->killPoints;
    remainCount_ = strike_->remainCount;
    damage_ = strike_->damage;
    if (UI_BattleTopPannel* top = topPanel_.get()) {
        // An ordinary strike that comes before the first Round entry is announced as a
        // long-distance attack, which names the side but no slots.
        if (roundStarted_ || magic)
            top->setTopIconForSoldierAttackForLast(actingSideFlag_, attackSlot_, targetSlot_);
        else
            top->setTopIconForLongDistanceAttackForLast(actingSideFlag_);
    }
    later(replayDispatchDelay(), &UI_AnimationAttack::doAnimationReadyForSoldierAttackForLast);
    return true;
}

// The first rebirth and those of the same side that follow it rise together.
bool UI_AnimationAttack::playRebirthEntries(const OM_BattleLog& entry) {
    const auto first = entry.getAttackBySoldierInfoWithMagicUnit();
    if (!first)
        return false;
    magicUnitMode_ = true;
    actingSideFlag_ = first->byAttacker;
    strike_ = first;
    rebirthLines_.push_back(first->targetLine);
    // The loop stops on the first entry that is not a readable rebirth of the same side and leaves
    // logIndex_ there. With attacker rebirths at 7 and 8 and a defender's at 9, two lines are
    // collected and 9 is played next, as a group of its own.
    for (advance(); const OM_BattleLog* next = currentLog(); advance()) {
        const auto more =
            next->type == BattleLogType::Rebirth ? next->getAttackBySoldierInfoWithMagicUnitForLast() : std::nullopt;
        if (!more || more->byAttacker != actingSideFlag_)
            break;
        rebirthLines_.push_back(more->targetLine);
    }
    doAnimationPrepareRebirthForLast();
    return true;
}

bool UI_AnimationAttack::playSiegeEntry(const OM_BattleLog& entry) {
    const auto siege = entry.getSeigeWeaponAttackInfo();
    if (!siege)
        return false;
    // A siege entry has no side or lines of its own to give: the attacker always acts, and both
    // slots are the fifth. The remaining count then holds the endurance left, not a number of
    // troops.
    actingSideFlag_ = true;
    attackSlot_ = kFifthSlot;
    targetSlot_ = kFifthSlot;
    remainCount_ = siege->enduranceLeft;
    damage_ = siege->damage;
    callIf(topPanel_, &UI_BattleTopPannel::setTopIconForSeigeWeaponAttackForLast);
    later(replayDispatchDelay(), &UI_AnimationAttack::doAnimationReadyForSeigeAttackForLast);
    return true;
}

bool UI_AnimationAttack::playFreezingEntry(const OM_BattleLog& entry) {
    const auto freezing = entry.getFreezingSkillInfo();
    // A frozen line of -1 says that no line was frozen, so there is nothing to show.
    if (!freezing || freezing->frozenLine == -1)
        return false;
    actingSideFlag_ = freezing->byAttacker;
    skillType_ = static_cast<int>(freezing->skill);
    frozenLine_ = freezing->frozenLine;
    if (UI_BattleTopPannel* top = topPanel_.get())
        top->setTopIconWithSkillTypeForLast(skillType_, actingSideFlag_);
    later(replayDispatchDelay(), &UI_AnimationAttack::doAnimationFrezzingSkillForLast);
    return true;
}

bool UI_AnimationAttack::playNewBuffEntry(const OM_BattleLog& entry) {
    const auto buff = entry.getNewBuffInfo();
    if (!buff)
        return false;
    actingSideFlag_ = buff->byAttacker;
    buffType_ = buff->type;
    buffValue_ = buff->value;
    // Starts at once, with no top icon and no dispatch delay.
    startBuffAnimationForLast();
    return true;
}

bool UI_AnimationAttack::playEarnedItemEntry(const OM_BattleLog& entry) {
    const auto item = entry.getEarnedItemInC6DungeonInfo();
    if (!item)
        return false;
    // Items borrow the flag fields; flagCode_ keeps the 0 from resetStep.
    flagSideIndex_ = item->side;
    flagItemId_ = item->itemId;
    flagAmount_ = item->count;
    startEarnedItemAnimaition();
    return true;
}

// A flag is shown won or lost as the player's side stands to it; one taken from the other side shows nothing.
bool UI_AnimationAttack::playEarnedFlagEntry(const OM_BattleLog& entry) {
    const auto flag = entry.getEarnedFlagInfo();
    if (!flag)
        return false;
    flagSideIndex_ = flag->side;
    flagItemId_ = flag->trophyKind;
    flagAmount_ = flag->amount;
    flagCode_ = flag->source;
    // Side 0 is the player's when the entry's country is the player's own; otherwise, or with no
    // country loaded, the player counts as side 1.
    const int playerSide = g_Country && g_Country->id == entry.countryId ? 0 : 1;
    const bool own = flagSideIndex_ == playerSide;
    // For -1 the player's own side shows nothing and the other side's flag plays the loss. For -2
    // own is a win and the other a loss. For any other code own plays the earning and the other
    // shows nothing. So side 0 with code -1 plays the loss for a player on side 1.
    if (flagCode_ == -1) {
        if (own)
            return false;
        startLoseFlagAnimaition();
    } else if (flagCode_ == -2) {
        own ? startWinFlagAnimaition() : startLoseFlagAnimaition();
    } else {
        if (!own)
            return false;
        startEarnFlagAnimaition();
    }
    return true;
}

// The traps that follow one another spring together.
void UI_AnimationAttack::playTrapEntries(const OM_BattleLog& entry) {
    // The entry passed in must be the current one, because advance() moves on from logIndex_. A
    // trap that can't be read is stepped over without ending the run, and the animation starts
    // even if the list stays empty.
    for (const OM_BattleLog* next = &entry; next && next->type == BattleLogType::Trap; next = currentLog()) {
        if (const auto trap = next->getTrapInfo())
            trapArray_.push_back(*trap);
        advance();
    }
    callIf(topPanel_, &UI_BattleTopPannel::setTopIconForTrapForLast);
    later(replayDispatchDelay(), &UI_AnimationAttack::startTrapAnimationForLast);
}

// The entries of one skill: consecutive active-skill entries of the same side and skill, read with the reader that
// suits the first.
void UI_AnimationAttack::readSkillGroup(bool newLand) {
    const auto read = [newLand](const OM_BattleLog& entry) {
        return newLand ? entry.getNewLandSkillInfoForLast() : entry.getAttackSkillInfoForLast();
    };
    const OM_BattleLog* first = currentLog();
    // The head is read once here for the side and skill, then again in the loop as the first
    // member of its own group. If it can't be read, logIndex_ stays on it.
    const auto head = first ? read(*first) : std::nullopt;
    if (!head)
        return;
    actingSideFlag_ = head->byAttacker;
    skillType_ = static_cast<int>(head->skill);
    skillAttackValue_ = head->skillValue;
    // Cleared here because neither resetStep nor the dispatch loop does it; otherwise lines struck
    // by an earlier skill would keep their researches.
    lineResearches_ = {};
    for (const OM_BattleLog* entry = first; isActiveSkillEntry(entry); entry = currentLog()) {
        const auto hit = read(*entry);
        // Breaking before advance() leaves the entry that does not fit as the current one, to be
        // played as a step of its own.
        if (!hit || hit->byAttacker != actingSideFlag_ || static_cast<int>(hit->skill) != skillType_)
            break;
        groupArray_.push_back({hit->targetLine, hit->remainCount, hit->damage, hit->fullDamage, hit->noDamage ? 1 : 0});
        // Each struck line keeps the researches that softened its blow, for the shot to show.
        if (isTroopLine(hit->targetLine))
            lineResearches_[hit->targetLine] = hit->defenderResearches;
        // A running sum over successive skills, which resetStep leaves alone, unlike killPoints_,
        // which is replaced with each strike.
        magicKillPoints_ += hit->killPoints;
        advance();
    }
}

// --- Next ---

void UI_AnimationAttack::goNextBattleLogForLast() {
    if (!running())
        return;
    hideAddedSkillEffectOnCenterForLast();
    hidePassiveSkill();
    hideTopIcon();
    // Tested at every passage, so it runs after each entry that ends here during round 2, not just
    // once.
    if (roundNumber_ == 2)
        doAnimationMeltingFreezingSkillForLast();
    // Suits entries whose reader left logIndex_ in place, such as passive skills, strikes and
    // siege hits. Readers that already stand on the next entry need a "next" without this step.
    advance();
    doAnimationBattleLogForLast();
}

void UI_AnimationAttack::goNextBattleLog() {
    goNextBattleLogForLast();
}

void UI_AnimationAttack::goNextBattleLogForLast_ForFreezing() {
    // The panel is fetched before going on, since reading the next entry resets the acting side.
    if (UI_BattleUnitInfo* panel = actingPanel())
        panel->hideHeroCardSelect();
    goNextBattleLogForLast();
}

void UI_AnimationAttack::goNextBattleLog_ForMagicRebirthForLast() {
    if (!running())
        return;
    hidePassiveSkill();
    hideTopIcon();
    if (roundNumber_ == 2)
        doAnimationMeltingFreezingSkillForLast();
    // No advance() here: playRebirthEntries has already moved to the first entry after the group,
    // and one more step would lose it.
    doAnimationBattleLogForLast();
}

void UI_AnimationAttack::goNextBattleLog_TrapExplode() {
    if (!running())
        return;
    hidePassiveSkill();
    hideTopIcon();
    // The traps were stepped over while they were collected, so the current entry is already the
    // next one to play.
    doAnimationBattleLogForLast();
}

void UI_AnimationAttack::goNextBattleLog_ForDefenseTowerBufForLast() {
    if (running())
        selectorStartLogAnimationForLast();
}

void UI_AnimationAttack::goNextTurn_ByTurnLogForLast() {
    // A turn has no picture of its own: it waits one step and then moves on like any finished
    // entry.
    if (running())
        later(replayStep(1), &UI_AnimationAttack::goNextBattleLogForLast);
}

void UI_AnimationAttack::doAnimationShowRoundForLast() {
    if (!running())
        return;
    // Without a panel nobody would call back, so playback goes on directly. That plays the next
    // entry inside playEntry, which then returns true and so ends the outer loop.
    if (UI_BattleTopPannel* top = topPanel_.get())
        top->showRoundForLast(roundNumber_, {this, &UI_AnimationAttack::goNextBattleLogForLast});
    else
        goNextBattleLogForLast();
}

void UI_AnimationAttack::hideTopIcon() {
    if (running())
        callIf(topPanel_, &UI_BattleTopPannel::hideTopIcon);
}
