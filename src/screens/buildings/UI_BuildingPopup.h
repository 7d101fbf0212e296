// The frame of the popup that opens beside a selected building. Each kind adds its rows from the top down; the frame
// closes them with the progress row of a busy building and wraps them in the background and the title bar.
#pragma once

#include "engine/Callback.h"
#include "tables/Catalogues.h"
#include "widgets/layers/ExLayer_ForClip.h"

#include <string_view>

class OM_Building;
class OM_BuildingOfCity;
class RowStack;
class UI_BuildingPopupHiredHero;
class UI_Button;

class UI_BuildingPopup : public ExLayer_ForClip {
public:
    bool isSameBuilding(const OM_Building* other) const;
    // Opens the lock of a supervisor slot.
    void refreshBuildingPopupHeroSlot(int slot);

    // The selected city's production bonus.
    static double getBonusPermill(IdOf<BuildingType> type);

    // Where the tutorial points: the left end of the button for an angle of 180, else its right end.
    Point getFocusMenuUIPosition(int angle) const;
    Point getFocusMenuUIPosition_Upgrade(int angle) const;
    Size getFocusMenuUISize() const;
    Size getFocusMenuUISize_Upgrade() const;

    void onExit() override;

protected:
    static constexpr int kInnerWidth = 330;
    static constexpr int kButtonWidth = 320;
    static constexpr int kRowGap = 8;

    // False, and reported, when the popup cannot be built.
    bool initUI_BuildingPopup(OM_Building* building, MenuHandler speedUp);
    // Called after the last row.
    void finish(MenuHandler help);

    // A centred row under the ones before it.
    template <class T>
    T* addRow(T* row, float gapAbove = 0) {
        stackRow(row, gapAbove);
        return row;
    }
    void addContentsHeight(float height);
    void addPopupDivider();
    void addAbilityPanel(Node* panel) { addRow(panel, kRowGap); }
    // The sender's tag is the building's id.
    UI_Button* addPopupMenuButton(std::string_view textKey, MenuHandler handler);
    UI_Button* addPopupMenuButtonWithText(std::string_view text, MenuHandler handler);
    UI_Button* makeMenuButton(std::string_view text, float width, MenuHandler handler) const;
    // Draws attention to a button with a mark on its corner.
    static void addButtonMark(UI_Button* button, std::string_view frameName);
    // Nothing while the building is busy, or at its highest level.
    void addUpgradeButton(MenuHandler upgrade);
    void addHeroPannel(const MenuHandler& assign);

    // Null once the building has left the map or the city.
    OM_Building* building() const;
    OM_BuildingOfCity* record() const;

    // The building as it was when the popup opened.
    BuildingType type_ = BuildingType::None;
    int level_ = 0;
    int maxLevel_ = 0;
    bool busy_ = false;

    // The kind's main action, which the tutorial points at.
    Weak<UI_Button> menuButton_;

private:
    void stackRow(Node* row, float gapAbove);
    void addProgressRow();
    void addPopupBoxBG();
    void addTitle(MenuHandler help);

    Weak<OM_Building> building_;
    Weak<OM_BuildingOfCity> record_;
    MenuHandler speedUp_;
    Size topPiece_;
    Weak<RowStack> rows_;
    Weak<UI_Button> upgradeButton_;
    std::vector<Weak<UI_BuildingPopupHiredHero>> heroSlots_;
};
