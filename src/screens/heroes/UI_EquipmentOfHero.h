// A hero's five slots around his figure: his own pieces, or the rented set while he holds it. A tap on a piece, or
// on an empty slot where the owner takes that, calls the owner with the piece's icon as the item's information.
#pragma once

#include "screens/shared/gear/UI_EquipmentBoxes.h"

class ExMenu;
class OM_HeroOfCity;

class UI_EquipmentOfHero : public UI_EquipmentBoxBase {
public:
    static UI_EquipmentOfHero* allocUI_EquipmentOfHero(OM_HeroOfCity* hero, Node* target, MenuHandler itemSelector,
                                                       MenuHandler emptySlotSelector);

    void setPage(OM_HeroOfCity* hero);
    // -1 while the rented set is on nobody or its time is over.
    static std::int64_t rentalHeroId();

    Size getFocusEquipManageHeroButtonSize() const;
    Point getFocusEquipManageHeroButtonPosition() const;

private:
    void initUI_EquipmentOfHero(OM_HeroOfCity* hero, Node* target, MenuHandler itemSelector,
                                MenuHandler emptySlotSelector);

    Weak<Node> target_;
    Weak<ExMenu> menu_;
    MenuHandler itemSelector_;
    MenuHandler emptySlotSelector_;
};
