// The offer to lend the rented set of equipment to a hero: the set's pieces with their stats, who holds it now, and
// Equip, or Extend once its time is over.
#pragma once

#include "engine/Weak.h"
#include "widgets/layers/ExLayer_ForClip.h"
#include "wire/Row.h"

class ExClippingScrollLayer;
class OM_HeroOfCity;

class UI_EquipmentUnitForEquipExperience : public Node {
public:
    static UI_EquipmentUnitForEquipExperience* allocUI_EquipmentUnitForEquipExperience(bool bottomRow, Row row);

private:
    void initUI_EquipmentUnitForEquipExperience(bool bottomRow, Row row);
};

class UI_ConfirmEquipExperience : public ExLayer_ForClip {
public:
    static UI_ConfirmEquipExperience* allocUI_ConfirmEquipExperience(OM_HeroOfCity* hero);

    OM_HeroOfCity* getHeroOfCity() const { return hero_.get(); }
    void selectorEquip();
    void selectorExtend();
    void selectorClose();
    void moveClippingRect(Point offset) override;

    static bool checkOverflowHeroLDS_AfterUnequipAll(const OM_HeroOfCity* hero);
    static bool checkOverflowDragonCommand_AfterUnequipAll(const OM_HeroOfCity* hero);

private:
    void initUI_ConfirmEquipExperience(OM_HeroOfCity* hero);
    Node* setupPage();

    Weak<OM_HeroOfCity> hero_;
    Weak<ExClippingScrollLayer> list_;
    float listHeight_ = 0;
    float contentHeight_ = 0;
};
