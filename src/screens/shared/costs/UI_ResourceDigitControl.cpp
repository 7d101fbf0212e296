/*
 * Writes capped amounts into labels and moves a rolling number on by one step per call.
 */
#include "screens/shared/costs/UI_ResourceDigitControl.h"

#include "core/DigitAni.h"
#include "engine/AtlasLabel.h"

void UI_ResourceDigitControl::setCurrentResource(AtlasLabel* label, std::int64_t amount) {
    if (label)
        label->setText(std::to_string(std::min<std::int64_t>(amount, kMaxShownAmount)));
}

// Columns start at the ones. From 100, upward steps of 2, 0 and 1 give 201, 202, then roll.to.
int UI_ResourceDigitControl::controlDigitAni(DigitAni& roll) {
    bool moved = false;
    int placeValue = 1;
    for (DigitAni::Digit& digit : roll.columns) {
        if (digit.steps > 0) {
            --digit.steps;
            roll.from += digit.direction * placeValue;
            moved = true;
        }
        placeValue *= 10;
    }
    if (!moved)
        roll.from = roll.to;
    return roll.from;
}
