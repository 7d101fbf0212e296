#include "screens/replay/UI_BattleUnitInfo.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/heroes/HeroSkillType.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_Report.h"
#include "screens/heroes/UI_HeroCardInfo.h"
#include "screens/heroes/UI_NewHeroStatus.h"
#include "screens/replay/UI_BattleTroopsInfo.h"
#include "tables/Catalogues.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

constexpr int kMostBuffIcons = 4;
constexpr int kFreezingFrames = 3;
constexpr double kFreezingTick = 0.1; // seconds at speed 1
constexpr float kFreezingEnd = 0.05f;
constexpr float kSkippedBuff = 0.05f;
constexpr float kGap = 10;
constexpr float kCardScale = 0.8f;
constexpr float kCardLift = 15;

float g() {
    return static_cast<float>(gfMultiply);
}

float t() {
    return replayStep();
}

// Calls f on the node while it is there.
template <class T, class F>
void callIfPresent(const Weak<T>& node, F f) {
    if (T* present = node.get())
        f(*present);
}

// A side of a report made from the player's own hero, before the battle has been fought.
std::unique_ptr<OM_BattleHero> battleHeroOf(const OM_HeroOfCity& hero) {
    auto made = std::make_unique<OM_BattleHero>();
    made->id = hero.id;
    made->info = std::make_unique<OM_CommonHeroInfo>();
    made->info->setDataWithCommonHeroInfo(hero.info);
    made->troops = std::make_unique<OM_BattleTroopHeader>();
    SFSArray rows;
    for (int line = 0; line <= kFifthSlot; ++line)
        if (const OM_HeroTroop* troop = hero.getTroop(line))
            rows.add(SFSArray{Long(hero.id), Byte(line), Byte(static_cast<int>(troop->soldierType)),
                              Int(troop->living()), Int(0), Int(0)});
    made->troops->setData(rows);
    return made;
}

} // namespace

// --- The hero's card ---

UI_BattleHeroPannel* UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithBattleHero(const OM_BattleHero* hero,
                                                                                     bool attackerSide, bool enemy) {
    auto* panel = make<UI_BattleHeroPannel>();
    panel->setUp(attackerSide, enemy, -1, hero, nullptr);
    return panel;
}

UI_BattleHeroPannel* UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithMyHero(OM_HeroOfCity* hero) {
    auto* panel = make<UI_BattleHeroPannel>();
    panel->setUp(true, false, -1, nullptr, hero);
    return panel;
}

UI_BattleHeroPannel* UI_BattleHeroPannel::allocUI_LastBattleDefenderHeroPannelWithReport(const OM_Report* report,
                                                                                         int monsterType) {
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    auto* panel = make<UI_BattleHeroPannel>();
    panel->setUp(false, brief ? brief->isAttacker() : true, monsterType, report ? report->defender.get() : nullptr,
                 nullptr);
    return panel;
}

void UI_BattleHeroPannel::setUp(bool attackerSide, bool enemy, int monsterType, const OM_BattleHero* battleHero,
                                OM_HeroOfCity* cityHero) {
    card_ = nullptr;
    enemy_ = enemy;
    UI_HeroCardInfo* card = nullptr;
    if (enemy && monsterType == -1) {
        card = UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithBattleHero(battleHero, 0, attackerSide,
                                                                                         true);
    } else if (enemy) {
        card = UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithMonsterType(monsterType);
    } else if (cityHero) {
        const int collection = cityHero->resetCurrentEquipCollection(false);
        card = UI_HeroCardInfo::allocUI_LastHeroCardInfo(HeroCardMode::Battle, &cityHero->info, collection, false);
    } else {
        card = UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithBattleHero(
            battleHero, battleHero ? battleHero->equipCollection : 0, attackerSide, false);
    }
    hold(card);
}

void UI_BattleHeroPannel::hold(UI_HeroCardInfo* card) {
    if (!card)
        return;
    card_ = card;
    // The card is drawn for a screen of its own; beside the lines it stands a little smaller.
    card->setScale(kCardScale);
    place(this, card, kAnchorBottomLeft, {}, 1);
    setContentSize(card->scaledSize());
}

