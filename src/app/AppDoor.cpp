#include "app/AppDoor.h"

#include "scene/OrrimundLayer.h"

// --- The version check and the connection ---

void showServerOnMaintenance(HostAlert button) {
    if (g_CurrentScene)
        g_CurrentScene->showServerOnMaintenance(button);
}

void showInternetConnectionLost_ForStartULM() {
    if (g_CurrentScene)
        g_CurrentScene->showInternetConnectionLost_ForStartULM();
}

void showLoginNetworkStatus() {
    if (g_CurrentScene)
        g_CurrentScene->showLoginNetworkStatus();
}

void refreshNetworkStatusLabel() {
    if (g_CurrentScene)
        g_CurrentScene->refreshNetworkStatusLabel();
}

void showConnectionFail_OnJoinServerComplete(int code, bool noZone) {
    if (g_CurrentScene)
        g_CurrentScene->showConnectionFail_OnJoinServerComplete(code, noZone);
}

void showConnectionLostFromServer() {
    if (g_CurrentScene)
        g_CurrentScene->showConnectionLostFromServer();
}

void showValidCheckError() {
    if (g_CurrentScene)
        g_CurrentScene->showValidCheckError();
}

void sendDebugCall(std::string_view page) {
    if (g_CurrentScene)
        g_CurrentScene->sendDebugCall(page);
}

std::string makeNewLog_ForSession(std::string_view session, int mode) {
    return OrrimundLayer::makeNewLog_ForSession(session, mode);
}

// --- Pushed notices ---

void refreshCityInfoOnPush() {
    if (g_CurrentScene)
        g_CurrentScene->refreshCityInfoOnPush();
}

// --- The game services ---

void onLocalPlayerAuthenticationChanged(bool signedIn, const std::string& account, const std::string& info) {
    if (g_CurrentScene)
        g_CurrentScene->onLocalPlayerAuthenticationChanged(signedIn, account, info);
}

void onAchievementsLoaded(std::string_view json) {
    if (g_CurrentScene)
        g_CurrentScene->onAchievementsLoaded(json);
}

void onAchievementReported(const std::string& id, int percent) {
    if (g_CurrentScene)
        g_CurrentScene->onAchievementReported(id, percent);
}

void checkGameCenterLoginFail() {
    if (g_CurrentScene)
        g_CurrentScene->checkGameCenterLoginFail();
}
