// The page on which a hero is equipped: his slots on the left, the city's equipment on the right, and the
// information of a tapped piece over the other side with Equip or Unequip. Also the way to the rented set.
#pragma once

#include "engine/Callback.h"
#include "engine/Weak.h"
#include "widgets/layers/ExNode_ForClip.h"

class ExLabelTTF;
class OM_HeroOfCity;
class UI_BlacksmithInvenListContents;
class UI_EquipmentIcon;
class UI_EquipmentInfoPopup;
class UI_EquipmentOfHero;

class UI_SetEquipContents_Hero : public Node {
public:
    static UI_SetEquipContents_Hero* allocUI_SetEquipContents_Hero(OM_HeroOfCity* hero, Size size, Node* target,
                                                                   MenuHandler itemSelector,
                                                                   MenuHandler emptySlotSelector);

    void refresh(OM_HeroOfCity* hero);
    void refreshHeroName(std::int64_t heroId);
    void setSelectedEffect(Node* item);
    void unselectedEffect();
    UI_EquipmentOfHero* getEquipmentView() const;

private:
    void initUI_SetEquipContents_Hero(OM_HeroOfCity* hero, Size size, Node* target, MenuHandler itemSelector,
                                      MenuHandler emptySlotSelector);

    Weak<UI_EquipmentOfHero> view_;
    Weak<OM_HeroOfCity> hero_;
    Weak<Node> target_;
    MenuHandler itemSelector_;
    MenuHandler emptySlotSelector_;
    Weak<ExLabelTTF> nameLabel_;
};

class UI_SetEquipContents : public ExNode_ForClip {
public:
    static constexpr int kRentalButtonTag = 100;

    static UI_SetEquipContents* allocUI_SetEquipContents(float height, float heroWidth, OM_HeroOfCity* hero);

    void refresh(OM_HeroOfCity* hero);
    OM_HeroOfCity* getHero() const { return hero_.get(); }
    void refreshHeroName(std::int64_t heroId);

    void selectEquipment(Node* item);
    void selectInventoryEquipment(Node* item);
    void selectUnequipEquipment(Node* item);
    void selectEquipEquipment(Node* sender);
    void goAheadEquipInsteadOfExperienceSet(Node* sender);
    // With mark, the hero side's selection frame moves to the item too.
    void showEquipmentInfoForSetEquip(Node* item, UI_EquipmentIcon* icon, bool mark);
    void removeEquipmentInfo();
    void selectCloseEquipmentInfo();
    void addEquipExperienceButton();
    void selectorShowEquipExperience();
    void selectorUpEquipExperience();
    void goAheadUnequipExperienceSet();

    // The offer of the rented set, by the level of the kingdom's best hero.
    static bool isRentalOffered();
    static bool checkOverflowHeroLDS_AfterUnequip(std::int64_t equipmentId, const OM_HeroOfCity* hero);
    static bool checkOverflowDragonCommand_AfterUnequip(std::int64_t equipmentId, const OM_HeroOfCity* hero);

    void selectEquipForNewTutorial(Node* target, NodeCallback done);
    void actionForNewTutorialStep1();
    void actionForNewTutorialStep2();

    Point getFocusEquipButtonOfEquipDetailPosition() const;
    Size getFocusEquipButtonOfEquipDetailSize() const;
    Point getFocusEquipSlotPosition() const;
    Size getFocusEquipSlotSize() const;
    void moveClippingRect(Point offset) override;

private:
    void initUI_SetEquipContents(float height, float heroWidth, OM_HeroOfCity* hero);
    bool heroHoldsRental() const;
    void placeInfo(UI_EquipmentInfoPopup* info, bool overInventory);
    void sendEquip(std::int64_t takeOff, std::int64_t putOn);

    Weak<UI_EquipmentInfoPopup> info_;
    Weak<UI_BlacksmithInvenListContents> inventory_;
    Weak<UI_SetEquipContents_Hero> heroSide_;
    Weak<OM_HeroOfCity> hero_;
    Weak<Node> tutorialTarget_;
    NodeCallback tutorialDone_;
};
