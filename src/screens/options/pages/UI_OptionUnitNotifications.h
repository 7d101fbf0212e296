// The option page that says what the player is notified of.
#pragma once

#include "screens/options/pages/OptionSwitchPage.h"
#include "wire/Row.h"

class UI_OptionUnitNotifications final : public OptionSwitchPage {
public:
    static UI_OptionUnitNotifications* allocUI_OptionUnitNotifications(std::string_view title, bool withDivider);

    // The server's copy of the switches, which comes with the sign-in, holds for this run and is not saved.
    static void setOptionForServer(Row options);
};
