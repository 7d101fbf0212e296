/*
 * Pairs each kind of shortage with a request for fresh counts; the show functions share
 * tellShortage, which also alerts the player, while the refresh functions only ask.
 */
#include "messages/Shortages.h"

#include "core/Texts.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"

namespace {

constexpr int kNotEnoughItems = 900002;

// These are compared with the code of an answer. 8 is no cost here, so refreshShortCost gives
// false for it.
enum CostError { ShortOfResources = 6, ShortOfItems = 7, ShortOfJewels = 9 };

enum class Told { WithCode, InWords };

// Asks for the count that the server found short, and tells the player.
void tellShortage(int errorCode, Told told) {
    if (!g_CurrentScene)
        return;
    // Only items have a request of their own here; jewels and gold both take the city refresh.
    if (errorCode == kNotEnoughItems)
        requestCountryInfoItem();
    else
        requestCityInfoRefresh();
    if (told == Told::WithCode)
        showAlertWithErrorCode(errorCode);
    else
        showAlert(getErrorMsg(errorCode));
}

} // namespace

void showJewelShortage() {
    tellShortage(kNotEnoughJewels, Told::WithCode);
}

void showItemShortage() {
    tellShortage(kNotEnoughItems, Told::WithCode);
}

void showJewelShortageText() {
    tellShortage(kNotEnoughJewels, Told::InWords);
}

void showItemShortageText() {
    tellShortage(kNotEnoughItems, Told::InWords);
}

void showGoldShortageText() {
    tellShortage(kNotEnoughGold, Told::InWords);
}

void refreshAllCosts() {
    if (!g_CurrentScene)
        return;
    requestCityInfoResource();
    requestCountryInfoRefresh();
    requestCountryInfoItem();
}

bool refreshShortCost(int code) {
    // False here means that nothing was asked, even for a code such as 6 that does name a cost.
    if (!g_CurrentScene)
        return false;
    switch (code) {
    case ShortOfResources: requestCityInfoResource(); return true;
    case ShortOfItems: requestCountryInfoItem(); return true;
    case ShortOfJewels: requestCountryInfoRefresh(); return true;
    default: return false;
    }
}
