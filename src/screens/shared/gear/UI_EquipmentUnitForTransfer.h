// A piece of equipment as a row of a list that moves or merges pieces: its icon, its name with step and grade, who
// wears it and its stats, or only its level while it is unidentified, with the button of the list's purpose.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "screens/kingdom/SystemMenu.h"

class OM_Equipment;

class UI_EquipmentUnitForTransfer final : public Node {
public:
    enum Mode { Transfer = 0, SelectMaterial = 1, Display = 2, DisplayWide = 3, ChosenMaterial = 4 };
    static constexpr float kWidth = 870;
    static constexpr float kDisplayWidth = 420;

    // The button's handler gets the button, whose information is this row.
    static UI_EquipmentUnitForTransfer*
    allocUI_EquipmentUnitForTransfer(bool first, int mode, const MenuHandler& onButton, OM_Equipment* piece);

    // The row of the transfer: its button moves the piece to the transfer's other city.
    static UI_EquipmentUnitForTransfer* allocUI_EquipmentUnitForTransfer(bool first, OM_Equipment* piece);

    OM_Equipment* getMaterialEquipment() const;
    // What "move.exec.equip" moves: the piece, by its id.
    TransferRows getAddParams() const;
    // The realm decides whether a worn piece may go.
    void selectorTransfer();

private:
    void initUI_EquipmentUnitForTransfer(int mode, const MenuHandler& onButton, OM_Equipment* piece);

    Weak<OM_Equipment> piece_;
};