void UI_BattleHeroPannel::refreshWithBattleHeroForLast(const OM_BattleHero* hero, bool attackerSide,
                                                       bool showCollection) {
    UI_HeroCardInfo* card = card_.get();
    if (!hero || !card)
        return;
    card->refreshForLast(hero->info.get(), attackerSide, showCollection ? hero->equipCollection : 0);
    setContentSize(card->scaledSize());
}

UI_HeroCardInfo* UI_BattleHeroPannel::card() const {
    return card_.get();
}

void UI_BattleHeroPannel::setHeroCardSelectForLast(bool on) {
    callIfPresent(card_, [on](UI_HeroCardInfo& card) { card.setHeroCardSelectForLast(on); });
}

void UI_BattleHeroPannel::showHeroSkillSelectForLast(int skillType, std::string_view style) {
    callIfPresent(card_, [&](UI_HeroCardInfo& card) { card.showHeroSkillSelectForLast(skillType, style); });
}

void UI_BattleHeroPannel::hideHeroSkillSelectForLast() {
    callIfPresent(card_, [](UI_HeroCardInfo& card) { card.hideHeroSkillSelectForLast(); });
}

void UI_BattleHeroPannel::setupHeroForActiveSkillForLast(int skillType) {
    setHeroCardSelectForLast(true);
    showHeroSkillSelectForLast(skillType, "HeroAttack");
}

void UI_BattleHeroPannel::setupHeroForActiveSkillForLastForInvalidate(int skillType) {
    setHeroCardSelectForLast(true);
    showHeroSkillSelectForLast(skillType, isOnlyDefenseSkill(skillType) ? "invalid_defence" : "invalid");
}

void UI_BattleHeroPannel::hidePassiveSkill() {
    for (int tag : {100, 101, 1100, 1101, 1102})
        removeChildByTag(tag);
}

void UI_BattleHeroPannel::hideHeroCardSelect() {
    setHeroCardSelectForLast(false);
    hideHeroSkillSelectForLast();
    stopAnimationBuffEffectForLast();
}

void UI_BattleHeroPannel::stopAnimationBuffEffectForLast() {
    callIfPresent(card_, [](UI_HeroCardInfo& card) { card.stopAnimationBuffEffectForLast(); });
}

void UI_BattleHeroPannel::resetMAGBuff(int value) {
    callIfPresent(card_, [value](UI_HeroCardInfo& card) { card.resetMAGBuff(value); });
}

void UI_BattleHeroPannel::resetMagickAttackDecrease(int value) {
    callIfPresent(card_, [value](UI_HeroCardInfo& card) { card.resetMagickAttackDecrease(value); });
}

void UI_BattleHeroPannel::resetHeroStatValueForTrapExplosion(int percent, int stat) {
    callIfPresent(card_, [&](UI_HeroCardInfo& card) { card.resetHeroStatValueForTrapExplosion(percent, stat); });
}

void UI_BattleHeroPannel::moveClippingRect(Point offset) {
    callIfPresent(card_, [offset](UI_HeroCardInfo& card) { card.moveClippingRect(offset); });
}

// The card nudges toward the middle and back, twice; the centre's circle goes once the card has settled.
void UI_BattleHeroPannel::doAnimationPassiveSkillOfHeroPannel(int skillType, bool attackerSide,
                                                              const ActionCallback& hideCentre,
                                                              const ActionCallback& done) {
    UI_HeroCardInfo* card = card_.get();
    if (!card) {
        done();
        return;
    }
    const float d = (attackerSide ? -8.0f : 8.0f) * g();
    setHeroCardSelectForLast(true);
    showHeroSkillSelectForLast(skillType, isOnlyDefenseSkill(skillType) ? "defence" : "attack");
    card->showAnimationBuffEffectForLast();
    card->runAction(sequence(delay(t()), moveBy(t(), {d, 0}), moveBy(t(), {-d, 0}), moveBy(t(), {d, 0}),
                             moveBy(t(), {-d, 0}), call(this, &UI_BattleHeroPannel::hideHeroCardSelect), delay(5 * t()),
                             call(hideCentre), delay(5 * t()), call(done)));
}

void UI_BattleHeroPannel::doAnimationPassiveSkillFailOfHeroPannel(int skillType, bool attackerSide,
                                                                  const ActionCallback& done) {
    UI_HeroCardInfo* card = card_.get();
    if (!card) {
        done();
        return;
    }
    const float d = (attackerSide ? -8.0f : 8.0f) * g();
    setHeroCardSelectForLast(true);
    showHeroSkillSelectForLast(skillType, isOnlyDefenseSkill(skillType) ? "defence" : "attack");
    card->showAnimationBuffEffectForLast();
    card->runAction(sequence(delay(t()), moveBy(t(), {d, 0}), moveBy(t(), {-d, 0}), call(done)));
}

