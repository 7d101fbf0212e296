// Accepts an alliance's invitation.
#pragma once

#include "messages/SFSMsg.h"

class MsgGuildJoin final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "guild.join",
                                     .body = {Long("country"), Long("alliance")},
                                     .errors = {{2, ErrorText{63}}, {3, ErrorText{38}}, {4, ErrorText{39}}}};

    static int doBodyAction(const Answer& answer);
    static bool handleError(int code, const Answer& answer);

    // How long a kingdom that leaves its alliance must wait to join another; none when it need not.
    static std::optional<std::string> getAllianceCoolTimeMsg();
};
