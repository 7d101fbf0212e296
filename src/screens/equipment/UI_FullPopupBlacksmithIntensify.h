// The blacksmith's workshop: every piece of the city as a row, filtered by category. The focused piece's row is open
// with its intensify area and the list centres it.
#pragma once

#include "screens/equipment/EquipmentCategoryPopup.h"

class OM_Equipment;
class UI_EquipmentUnitForLocal;

class UI_FullPopupBlacksmithIntensify : public EquipmentCategoryPopup {
public:
    static UI_FullPopupBlacksmithIntensify* allocUI_FullPopupBlacksmithIntensify(int page, MenuHandler back,
                                                                                 OM_Equipment* focus = nullptr);

    // Rebuilds the rows where the list stands.
    void refreshBlacksmith(OM_Equipment* focus);
    void setPage(bool create, OM_Equipment* focus, int category, bool keepScroll);
    // Focuses the piece, or unfocuses it when it is the focused one, and scrolls to its row.
    void toggleSelectEquipForNewIntensify(OM_Equipment* piece);
    void startActionForNewTutorial_ForIntensify();

    void onCleanUp() override;

private:
    void initUI_FullPopupBlacksmithIntensify(OM_Equipment* focus, MenuHandler back);
    void refreshCategory() override;
    UI_EquipmentUnitForLocal* rowOf(const OM_Equipment* piece) const;

    float listBottom_ = 0;
    float listHeight_ = 0;
    Rect clip_;
    Weak<Node> listBackground_;
    Weak<OM_Equipment> focus_;
    Weak<OM_Equipment> tutorialPiece_;
};
