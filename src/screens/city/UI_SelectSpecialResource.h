// The content of the dialog in which a kingdom chooses the special resource that its academy makes.
#pragma once

#include "engine/Node.h"

#include <array>

class UI_ResourceIcon;

class UI_SelectSpecialResource : public Node {
public:
    static UI_SelectSpecialResource* allocUI_SelectSpecialResource();

    int getSelectedSpecialResourceType() const { return getSpecialResourceType(selected_); }
    static int getSpecialResourceType(int index);

private:
    struct Choice {
        Weak<UI_ResourceIcon> icon;
        Weak<Node> name;
        Weak<Node> description;
    };

    void initUI_SelectSpecialResource();
    float addChoice(int index, float y);
    void selectorSelResource(Node* sender);
    void select(int index);

    std::array<Choice, 3> choices_;
    int selected_ = 0;
};
