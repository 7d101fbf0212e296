// The confirmation that offers the items that can be spent on something.
#pragma once

#include "model/TimeWindows.h"
#include "screens/items/ItemUse.h"
#include "tables/OM_BaseTable.h"
#include "widgets/layers/ExLayer_ForClip.h"
#include "wire/SFSArray.h"

#include <array>
#include <span>

class ExClippingScrollLayer;
class OM_BuildingOfCity;
class OM_Equipment;
class OM_HeroOfCity;
class RowList;
class UI_RemainGauge;
class UI_UseItemUnit;

// A popup is made through one of the static creators, which differ in the context they store; the
// use type then decides what is shown around the item rows. It owns copies of the items and of the
// job's time, but holds city objects and its own child nodes only weakly.
class UI_ConfirmUseItem : public ExLayer_ForClip {
public:
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type);
    // This overload and the next two differ only in the pointer's type, so a bare nullptr is
    // ambiguous and an absent object has to be passed as a typed null pointer.
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                     OM_HeroOfCity* hero);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                     OM_Equipment* equipment);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                     OM_BuildingOfCity* building);
    // For a job known by building id and slot. A null time is allowed and means that no time is
    // left to pay for.
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                     SpeedupKind kind, const OM_RemainTimeInfo* time, int buildingId,
                                                     int slot);
    // For research: the building and the research id replace the building id and slot, which stay
    // -1.
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                     SpeedupKind kind, const OM_RemainTimeInfo* time,
                                                     OM_BuildingOfCity* building, int researchId);
    // The range includes both ends, so a single resource is passed as first and last alike.
    static UI_ConfirmUseItem* allocUI_ConfirmUseItemWithResource(const std::string& title, const RowList& items,
                                                                 UseItemType type, int firstResource, int lastResource);
    // Null when the country has no such dungeon.
    static UI_ConfirmUseItem* allocUI_ConfirmUseItemWithSpeedupType(const std::string& title, const RowList& items,
                                                                    UseItemType type, SpeedupKind kind,
                                                                    int dungeonType);
    // The costs are the items' counts.
    static UI_ConfirmUseItem* allocUI_ConfirmUseItemForHeroSynthesis(const std::string& title, int synthesisValue,
                                                                     std::span<const OM_BaseTable::ItemCost> costRows,
                                                                     const RowList& items, OM_HeroOfCity* first,
                                                                     OM_HeroOfCity* second, int* choice);

    // The same creators over the numbers and the wire lists as the openers hand them on; the rows are copied.
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                                     OM_HeroOfCity* hero);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                                     OM_Equipment* equipment);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                                     OM_BuildingOfCity* building);
    // The numbers are cast to their enumerations without a range check, so they must be valid
    // values of UseItemType and SpeedupKind.
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                                     int speedupType, const OM_RemainTimeInfo* time, int buildingId,
                                                     int slotId);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                                     int speedupType, const OM_RemainTimeInfo* time,
                                                     OM_BuildingOfCity* building, int researchId);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItemWithResource(const std::string& title, const SFSArray* rows,
                                                                 int useType, int firstType, int lastType);
    static UI_ConfirmUseItem* allocUI_ConfirmUseItemWithSpeedupType(const std::string& title, const SFSArray* rows,
                                                                    int useType, int speedupType, int dungeonType);
    // The cost rows are [item id, count].
    static UI_ConfirmUseItem* allocUI_ConfirmUseItemForHeroSynthesis(const std::string& title, int synthesisValue,
                                                                     const SFSArray* costRows, const SFSArray* itemRows,
                                                                     OM_HeroOfCity* first, OM_HeroOfCity* second,
                                                                     int* choice);
    // Every creator's context at once; what a creator leaves out is -1 or none.
    void initUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType, int speedupType,
                               const OM_RemainTimeInfo* time, int buildingId, int slotId, OM_Equipment* equipment,
                               OM_HeroOfCity* hero);

    // What the items are being used for.
    SpeedupKind getSpeedupType() const { return speedupType_; }
    // Points into the popup's own copy: it is valid no longer than the popup, and its content
    // changes when refresh() brings a new time. Null when there is no job.
    const OM_RemainTimeInfo* getRemainTimeInfo() const { return time_ ? &*time_ : nullptr; }
    // In a popup for resources this is the first resource and getSlotID() the last, so check the
    // use before taking them for a building and a slot.
    int getBuildingID() const { return buildingId_; }
    int getSlotID() const { return slot_; }
    // Set for research and for UnlockManagerSlot. A popup that was given just a building id for
    // another use has none here.
    OM_BuildingOfCity* getBuildingOfCity() const;
    int getResearchID() const { return researchId_; }
    int getC6DungeonType() const { return dungeonType_; }
    OM_HeroOfCity* getHeroOfCity() const;
    // Without `compute`, the price that was last worked out.
    int getJewelToFinishInstantly(bool compute);

    // Builds the rows anew; a time replaces that of the job.
    void refresh(const OM_RemainTimeInfo* time);
    // Leaves the rows and prices as they are and only has each unit in the list renew the colour
    // of its cost.
    void refreshCostJewelColor();
    // Does not close anything; selectorClose() calls it before the delay starts.
    void stopGageAction();
    void requestHeroSynthesis(int itemId, int itemCount, int jewels);

    // The tutorial points at the button that finishes the job at once.
    int getFocusMenuUIRotation() const { return 180; }
    Size getFocusMenuUISize() const;
    Point getFocusMenuUIPosition() const;

