// The content of the confirmation that unlocks a supervisor slot for jewels.
#pragma once

#include "engine/Node.h"
#include "widgets/dialogs/ConfirmContent.h"

class OM_Building;

class UI_UnlockCastleManagerSlot final : public Node, public ConfirmContent {
public:
    static UI_UnlockCastleManagerSlot* allocUI_UnlockCastleManagerSlot(OM_Building* building, int slot);

    OM_Building* getBuilding() const;
    int getSlotIndex() const { return slot_; }
    std::optional<JewelCost> confirmJewelCost() const override;

private:
    void initUI_UnlockCastleManagerSlot(OM_Building* building, int slot);

    Weak<OM_Building> building_;
    int slot_ = 0;
};
