// The switchboard between the game and the two servers: it finds the message class of each request and answer.
#pragma once

#include "core/MsgFlags.h"
#include "host/HostTypes.h"

class SFSArray;

class RootViewController {
public:
    static void sendSFSMessage(std::string_view command, const SFSArray& parameters, MsgFlags flags, int switchId);
    static void onExtensionResponse(std::string_view command, ByteView bytes);
};
