// One quest in the quest list: its name, a hint of its best reward, its mark, and the Detail and Claim buttons.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"

class OM_Quest;
class Sprite;
class UI_Button;
class UI_NewQuestList;

class UI_NewQuestUnit : public Node {
public:
    static constexpr const char* kCompletedMark = "ui_quest_completed.png";

    static UI_NewQuestUnit* allocUI_NewQuestUnit(UI_NewQuestList* target, double margin, double width, double textWidth,
                                                 OM_Quest* quest, int category);

    void refreshNewQuestBadge();
    int getQuestID() const;

    // The mark on whatever the player has not seen yet, and the one on a quest whose reward waits.
    static Sprite* addNewQuestMark(Node* parent, Point anchor, Point position);
    static Size addCompletedMark(Node* parent, Point anchor, Point position);

private:
    void initUI_NewQuestUnit(UI_NewQuestList* target, double width, OM_Quest* quest, int category);
    void selectorClaim();
    void selectorDetail();

    Weak<OM_Quest> quest_;
    Weak<UI_NewQuestList> target_;
    Weak<UI_Button> detailButton_;
    Weak<Sprite> newMark_;
    int category_ = 0;
};
