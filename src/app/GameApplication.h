// The application object: launch, background and return, the two server connections, the version check,
// notifications and the social network. Every host event that concerns the game arrives here.
#pragma once

#include "core/Globals.h"
#include "core/MsgFlags.h"
#include "engine/system/Application.h"
#include "host/HostTypes.h"

class SFSArray;

enum class NotificationKind {
    MissYou = 0,
    TrainingDone = 2,
    ConstructionDone = 3,
    DefenseTower1 = 4,
    DefenseTower2 = 5,
    SixthLandOpen = 6,
};

// What the host knows a notification by; the city is -1 when it concerns none.
std::string notificationKey(std::int64_t city, NotificationKind kind);

// The button ids of the host's message boxes.
enum class HostAlert {
    None = -1,
    UpdateAtStart = 100,
    UpdateAtLogin = 101,
    MaintenanceAtStart = 102,
    MaintenanceAtLogin = 103,
};

class GameApplication final : public Application {
public:
    // Lifecycle (GameApplication.cpp)
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void applicationWillTerminate();
    void startULM();
    std::string getEventFileName(int event) const;

    // Connections (GameApplication_Connection.cpp)
    void connectSFS();
    void connectGameServer(const std::string& address, int port);
    void disconnect();
    void disconnectEntryServer();
    void disconnectGameServer();
    void checkNReconnection();
    void sendMessage(std::string_view command, const SFSArray& parameters, MsgFlags flags, int switchId = kNoMsgSwitch);
    bool isReachable() const;
    std::string getNetworkStatusString() const;
    void reachabilityChanged();
    void onJoinServerComplete(int result, ServerKind server);
    void onLeaveServer(int code, ServerKind server);
    void onExtensionResponse(std::string_view command, ByteView data);

    // Version information and downloads (GameApplication_Version.cpp)
    void checkVersionInfo();
    void checkVersionInfoForServerMaintenace_OnLoginEntry();
    void setNeedDownload(bool need);
    void setNeedDownloadEvent(bool need);
    void updateFromInternet();
    // A retried content pack: not without a network.
    void checkUpdateFromInternet();
    // The event pictures come with the content pack.
    void updateEventFromInternet();
    void connection(int received, int total);
    void connection(std::string_view error);
    void connectionDidFinishLoading();
    void alertView(HostAlert button);

    // Notifications and push (GameApplication_Notifications.cpp)
    void registLocalNotification(std::string_view message, std::string_view key, std::int64_t delaySeconds,
                                 NotificationKind kind, bool option1, bool option2, bool option3, int extra);
    void cancelNotificationWithLocalNotification(NotificationKind kind, std::int64_t id, std::string_view key);
    void registMissUNotification();
    void removeNotificationWhenGoBack();
    void applicationDeviceToken(std::string_view token);
    // The game plays on without push messages.
    void applicationDeviceTokenError(std::string_view) {}
    void refreshCityInfoOnPush();

    // Chat page replies (GameApplication_Chat.cpp)
    void connectionChat(std::string_view text);
    void connectionChatError(std::string_view error);
    void connectionChatDidFinishLoading();
    void connectionWorldChat(std::string_view text);
    void connectionWorldChatError(std::string_view error);
    void connectionWorldChatDidFinishLoading();

    // The social network and game services (GameApplication_Social.cpp)
    void FB_Login();
    void FB_Logoff();
    void openSessionWithAllowLoginUI(bool allowLoginUI);
    void onOpenSessionWithAllowLoginUI();
    void requestFB2MyData();
    void onStartWithCompletionHandler(std::string_view id, std::string_view name, std::string_view error);
    void requestFB2FriendList();
    void onRequestFB2FriendList(std::string_view json);
    void loadthumbnail_ForNewFacebookPopup();
    void onLoadthumbnail(std::string_view id, ByteView picture);
    void FBPostStoriesWithFBShareInfo(const SFSArray* shareInfo, std::string_view picture);
    void onSharer();
    void onSharerDidCancel();
    void onSharerDidError();
    void onLocalPlayerAuthenticationChanged(bool signedIn, std::string_view playerId, std::string_view name);
    void onAchievementsLoaded(std::string_view list);
    void onAchievementReported(std::string_view id, int result);
    void onGsCancelled();

private:
    void applicationInitEnterForeground();
    void downloadVersionInfo(VersionCheckMode mode);
    void updateDownloaded();

    std::string appFileDir_;
};

GameApplication& application();
