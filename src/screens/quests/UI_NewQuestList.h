// The scrolling list of the quest popup, and its content: a category's title over one row a quest.
#pragma once

#include "engine/Weak.h"
#include "widgets/layers/ExNode_ForClip.h"

class ExClippingScrollLayer;
class OM_QuestHeader;

class UI_NewQuestList : public ExNode_ForClip {
public:
    static UI_NewQuestList* allocUI_NewQuestList(Size size, int category, Node* target);

    void setPage(bool first, int category);
    // Shows the category from its first row.
    void refresh(int category);
    void refreshNewQuestBadge(int category, int questId);
    int getScrollLayerTouchPriority() const;

    void moveClippingRect(Point offset) override;

private:
    void initUI_NewQuestList(Size size, int category, Node* target);

    Weak<ExClippingScrollLayer> scroll_;
    Size size_;
    Weak<Node> target_;
};

class UI_NewQuestCategoryUnit : public Node {
public:
    // The flag is the list's, and changes nothing.
    static UI_NewQuestCategoryUnit* allocUI_NewQuestCategoryUnit(UI_NewQuestList* target, double width, bool flag,
                                                                 OM_QuestHeader* list);

    // The rows from this height upwards; gives the height reached.
    double addQuestInfo(double y, double margin, double width, double textWidth);
    void refreshNewQuestBadge(int questId);
    int getCategoryIndex() const;

private:
    void initUI_NewQuestCategoryUnit(UI_NewQuestList* target, double width, OM_QuestHeader* list);

    Weak<OM_QuestHeader> list_;
    Weak<UI_NewQuestList> target_;
};
