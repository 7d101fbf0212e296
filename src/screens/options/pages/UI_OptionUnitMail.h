// The option page that says which battle reports come by mail.
#pragma once

#include "screens/options/pages/OptionSwitchPage.h"

class UI_OptionUnitMail final : public OptionSwitchPage {
public:
    static UI_OptionUnitMail* allocUI_OptionUnitMail(std::string_view title, bool withDivider);
};
