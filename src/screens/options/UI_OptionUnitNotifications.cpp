/*
 * Spreads the server's row of switch values over two runs of preference slots, in memory only.
 */
#include "screens/options/UI_OptionUnitNotifications.h"

#include "core/Slots.h"

void UI_OptionUnitNotifications::setOptionForServer(Row options) {
    constexpr int kReportMails = 3;
    constexpr int kNotifications = 6;
    for (int index = 0; index < std::min(options.size(), kReportMails + kNotifications); ++index) {
        // Index 2 is the third report mail, and index 4 lands on FirstNotification + 1.
        const Preference slot = index < kReportMails ? Preference::DungeonReportMail + index
                                                     : Preference::FirstNotification + (index - kReportMails);
        setPreferenceConfig_OnlyMemory(slot, options.getUnsignedByte(index));
    }
}