void UI_BattleHeroPannel::moveHero(float dx) {
    callIfPresent(card_, [dx](UI_HeroCardInfo& card) { card.setPosition(card.position() + Point{dx, 0}); });
}

Point UI_BattleHeroPannel::getSkillIconWorldPosition(int slot) const {
    const UI_HeroCardInfo* card = card_.get();
    return card ? card->getSkillIconWorldPosition(slot) : Point();
}

int UI_BattleHeroPannel::getSkillTypeForAnimating(int slot) const {
    const UI_HeroCardInfo* card = card_.get();
    return card ? card->getSkillTypeForAnimating(slot) : -1;
}

void UI_BattleHeroPannel::stopAllActionsForStopReplay() {
    for (int tag : {100, 101})
        if (Node* child = childByTag(tag))
            child->stopAllActions();
    callIfPresent(card_, [](UI_HeroCardInfo& card) { card.stopAllActions(); });
    stopAllActions();
}

// --- A side ---

void UI_BattleUnitInfo::setupPanel(UI_BattleHeroPannel* heroPannel, UI_BattleTroopsInfo* troops, bool alignment) {
    side_ = alignment ? 1 : 0;
    heroPannel_ = heroPannel;
    addChild(heroPannel, 0);
    troopsInfo_ = troops;
    addChild(troops, 4);
}

// The attacker's card stands on the outside, its lines toward the middle; the defender's mirrors it.
void UI_BattleUnitInfo::layOut() {
    UI_BattleHeroPannel* hero = heroPannel_.get();
    UI_BattleTroopsInfo* troops = troopsInfo_.get();
    if (!hero || !troops)
        return;
    const float gap = kGap * g();
    const float height = std::max(troops->contentHeight(), hero->contentHeight());
    const float width = hero->contentWidth() + gap + troops->contentWidth();
    const float heroY = height / 2 - hero->contentHeight() / 2 + kCardLift * g();
    if (isAttackerSide()) {
        hero->setAnchor(kAnchorBottomLeft);
        hero->setPosition({0, heroY});
        troops->setAnchor(kAnchorBottomLeft);
        troops->setPosition({hero->contentWidth() + gap, 0});
    } else {
        troops->setAnchor(kAnchorBottomLeft);
        troops->setPosition({0, 0});
        hero->setAnchor(kAnchorBottomLeft);
        hero->setPosition({troops->contentWidth() + gap, heroY});
    }
    const float heroX = hero->position().x + hero->contentWidth() / 2;
    if (UI_BattleTroopUnit* fifth = fifthUnit_.get()) {
        fifth->setAnchor({0.5f, 0});
        fifth->setPosition({heroX + (isAttackerSide() ? 0 : 0), std::max(0.0f, heroY - fifth->contentHeight() - gap)});
    }
    // The defender's magic unit stands above the card, the tower below it.
    if (UI_BattleTroopUnit* magic = magicUnit_.get()) {
        magic->setAnchor({0.5f, 0});
        magic->setPosition({heroX, heroY + hero->contentHeight() + gap});
    }
    setContentSize({width, height});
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
    callIfPresent(heroPannel_, [offset](UI_BattleHeroPannel& hero) { hero.moveClippingRect(offset); });
}

Point UI_BattleUnitInfo::getSlotCenterPosition(int slot) const {
    if (slot == kFifthSlot)
        return fifthUnit_ ? fifthUnit_->getSlotCenterPosition() : Point();
    return troopsInfo_ ? troopsInfo_->getSlotCenterPosition(slot) : Point();
}

float UI_BattleUnitInfo::getSlotPositionCY(int slot) const {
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
    return troopsInfo_ ? troopsInfo_->getShieldImageIndex(y, space) : 3;
}

void UI_BattleUnitInfo::scaleAttackCursor(int slot, float scale) {
    if (slot == kFifthSlot)
        callIfPresent(fifthUnit_, [scale](UI_BattleTroopUnit& unit) { unit.scaleAttackCursor(scale); });
    else
        callIfPresent(troopsInfo_, [&](UI_BattleTroopsInfo& troops) { troops.scaleAttackCursor(slot, scale); });
}

