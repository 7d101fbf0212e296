// The bits sent with a request, which the server echoes with its answer.
#pragma once

#include "core/BitFlags.h"

enum class MsgFlags : int {
    None = 0,
    Busy = 0x2,         // spinner and response timer
    CloseConfirm = 0x4, // the answer closes the confirmation dialog
    Silent = 0x20,      // an error answer is dropped
    Switch = 0x40,      // tied to a message switch

    // These are read only by single commands.
    PathEditing = 0x80,
    TargetList = 0x100, // the kingdom list requests
    MailLog = 0x200,    // a battle log is for the open mail
    Variant = 0x400,    // an invitation's or a kingdom list's second form
    AllianceOffice = 0x800,
    AllianceShortcut = 0x1000,
    UnfoldTarget = 0x2000,
    KingdomInformation = 0x8000,
    WithTexts = 0x10000,
    MailReplay = 0x40000,
    AllianceChat = 0x80000,
    RebuildBuildings = 0x100000,
    AfterReport = 0x200000,
    RewardShare = 0x200000,
    WarnIfNone = 0x400000, // no premium hero is on offer
    CompetitionOverall = 0x400000,
    CompetitionPersonal = 0x800000,
    CompetitionAlliance = 0x1000000,
    SecondPath = 0x10000000, // each command's other way to handle its answer
    SwitchCity = 0x20000000,
};
template <>
inline constexpr bool kIsBitFlags<MsgFlags> = true;

// A request that is tied to no message switch.
inline constexpr int kNoMsgSwitch = -1;
