/*
 * Lays two rows of link buttons and sends each tap to a web view. Three buttons open a numbered
 * help page through showHelpPage; the forum and customer service have calls of their own.
 */
#include "screens/options/pages/UI_OptionUnitCredits.h"

#include "scene/HelpTips.h"
#include "screens/options/OptionsDoor.h"
#include "widgets/UI_Common.h"

namespace {

enum HelpPage { Credits = 42, MoreGames = 43, QuestionsAndAnswers = 44 };

constexpr float kButtonWidth = 200;

void showHelpPage(int page) {
    showHelpForWebView(page);
}

} // namespace

UI_OptionUnitCredits* UI_OptionUnitCredits::allocUI_OptionUnitCredits(std::string_view title, bool withDivider) {
    return makeInit(&UI_OptionUnitCredits::initUI_OptionUnitCredits, title, withDivider);
}

// Two rows of buttons against the right edge, the pages of the game above those of the people behind it.
void UI_OptionUnitCredits::initUI_OptionUnitCredits(std::string_view title, bool withDivider) {
    initUI_OptionUnitBase(withDivider);
    // Returns the leftmost button of the row, whose height stands for the whole row. The list must
    // hold at least one button, or last stays null.
    const auto addRow = [this](std::initializer_list<std::pair<const char*, MenuHandler>> buttons) {
        float right = kRightEdge;
        const UI_Button* last = nullptr;
        // Going backwards from the right edge keeps the listed order from left to right. In a row
        // of three the right edges are 894, 686 and 478, so the first button begins at 278, clear
        // of the title.
        for (auto it = std::rbegin(buttons); it != std::rend(buttons); ++it) {
            // The elements of an initializer list are const, so the handler is copied rather than
            // moved.
            last = UI_Common::addNewButton(this, it->first, ButtonLook::Small, kButtonWidth, it->second,
                                           kAnchorBottomRight, {right, cursor_});
            right -= kButtonWidth + kSpacing;
        }
        cursor_ += heightOf(last) + kSpacing;
        return last;
    };
    // The row added first is the lower one; the title is then levelled with the second.
    addRow({{"tOption_Forum", {this, &UI_OptionUnitCredits::selectorForum}},
            {"tOption_CustomerService", {this, &UI_OptionUnitCredits::selectorCustomerService}}});
    const UI_Button* top = addRow({{"tOption_FAQ", {this, &UI_OptionUnitCredits::selectorFAQ}},
                                   {"tOption_MoreGames", {this, &UI_OptionUnitCredits::selectorMoreGames}},
                                   {"tOption_CreditsPage", {this, &UI_OptionUnitCredits::selectorCredits}}});
    finishPage(title, top);
}

void UI_OptionUnitCredits::selectorFAQ() {
    showHelpPage(QuestionsAndAnswers);
}

void UI_OptionUnitCredits::selectorMoreGames() {
    showHelpPage(MoreGames);
}

void UI_OptionUnitCredits::selectorCredits() {
    showHelpPage(Credits);
}

void UI_OptionUnitCredits::selectorForum() {
    showForumForWebView();
}

void UI_OptionUnitCredits::selectorCustomerService() {
    showCSForWebView();
}
