// The equipment tab of the hero popup: the hero's slots with its name and level under them. A tap opens the
// set-equipment page.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "engine/Weak.h"

class ExLabelTTF;
class OM_HeroOfCity;

class UI_NewHeroEquip : public Node {
public:
    static UI_NewHeroEquip* allocUI_NewHeroEquip(OM_HeroOfCity* hero, float width, float height);

    void refresh(OM_HeroOfCity* hero);
    void refreshHeroName(std::int64_t heroId);
    void selectorEquip(Node* sender);
    // Rebuilds the view inside the parent and gives the name label, which stays as it was without a hero.
    static Node* setEquipPage(OM_HeroOfCity* hero, Weak<ExLabelTTF>* nameLabel, float width, float height, Node* parent,
                              Node* target, MenuHandler itemSelector, MenuHandler emptySlotSelector);

    Size getFocusEquipManageHeroButtonSize() const;
    Point getFocusEquipManageHeroButtonPosition() const;

private:
    void initUI_NewHeroEquip(OM_HeroOfCity* hero, float width, float height);

    Weak<OM_HeroOfCity> hero_;
    float height_ = 0;
    float width_ = 0;
    Weak<Node> view_;
    Weak<ExLabelTTF> nameLabel_;
};
