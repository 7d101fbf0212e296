// The battle replay in the HUD, over everything but the alerts: a second one is refused while one is shown.
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "screens/hud/UILayer.h"
#include "screens/replay/UI_AnimationAttack.h"
#include "widgets/layout/Layout.h"

void UILayer::showAnimationAttack(OM_BattleInfo* battle, int switchId) {
    hideHelp();
    // Tested before startSwitch, so a refused call does not start a switch that no replay would
    // poll.
    if (attackAnimation_)
        return;
    // Started before the replay is made, because the replay registers its poll of this switch
    // while it is being set up.
    startSwitch(switchId);
    auto* replay = UI_AnimationAttack::allocUI_LastAnimationAttackForNewAnimation(battle, switchId);
    // The replay's init has already put it in this slot through setUIAnimationAttack; this adopts
    // it again once it has been placed in the HUD.
    attackAnimation_.adopt(place(this, replay, kAnchorBottomLeft, {}, HudZ::kReplay));
}

void UILayer::showAnimationAttackWithMail(OM_Mail* mail) {
    if (attackAnimation_)
        return;
    // A mail's replay has its report already, so no switch is started.
    auto* replay = UI_AnimationAttack::allocUI_LastAnimationAttackForNewAnimationWithMail(mail);
    attackAnimation_.adopt(place(this, replay, kAnchorBottomLeft, {}, HudZ::kReplay));
}

void UILayer::showAnimationScout(OM_BattleInfo* battle, int switchId) {
    if (attackAnimation_)
        return;
    startSwitch(switchId);
    auto* replay = UI_AnimationAttack::allocUI_AnimationScout(battle, switchId);
    attackAnimation_.adopt(placeInside(this, replay, kAnchorCentre, {}, HudZ::kReplay));
}

void UILayer::setUIAnimationAttack(UI_AnimationAttack* replay) {
    // Called from inside the replay's init, before the replay has been placed on the layer.
    attackAnimation_.adopt(replay);
}

UI_AnimationAttack* UILayer::getAnimationAttack() const {
    return attackAnimation_.get();
}

bool UILayer::isAnimationAttack() const {
    return attackAnimation_.isShown();
}

bool UILayer::isOnAnimationAttack() const {
    // The replay's number becomes a bool: state 1, the wait, and state 2, the result, both give
    // true, and 0 after the end has started gives false.
    return callIf(attackAnimation_, &UI_AnimationAttack::isOnAnimationAttack);
}

void UILayer::endAnimationAttack(int mode) {
    callIf(attackAnimation_, &UI_AnimationAttack::endAnimationWithMode, mode);
}

void UILayer::hideAnimationAttack() {
    attackAnimation_.hide();
}
