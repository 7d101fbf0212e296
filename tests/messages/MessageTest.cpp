/*
 * Builds answers by hand and sends them through the game's own entry point, so that the tests
 * exercise decoding as well as effect. An answer is wrapped in an envelope, turned into bytes and
 * passed to the router; in the other direction, a request is sent through the router and read back
 * from the bytes that reached the fake host. The clients, the user, the country and the selected
 * city are globals that the router and the tests share, so the constructor has to run before
 * enterCity().
 */
#include "tests/messages/MessageTest.h"

#include "app/PNClient.h"
#include "core/Globals.h"
#include "messages/RootViewController.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_CityHeader.h"
#include "tables/Catalogues.h"
#include "wire/NSData.h"

SFSObject answerEnvelope(SFSDataWrapper body, const Reply& reply) {
    // Three values come before the echo, so its first element has index 3 in "ps". Tests that read
    // a request back count from there.
    SFSArray ps{Int(reply.flags), Int(reply.switchId), Int(-1)};
    for (const SFSDataWrapper& value : reply.echo)
        ps.add(value);
    // Any error other than 0 also sets the result to 1: error 17 gives a result of 1 and a code of
    // 17.
    return {{"r_cd", Byte(reply.error != 0)},
            {"e_cd", Byte(reply.error)},
            {"time", Utf("")},
            {"body", std::move(body)},
            {"ps", std::move(ps)}};
}

void deliver(std::string_view command, const SFSObject& envelope) {
    RootViewController::onExtensionResponse(command, envelope.toBinary().bytes());
}

void answer(std::string_view command, const SFSArray& body, const Reply& reply) {
    deliver(command, answerEnvelope(body, reply));
}

SFSDataWrapper list(SFSDataWrapper row) {
    return Nested({std::move(row)});
}

SFSDataWrapper gold(int amount) {
    return list(SFSArray{Byte(Resource::Gold), Int(amount)});
}

SFSDataWrapper soldiers(int count) {
    return list(SFSArray{Int(1), Int(count), Int(0)});
}

MessageTest::MessageTest() {
    OM_User::newInstance();
    g_EntryClient = std::make_unique<PN_EntryClient>();
    g_GameClient = std::make_unique<PN_GameClient>();
    g_bConnected = true;
}

OM_City& MessageTest::enterCity() {
    const SFSArray cities{SFSArray{Long(kCity), Utf("Home"), Int(1), Byte(CityType::Home)},
                          SFSArray{Long(kOtherCity), Utf("Outpost"), Int(1), Byte(1)}};
    ensure(g_Country).setData(SFSArray{Long(kCountry), Utf("Kingdom")}, cities, {}, true, CountryForm::Full);
    g_Country->tutorialFinished = true;
    // Without a selection there may be no current city for the next line to dereference.
    g_Country->setSelectedCity(kCity);
    return *currentCity();
}

SFSObject MessageTest::request(std::string_view command, const SFSArray& parameters, MsgFlags flags, int switchId) {
    // The count tells a new request from an older one. If the call sends several, the last is
    // given.
    const std::size_t before = host.requests.size();
    RootViewController::sendSFSMessage(command, parameters, flags, switchId);
    return host.requests.size() > before ? SFSObject::newFromBinaryData(host.requests.back().bytes) : SFSObject();
}
