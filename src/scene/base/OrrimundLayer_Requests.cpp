// The requests about the city, the country and the account that the login, the screens and the answers all use.
#include "app/GameApplication.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "host/Deployment.h"
#include "host/HostCalls.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/OrrimundLayer.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "tables/Settings.h"

namespace {

// Turns each request into a command name, flags and an optional body, and passes it to the helper
// for its subject: sendForCity, sendForCountry or, for the account, sendForAccount. The methods
// mainly decide whether a request makes sense at all, by looking at the scene, the tutorial or the
// city's state, and what goes into the body. Values in a body have no names, so their order is
// part of the protocol. Nothing is returned; callers cannot see whether a request was sent or
// skipped.
SFSArray clientDescription() {
    return {Int(callIf(g_User, &OM_User::getLanguageType)), Short(kClientVersion), Byte(kPlatformCode)};
}

// The account always comes first in the body, as an empty string if the user has none, and the
// optional value follows it. Without a country or a user nothing is sent.
void sendForAccount(std::string_view command, MsgFlags flags, std::optional<SFSDataWrapper> value = {}) {
    if (!g_Country || !g_User)
        return;
    SFSArray body{Utf(g_User->getAccount().value_or(""))};
    if (value)
        body.add(std::move(*value));
    send(command, flags, body);
}

} // namespace

// --- City and country ---

void OrrimundLayer::requestCityInfo(std::string_view command, MsgFlags flags) {
    sendForCity(command, flags);
}

void OrrimundLayer::requestCityInfoResource() {
    sendForCity("city.info.resource", MsgFlags::None);
}

void OrrimundLayer::requestCityFactoryInfo(std::string_view command, int slot, MsgFlags flags) {
    // Slot -1 sends a null in place of the list; slot 2 sends a list holding just 2.
    sendForCity(command, flags, {slot == -1 ? Null() : Nested({Int(slot)})});
}

void OrrimundLayer::requestCityInfoMarket_NoSpinner() {
    sendForCity("city.info.market", MsgFlags::None);
}

void OrrimundLayer::requestCityInfoRefresh() {
    sendForCity("city.info.refresh", MsgFlags::None, clientDescription());
}

void OrrimundLayer::requestCityInfoBuff(bool onlyIfUnprotected, MsgFlags flags) {
    // With onlyIfUnprotected false the city is not looked at here; with true, the request waits
    // until the city's protection has ended.
    if (!onlyIfUnprotected || callIf(currentCity(), &OM_City::isProtectionEnd))
        sendForCity("city.info.buff", flags);
}

void OrrimundLayer::requestCityInfoProduceBuilding() {
    const OM_City* city = currentCity();
    if (!g_GameScene || !city || !city->buildings)
        return;
    SFSArray ids;
    for (const OM_BuildingOfCity& building : *city->buildings)
        if (building.producing)
            ids.addInt(building.id);
    // If no building is producing, nothing is sent. A null in this place is what
    // refreshCityInfoAllBldg sends, so the two requests differ in their body and flags.
    if (!ids.empty())
        sendForCity("city.info.bldg", MsgFlags::Silent, {Nested(std::move(ids))});
}

void OrrimundLayer::refreshCityInfoAllBldg() {
    hideAlert();
    if (g_GameScene)
        sendForCity("city.info.bldg", MsgFlags::RebuildBuildings | MsgFlags::Busy, {Null()});
}

void OrrimundLayer::requestCountryInfoItem(MsgFlags flags) {
    if (!g_bTutorial)
        sendForCountry("country.info.item", flags);
}

void OrrimundLayer::requestCountryInfoRefresh() {
    if (!g_bTutorial)
        sendForCountry("country.info.refresh", MsgFlags::None);
}

void OrrimundLayer::requestCountryInfoGeneral2(MsgFlags flags) {
    // Without a country the request still goes out, with -1 as the id.
    if (g_GameScene)
        send("country.info.general2", flags, {Long(g_Country ? g_Country->id : -1)});
}

void OrrimundLayer::initIAPWithFirst() {
    // Set before sending, so it is already in place when the answer comes. initIAP sends the same
    // command and body and marks itself through a slot instead.
    g_bIapInfoFirst = true;
    sendForCountry("iap.info.android", MsgFlags::None, clientDescription());
}

void OrrimundLayer::initIAP() {
    setTSlotValue(TSlot::ProductListRequester, 1);
    sendForCountry("iap.info.android", MsgFlags::None, clientDescription());
}

// --- Account ---

void OrrimundLayer::sendUserCountry() {
    if (isOn(Setting::ReportDeviceCountry))
        sendForAccount("user.country", MsgFlags::None, Utf(upperCased(getLocaleCountryCodeJNI())));
}

void OrrimundLayer::sendUserOption() {
    // Must come before the loops: the range below includes LastNotification, so the last byte of
    // the list is 0 whatever was stored before.
    setPreferenceConfig(Preference::LastNotification, 0);
    SFSArray options;
    for (Preference slot : {Preference::DungeonReportMail, Preference::CityReportMail, Preference::NewLandReportMail})
        options.add(Byte(getPreferenceConfig(slot)));
    // The three report mails come first and then the notifications from first to last, both ends
    // included. Adding or moving a Preference inside this range changes the positions in the
    // message.
    for (auto slot = Preference::FirstNotification; slot <= Preference::LastNotification; slot = slot + 1)
        options.add(Byte(getPreferenceConfig(slot)));
    sendForAccount("user.opt", MsgFlags::None, Nested(std::move(options)));

    // The options have been sent by now, so a missing scene or city only skips the cancelling
    // below.
    const OM_City* city = currentCity();
    if (!g_GameScene || !city)
        return;
    const auto cancelIfOff = [&](Preference setting, NotificationKind kind) {
        // Only a setting that is switched off takes its reminder back, and only the one keyed to
        // the current city; switching it on schedules nothing here.
        if (getPreferenceConfig(setting) == 0)
            cancelNotificationWithLocalNotification(kind, -1, notificationKey(city->id, kind));
    };
    cancelIfOff(Preference::NotifyConstruction, NotificationKind::ConstructionDone);
    cancelIfOff(Preference::NotifyTraining, NotificationKind::TrainingDone);
}

void OrrimundLayer::sendUserInfoGrade() {
    sendForAccount("user.info.grade", MsgFlags::Silent);
}
