// An in-memory host with a clock that stands still. It is the current host while it lives, and every global is reset
// when it comes and when it goes:
//
//     class ShopTest : public testing::Test { protected: FakeHost host; };
//
// A broken expectation in the game fails the test, unless the test takes it with takeAssertCount().
#pragma once

#include "core/PortableHost.h"

#include <map>

class FakeHost : public PortableHost {
public:
    struct Request {
        std::string command;
        Bytes bytes;
        ServerKind server = ServerKind::Entry;
    };

    FakeHost();
    ~FakeHost() override;

    // "yyyyMMddHHmmss".
    void setDate(std::string_view date) { now = dateToLongLong(date); }
    int takeAssertCount();

    std::int64_t now = 1'700'000'000; // 2023-11-14 22:13:20, a Tuesday
    int language = 0;
    int networkType = 1;
    bool signedInToGameServices = false;
    std::string deviceId = "0123456789abcdef0123";
    std::string accessToken;
    std::string fileDir;
    Bytes keyStoreKey = Bytes(32, 7);
    std::map<std::string, Bytes, std::less<>> store;

    std::vector<Request> requests;
    // What else the game asked for, a line each: "connect 127.0.0.1 20100 0", "openURL http://...".
    std::vector<std::string> calls;

    std::int64_t getCurrentTimeMills() override { return now * 1000; }
    int getDefaultLanguage() override { return language; }
    int getNetworkType() override { return networkType; }
    bool gsIsLogin() override { return signedInToGameServices; }
    std::string getAndroidID() override { return deviceId; }
    std::string currentAccessToken() override { return accessToken; }
    std::string getAppFileDir() override { return fileDir; }
    std::string getPackageName() override { return "test.orrimund"; }
    std::string getAppVersionName() override { return "1.0"; }
    std::string getDeviceModel() override { return "Model"; }
    std::string getSystemVersion() override { return "9"; }

    Bytes getKeyStoreKey() override { return keyStoreKey; }
    void saveDataPrefer(std::string_view key, ByteView bytes) override;
    Bytes readDataPrefer(std::string_view key) override;
    int deleteDataPrefer(std::string_view key) override;

    bool connectProudNet(std::string_view address, int port, ServerKind server) override;
    bool sendProudNet(std::string_view command, ByteView bytes, ServerKind server) override;
    void disconnectProudNet(ServerKind server) override;
    void downloadWebFile(std::string_view address, std::string_view, std::string_view) override;
    void openURL(std::string_view address) override;
    void showMessageBox(std::string_view text, std::string_view title, int buttonId) override;
    void showToastMessage(std::string_view text) override;
    void showTextViewStatus(std::string_view text) override;
    void registLocalNotification(std::string_view, std::string_view key, std::int64_t delaySeconds, int, bool, bool,
                                 bool, int) override;
    void cancelLocalNotification(int, std::string_view, std::string_view key) override;
    void loadThumbnail(std::string_view address, std::string_view id) override;
    void gsLogin() override { calls.emplace_back("gsLogin"); }
    void gsReLogin() override { calls.emplace_back("gsReLogin"); }
    void gsLogOut() override { calls.emplace_back("gsLogOut"); }

private:
    std::vector<std::string> asserts_;
};
