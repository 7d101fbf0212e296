// Under the country panel: the quest that the guide recommends, the two buff icons and the player's grade.
#pragma once

#include "engine/Node.h"

#include <array>

class MenuItem;
class OM_Quest;
class Sprite;
class UI_Button;

class UI_BuffIconPannel : public Node {
public:
    static UI_BuffIconPannel* allocUI_BuffIconPannel();
    // Null for no grade. The second form takes the player's.
    static Node* addUserGradeMark(Node* parent, int grade, Point anchor, Point position, float scale = 1);
    static Node* addUserGradeMark(Node* parent, Point anchor, Point position, float scale = 1);

    void refresh();
    // Marks the icons for which the player owns an item that starts a buff.
    void refreshBuffItemMark();
    void refreshLanguage();
    // Only the attack buffs, group 1, are reported.
    bool checkBuffOnWithGroup(int group) const;
    void setUserGradeSprite();

    void showQuickQuestGuide();
    void hideQuickQuestGuide();
    void resetQuickQuestGuide();

private:
    enum Group { General, Attack, GroupCount };
    struct BuffIcon {
        Weak<UI_Button> off;
        Weak<UI_Button> on;
    };

    void initUI_BuffIconPannel();
    BuffIcon addBuffIcon(const std::string& image, int listTab, float x);
    void selectorShowBuffList(Node* sender);
    void selectorShowUserGradeDesc(Node* sender);

    std::array<BuffIcon, GroupCount> icons_;
    std::array<bool, GroupCount> running_{};
    float baseHeight_ = 0; // without the guide

    Weak<Sprite> gradeSprite_;
    Weak<MenuItem> gradeItem_;

    Weak<Node> guide_;
    int guideQuestId_ = -1;
    bool guideQuestDone_ = false;
};
