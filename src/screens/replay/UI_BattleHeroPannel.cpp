/*
 * Builds a hero card inside a panel and drives it through a battle replay. The static factories
 * feed setUp, which picks the card's variant, and hold, which attaches it and sizes the panel to
 * it. Later calls work on that card through the weak card_ and must reckon with its absence. The
 * passive skill animations share nudgeForPassiveSkill, which lights the card, runs a sequence on
 * it and reports the end through done.
 */
#include "screens/replay/UI_BattleHeroPannel.h"

#include "core/UiScale.h"
#include "engine/Actions.h"
#include "model/heroes/HeroSkillType.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "widgets/UI_Common.h"

UI_BattleHeroPannel* UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithBattleHero(const OM_BattleHero* hero,
                                                                                     bool attackerSide, bool enemy) {
    auto* panel = make<UI_BattleHeroPannel>();
    // The -1 stands for no monster, so an enemy gets a card made from its battle hero.
    panel->setUp(attackerSide, enemy, -1, hero, nullptr);
    return panel;
}

UI_BattleHeroPannel* UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithMyHero(OM_HeroOfCity* hero) {
    auto* panel = make<UI_BattleHeroPannel>();
    // With enemy false the monster type is not looked at. A null hero falls through to the last
    // branch of setUp, with no battle hero and collection 0.
    panel->setUp(true, false, -1, nullptr, hero);
    return panel;
}

UI_BattleHeroPannel* UI_BattleHeroPannel::allocUI_LastBattleDefenderHeroPannelWithReport(const OM_Report* report,
                                                                                         int monsterType) {
    // With no report or no brief the defender counts as the enemy. The monster type matters just
    // in that case: when the player defended, the card comes from the report's defender whatever
    // monsterType holds.
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    auto* panel = make<UI_BattleHeroPannel>();
    panel->setUp(false, brief ? brief->isAttacker() : true, monsterType, report ? report->defender.get() : nullptr,
                 nullptr);
    return panel;
}

