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

constexpr int kSpeedupBuff = 12;
constexpr double kTopSpeed = 4;
constexpr double kSecondSpeed = 2;

bool isActiveSkillEntry(const OM_BattleLog* entry) {
    return entry && isActiveSkillLogType(entry->type);
}

} // namespace

// --- Speed ---

void changeReplaySpeed() {
    const double speed = g_nReplaySpeed;
    if (g_nMaxReplaySpeed == kTopSpeed)
        g_nReplaySpeed = speed == 1 ? 2 : speed == 2 ? 4 : speed == 1.5 ? 2 : g_nInitReplaySpeed;
    else if (g_nMaxReplaySpeed == kSecondSpeed)
        g_nReplaySpeed = speed == 1 || speed == 1.5 ? 2 : g_nInitReplaySpeed;
}

std::string UI_AnimationAttack::getReplaySpeedButtonText() {
    return formatText("x %.0f", std::floor(g_nReplaySpeed));
}

void UI_AnimationAttack::selectorChangeReplaySpeed() {
    changeReplaySpeed();
    if (UI_Button* button = speedButton_.get())
        button->setButtonText(getReplaySpeedButtonText(), static_cast<int>(20 * gfMultiply));
}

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
    if (g_nMaxReplaySpeed >= kTopSpeed)
        return;
    const OM_Report* report = g_Country ? g_Country->report.get() : nullptr;
    if (report && report->attacker && report->attacker->hasSpeedupBattleSkill()) {
        speedButtonShown_ = true;
        g_nMaxReplaySpeed = kTopSpeed;
        g_nReplaySpeed = kTopSpeed;
    }
}

// --- Stop and Back ---

bool UI_AnimationAttack::canStopReplay() const {
    return scoutMode_ == 0 && !waitRunning_ && !endStarted_ && !stopFlag_;
}

void UI_AnimationAttack::selectorStopReplayForLast() {
    if (!canStopReplay())
        return;
    stopFlag_ = true;
    g_bStopReplay = true;
    callIf(attackerPanel_, &UI_BattleUnitInfo::stopAllActionsForStopReplay);
    callIf(defenderPanel_, &UI_BattleUnitInfo::stopAllActionsForStopReplay);
    callIf(topPanel_, &UI_BattleTopPannel::stopAllActionsForStopReplay);
    stopActionByTag(ReplayTag::kFrameScript);
    stopAllActions();
    if (Node* sweep = freezeBackground_.get())
        sweep->stopAllActions();
    later(replayStep(1), &UI_AnimationAttack::endAnimationBattleLog);
}

void UI_AnimationAttack::selectorStopReplay() {
    selectorStopReplayForLast();
}

// --- Dispatch ---