private:
    // The common end of the creators. It reads the context fields, so whatever the layout depends
    // on must be stored before the call.
    void initUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type);
    // Stores kind and time together, so that the two always describe the same job.
    void setJob(SpeedupKind kind, const OM_RemainTimeInfo* time);
    void setData_ForResearch(OM_BuildingOfCity* building, int researchId);
    void setData_ForC6Dungeon(int dungeonType) { dungeonType_ = dungeonType; }
    void initUI_ConfirmUseItemForHeroSynthesis(const std::string& title, int synthesisValue,
                                               std::span<const OM_BaseTable::ItemCost> costRows, const RowList& items,
                                               OM_HeroOfCity* first, OM_HeroOfCity* second, const int* choice);
    Node* makeSynthesisCard() const;

    Node* setupPage();
    // The row above the items: instant finish for a speed-up, the normal way for intensifying, an
    // extension for a running buff. Null for other uses, and when the buff cannot be extended.
    UI_UseItemUnit* makeExtraRow(bool lowest);
    Node* makeUnlockText() const;
    // Null for uses without a heading, in which case the layout leaves out the gap as well.
    Node* makeHeading();
    Node* makeShopBand(float width);
    // Only adds a list and stores it in list_; refresh() has to remove the old one first, or both
    // would stay on screen.
    void setupListPosition(Node* rows, Rect window);

    void hideAfter(float seconds);
    void selectorClose();
    void selectorViewItemShop();
    void selectorFinish();
    void selectorRefreshCost();

    // Plain adds nothing to the item rows: no heading, extra row, unlock text or shop band.
    UseItemType useType_ = UseItemType::Plain;
    // The popup's own copy without empty rows. Each refresh() builds from it, so the choice of
    // items stays the one made at creation.
    SFSArray items_;
    SpeedupKind speedupType_ = SpeedupKind::None;
    // Empty when there is no job, which makes the price 0.
    std::optional<OM_RemainTimeInfo> time_;
    int buildingId_ = -1; // when resources are bought, these two are the first and the last resource
    int slot_ = -1;
    int researchId_ = -1;
    int dungeonType_ = -1;
    Weak<OM_BuildingOfCity> building_;
    Weak<OM_HeroOfCity> hero_;
    Weak<OM_Equipment> equipment_;
    // The price last worked out. A new instant finish row starts with it, and
    // selectorRefreshCost() compares against it to see whether the row needs a change.
    int instantFinishCost_ = 0;
    // Hero synthesis: the two heroes, and the choice copied from the synthesis popup (side × 10 + option).
    Weak<OM_HeroOfCity> firstHero_;
    Weak<OM_HeroOfCity> secondHero_;
    std::array<int, 5> synthesisChoice_{-1, -1, -1, -1, -1};

    // Replaced by each refresh(), so do not keep a pointer to the list or to a row across that
    // call.
    Weak<ExClippingScrollLayer> list_;
    // Set only for a speed-up, where it also gives the tutorial its target.
    Weak<UI_UseItemUnit> instantFinishRow_;
    // Made once by init for a speed-up and kept through refresh(), which only hands it the new
    // time.
    Weak<UI_RemainGauge> gauge_;
};
