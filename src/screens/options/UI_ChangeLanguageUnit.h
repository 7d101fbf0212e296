// One language in the list, with the button that switches to it.
#pragma once

#include "screens/shared/popups/ListDialog.h"

class UI_ChangeLanguageUnit final : public ListDialogRow {
public:
    static UI_ChangeLanguageUnit* allocUI_ChangeLanguageUnit(bool lowest, int mode, int languageType,
                                                             std::string_view name);

private:
    void initUI_ChangeLanguageUnit(bool lowest, int mode, int languageType, std::string_view name);
    void selectorChangeLanguage(Node* sender);

    int mode_ = 0;
};
