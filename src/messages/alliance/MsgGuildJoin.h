// Accepts an alliance's invitation.
#pragma once

#include "messages/SFSMsg.h"
#include "messages/alliance/Membership.h"

class MsgGuildJoin final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "guild.join",
                                     .body = {Long("country"), Long("alliance")},
                                     .errors = {{2, kNoSuchAlliance}, {3, kAlreadyInAlliance}, {4, kAllianceFull}}};

    static int doBodyAction(const Answer& answer);
    static bool handleError(int code, const Answer& answer);

    // How long a kingdom that leaves its alliance must wait to join another; none when it need not.
    static std::optional<std::string> getAllianceCoolTimeMsg();
};
