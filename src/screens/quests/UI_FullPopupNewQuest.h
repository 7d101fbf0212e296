// The missions and daily quests: six categories in a bar of icons above, the quests of the chosen one listed below.
#pragma once

#include "engine/Weak.h"
#include "widgets/popups/UI_FullPopup.h"

class UI_NewQuestCategory;
class UI_NewQuestList;

class UI_FullPopupNewQuest : public UI_FullPopup {
public:
    static constexpr int kSelectedCategory = -1;

    static UI_FullPopupNewQuest* allocUI_FullPopupNewQuest(Node* target, MenuHandler back = {});

    // Rebuilds the list of a category and the bar's counts and marks; kSelectedCategory keeps the category.
    void refresh(int category);
    // After a quest's detail was read: the mark of its row and of its category.
    void refreshNewQuestBadge(int category, int questId);

    // What a claimed reward has led to; the scene follows it up when the popup closes. -1 is nothing.
    void setRewardedQuestForSpecialOffer(int questId);
    int getRewardedQuestForSpecialOffer() const { return rewardedQuestForSpecialOffer_; }
    void checkCanAttackNewLandType(int itemId);
    int getCanAttackNewLandType() const { return canAttackNewLandType_; }

    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupNewQuest(Node* target, MenuHandler back);
    void setupPage(int category);

    Weak<UI_NewQuestCategory> categories_;
    Weak<UI_NewQuestList> list_;
    Weak<Node> listBackground_;
    Size listSize_;
    Point listOrigin_;
    int rewardedQuestForSpecialOffer_ = -1;
    int canAttackNewLandType_ = -1;
};
