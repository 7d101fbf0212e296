// The animated replay of a battle.
#pragma once

#include "widgets/layers/ExLayer.h"

class OM_Mail;
class OM_BattleInfo;

class UI_AnimationAttack : public ExLayer {
public:
    bool canStopReplay() const;
    void selectorStopReplay();

    static UI_AnimationAttack* allocUI_LastAnimationAttackForNewAnimation(OM_BattleInfo* battle, int switchId);
    static UI_AnimationAttack* allocUI_LastAnimationAttackForNewAnimationWithMail(OM_Mail* mail);
    static UI_AnimationAttack* allocUI_AnimationScout(OM_BattleInfo* battle, int switchId);

    bool isOnAnimationAttack() const;
    void endAnimationWithMode(int mode);
    void showScopeSight();
};
