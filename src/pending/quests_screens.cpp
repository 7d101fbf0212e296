// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/quests/UI_FullPopupNewQuest.h"

void UI_FullPopupNewQuest::checkCanAttackNewLandType(int) {
    notBuiltYet();
}

int UI_FullPopupNewQuest::getCanAttackNewLandType() const {
    notBuiltYet();
    return {};
}

int UI_FullPopupNewQuest::getRewardedQuestForSpecialOffer() const {
    notBuiltYet();
    return {};
}

void UI_FullPopupNewQuest::setRewardedQuestForSpecialOffer(int) {
    notBuiltYet();
}
