// The settings that more than one of the realm's files reads, by their ids in the settings table: each under one name,
// so that two rules that read the same setting say so. A setting that only one file reads is named there.
#pragma once

namespace realm::setting {

enum : int {
    LongestKingdomName = 27, // in letters
    ShortestKingdomName = 28,
    MailListSize0 = 36, // and on, a folder each
    AllianceDescriptionBytes = 63,
    AllianceMemberLimit = 64,
    LongestLetter = 67, // in letters
    AllianceWaitingList = 72,
    StatuePresents = 76, // the boxes an alliance statue holds
    RevengeDays = 146,
    RejoinWaitHours = 187, // before a kingdom that left an alliance may join one again
    PerResourceStorage = 204,
};

} // namespace realm::setting
