// What the application asks of the running scene: the dialogs of the version check and of the connection, the
// debug posts, a notice pushed while the game runs, and the answers of the game services. Each does nothing while
// there is no running scene.
#pragma once

#include <string>
#include <string_view>

enum class HostAlert;

// --- The version check and the connection ---

void showServerOnMaintenance(HostAlert button);
void showInternetConnectionLost_ForStartULM();
void showLoginNetworkStatus();
void refreshNetworkStatusLabel();
void showConnectionFail_OnJoinServerComplete(int code, bool noZone);
void showConnectionLostFromServer();
void showValidCheckError();
// A post to the debug pages, which count the steps of the launch and the connection.
void sendDebugCall(std::string_view page);
// The log line that ends a session; it needs no scene.
std::string makeNewLog_ForSession(std::string_view session, int mode);

// --- Pushed notices ---

void refreshCityInfoOnPush();

// --- The game services ---

void onLocalPlayerAuthenticationChanged(bool signedIn, const std::string& account, const std::string& info);
void onAchievementsLoaded(std::string_view json);
void onAchievementReported(const std::string& id, int percent);
void checkGameCenterLoginFail();
