// A box with a piece of equipment, an item, a trap or a buff. It remembers what it shows for its tap handler.
#pragma once

#include "tables/Catalogues.h"
#include "widgets/Style.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

class AtlasLabel;
class OM_Equipment;
class OM_HeroOfCity;

inline constexpr std::string_view kItemBoxFrame = "ui_Full_inven_itemBox.png";
inline constexpr std::string_view kItemBoxSelectedFrame = "ui_Full_inven_itemBox_sel.png";
inline constexpr std::string_view kItemBoxSoldFrame = "ui_Full_inven_itemBox_sold.png";
inline constexpr int kPictureFromTable = -1;

// A piece that has no record. The default is an empty box.
struct EquipmentLook {
    int type = -1;
    int step = 0; // of intensification
    int grade = 0;
    bool identified = true;
    bool blessed = false;
    bool sold = false;
};

class UI_EquipmentIcon : public ExSprite_ForZZZAni {
public:
    // A piece above the level hero's level is tinted red. A null record gives an empty box.
    static UI_EquipmentIcon* allocUI_EquipmentIcon(OM_Equipment* equipment, const OM_HeroOfCity* levelHero = nullptr,
                                                   std::string_view boxFrame = kItemBoxFrame);
    static UI_EquipmentIcon* allocUI_EquipmentIcon(const EquipmentLook& look, const OM_HeroOfCity* levelHero = nullptr,
                                                   std::string_view boxFrame = kItemBoxFrame);
    static UI_EquipmentIcon* allocUI_ItemIcon(IdOf<ItemId> item, int picture = kPictureFromTable);
    // A tap on it shows the trap's help.
    static UI_EquipmentIcon* allocUI_TrapIcon(int trapItemId, int grade, int priority = TouchPriority::Default);
    // Without a box.
    static UI_EquipmentIcon* allocUI_BuffIcon(IdOf<BuffType> buff, bool grey);

    // Null for a piece without an id of its own, and once the record is gone.
    OM_Equipment* getEquipmentInfo() const;
    OM_HeroOfCity* getOwnerHeroInfo() const;
    void setOwnerHero(OM_HeroOfCity* hero);
    int getItemID() const { return itemId_; }
    int getTrapItemID() const { return trapItemId_; }

    // Only an icon that was made with a step has the badge that shows it.
    void resetIntensifyLevel(int step);

private:
    void initUI_EquipmentIcon(OM_Equipment* equipment, std::string_view boxFrame, const OM_HeroOfCity* levelHero);
    void initUI_EquipmentIcon(const EquipmentLook& look, std::string_view boxFrame, const OM_HeroOfCity* levelHero);
    void initUI_ItemIcon(IdOf<ItemId> item, int picture, std::string_view boxFrame);
    void initUI_TrapIcon(int trapItemId, int grade, int priority, std::string_view boxFrame);
    void initUI_BuffIcon(IdOf<BuffType> buff, bool grey);
    bool addBox(std::string_view boxFrame);
    void setEquipmentIcon(const EquipmentLook& look, const OM_HeroOfCity* levelHero);
    void addStepBadge(int step);
    void addGradeStars(int grade);

    int trapItemId_ = 0;
    int itemId_ = 0;
    Weak<OM_Equipment> equipment_;
    Weak<OM_HeroOfCity> ownerHero_;
    Weak<AtlasLabel> stepLabel_;
};
