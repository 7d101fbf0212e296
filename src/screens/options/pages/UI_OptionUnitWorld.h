// The option page that names the player's world and moves to the other one, which means logging in again.
#pragma once

#include "screens/options/pages/UI_OptionUnitBase.h"

class UI_OptionUnitWorld final : public UI_OptionUnitBase {
public:
    static UI_OptionUnitWorld* allocUI_OptionUnitWorld(std::string_view title, bool withDivider);
    // Opens the list of game servers over the options.
    void selectorWorldList();

private:
    void initUI_OptionUnitWorld(std::string_view title, bool withDivider);
    void selectorChangeWorld();
};