void UI_BattleHeroPannel::setUp(bool attackerSide, bool enemy, int monsterType, const OM_BattleHero* battleHero,
                                OM_HeroOfCity* cityHero) {
    // hold leaves card_ as it is when given null, so clearing it first makes a failed build end
    // with no card.
    card_ = nullptr;
    enemy_ = enemy;
    UI_HeroCardInfo* card = nullptr;
    // The enemy tests come first, so a city hero is considered for the player's own side alone.
    if (enemy && monsterType == -1) {
        // The enemy's card is asked for with equipment collection 0, while the player's own battle
        // hero further down passes its real collection.
        card = UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithBattleHero(battleHero, 0, attackerSide,
                                                                                         true);
    } else if (enemy) {
        card = UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithMonsterType(monsterType);
    } else if (cityHero) {
        // This call comes before the card is made because the card needs the collection it
        // returns.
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
    // The card sits at the panel's origin and the panel takes its size, so callers can lay out the
    // panel as if it were the card.
    place(this, card, kAnchorBottomLeft, {}, 1);
    setContentSize(card->contentSize());
}

void UI_BattleHeroPannel::refreshWithBattleHeroForLast(const OM_BattleHero* hero, bool attackerSide,
                                                       bool showCollection) {
    UI_HeroCardInfo* card = card_.get();
    if (!hero || !card)
        return;
    // The existing card is refilled, not replaced, so pointers from card() stay good. A null hero
    // leaves the former contents showing.
    card->refreshForLast(hero->info.get(), attackerSide, showCollection ? hero->equipCollection : 0);
    setContentSize(card->contentSize());
}

UI_HeroCardInfo* UI_BattleHeroPannel::card() const {
    return card_.get();
}

void UI_BattleHeroPannel::setHeroCardSelectForLast(bool on) {
    callIf(card_, &UI_HeroCardInfo::setHeroCardSelectForLast, on);
}

void UI_BattleHeroPannel::showHeroSkillSelectForLast(int skillType, std::string_view style) {
    callIf(card_, &UI_HeroCardInfo::showHeroSkillSelectForLast, skillType, style);
}

void UI_BattleHeroPannel::hideHeroSkillSelectForLast() {
    callIf(card_, &UI_HeroCardInfo::hideHeroSkillSelectForLast);
}

void UI_BattleHeroPannel::setupHeroForActiveSkillForLast(int skillType) {
    setHeroCardSelectForLast(true);
    showHeroSkillSelectForLast(skillType, "HeroAttack");
}

void UI_BattleHeroPannel::setupHeroForActiveSkillForLastForInvalidate(int skillType) {
    setHeroCardSelectForLast(true);
    // The same marking as for a working skill, but the style tells a failed defence-only skill
    // from other failed ones.
    showHeroSkillSelectForLast(skillType, isOnlyDefenseSkill(skillType) ? "invalid_defence" : "invalid");
}

void UI_BattleHeroPannel::hidePassiveSkill() {
    // These tags are looked up among the panel's own children, not the card's.
    for (int tag : {100, 101, 1100, 1101, 1102})
        removeChildByTag(tag);
}

void UI_BattleHeroPannel::hideHeroCardSelect() {
    // Undoes the three marks that showPassiveSkill sets: card selection, skill light and buff
    // effect.
    setHeroCardSelectForLast(false);
    hideHeroSkillSelectForLast();
    stopAnimationBuffEffectForLast();
}

void UI_BattleHeroPannel::stopAnimationBuffEffectForLast() {
    callIf(card_, &UI_HeroCardInfo::stopAnimationBuffEffectForLast);
}

void UI_BattleHeroPannel::resetMAGBuff(int value) {
    callIf(card_, &UI_HeroCardInfo::resetMAGBuff, value);
}

void UI_BattleHeroPannel::resetMagickAttackDecrease(int value) {
    callIf(card_, &UI_HeroCardInfo::resetMagickAttackDecrease, value);
}

void UI_BattleHeroPannel::resetHeroStatValueForTrapExplosion(int percent, int stat) {
    callIf(card_, &UI_HeroCardInfo::resetHeroStatValueForTrapExplosion, percent, stat);
}

void UI_BattleHeroPannel::moveClippingRect(Point offset) {
    callIf(card_, &UI_HeroCardInfo::moveClippingRect, offset);
}

// The card and its skill are marked; the card is to nudge this far toward the middle.
float UI_BattleHeroPannel::showPassiveSkill(UI_HeroCardInfo& card, int skillType, bool attackerSide) {
    setHeroCardSelectForLast(true);
    showHeroSkillSelectForLast(skillType, isOnlyDefenseSkill(skillType) ? "defence" : "attack");
    card.showAnimationBuffEffectForLast();
    return (attackerSide ? -8.0f : 8.0f) * uiScale();
}

// The card nudges toward the middle and back, so many times, and the steps after follow.
void UI_BattleHeroPannel::nudgeForPassiveSkill(int skillType, bool attackerSide, int nudges, std::vector<Action*> after,
                                               const ActionCallback& done) {
    UI_HeroCardInfo* card = card_.get();
    if (!card) {
        // Without a card there is nothing to animate, but done must still run or whoever waits for
        // it would hang.
        done();
        return;
    }
    const float d = showPassiveSkill(*card, skillType, attackerSide);
    std::vector<Action*> steps{delay(replayStep())};
    for (int nudge = 0; nudge < nudges; ++nudge) {
        // Both moves are relative and cancel out, so the card ends where it began after any number
        // of nudges.
        steps.push_back(moveBy(replayStep(), {d, 0}));
        steps.push_back(moveBy(replayStep(), {-d, 0}));
    }
    steps.insert(steps.end(), after.begin(), after.end());
    // done goes last, after the caller's extra steps, so it marks the end of the whole sequence.
    steps.push_back(call(done));
    card->runAction(sequence(steps));
}

// Twice; the centre's circle goes once the card has settled.
void UI_BattleHeroPannel::doAnimationPassiveSkillOfHeroPannel(int skillType, bool attackerSide,
                                                              const ActionCallback& hideCentre,
                                                              const ActionCallback& done) {
    // Counted in replay steps: one of delay and four of moves, the marks go at 5, the centre at
    // 10, and done is called at 15.
    nudgeForPassiveSkill(skillType, attackerSide, 2,
                         {call(this, &UI_BattleHeroPannel::hideHeroCardSelect), delay(5 * replayStep()),
                          call(hideCentre), delay(5 * replayStep())},
                         done);
}

void UI_BattleHeroPannel::doAnimationPassiveSkillFailOfHeroPannel(int skillType, bool attackerSide,
                                                                  const ActionCallback& done) {
    // One nudge and no extra steps: done comes after 3 replay steps, and the marks are still lit
    // until hideHeroCardSelect is called.
    nudgeForPassiveSkill(skillType, attackerSide, 1, {}, done);
}

void UI_BattleHeroPannel::moveHero(float dx) {
    // Shifts the card within the panel at once, and shifts add up: 5 followed by -5 puts it back.
    if (UI_HeroCardInfo* card = card_.get())
        card->setPosition(card->position() + Point{dx, 0});
}

Point UI_BattleHeroPannel::getSkillIconWorldPosition(int slot) const {
    const UI_HeroCardInfo* card = card_.get();
    return card ? card->getSkillIconWorldPosition(slot) : Point();
}

int UI_BattleHeroPannel::getSkillTypeForAnimating(int slot) const {
    const UI_HeroCardInfo* card = card_.get();
    // Callers must treat -1 as no card, just as the icon position falls back to a default Point.
    return card ? card->getSkillTypeForAnimating(slot) : -1;
}

void UI_BattleHeroPannel::stopAllActionsForStopReplay() {
    for (int tag : {100, 101})
        if (Node* child = childByTag(tag))
            child->stopAllActions();
    // The nudges run on the card, so stopping the panel's own actions would not end them.
    callIf(card_, &UI_HeroCardInfo::stopAllActions);
    stopAllActions();
}
