// A second base for the content node of a confirmation that costs jewels or takes part in a tutorial.
#pragma once

#include "engine/Geometry.h"

#include <optional>

class ConfirmContent {
public:
    struct JewelCost {
        int jewels = 0;
        bool largeBox = false;
    };

    // The cost shown beside the confirm button. One below 1 disables the button.
    virtual std::optional<JewelCost> confirmJewelCost() const { return std::nullopt; }
    // Whether the confirm button wears the jewel look.
    virtual bool isPaidWithJewels() const { return confirmJewelCost().has_value(); }
    // Whether something that jewels cannot buy is missing, so that the confirm button starts disabled.
    virtual bool blocksConfirm() const { return false; }
    // A content that shows a jewel cost of its own recolours it here, after the player's jewels changed.
    virtual void refreshCostJewel() {}

    // The world position and size of a count control's maximum button, for the tutorial's focus.
    virtual Point getFocusCountControlMaxButtonPosition() { return {}; }
    virtual Size getFocusCountControlMaxButtonSize() { return {}; }

protected:
    ~ConfirmContent() = default;
};
