// A connected client without a scene. Requests go through the router to a FakeHost; answers are written by hand.
#pragma once

#include "core/MsgFlags.h"
#include "tests/support/FakeHost.h"
#include "wire/SFSObject.h"

#include <gtest/gtest.h>

class OM_City;

// What comes back with an answer besides its body.
struct Reply {
    SFSArray echo = {}; // the elements of "ps" after the common three
    MsgFlags flags = MsgFlags::None;
    int error = 0; // not 0: result 1 with this error code
    int switchId = kNoMsgSwitch;
};

// These also work in a running HeadlessGame.
SFSObject answerEnvelope(SFSDataWrapper body, const Reply& reply = {});
void deliver(std::string_view command, const SFSObject& envelope);
void answer(std::string_view command, const SFSArray& body, const Reply& reply = {});

// Lists that answers carry: one row alone, the selected city's gold, its soldiers of type 1.
SFSDataWrapper list(SFSDataWrapper row);
SFSDataWrapper gold(int amount);
SFSDataWrapper soldiers(int count);

class MessageTest : public testing::Test {
protected:
    static constexpr std::int64_t kCountry = 5'000'000'001;
    static constexpr std::int64_t kCity = 6'000'000'002;
    static constexpr std::int64_t kOtherCity = 6'000'000'003;

    MessageTest();

    // Makes g_Country, with kCity selected and kOtherCity beside it, and gives the selected city.
    static OM_City& enterCity();
    // Gives the envelope that reached the host; an empty one when none did.
    SFSObject request(std::string_view command, const SFSArray& parameters = {}, MsgFlags flags = MsgFlags::None,
                      int switchId = kNoMsgSwitch);

    FakeHost host;
};