void UI_BattleUnitInfo::moveTroopCursor(int slot, float dx) {
    if (slot == kFifthSlot)
        callIfPresent(fifthUnit_, [dx](UI_BattleTroopUnit& unit) { unit.moveTroopCursor(dx); });
    else
        callIfPresent(troopsInfo_, [&](UI_BattleTroopsInfo& troops) { troops.moveTroopCursor(slot, dx); });
}

void UI_BattleUnitInfo::moveTroopUnit(int slot, float dx) {
    if (slot == kFifthSlot)
        callIfPresent(fifthUnit_, [dx](UI_BattleTroopUnit& unit) { unit.moveTroopUnit(dx); });
    else
        callIfPresent(troopsInfo_, [&](UI_BattleTroopsInfo& troops) { troops.moveTroopUnit(slot, dx); });
}

void UI_BattleUnitInfo::setAttackUnitSlotForLast(int slot) {
    attackCursorSlot_ = slot;
    if (slot == kFifthSlot)
        callIfPresent(fifthUnit_, [](UI_BattleTroopUnit& unit) { unit.showAttackCursorStep1(); });
    else
        callIfPresent(troopsInfo_, [slot](UI_BattleTroopsInfo& troops) { troops.showAttackCursorStep1(slot); });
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
        if (!isAttackerSide())
            callIfPresent(fifthUnit_, [count](UI_BattleTroopUnit& unit) { unit.changeCountToForDefenseTower(count); });
        return;
    }
    callIfPresent(troopsInfo_, [&](UI_BattleTroopsInfo& troops) { troops.changeCountToForLast(slot, count); });
}

void UI_BattleUnitInfo::hideTroopAttackSelCursor() {
    callIfPresent(troopsInfo_, [](UI_BattleTroopsInfo& troops) { troops.hideAttackSelCursor(); });
    callIfPresent(fifthUnit_, [](UI_BattleTroopUnit& unit) { unit.hideAttackSelCursor(); });
}

void UI_BattleUnitInfo::hideAttackCursor() {
    callIfPresent(troopsInfo_, [](UI_BattleTroopsInfo& troops) { troops.hideAttackCursorForLast(); });
    callIfPresent(fifthUnit_, [](UI_BattleTroopUnit& unit) { unit.hideAttackCursor(); });
}

void UI_BattleUnitInfo::showDefenseTowerHighlight(int rgb) {
    if (!isAttackerSide())
        callIfPresent(fifthUnit_, [rgb](UI_BattleTroopUnit& unit) { unit.showDefenseTowerHighlight(rgb); });
}

void UI_BattleUnitInfo::hideDefenseTowerHighlight() {
    if (!isAttackerSide())
        callIfPresent(fifthUnit_, [](UI_BattleTroopUnit& unit) { unit.hideDefenseTowerHighlight(); });
}

void UI_BattleUnitInfo::moveHero(float dx) {
    callIfPresent(heroPannel_, [dx](UI_BattleHeroPannel& hero) { hero.moveHero(dx); });
}

void UI_BattleUnitInfo::showTroopDamageSelCursor(int slot) {
    callIfPresent(troopsInfo_, [slot](UI_BattleTroopsInfo& troops) { troops.showDamageSelCursor(slot); });
}

void UI_BattleUnitInfo::hideDamageSelCursor() {
    callIfPresent(troopsInfo_, [](UI_BattleTroopsInfo& troops) { troops.hideDamageSelCursor(); });
}

void UI_BattleUnitInfo::hideDefenseCursor() {
    callIfPresent(troopsInfo_, [](UI_BattleTroopsInfo& troops) { troops.hideDefenseCursorForLast(); });
}

void UI_BattleUnitInfo::showMagicDamageFrame(int slot, int opacity, int picture) {
    callIfPresent(troopsInfo_,
                  [&](UI_BattleTroopsInfo& troops) { troops.showMagicDamageFrame(slot, opacity, picture); });
}

void UI_BattleUnitInfo::hideMagicDamageFrame() {
    callIfPresent(troopsInfo_, [](UI_BattleTroopsInfo& troops) { troops.hideMagicDamageFrame(); });
}

