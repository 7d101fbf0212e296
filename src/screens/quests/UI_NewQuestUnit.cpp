#include "screens/quests/UI_NewQuestUnit.h"

#include "widgets/layout/Layout.h"

Sprite* UI_NewQuestUnit::addNewQuestMark(Node* parent, Point anchor, Point position) {
    return addScaledSprite(parent, "ui_basic_quickBtn_Mail_New.png", 0.8f, anchor, position, 1);
}