void UI_AnimationAttack::resetStep() {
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
    groupArray_.clear();
    rebirthLines_.clear();
    trapArray_.clear();
    const auto afterDelay = [this](void (UI_AnimationAttack::*step)()) { later(replayDispatchDelay(), step); };
    // Entries without an animation are passed over in this loop.
    for (;; advance()) {
        const OM_BattleLog* entry = currentLog();
        if (!entry) {
            endAnimationBattleLog();
            return;
        }
        resetStep();
        ++playedEntries_;
        logType_ = entry->type;
        UI_BattleTopPannel* top = topPanel_.get();

        switch (entry->type) {
        case BattleLogType::PassiveSkill:
        case BattleLogType::PassiveSkillCancelled: {
            const auto passive = entry->getPassiveSkillInfo();
            if (!passive)
                break;
            actingSideFlag_ = passive->byAttacker;
            skillType_ = static_cast<int>(passive->skill);
            skillAttackValue_ = passive->value;
            if (top)
                top->setTopIconWithSkillTypeForLast(skillType_, actingSideFlag_);
            afterDelay(entry->type == BattleLogType::PassiveSkill
                           ? &UI_AnimationAttack::doAnimationPassiveSkillForLast
                           : &UI_AnimationAttack::doAnimationPassiveSkillFailForLast);
            return;
        }
        case BattleLogType::Round:
            roundStarted_ = true;
            roundNumber_ = entry->getRoundInfo().value_or(roundNumber_);
            doAnimationShowRoundForLast();
            return;
        case BattleLogType::Turn:
            turnNumber_ = entry->getTurnInfo().value_or(turnNumber_);
            goNextTurn_ByTurnLogForLast();
            return;
        case BattleLogType::SoldierHit:
        case BattleLogType::SoldierWipedOut:
        case BattleLogType::AttackSupportHit:
        case BattleLogType::AttackSupportWipedOut:
        case BattleLogType::DefenseSupportHit:
        case BattleLogType::DefenseSupportWipedOut:
        case BattleLogType::BothSupportHit:
        case BattleLogType::BothSupportWipedOut: {
            const bool magic = !isSoldierAttackLogType(entry->type);
            strike_ =
                magic ? entry->getAttackBySoldierInfoWithMagicUnitForLast() : entry->getAttackBySoldierInfoForLast();
            if (!strike_)
                break;
            magicUnitMode_ = magic;
            actingSideFlag_ = strike_->byAttacker;
            attackSlot_ = strike_->attackLine;
            targetSlot_ = strike_->targetLine;
            killPoints_ = strike_->killPoints;
            remainCount_ = strike_->remainCount;
            damage_ = strike_->damage;
            if (top) {
                if (roundStarted_ || magic)
                    top->setTopIconForSoldierAttackForLast(actingSideFlag_, attackSlot_, targetSlot_);
                else
                    top->setTopIconForLongDistanceAttackForLast(actingSideFlag_);
            }
            afterDelay(&UI_AnimationAttack::doAnimationReadyForSoldierAttackForLast);
            return;
        }
        case BattleLogType::Rebirth: {
            const auto first = entry->getAttackBySoldierInfoWithMagicUnit();
            if (!first)
                break;
            magicUnitMode_ = true;
            actingSideFlag_ = first->byAttacker;
            strike_ = first;
            rebirthLines_.push_back(first->targetLine);
            for (advance(); const OM_BattleLog* next = currentLog(); advance()) {
                const auto more = next->type == BattleLogType::Rebirth
                                      ? next->getAttackBySoldierInfoWithMagicUnitForLast()
                                      : std::nullopt;
                if (!more || more->byAttacker != actingSideFlag_)
                    break;
                rebirthLines_.push_back(more->targetLine);
            }
            doAnimationPrepareRebirthForLast();
            return;
        }
        case BattleLogType::SiegeHit:
        case BattleLogType::TowerDestroyed: {
            const auto siege = entry->getSeigeWeaponAttackInfo();
            if (!siege)
                break;
            actingSideFlag_ = true;
            attackSlot_ = kFifthSlot;
            targetSlot_ = kFifthSlot;
            remainCount_ = siege->enduranceLeft;
            damage_ = siege->damage;
            if (top)
                top->setTopIconForSeigeWeaponAttackForLast();
            afterDelay(&UI_AnimationAttack::doAnimationReadyForSeigeAttackForLast);
            return;
        }
        case BattleLogType::SkillHit:
        case BattleLogType::SkillWipedOut:
        case BattleLogType::SkillBlocked:
        case BattleLogType::NewLandSkillHit:
        case BattleLogType::NewLandSkillWipedOut:
        case BattleLogType::NewLandSkillBlocked: {
            const bool newLand = isNewLandSkillLogType(entry->type);
            readSkillGroup(newLand);
            if (skillType_ == -1 && groupArray_.empty())
                break;
            if (top)
                top->setTopIconWithSkillTypeForLast(skillType_, actingSideFlag_, newLand);
            afterDelay(&UI_AnimationAttack::doAnimationReadyForActiveSkillForLast);
            return;
        }
        case BattleLogType::Freezing: {
            const auto freezing = entry->getFreezingSkillInfo();
            if (!freezing || freezing->frozenLine == -1)
                break;
            actingSideFlag_ = freezing->byAttacker;
            skillType_ = static_cast<int>(freezing->skill);
            frozenLine_ = freezing->frozenLine;
            if (top)
                top->setTopIconWithSkillTypeForLast(skillType_, actingSideFlag_);
            afterDelay(&UI_AnimationAttack::doAnimationFrezzingSkillForLast);
            return;
        }
        case BattleLogType::NewBuff: {
            const auto buff = entry->getNewBuffInfo();
            if (!buff)
                break;
            actingSideFlag_ = buff->byAttacker;
            buffType_ = buff->type;
            buffValue_ = buff->value;
            startBuffAnimationForLast();
            return;
        }
        case BattleLogType::EarnedItem: {
            const auto item = entry->getEarnedItemInC6DungeonInfo();
            if (!item)
                break;
            flagSideIndex_ = item->side;
            flagItemId_ = item->itemId;
            flagAmount_ = item->count;
            startEarnedItemAnimaition();
            return;
        }
        case BattleLogType::EarnedFlag: {
            const auto flag = entry->getEarnedFlagInfo();
            if (!flag)
                break;
            flagSideIndex_ = flag->side;
            flagItemId_ = flag->trophyKind;
            flagAmount_ = flag->amount;
            flagCode_ = flag->source;
            const int playerSide = g_Country && g_Country->id == entry->countryId ? 0 : 1;
            const bool own = flagSideIndex_ == playerSide;
            if (flagCode_ == -1) {
                if (!own) {
                    startLoseFlagAnimaition();
                    return;
                }
            } else if (flagCode_ == -2) {
                own ? startWinFlagAnimaition() : startLoseFlagAnimaition();
                return;
            } else if (own) {
                startEarnFlagAnimaition();
                return;
            }
            break;
        }
        case BattleLogType::Trap: {
            for (const OM_BattleLog* next = entry; next && next->type == BattleLogType::Trap; next = currentLog()) {
                if (const auto trap = next->getTrapInfo())
                    trapArray_.push_back(*trap);
                advance();
            }
            if (top)
                top->setTopIconForTrapForLast();
            afterDelay(&UI_AnimationAttack::startTrapAnimationForLast);
            return;
        }
        default: break;
        }
        // Results, equipment collections, battle types, frozen turns and whatever the entry could not be read for.
    }
}