void UI_BattleUnitInfo::hideFreezingFrame() {
    callIfPresent(troopsInfo_, [](UI_BattleTroopsInfo& troops) { troops.hideFreezeSkillBufFrame(); });
}

void UI_BattleUnitInfo::hideResearchIcons() {
    callIfPresent(troopsInfo_, [](UI_BattleTroopsInfo& troops) { troops.hideResearchIcons(); });
}

void UI_BattleUnitInfo::addResearchIcons(bool attack, int slot, int count, const std::array<int, 5>& researchIds) {
    callIfPresent(troopsInfo_,
                  [&](UI_BattleTroopsInfo& troops) { troops.addResearchIcons(slot, attack, count, researchIds); });
}

void UI_BattleUnitInfo::moveTroopCamera(int slot, float dx) {
    callIfPresent(troopsInfo_, [&](UI_BattleTroopsInfo& troops) { troops.moveTroopCamera(slot, dx); });
}

void UI_BattleUnitInfo::endAllMagicAttackForLast(int slotA, int slotB) {
    callIfPresent(troopsInfo_, [&](UI_BattleTroopsInfo& troops) { troops.endAllMagicAttackForLast(slotA, slotB); });
}

void UI_BattleUnitInfo::startSoldierRebirthForLast(const std::vector<int>& slots, const ActionCallback& done) {
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get())
        troops->changeCountToForRebirthForLast(slots, 1, done);
    else
        done();
}

void UI_BattleUnitInfo::resetAttackCursorOriginalPosition(int slot) {
    callIfPresent(troopsInfo_, [slot](UI_BattleTroopsInfo& troops) { troops.resetAttackCursorOriginalPosition(slot); });
}

void UI_BattleUnitInfo::resetDefenseCursorOriginalPosition() {
    callIfPresent(troopsInfo_, [this](UI_BattleTroopsInfo& troops) {
        troops.resetDefenseCursorOriginalPosition(defenseCursorSlot_);
    });
}

void UI_BattleUnitInfo::setDefenseUnitSlotForLastForActiveSkill(int slot, const ActionCallback& done) {
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get(); troops && UI_BattleTroopsInfo::isValidSlot(slot))
        troops->showDefenseCursorStep1ForActiveSkill(slot, done);
    else
        done();
}

void UI_BattleUnitInfo::doAnimationMagicMarkOnSoldierForLast(int mark, int lineA, int lineB) {
    callIfPresent(troopsInfo_, [&](UI_BattleTroopsInfo& troops) {
        troops.addMagicMarkForLast(mark, lineA);
        troops.addMagicMarkForLast(mark, lineB);
    });
}

void UI_BattleUnitInfo::setupHeroForActiveSkillForLast(int skillType) {
    callIfPresent(heroPannel_,
                  [skillType](UI_BattleHeroPannel& hero) { hero.setupHeroForActiveSkillForLast(skillType); });
}

void UI_BattleUnitInfo::setupHeroForActiveSkillForLastForInvalidate(int skillType) {
    callIfPresent(heroPannel_, [skillType](UI_BattleHeroPannel& hero) {
        hero.setupHeroForActiveSkillForLastForInvalidate(skillType);
    });
}

void UI_BattleUnitInfo::hidePassiveSkill() {
    callIfPresent(heroPannel_, [](UI_BattleHeroPannel& hero) { hero.hidePassiveSkill(); });
}

void UI_BattleUnitInfo::hideHeroCardSelect() {
    callIfPresent(heroPannel_, [](UI_BattleHeroPannel& hero) { hero.hideHeroCardSelect(); });
}

void UI_BattleUnitInfo::stopAnimationBuffEffectForLast() {
    callIfPresent(heroPannel_, [](UI_BattleHeroPannel& hero) { hero.stopAnimationBuffEffectForLast(); });
}

void UI_BattleUnitInfo::resetMAGBuff(int value) {
    callIfPresent(heroPannel_, [value](UI_BattleHeroPannel& hero) { hero.resetMAGBuff(value); });
}

void UI_BattleUnitInfo::resetMagickAttackDecrease(int value) {
    callIfPresent(heroPannel_, [value](UI_BattleHeroPannel& hero) { hero.resetMagickAttackDecrease(value); });
}

