// Grids of equipment boxes: the blacksmith's goods of one category, the city's inventory, the five slots of a hero
// and those of every hero. A tap on a box calls the owner's handler with the box's invisible item as sender.
#pragma once

#include "engine/Callback.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <vector>

class ExMenuItemSprite;
class OM_HeroOfCity;
class Sprite;

class UI_EquipmentBoxBase : public ExNode_ForClip {
public:
    static UI_EquipmentBoxBase* allocUI_EquipmentBoxBase();

    void initSelectedEffect();
    // The frame goes onto the sender's box; a grid whose boxes are in a menu of its own finds it by tag.
    void setSelectedEffect(Node* sender);
    void unselectedEffect();

protected:
    MenuHandler tap_;
    MenuHandler second_; // kept for the owner
    Weak<Sprite> selectedEffect_;
    Weak<Node> boxMenu_;
};

// A page of the types on sale. A box's item has the type as its tag and the grid as its information.
class UI_EquipmentsBoxList final : public UI_EquipmentBoxBase {
public:
    static UI_EquipmentsBoxList* allocUI_EquipmentsBoxList(std::vector<int> types, int count, int columns,
                                                           int rowsPerPage, float height, MenuHandler tap,
                                                           MenuHandler second = {});

    Node* setupPage();
    void setPage(int page);
    int getTotalPage() const { return totalPage_; }
    void setEqupmentsList(std::vector<int> types) { types_ = std::move(types); }
    void setEqupmentsPerPage(int) {}
    void refresh() {}

private:
    void initUI_EquipmentsBoxList(int count, int columns, int rowsPerPage, float height);

    int totalPage_ = 0;
    int currentPage_ = 0;
    int rowsPerPage_ = 0;
    int columns_ = 0;
    std::vector<int> types_;
};

// The pieces that nobody wears, in as many boxes as the inventory has room. A box's item carries its icon.
class UI_EquipmentsBoxListForInven final : public UI_EquipmentBoxBase {
public:
    static UI_EquipmentsBoxListForInven* allocUI_EquipmentsBoxListForInven(int columns, MenuHandler tap,
                                                                           const OM_HeroOfCity* levelHero = nullptr);

    // For the tutorial: the top left box, which it may also choose.
    void selectEquipSlot();
    Size getFocusEquipSlotSize() const;
    Point getFocusEquipSlotPosition() const;

private:
    void initUI_EquipmentsBoxListForInven(int columns, const OM_HeroOfCity* levelHero);

    int rows_ = 0;
    int columns_ = 0;
    Weak<ExMenuItemSprite> firstItem_;
};

// A hero's five slots under his name; the rented set while he holds it.
class UI_EquipmentBoxListForEquipped final : public UI_EquipmentBoxBase {
public:
    static UI_EquipmentBoxListForEquipped*
    allocUI_EquipmentBoxListForEquipped(OM_HeroOfCity* hero, MenuHandler tap, const OM_HeroOfCity* levelHero = nullptr);

private:
    void initUI_EquipmentBoxListForEquipped(OM_HeroOfCity* hero, const OM_HeroOfCity* levelHero);
};

// The slots of every hero of the city, the first at the bottom.
class UI_EquippedList final : public ExNode_ForClip {
public:
    static UI_EquippedList* allocUI_EquippedList(Size size, MenuHandler tap, const OM_HeroOfCity* levelHero = nullptr);

private:
    void initUI_EquippedList(Size size, const OM_HeroOfCity* levelHero);

    MenuHandler tap_;
};
