// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/quests/UI_FullPopupNewQuest.h"
#include "screens/quests/UI_QuestDetailPopup.h"

// Returns nothing and stores nothing in the popup, so a call does not change what
// getCanAttackNewLandType answers.
void UI_FullPopupNewQuest::checkCanAttackNewLandType(int) {
    notBuiltYet();
}

// Gives 0, the value of an int made from empty braces, before a check as well as after it.
int UI_FullPopupNewQuest::getCanAttackNewLandType() const {
    notBuiltYet();
    return {};
}

Point UI_QuestDetailPopup::getFocusQuestCloseButtonPosition() const {
    notBuiltYet();
    return {};
}

Size UI_QuestDetailPopup::getFocusQuestCloseButtonSize() const {
    notBuiltYet();
    return {};
}

Point UI_QuestDetailPopup::getFocusQuestClaimButtonPosition() const {
    notBuiltYet();
    return {};
}

Size UI_QuestDetailPopup::getFocusQuestClaimButtonSize() const {
    notBuiltYet();
    return {};
}