// The entries of one skill: consecutive active-skill entries of the same side and skill, read with the reader that
// suits the first.
void UI_AnimationAttack::readSkillGroup(bool newLand) {
    const auto read = [newLand](const OM_BattleLog& entry) {
        return newLand ? entry.getNewLandSkillInfoForLast() : entry.getAttackSkillInfoForLast();
    };
    const OM_BattleLog* first = currentLog();
    const auto head = first ? read(*first) : std::nullopt;
    if (!head)
        return;
    actingSideFlag_ = head->byAttacker;
    skillType_ = static_cast<int>(head->skill);
    skillAttackValue_ = head->skillValue;
    lineResearches_ = {};
    for (const OM_BattleLog* entry = first; isActiveSkillEntry(entry); entry = currentLog()) {
        const auto hit = read(*entry);
        if (!hit || hit->byAttacker != actingSideFlag_ || static_cast<int>(hit->skill) != skillType_)
            break;
        groupArray_.push_back({hit->targetLine, hit->remainCount, hit->damage, hit->fullDamage, hit->noDamage ? 1 : 0});
        // Each struck line keeps the researches that softened its blow, for the shot to show.
        if (isTroopLine(hit->targetLine))
            lineResearches_[hit->targetLine] = hit->defenderResearches;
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
    if (roundNumber_ == 2)
        doAnimationMeltingFreezingSkillForLast();
    advance();
    doAnimationBattleLogForLast();
}

void UI_AnimationAttack::goNextBattleLog() {
    goNextBattleLogForLast();
}

void UI_AnimationAttack::goNextBattleLogForLast_ForFreezing() {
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
    doAnimationBattleLogForLast();
}

void UI_AnimationAttack::goNextBattleLog_TrapExplode() {
    if (!running())
        return;
    hidePassiveSkill();
    hideTopIcon();
    doAnimationBattleLogForLast();
}

void UI_AnimationAttack::goNextBattleLog_ForDefenseTowerBufForLast() {
    if (running())
        selectorStartLogAnimationForLast();
}

void UI_AnimationAttack::goNextTurn_ByTurnLogForLast() {
    if (running())
        later(replayStep(1), &UI_AnimationAttack::goNextBattleLogForLast);
}

void UI_AnimationAttack::doAnimationShowRoundForLast() {
    if (!running())
        return;
    if (UI_BattleTopPannel* top = topPanel_.get())
        top->showRoundForLast(roundNumber_, {this, &UI_AnimationAttack::goNextBattleLogForLast});
    else
        goNextBattleLogForLast();
}

void UI_AnimationAttack::hideTopIcon() {
    if (running())
        callIf(topPanel_, &UI_BattleTopPannel::hideTopIcon);
}
