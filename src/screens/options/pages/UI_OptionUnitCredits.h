// The option page that leads to the game's pages on the web: questions and answers, more games, the credits, the
// forum and customer service.
#pragma once

#include "screens/options/pages/UI_OptionUnitBase.h"

class UI_OptionUnitCredits final : public UI_OptionUnitBase {
public:
    static UI_OptionUnitCredits* allocUI_OptionUnitCredits(std::string_view title, bool withDivider);

private:
    void initUI_OptionUnitCredits(std::string_view title, bool withDivider);
    void selectorFAQ();
    void selectorMoreGames();
    void selectorCredits();
    void selectorForum();
    void selectorCustomerService();
};
