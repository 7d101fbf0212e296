// The quest popup's six category icons, each with the count of its quests, a mark for a reward waiting and one for a
// quest not read yet. Touching an icon shows its category.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"

class Sprite;
class UI_FullPopupNewQuest;

class UI_NewQuestCategory : public Node {
public:
    static constexpr int kCategoryCount = 6;

    static UI_NewQuestCategory* allocUI_NewQuestCategory(UI_FullPopupNewQuest* popup);

    void refresh(int category);
    void refreshNewQuestBadge(int category);
    int getSelectedCategoryIndex() const { return selected_; }
    void resetFocusSprite();

private:
    void initUI_NewQuestCategory(UI_FullPopupNewQuest* popup);
    void selectorChangeCategory(Node* sender);

    int selected_ = 0;
    Weak<Sprite> focus_;
    Weak<Node> icons_;
    Weak<UI_FullPopupNewQuest> popup_;
};
