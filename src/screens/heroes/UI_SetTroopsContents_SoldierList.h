// The soldiers that may stand in the chosen troop line, one row a type; the row of the line's type is open and sets
// the count.
#pragma once

#include "model/OM_City.h"
#include "screens/heroes/UI_TroopsLineOfHero.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <cstdint>
#include <vector>

class ExClippingScrollLayer;
class RowList;
class SFSArray;
class UI_SetTroopsContents;
class UI_SetTroopsContents_SoldierUnit;

class UI_SetTroopsContents_SoldierList : public ExNode_ForClip {
public:
    static UI_SetTroopsContents_SoldierList* allocUI_SetTroopsContents_SoldierList(float height, float width,
                                                                                   UI_SetTroopsContents* page,
                                                                                   int selectedLine,
                                                                                   MenuHandler rowSelector);

    void setPage();
    void refresh(int line, SoldierType type, SoldierType focusType);
    // Again for the page's present line and its copy; nothing when that is what the list shows.
    void refreshForLine(int line);
    // The most soldiers of the open type that the selected line may hold.
    int calculateMax() const;
    static int calculateMax(SoldierType type, int line, const TroopCopies& lines,
                            const std::vector<StandingSoldiers>& pool, const OM_HeroOfCity& hero);
    // Whether one of the first n rows, soldier types' rows, is of the type.
    static bool isAvailableSoldierIn6thLandDungeon(SoldierType type, int n, const RowList& rows);
    static bool isAvailableSoldierIn6thLandDungeon(std::uint8_t type, int n, const SFSArray* rows);
    SoldierType getSelectedSoldierType() const { return selectedType_; }
    int getSelectedLine() const { return selectedLine_; }
    UI_SetTroopsContents_SoldierUnit* getExpandedRow() const;
    void setListPosition(Point point);
    void moveClippingRect(Point offset) override;
    void fixPositionForTextField();
    void refreshHeroBattleType();
    void refreshSoldierStatOnBuffTimeOver(int kind);
    void setCountForNewTutorial(int count, Node* target, NodeCallback done);

    Size getFocusCountControl_SetTroopButtonSize() const;
    Point getFocusCountControl_SetTroopButtonPosition() const;
    Point getFocusCountControlMax_SetTroopButtonPosition() const;
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusCountControlMax_SetTroopButtonSize() const;

private:
    void initUI_SetTroopsContents_SoldierList(float height, float width, UI_SetTroopsContents* page, int selectedLine,
                                              MenuHandler rowSelector);

    Weak<ExClippingScrollLayer> scroll_;
    Weak<UI_SetTroopsContents> page_;
    MenuHandler rowSelector_;
    int selectedLine_ = 0;
    SoldierType selectedType_ = SoldierType::None;
    SoldierType focusType_ = SoldierType::None;
    Weak<UI_SetTroopsContents_SoldierUnit> expanded_;
    Point offset_{};
};
