// The announcements that belong to the heroes, the equipment and the battles. Their owners go on without them.
#include "core/NotBuiltYet.h"
#include "screens/announcements/UI_AnimationMessage.h"

UI_AnimationMessage* UI_AnimationMessage::allocUI_AnimationMessageWithContentNodeForEquip(std::int64_t, std::int64_t) {
    notBuiltYet();
    return nullptr;
}

void UI_AnimationMessage::startAnimationForEquip(std::int64_t) {
    notBuiltYet();
}