void UI_BattleUnitInfo::resetHeroStatValueForTrapExplosion(int percent, int stat) {
    callIfPresent(heroPannel_,
                  [&](UI_BattleHeroPannel& hero) { hero.resetHeroStatValueForTrapExplosion(percent, stat); });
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
    pending_ = done;
    troops->showDefenseCursorStep1(defenseCursorSlot_, {this, &UI_BattleUnitInfo::changeDefenseUnitForLast});
}

void UI_BattleUnitInfo::changeDefenseUnitForLast() {
    UI_BattleTroopsInfo* troops = troopsInfo_.get();
    if (!troops || g_bStopReplay)
        return;
    if (defenseCursorSlot_ == defenseTargetSlot_) {
        troops->showDefenseCursorStep3(defenseCursorSlot_, std::exchange(pending_, {}));
        return;
    }
    troops->hideDefenseCursorForLast();
    defenseCursorSlot_ = (defenseCursorSlot_ + 1) % kReplayLines;
    troops->showDefenseCursorForChangeSlot(defenseCursorSlot_);
    troops->runAction(sequence(delay(replayStep()), call(this, &UI_BattleUnitInfo::resetDefenseCursorOriginalPosition),
                               delay(replayStep()), call(this, &UI_BattleUnitInfo::showDefenseCursorStep2)));
}

void UI_BattleUnitInfo::showDefenseCursorStep2() {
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
    freezingStep_ = 0;
    freezingDone_ = done;
    runAction(repeatForever(sequence(delay(static_cast<float>(kFreezingTick / g_nReplaySpeed)),
                                     call(this, &UI_BattleUnitInfo::doAnimationFreezingStep))));
}

void UI_BattleUnitInfo::doAnimationFreezingStep() {
    if (g_bStopReplay)
        return;
    ++freezingStep_;
    if (freezingStep_ <= kFreezingFrames) {
        callIfPresent(troopsInfo_, [this](UI_BattleTroopsInfo& troops) {
            troops.showFreezingSkillBufFrame(formatText("freeze_skill%d.png", freezingStep_), freezingSide_,
                                             freezingSlot_);
        });
    } else if (freezingStep_ == kFreezingFrames + 1) {
        stopAllActions();
        runAction(sequence(delay(kFreezingEnd), call(std::exchange(freezingDone_, {}))));
    }
}

// The magic unit opens and then the line that it serves strikes; without the unit the strike follows at once.
void UI_BattleUnitInfo::prepareSoldierAttackWithMagicUnitForLast(bool, int kind, int line, int magicSlot, int value,
                                                                 const ActionCallback& done) {
    UI_BattleTroopUnit* unit = isAttackerSide() ? fifthUnit_.get() : magicUnit_.get();
    mergeLines_ = {line, magicSlot};
    if (!unit) {
        done();
        return;
    }
    unit->prepareSoldierAttackWithMagicUnitForLast(kind, value, done);
}

void UI_BattleUnitInfo::mergeTwoLineForLast(const ActionCallback& done) {
    if (UI_BattleTroopsInfo* troops = troopsInfo_.get())
        troops->mergeTwoLineForLast(mergeLines_[0], mergeLines_[1], done);
    else
        done();
}

void UI_BattleUnitInfo::prepareRebirthWithMagicUnitForLast(bool, int value, const ActionCallback& done) {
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
    if (!row && cityBuff && value >= 1 && hero)
        row = makeNode();
    Node* icon = cityBuff && value >= 1 && buffCount_ < kMostBuffIcons && row
                     ? UI_NewHeroStatus::addBuffAniNodeOnlyIconNValue(row, buffType, value, kAnchorCentre, {}, 1)
                     : nullptr;
    if (!icon) {
        runAction(sequence(delay(kSkippedBuff), call(done)));
        return;
    }
    const Node* previous = buffCount_ > 0 ? buffIcons_[buffCount_ - 1].get() : nullptr;
    icon->setPosition(previous ? Point{previous->position().x + icon->contentWidth() + 8 * g(), previous->position().y}
                               : icon->contentSize().centre());
    icon->setScale(2.0f);
    buffIcons_[buffCount_] = icon;
    row->setContentSize({icon->position().x + icon->contentWidth() / 2, icon->contentHeight()});
    if (buffCount_ == 0) {
        // The row stands beside the card's top, on the side away from the lines' middle.
        const float x =
            isAttackerSide() ? hero->position().x + hero->contentWidth() + 30 * g() : hero->position().x - 30 * g();
        place(this, row, kAnchorCentre, {x, hero->position().y + hero->contentHeight() - 4 * g()}, 0);
        buffRow_ = row;
    }
    ++buffCount_;
    const auto step = static_cast<float>(0.2 / g_nReplaySpeed);
    const float d = step > 0.1f ? step : 0.1f;
    icon->runAction(sequence(scaleTo(d, 1.0f), delay(d), call(done)));
    // The attack-skill buffs raise the hero's magic skills.
    if (buffType == static_cast<int>(BuffType::AttackSkill1) || buffType == static_cast<int>(BuffType::AttackSkill2) ||
        buffType == static_cast<int>(BuffType::AttackSkill3))
        resetMAGBuff(value);
}

