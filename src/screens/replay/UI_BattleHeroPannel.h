// The holder of a side's battle hero card in the replay: it chooses the card's form (the player's own hero, an enemy,
// a monster) and passes the replay's lights and moves to it.
#pragma once

#include "screens/shared/battles/ReplayTiming.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <string_view>
#include <vector>

class Action;
class OM_BattleHero;
class OM_HeroOfCity;
class OM_Report;
class UI_HeroCardInfo;

class UI_BattleHeroPannel : public ExNode_ForClip {
public:
    static UI_BattleHeroPannel* allocUI_LastBattleHeroPannelWithBattleHero(const OM_BattleHero* hero, bool attackerSide,
                                                                           bool enemy);
    // The attacker's own card, from the hero as the city has it.
    static UI_BattleHeroPannel* allocUI_LastBattleHeroPannelWithMyHero(OM_HeroOfCity* hero);
    // The defender's card is the enemy's whenever the player attacked, and so without a report.
    static UI_BattleHeroPannel* allocUI_LastBattleDefenderHeroPannelWithReport(const OM_Report* report,
                                                                               int monsterType);
    void refreshWithBattleHeroForLast(const OM_BattleHero* hero, bool attackerSide, bool showCollection);

    void setHeroCardSelectForLast(bool on);
    void showHeroSkillSelectForLast(int skillType, std::string_view style);
    void hideHeroSkillSelectForLast();
    void setupHeroForActiveSkillForLast(int skillType);
    void setupHeroForActiveSkillForLastForInvalidate(int skillType);
    void hidePassiveSkill();
    void hideHeroCardSelect();
    void stopAnimationBuffEffectForLast();
    void resetMAGBuff(int value);
    void resetMagickAttackDecrease(int value);
    void resetHeroStatValueForTrapExplosion(int percent, int stat);
    void moveClippingRect(Point offset) override;
    void doAnimationPassiveSkillOfHeroPannel(int skillType, bool attackerSide, const ActionCallback& hideCentre,
                                             const ActionCallback& done);
    void doAnimationPassiveSkillFailOfHeroPannel(int skillType, bool attackerSide, const ActionCallback& done);
    void moveHero(float dx);
    Point getSkillIconWorldPosition(int slot) const;
    int getSkillTypeForAnimating(int slot) const;
    void stopAllActionsForStopReplay();
    UI_HeroCardInfo* card() const;

private:
    float showPassiveSkill(UI_HeroCardInfo& card, int skillType, bool attackerSide);
    void nudgeForPassiveSkill(int skillType, bool attackerSide, int nudges, std::vector<Action*> after,
                              const ActionCallback& done);
    void setUp(bool attackerSide, bool enemy, int monsterType, const OM_BattleHero* battleHero,
               OM_HeroOfCity* cityHero);
    void hold(UI_HeroCardInfo* card);

    bool enemy_ = false;
    Weak<UI_HeroCardInfo> card_;
};
