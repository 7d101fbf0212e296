// The switchboard between the game and the two servers: it finds the message class of each request and answer.
#pragma once

#include "core/MsgFlags.h"
#include "host/HostTypes.h"

class SFSArray;

class RootViewController {
public:
    static void sendSFSMessage(std::string_view command, const SFSArray& parameters, MsgFlags flags, int switchId);
    // The host's answer; the bytes stay the host's.
    static void onExtensionResponse(std::string_view command, ByteView bytes);
    // Decodes one answer and hands it to the handler of its command.
    static void processResponse(std::string_view command, ByteView bytes);
};