void UI_BattleUnitInfo::doAnimationPassiveSkillForLast(int skillType, bool attackerSide,
                                                       const ActionCallback& hideCentre, const ActionCallback& done) {
    doAnimationBuffEffectOfTroops();
    if (UI_BattleHeroPannel* hero = heroPannel_.get())
        hero->doAnimationPassiveSkillOfHeroPannel(skillType, attackerSide, hideCentre, done);
    else
        done();
}

void UI_BattleUnitInfo::doAnimationPassiveSkillFailForLast(int skillType, bool attackerSide,
                                                           const ActionCallback& done) {
    callIfPresent(troopsInfo_, [](UI_BattleTroopsInfo& troops) {
        for (int line = 0; line < kReplayLines; ++line)
            troops.doAnimationBuffEffectFailForLast(line);
    });
    if (UI_BattleHeroPannel* hero = heroPannel_.get())
        hero->doAnimationPassiveSkillFailOfHeroPannel(skillType, attackerSide, done);
    else
        done();
}

void UI_BattleUnitInfo::doAnimationBuffEffectOfTroops() {
    callIfPresent(troopsInfo_, [](UI_BattleTroopsInfo& troops) {
        for (int line = 0; line < kReplayLines; ++line)
            if (UI_BattleTroopUnit* unit = troops.unitAt(line);
                unit && unit->soldierType() != UI_BattleTroopUnit::kEmpty)
                troops.doAnimationBuffEffectForLast(line);
    });
}

void UI_BattleUnitInfo::stopAllActionsForStopReplay() {
    callIfPresent(heroPannel_, [](UI_BattleHeroPannel& hero) { hero.stopAllActionsForStopReplay(); });
    callIfPresent(troopsInfo_, [](UI_BattleTroopsInfo& troops) { troops.stopAllActionsForStopReplay(); });
    callIfPresent(fifthUnit_, [](UI_BattleTroopUnit& unit) { unit.stopAllActionsForStopReplay(); });
    callIfPresent(magicUnit_, [](UI_BattleTroopUnit& unit) { unit.stopAllActionsForStopReplay(); });
    stopAllActions();
}

// --- The attacker ---

namespace {

UI_BattleAttackerInfo* makeAttacker(const OM_BattleHero* hero, bool withFifth, bool dataReplay, bool playerIsDefender,
                                    OM_HeroOfCity* cityHero = nullptr) {
    auto* panel = make<UI_BattleAttackerInfo>();
    panel->setupPanelFor(hero, !dataReplay, playerIsDefender, withFifth, cityHero);
    return panel;
}

} // namespace

void UI_BattleAttackerInfo::setupPanelFor(const OM_BattleHero* hero, bool live, bool enemyCard, bool withFifth,
                                          OM_HeroOfCity* cityHero) {
    if (cityHero)
        setupPanel(UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithMyHero(cityHero),
                   UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfo(cityHero, !live, true), true);
    else
        setupPanel(UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithBattleHero(hero, true, enemyCard),
                   UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfoWithBattleHero(hero, true, live), true);
    const OM_BattleTroop* fifth = hero ? hero->getTroop(kFifthSlot) : nullptr;
    if (withFifth) {
        const int count = !fifth ? 0 : live ? fifth->survivors() : fifth->sent;
        auto* unit = UI_BattleTroopUnit::allocUI_LastBattleTroopUnit(
            fifth ? static_cast<int>(fifth->soldierType) : UI_BattleTroopUnit::kEmpty, kFifthSlot, true, count);
        fifthUnit_ = unit;
        addChild(unit, 2);
    }
    layOut();
}

