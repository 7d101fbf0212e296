/*
 * Sets up a switch page over the notification slots, and also takes in the server's values for
 * both these and the report mails.
 */
#include "screens/options/pages/UI_OptionUnitNotifications.h"

UI_OptionUnitNotifications* UI_OptionUnitNotifications::allocUI_OptionUnitNotifications(std::string_view title,
                                                                                        bool withDivider) {
    // Each name labels the slot at the same distance from FirstNotification, so the order matters.
    static constexpr std::array kNames{"tOption_Notifications_Battle", "tOption_Notifications_Letter",
                                       "tOption_Notifications_Construct", "tOption_Notifications_Training"};
    auto* page = make<UI_OptionUnitNotifications>();
    page->initSwitchPage(
        title, withDivider,
        {Preference::FirstNotification, kNames, "Option_Notifications_All_On", "Option_Notifications_All_Off"});
    return page;
}

void UI_OptionUnitNotifications::setOptionForServer(Row options) {
    constexpr int kReportMails = 3;
    constexpr int kNotifications = 6;
    // A shorter row leaves the remaining slots as they were, and values past the ninth are
    // ignored.
    for (int index = 0; index < std::min(options.size(), kReportMails + kNotifications); ++index) {
        // Index 3 is the first notification: 3 - 3 gives an offset of 0.
        const Preference slot = index < kReportMails ? Preference::DungeonReportMail + index
                                                     : Preference::FirstNotification + (index - kReportMails);
        setPreferenceConfig_OnlyMemory(slot, options.getUnsignedByte(index));
    }
}
