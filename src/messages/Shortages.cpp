#include "messages/Shortages.h"

#include "core/Texts.h"
#include "scene/OrrimundLayer.h"

namespace {

constexpr int kNotEnoughItems = 900002;

enum CostError { ShortOfResources = 6, ShortOfItems = 7, ShortOfJewels = 9 };

} // namespace

void showJewelShortage() {
    if (!g_CurrentScene)
        return;
    g_CurrentScene->requestCityInfoRefresh();
    g_CurrentScene->showAlertWithErrorCode(kNotEnoughJewels);
}

void showItemShortage() {
    if (!g_CurrentScene)
        return;
    g_CurrentScene->requestCountryInfoItem();
    g_CurrentScene->showAlertWithErrorCode(kNotEnoughItems);
}

void showJewelShortageText() {
    if (!g_CurrentScene)
        return;
    g_CurrentScene->requestCityInfoRefresh();
    g_CurrentScene->showAlert(getErrorMsg(kNotEnoughJewels));
}

void showItemShortageText() {
    if (!g_CurrentScene)
        return;
    g_CurrentScene->requestCountryInfoItem();
    g_CurrentScene->showAlert(getErrorMsg(kNotEnoughItems));
}

void showGoldShortageText() {
    if (!g_CurrentScene)
        return;
    g_CurrentScene->requestCityInfoRefresh();
    g_CurrentScene->showAlert(getErrorMsg(kNotEnoughGold));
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
