// The option page that names the language and opens the list of the others.
#pragma once

#include "screens/options/pages/UI_OptionUnitBase.h"

#include <string>

class UI_OptionUnitLanguage final : public UI_OptionUnitBase {
public:
    static UI_OptionUnitLanguage* allocUI_OptionUnitLanguage(std::string_view title, bool withDivider, int mode);

    static std::string getLanguageTypeString(int languageType);

private:
    void initUI_OptionUnitLanguage(std::string_view title, bool withDivider, int mode);
    void selectorChangeLanguage();

    int mode_ = 0;
};
