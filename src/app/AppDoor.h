// What the application asks of the running scene: its start, what it closes when the game goes into the background
// or reconnects, the dialogs of the version check and of the connection, the debug posts, a notice pushed while the
// game runs, and the answers of the game services. Each does nothing while there is no running scene.
#pragma once

#include <string>
#include <string_view>

enum class HostAlert;

// --- The scene's start, the background and the reconnection ---

// The game's one scene, made and run, and made ready for the login.
void runGameScene();
void initUITextFieldAry();
void startULM();
// What may not stay open while the game is in the background: the guides, the passing messages, and outside a
// tutorial the popups and the battle's replay; the tutorial's script ends.
void closeScreensForBackground();
// The reminders of the 6th land's opening and of the defence tower, for while the game is away.
void checkLocalNotifications();
// Before a reconnection: what the lost connection left open, and what waited on its answers.
void closePopupsForReconnection();
void abandonPendingWork();
void selectorGotoLoginProcess();
void retryCheckNReconnection();
bool isShowNetworkStatusMode();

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
