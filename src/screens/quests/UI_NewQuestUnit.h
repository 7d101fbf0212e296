// One quest in the quest list.
#pragma once

#include "engine/Node.h"

class Sprite;

class UI_NewQuestUnit : public Node {
public:
    // The mark on whatever the player has not seen yet.
    static Sprite* addNewQuestMark(Node* parent, Point anchor, Point position);
};
