/*
 * Puts ids in front of a request's values and passes the body to the running scene, which does the
 * sending. The country, city and alliance forms share one helper for the body and end in send,
 * which drops the request silently while no scene runs. A true result therefore says that the ids
 * were there, not that a message left.
 */
#include "scene/Requests.h"

#include "core/GameStatus.h"
#include "core/Globals.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/OrrimundLayer.h"
#include "tables/Settings.h"

namespace {

// The front is a copy of its own, so neither argument of the caller changes: {7} and {3, 4} give
// {7, 3, 4}.
SFSArray joined(SFSArray front, const SFSArray& values) {
    for (const auto& value : values)
        front.add(value);
    return front;
}

} // namespace

void send(std::string_view command, MsgFlags flags, const SFSArray& body, int switchId) {
    if (g_CurrentScene)
        g_CurrentScene->sendMessage(command, body, flags, switchId);
}

int sendWithSwitch(std::string_view command, MsgFlags flags, const SFSArray& body) {
    if (!g_Country)
        return kNoMsgSwitch;
    // Only an answer to a request sent with a switch sets the switch free again: any other would hold it for good.
    if (!hasFlag(flags, MsgFlags::Switch)) {
        send(command, flags, body);
        return kNoMsgSwitch;
    }
    const int switchId = g_Country->getEmptyMsgSwitch();
    send(command, flags, body, switchId);
    return switchId;
}

bool sendForCountry(std::string_view command, MsgFlags flags, const SFSArray& values) {
    if (!g_Country)
        return false;
    send(command, flags, joined({Long(g_Country->id)}, values));
    return true;
}

bool sendForCity(std::string_view command, MsgFlags flags, const SFSArray& values) {
    if (!currentCity())
        return false;
    send(command, flags, cityBody(values));
    return true;
}

bool sendForAlliance(std::string_view command, MsgFlags flags, const SFSArray& values) {
    // The alliance's id goes in first and sendForCountry then puts the country's before it:
    // country 7, alliance 9 and value 3 give {7, 9, 3}. The country is tested here too, because
    // allianceId is read before sendForCountry could refuse.
    return g_Country && sendForCountry(command, flags, joined({Long(g_Country->allianceId)}, values));
}

void sendForShownCountry(std::string_view command, MsgFlags flags) {
    if (!g_Country)
        return;
    const bool visiting = hasGameStatus(GameStatus::Visiting) && g_Country->visitedCountry;
    send(command, flags, {Long(visiting ? g_Country->visitedCountry->id : g_Country->id)});
}

SFSArray cityBody(const SFSArray& values) {
    const OM_City* city = currentCity();
    return joined({Long(g_Country ? g_Country->id : -1), Long(city ? city->id : -1)}, values);
}

SFSArray withTutorialProgress(SFSArray values) {
    // Two numbers are added in either case, so the length of the body does not depend on the
    // setting.
    const bool reported = isOn(Setting::NewTutorial);
    values.addInt(reported ? g_nCurrentTutorialID : 0);
    values.addInt(reported ? g_nCurrentTutorialStep : 0);
    return values;
}

void logJewelUse(std::string_view command, int jewels, int itemId, int firstContext, int secondContext) {
    if (g_CurrentScene)
        g_CurrentScene->logJewelUse(command, jewels, itemId, firstContext, secondContext);
}

void sendNewLog_UseJewel(std::string_view message, int jewels, int itemId) {
    if (g_CurrentScene)
        g_CurrentScene->sendNewLog_UseJewel(message, jewels, itemId);
}

void sendIAPLog(int firstContext, int secondContext, int jewels, int itemId, std::string_view command) {
    if (g_CurrentScene)
        g_CurrentScene->sendIAPLog(firstContext, secondContext, jewels, itemId, command);
}
