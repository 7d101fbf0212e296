/*
 * Unpacks a server's envelope into header, body and "ps", the context that the request sent along
 * to be handed back. Handlers read echoed parameters from "ps" by name, at positions that the
 * request's own echo list gives. applyBody uses those echoes to check that the answer still fits
 * the current city and country before it runs the handler's action.
 */
#include "messages/Answer.h"

#include "core/GameStatus.h"
#include "core/Log.h"
#include "messages/SFSMsg.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "wire/SFSObject.h"

#include <algorithm>

namespace {

constexpr int kUnnamedError = 255;

SFSMsgHeader getHeader(const SFSObject& envelope) {
    SFSMsgHeader header{.time = std::string(envelope.at("time").text()),
                        .result = static_cast<ResultCode>(envelope.getUnsignedByte("r_cd")),
                        .errorCode = envelope.getUnsignedByte("e_cd")};
    // In an ErrorCase the code 0 means any error, so an error that came without a code gets one of
    // its own.
    if (header.result == ResultCode::Error && header.errorCode == 0)
        header.errorCode = kUnnamedError;
    return header;
}

} // namespace

Answer::Answer(std::string_view command, const SFSObject& envelope, const MessageClass& handler)
    : command_(command), handler_(handler), header_(getHeader(envelope)), body_(envelope.getSFSArray("body")),
      bodyObject_(envelope.getSFSObject("body")), ps_(envelope.getSFSArray("ps")),
      psObject_(envelope.getSFSObject("ps")) {}

MsgFlags Answer::flags() const {
    return static_cast<MsgFlags>(ps_.getInt(PSCol::Flags));
}

// A missing number would read as 0, which could pass for a real switch.
int Answer::switchId() const {
    return ps_.isNumber(PSCol::Switch) ? ps_.getInt(PSCol::Switch) : kNoMsgSwitch;
}

// The second echoed field has index 1 and so stands in element 4 of "ps", after flags, switch and
// timer.
const SFSDataWrapper& Answer::echo(std::string_view field) const {
    const int index = indexOfField(handler_.request.echo, field);
    return index < 0 ? SFSDataWrapper::null() : ps_.at(columnAfter(PSCol::FirstEcho, index));
}

// Clamps in 64 bits before narrowing; a bare cast would turn 5000000000 into 705032704.
int Answer::echoBounded(std::string_view field) const {
    return static_cast<int>(std::clamp<std::int64_t>(echoLong(field), -Row::kMostCount, Row::kMostCount));
}

// Searches first, because echo() treats an undeclared name as a broken expectation.
const SFSDataWrapper& Answer::echoIfSent(std::string_view field) const {
    const auto& echoed = handler_.request.echo;
    return std::ranges::find(echoed, field, &Field::name) == echoed.end() ? SFSDataWrapper::null() : echo(field);
}

bool Answer::isForSelectedCity() const {
    const OM_City* city = currentCity();
    return city && echo("city").isNumber() && city->id == echoLong("city");
}

bool Answer::isForOwnCountry() const {
    return g_Country && echo("country").isNumber() && g_Country->id == echoLong("country");
}

OM_Country* Answer::countryOnScreen() const {
    OM_Country* country = g_Country.get();
    if (country && hasGameStatus(GameStatus::Visiting))
        country = country->visitedCountry.get();
    return country && country->id == echoLong("country") ? country : nullptr;
}

bool Answer::paidJewels() const {
    return echoIfSent("jewels").toInt() > 0;
}

// The >= tests rely on the order of Guard: the city and country guards demand a body and a country
// too. An ignored answer returns 0, so it does not count as an error.
int Answer::applyBody() const {
    const Request& request = handler_.request;
    if (request.guard >= Guard::Body && !body_ && !request.bodyOptional)
        return kNoData;
    if (request.guard >= Guard::Country && !g_Country)
        return kNoData;
    if (request.echo.size() > 0 && !ps_.reaches(PSCol::FirstEcho)) {
        logText("Ignored the answer to %s: its context did not come back", command_);
        return 0;
    }
    const bool both = request.guard == Guard::OwnCity;
    if ((both || request.guard == Guard::OwnCountry) && !isForOwnCountry()) {
        logText("Ignored the answer to %s: it is for another country", command_);
        return 0;
    }
    if ((both || request.guard == Guard::SelectedCity) && !isForSelectedCity()) {
        logText("Ignored the answer to %s: it is for another city", command_);
        return 0;
    }
    return handler_.doBodyAction(*this);
}
