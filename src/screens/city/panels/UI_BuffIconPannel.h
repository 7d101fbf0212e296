// The buff icons and the quick quest guide under the country panel.
#pragma once

#include "engine/Node.h"

class UI_BuffIconPannel : public Node {
public:
    static UI_BuffIconPannel* allocUI_BuffIconPannel();

    void refresh();
    void refreshBuffItemMark();
    void refreshLanguage();
    bool checkBuffOnWithGroup(int group) const;
    void showQuickQuestGuide();
    void hideQuickQuestGuide();
};
