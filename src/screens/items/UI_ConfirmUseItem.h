// The confirmation that offers the items that can be spent on something.
#pragma once

#include "scene/ItemUse.h"
#include "widgets/layers/ExLayer_ForClip.h"

class OM_BuildingOfCity;
class OM_Equipment;
class OM_HeroOfCity;
class OM_RemainTimeInfo;
class RowList;
class SFSArray;

class UI_ConfirmUseItem : public ExLayer_ForClip {
public:
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                     OM_HeroOfCity* hero);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                     OM_Equipment* equipment);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                     OM_BuildingOfCity* building);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                     SpeedupKind kind, const OM_RemainTimeInfo* time, int buildingId,
                                                     int slot);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                     SpeedupKind kind, const OM_RemainTimeInfo* time,
                                                     OM_BuildingOfCity* building, int researchId);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItemWithResource(const std::string& title, const RowList& items,
                                                                 UseItemType type, int firstResource, int lastResource);
    // Null when the country has no such dungeon.
    static UI_ConfirmUseItem* allocUI_ConfirmUseItemWithSpeedupType(const std::string& title, const RowList& items,
                                                                    UseItemType type, SpeedupKind kind,
                                                                    int dungeonType);
    // The cost rows are [item id, count].
    static UI_ConfirmUseItem* allocUI_ConfirmUseItemForHeroSynthesis(const std::string& title, int synthesisValue,
                                                                     const SFSArray& costRows, const RowList& items,
                                                                     OM_HeroOfCity* first, OM_HeroOfCity* second,
                                                                     int* choice);

    // What the items are being used for.
    SpeedupKind getSpeedupType() const;
    const OM_RemainTimeInfo* getRemainTimeInfo() const;
    int getBuildingID() const;
    int getSlotID() const;
    OM_BuildingOfCity* getBuildingOfCity() const;
    int getResearchID() const;
    int getC6DungeonType() const;
    OM_HeroOfCity* getHeroOfCity() const;
    // Without `compute`, the price that was last worked out.
    int getJewelToFinishInstantly(bool compute);

    void refresh(const OM_RemainTimeInfo* time);
    void refreshCostJewelColor();
    void stopGageAction();
};
