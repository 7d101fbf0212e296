// The defense tower's magic flyers: which soldier type of the flyer classes it posts and how many, on a working copy
// of the city's soldiers, with the tower's capacity and its upgrade.
#pragma once

#include "model/OM_City.h"
#include "widgets/popups/UI_FullPopup.h"
#include "widgets/popups/UI_FullPopupContentsWithBG.h"
#include "wire/Row.h"

class ColorLayer;
class CountControl;
class ExClippingScrollLayer;
class UI_Button;
class UI_DefenseTowerMagicFlyInfo;
class UI_SetMagicFlyContents;
class UI_SetMagicFlySoldierList;
class UI_SoldierIcon;

// One flyer type of the list; only the selected one has a count.
class UI_SetMagicFlySoldierUnit final : public Node {
public:
    static UI_SetMagicFlySoldierUnit* allocUI_SetMagicFlySoldierUnit(UI_SetMagicFlyContents* contents,
                                                                     const MenuHandler& onSelect, uint8_t selectedType,
                                                                     int max, std::vector<StandingSoldiers>* pool,
                                                                     bool first, const SoldierChoice& row);
    // The same over the working copy as two arrays of n counts and types, which the unit keeps up to date, and the
    // flyer row as a wire row. The target is the contents pane; the unit takes the list's touch priorities and the
    // host layer of its field as every unit does.
    static UI_SetMagicFlySoldierUnit* allocUI_SetMagicFlySoldierUnit(RefObject* target, const MenuHandler& onSelect,
                                                                     uint8_t selectedType, int touchPriority, int max,
                                                                     int* standing, int* types, int n, uint8_t first,
                                                                     const SFSArray* row, ColorLayer* sharedView);

    void setInitCount(int count);
    void resetMax(int max);
    uint8_t getSoldierType() const { return type_; }
    int getUnitCount() const { return chosen_; }
    void hideKeyPad();
    void resetTextFieldPosition();

private:
    void initUI_SetMagicFlySoldierUnit(UI_SetMagicFlyContents* contents, const MenuHandler& onSelect,
                                       uint8_t selectedType, int max, std::vector<StandingSoldiers>* pool, bool first,
                                       const SoldierChoice& row);

    Weak<UI_SetMagicFlyContents> contents_;
    int max_ = 0;
    Weak<CountControl> control_;
    Weak<UI_SoldierIcon> icon_;
    int chosen_ = 0;
    uint8_t type_ = 255;
    int standing_ = 0;
    int flyers_ = 0;
    std::vector<StandingSoldiers>* pool_ = nullptr;
    // A working copy made from a caller's arrays, and those arrays, which hear of every change.
    std::vector<StandingSoldiers> ownPool_;
    std::span<int> standingOut_;
    std::span<const int> typesOut_;
};

class UI_SetMagicFlySoldierList final : public ExNode_ForClip {
public:
    static UI_SetMagicFlySoldierList* allocUI_SetMagicFlySoldierList(unsigned height,
                                                                     std::vector<StandingSoldiers>* pool,
                                                                     UI_SetMagicFlyContents* contents,
                                                                     MenuHandler onSelect);

    void setPage(bool first);
    void refresh(uint8_t soldierType, uint8_t focusType);
    void resetMax();
    int calculateMax() const;
    // Of the selected type: what stands at home of it in the working copy, what its unit has chosen when there is
    // one, and, when no unit holds them yet, the city's flyers of the type; at most the capacity.
    static int maxFor(int standing, std::optional<int> unitCount, int cityFlyersOfType, int capacity);
    uint8_t getSelectedSoldierType() const { return selected_; }
    void moveClippingRect(Point offset) override;
    void hideKeyPad();
    void resetTextFieldPosition();

private:
    void initUI_SetMagicFlySoldierList(unsigned height, std::vector<StandingSoldiers>* pool,
                                       UI_SetMagicFlyContents* contents, MenuHandler onSelect);

    Weak<ExClippingScrollLayer> list_;
    Size size_;
    Weak<UI_SetMagicFlyContents> contents_;
    MenuHandler onSelect_;
    uint8_t selected_ = 255;
    uint8_t focus_ = 255;
    std::vector<StandingSoldiers>* pool_ = nullptr;
    Weak<UI_SetMagicFlySoldierUnit> current_;
};

class UI_SetMagicFlyContents final : public UI_FullPopupContentsWithBG {
public:
    static UI_SetMagicFlyContents* allocUI_SetMagicFlyContents(double height, int buildingId, int level,
                                                               int buildingType);

    void refresh();
    void changeTroopCount(int count, uint8_t soldierType);
    void hideKeyPad();
    void resetTextFieldPosition();
    void moveClippingRect(Point offset) override;
    void selectorChangeSoldierList(Node* sender);
    void selectorConfirm();

private:
    void initUI_SetMagicFlyContents(double height, int buildingId, int level, int buildingType);
    void setInitTroopData();

    int buildingId_ = 0;
    int level_ = 0;
    int buildingType_ = 0;
    std::vector<StandingSoldiers> pool_;
    Weak<UI_DefenseTowerMagicFlyInfo> info_;
    Weak<UI_SetMagicFlySoldierList> list_;
    Weak<UI_Button> confirm_;
};

class UI_FullPopupManageMagicFly final : public UI_FullPopup {
public:
    static UI_FullPopupManageMagicFly* allocUI_FullPopupManageMagicFly(int buildingId, int level, int buildingType,
                                                                       MenuHandler close = {});

    void refresh();
    void resetTextFieldPosition();
    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupManageMagicFly(int buildingId, int level, int buildingType, MenuHandler close);

    int buildingId_ = 0;
    int level_ = 0;
    int buildingType_ = 0;
    Weak<UI_SetMagicFlyContents> contents_;
};
