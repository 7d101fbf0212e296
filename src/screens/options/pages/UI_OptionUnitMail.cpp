/*
 * Sets up a switch page over the report-mail slots.
 */
#include "screens/options/pages/UI_OptionUnitMail.h"

UI_OptionUnitMail* UI_OptionUnitMail::allocUI_OptionUnitMail(std::string_view title, bool withDivider) {
    // The order is fixed by the slots: the name at index 1 labels DungeonReportMail + 1.
    static constexpr std::array kNames{"tOption_Mail_DungeonReport", "tOption_Mail_PvpReport",
                                       "tOption_Mail_NewLaneReport"};
    auto* page = make<UI_OptionUnitMail>();
    page->initSwitchPage(title, withDivider,
                         {Preference::DungeonReportMail, kNames, "Option_Mail_All_On", "Option_Mail_All_Off"});
    return page;
}
