// The base of the message classes, one a command. A class is never instantiated: it states its `request` and hides
// those of the steps below that it has something to add to. A command that is answered like another derives from that
// one and states only its own `request`.
//
// Handlers re-enter. They send requests, the first tutorial answers those on the spot, and a lost connection deletes
// the country: look a record up again after any call that may send.
#pragma once

#include "messages/Answer.h"
#include "messages/Outgoing.h"
#include "scene/Alerts.h"

// The name the message classes know the request flags by.
using SFSMsgFlags = MsgFlags;

class SFSMsg {
public:
    // Runs once the parameters are read, before the envelope is built.
    static void onRequest(Outgoing&) {}

    // Runs before anything else, whatever the result.
    static void beforeAnswer(const Answer&) {}
    // Applies a success that has passed the guard. Gives 0, or an error code to be handled like the server's.
    static int doBodyAction(const Answer&) { return 0; }
    // True when the code has been dealt with; otherwise the request's error table takes it.
    static bool handleError(int /*code*/, const Answer&) { return false; }
    // Runs after the body action or the error, and for the results that have neither (with code 0).
    static void afterAnswer(int /*code*/, const Answer&) {}

    // What the server would answer, for the commands that the first tutorial plays by itself.
    static std::optional<SFSArray> makeResponseBody(const Outgoing& /*asked*/) { return std::nullopt; }
    static SFSArray makeResponsePS(const Outgoing& message);

    // Appends rows to a body as its lists go.
    static void myAddSFSArray(SFSArray& target, const SFSArray* rows) { target.add(listOrNull(rows)); }

protected:
    // A local "ps" that ends after the first `echoed` of its extras.
    static SFSArray makeShortResponsePS(const Outgoing& message, int echoed);
};

class SFSMsgArray : public SFSMsg {
public:
    static SFSDataWrapper makeBody(const Outgoing& message) { return message.toSFSArrayForBody(); }
};

// Its classes build their own body, an object.
class SFSMsgObject : public SFSMsg {};

// A message class as the router holds it.
struct MessageClass {
    const Request& request;
    void (*onRequest)(Outgoing&);
    SFSDataWrapper (*makeBody)(const Outgoing&);
    void (*beforeAnswer)(const Answer&);
    int (*doBodyAction)(const Answer&);
    bool (*handleError)(int, const Answer&);
    void (*afterAnswer)(int, const Answer&);
    std::optional<SFSArray> (*makeResponseBody)(const Outgoing&);
    SFSArray (*makeResponsePS)(const Outgoing&);

    // Raises the spinner, starts the switch and takes a timer, as the flags ask: call it once for each request.
    SFSObject getSendObject(const SFSArray& parameters, MsgFlags flags, int switchId) const;
    void doAction(std::string_view command, const SFSObject& envelope) const;
};

template <class Msg>
inline constexpr MessageClass kMessageClass{Msg::request,      Msg::onRequest,        Msg::makeBody,
                                            Msg::beforeAnswer, Msg::doBodyAction,     Msg::handleError,
                                            Msg::afterAnswer,  Msg::makeResponseBody, Msg::makeResponsePS};

SFSObject makeResponseDataWithBody(SFSArray body, SFSArray ps);

// This does nothing without a scene.
void showError(Show how, int code);
