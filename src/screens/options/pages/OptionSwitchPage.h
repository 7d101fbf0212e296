// An option page of switches that the server keeps. They stand for a run of preference slots, from the top down.
#pragma once

#include "core/Slots.h"
#include "screens/options/pages/UI_OptionUnitBase.h"

#include <span>
#include <vector>

class UI_OptionOnOffUnit;

class OptionSwitchPage : public UI_OptionUnitBase {
protected:
    struct Switches {
        Preference firstSlot;
        std::span<const char* const> nameKeys;
        std::string_view allOnKey;
        std::string_view allOffKey;
    };

    void initSwitchPage(std::string_view title, bool withDivider, const Switches& switches);

private:
    void selectorOn(Node* sender);
    void selectorOff(Node* sender);
    void selectorAllOn() { turnAll(true); }
    void selectorAllOff() { turnAll(false); }

    void turn(int index, bool on);
    void turnAll(bool on);
    void setChangedFlag(bool changed);

    Preference firstSlot_{};
    std::vector<Weak<UI_OptionOnOffUnit>> switches_;
};