UI_BattleAttackerInfo*
UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithBattleHero(const OM_BattleHero* hero,
                                                                    const OM_BattleTroopHeader* troops, bool dataReplay,
                                                                    int monsterType, bool playerIsDefender) {
    // The dungeon's lines over all its stages, in place of the hero's own; a restored dungeon battle keeps the hero's.
    if (troops && !g_bReplayForDungeonBattle) {
        auto* panel = make<UI_BattleAttackerInfo>();
        panel->setupPanel(UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithBattleHero(hero, true, playerIsDefender),
                          UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfoWithHealTroopHeader(troops, dataReplay),
                          true);
        panel->layOut();
        return panel;
    }
    (void)monsterType;
    return makeAttacker(hero, false, dataReplay, playerIsDefender);
}

UI_BattleAttackerInfo* UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithBattleHero(const OM_BattleHero* hero,
                                                                                           bool c6, bool dataReplay,
                                                                                           int monsterType,
                                                                                           bool playerIsDefender) {
    // Against a monster the fifth line fights only in the 6th land.
    const bool withFifth = monsterType < 0 || c6;
    return makeAttacker(hero, withFifth, dataReplay, playerIsDefender);
}

UI_BattleAttackerInfo* UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithMyHero(OM_HeroOfCity* hero, bool c6,
                                                                                       bool dataReplay,
                                                                                       int monsterType) {
    const std::unique_ptr<OM_BattleHero> fought = hero ? battleHeroOf(*hero) : nullptr;
    return makeAttacker(fought.get(), monsterType < 0 || c6, dataReplay, false, hero);
}

// --- The defender ---

UI_BattleDefenderInfo* UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(const OM_Report* report, bool c6,
                                                                             bool dataReplay, int monsterType) {
    auto* panel = make<UI_BattleDefenderInfo>();
    panel->monsterType_ = monsterType;
    panel->c6_ = c6;
    panel->build(report, c6, !dataReplay);
    return panel;
}

void UI_BattleDefenderInfo::build(const OM_Report* report, bool c6, bool live) {
    const OM_BattleHero* hero = report ? report->defender.get() : nullptr;
    setupPanel(UI_BattleHeroPannel::allocUI_LastBattleDefenderHeroPannelWithReport(report, monsterType_),
               UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfoWithBattleHero(hero, false, live && report), false);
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

void UI_BattleDefenderInfo::setDefenderWithReportForLast(const OM_Report* report, const ActionCallback& done) {
    const OM_BattleHero* hero = report ? report->defender.get() : nullptr;
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    if (monsterType_ < 0)
        callIfPresent(heroPannel_, [&](UI_BattleHeroPannel& card) {
            card.refreshWithBattleHeroForLast(hero, false, brief && !brief->isAttacker());
        });
    callIfPresent(troopsInfo_, [&](UI_BattleTroopsInfo& troops) { troops.refreshWithBattleHeroForLast(hero, false); });
    if (monsterType_ < 0 && brief) {
        const BuildingType tower = brief->getDefenseTowerType();
        callIfPresent(fifthUnit_, [&](UI_BattleTroopUnit& unit) {
            unit.refreshWithDefenseTowerTypeForLast(static_cast<int>(tower), std::max(1, brief->towerLevel),
                                                    report->getDefenseTowerEndurance());
        });
        callIfPresent(magicUnit_, [&](UI_BattleTroopUnit& unit) {
            if (brief->magicUnitType != SoldierType::None)
                unit.refreshWithDefenseMagicUnitTypeForLast(static_cast<int>(brief->magicUnitType),
                                                            brief->magicUnitCount);
        });
    }
    layOut();
    // The filled panel is seen a moment before the first entry plays.
    runAction(sequence(delay(static_cast<float>(0.4 / g_nReplaySpeed)), call(done)));
}

void UI_BattleDefenderInfo::doAnimationDefenseTowerBuffForLast(const ActionCallback& done) {
    doAnimationBuffEffectOfTroopsForDefenseTowerBuf();
    if (UI_BattleTroopUnit* tower = fifthUnit_.get())
        tower->doAnimationDefenseTowerBuffForLast(done);
    else
        done();
}

void UI_BattleDefenderInfo::doAnimationBuffEffectOfTroopsForDefenseTowerBuf() {
    doAnimationBuffEffectOfTroops();
}
