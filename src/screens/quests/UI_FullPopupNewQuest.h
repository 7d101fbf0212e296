// The missions and daily quests.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupNewQuest : public UI_FullPopup {
public:
    // What a claimed reward has led to; the scene follows it up when the popup closes. -1 is nothing.
    void setRewardedQuestForSpecialOffer(int questId) { rewardedQuestForSpecialOffer_ = questId; }
    int getRewardedQuestForSpecialOffer() const { return rewardedQuestForSpecialOffer_; }
    void checkCanAttackNewLandType(int itemId);
    int getCanAttackNewLandType() const;

private:
    int rewardedQuestForSpecialOffer_ = -1;
};
