/*
 * Ties a column of on/off units to a run of preference slots. One index serves as a unit's tag,
 * its place in the vector and its distance from the first slot. Single taps and the two buttons
 * for all switches meet in turn, which flags the popup, updates the unit and stores the value.
 */
#include "screens/options/pages/OptionSwitchPage.h"

#include "scene/CallIf.h"
#include "screens/options/UI_FullPopupOption.h"
#include "screens/options/pages/UI_OptionOnOffUnit.h"
#include "widgets/UI_Common.h"

void OptionSwitchPage::initSwitchPage(std::string_view title, bool withDivider, const Switches& switches) {
    initUI_OptionUnitBase(withDivider);
    firstSlot_ = switches.firstSlot;
    switches_.resize(switches.nameKeys.size());

    // Rows are laid upwards, so three names are placed as 2, 1, 0 and the first ends on top.
    for (int index = static_cast<int>(switches_.size()) - 1; index >= 0; --index) {
        auto* unit = UI_OptionOnOffUnit::allocUI_OptionOnOffUnit({this, &OptionSwitchPage::selectorOn},
                                                                 {this, &OptionSwitchPage::selectorOff}, index);
        // Any value but 0 shows as on, so a stored 2 does too.
        unit->setOnOffSel(getPreferenceConfig(firstSlot_ + index) != 0);
        switches_[index] = place(this, unit, kAnchorBottomRight, {kRightEdge, cursor_});
        addSubLabel(switches.nameKeys[index], unit);
        cursor_ += heightOf(unit);
    }

    // Both buttons are made at the same corner; this one is then moved left to share the row.
    UI_Button* allOn = addPageButton(switches.allOnKey, {this, &OptionSwitchPage::selectorAllOn});
    const UI_Button* allOff = addPageButton(switches.allOffKey, {this, &OptionSwitchPage::selectorAllOff});
    allOn->setAnchor(kAnchorBottomLeft);
    allOn->setPosition({kControlColumn, cursor_});
    cursor_ += heightOf(allOff) + kSpacing;
    finishPage(title, allOff);
}

void OptionSwitchPage::selectorOn(Node* sender) {
    turn(tagOf(sender), true);
}

void OptionSwitchPage::selectorOff(Node* sender) {
    turn(tagOf(sender), false);
}

void OptionSwitchPage::turn(int index, bool on) {
    // Tapping the half already chosen neither stores anything nor raises the flag.
    if (getPreferenceConfig(firstSlot_ + index) == static_cast<int>(on))
        return;
    setChangedFlag(true);
    switches_.at(index)->setOnOffSel(on);
    setPreferenceConfig(firstSlot_ + index, on);
}

// A value of the server's that is neither on nor off is left alone.
void OptionSwitchPage::turnAll(bool on) {
    for (int index = 0; index < static_cast<int>(switches_.size()); ++index)
        if (getPreferenceConfig(firstSlot_ + index) == static_cast<int>(!on))
            turn(index, on);
}

void OptionSwitchPage::setChangedFlag(bool changed) {
    callIf(nearestAncestor<UI_FullPopupOption>(), &UI_FullPopupOption::setChangedFlag, changed);
}
