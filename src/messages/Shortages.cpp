#include "messages/Shortages.h"

#include "core/Texts.h"
#include "scene/OrrimundLayer.h"

namespace {

constexpr int kNotEnoughItems = 900002;

enum CostError { ShortOfResources = 6, ShortOfItems = 7, ShortOfJewels = 9 };

enum class Told { WithCode, InWords };

// Asks for the count that the server found short, and tells the player.
void tellShortage(int errorCode, Told told) {
    if (!g_CurrentScene)
        return;
    if (errorCode == kNotEnoughItems)
        g_CurrentScene->requestCountryInfoItem();
    else
        g_CurrentScene->requestCityInfoRefresh();
    if (told == Told::WithCode)
        g_CurrentScene->showAlertWithErrorCode(errorCode);
    else
        g_CurrentScene->showAlert(getErrorMsg(errorCode));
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
    g_CurrentScene->requestCityInfoResource();
    g_CurrentScene->requestCountryInfoRefresh();
    g_CurrentScene->requestCountryInfoItem();
}

bool refreshShortCost(int code) {
    if (!g_CurrentScene)
        return false;
    switch (code) {
    case ShortOfResources: g_CurrentScene->requestCityInfoResource(); return true;
    case ShortOfItems: g_CurrentScene->requestCountryInfoItem(); return true;
    case ShortOfJewels: g_CurrentScene->requestCountryInfoRefresh(); return true;
    default: return false;
    }
}
