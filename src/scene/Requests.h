// The short forms in which features send their requests.
//
//     sendForCity("bldg.speed", MsgFlags::Busy, {Int(buildingId), Int(jewels)});
#pragma once

#include "core/MsgFlags.h"
#include "wire/SFSArray.h"

#include <string_view>

// Sends the body as it stands, through the running scene.
void send(std::string_view command, MsgFlags flags, const SFSArray& body, int switchId = kNoMsgSwitch);

// Ties the request to a free message switch and returns it; without a country nothing is sent (kNoMsgSwitch). A
// request without MsgFlags::Switch is sent tied to none.
int sendWithSwitch(std::string_view command, MsgFlags flags, const SFSArray& body);

// These put the country's id in front of the values, followed by the id of its current city or of its alliance.
// They send nothing, and return false, while there is no country or no current city.
bool sendForCountry(std::string_view command, MsgFlags flags, const SFSArray& values = {});
bool sendForCity(std::string_view command, MsgFlags flags, const SFSArray& values = {});
bool sendForAlliance(std::string_view command, MsgFlags flags, const SFSArray& values = {});
// The country's id alone, or during a visit the host's: the screens then show the host's presents, researches and
// traps. Nothing is sent without a country.
void sendForShownCountry(std::string_view command, MsgFlags flags);

// The body that sendForCity would send, for a request that is parked or tied to a switch. An id that is not there is
// -1.
SFSArray cityBody(const SFSArray& values = {});

// The values followed by the running tutorial's id and step, or by two zeros while new tutorials are off.
SFSArray withTutorialProgress(SFSArray values);

// The post to the log page that follows a spending of jewels, or a fault worth counting; none without a scene.
void sendNewLog_UseJewel(std::string_view message, int jewels, int itemId);
// The log of a jewel spending with the two numbers that say where it happened, and both logs at once.
void sendIAPLog(int firstContext, int secondContext, int jewels, int itemId, std::string_view command);
void logJewelUse(std::string_view command, int jewels, int itemId = -1, int firstContext = -1, int secondContext = -1);
