// The announcements that belong to the heroes, the equipment and the battles. Their owners go on without them.
#include "core/NotBuiltYet.h"
#include "screens/announcements/UI_AnimationChangeWarMedalClass.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "screens/heroes/UI_HeroCardInfo.h"
#include "screens/hud/UILayer.h"

UI_AnimationMessage* UI_AnimationMessage::allocUI_AnimationMessageWithContentNodeForEquip(std::int64_t, std::int64_t) {
    notBuiltYet();
    return nullptr;
}

void UI_AnimationMessage::startAnimationForEquip(std::int64_t) {
    notBuiltYet();
}

UI_AnimationChangeWarMedalClass* UI_AnimationChangeWarMedalClass::allocUI_Animation(Color4B, Row, Row) {
    notBuiltYet();
    return nullptr;
}

void UILayer::showAnimationMessageForHeroLevelup(int64_t, int, int, int, int) {
    notBuiltYet();
}
