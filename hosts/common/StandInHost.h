// What the desktop and the headless host share: the event queue, the store, the edit box, the host's own views, the
// practice social network, and outside services that are always signed out. It is the current host while it lives.
#pragma once

#include "core/PortableHost.h"
#include "engine/Weak.h"
#include "hosts/common/PracticeNetwork.h"
#include "hosts/common/PreferenceStore.h"

#include <functional>
#include <mutex>
#include <optional>

class Node;

class StandInHost : public PortableHost {
public:
    using Event = std::function<void()>;

    // When the preferences reach their file. A window's game may be killed at any moment, so it writes them after
    // each frame that changed them; a headless game always quits, and its file is read only by its next launch.
    enum class PreferenceWrites { EachFrame, AtQuit };

    // Throws when the folder cannot be written to.
    explicit StandInHost(const std::filesystem::path& dataFolder,
                         PreferenceWrites writes = PreferenceWrites::EachFrame);
    ~StandInHost() override;

    // From any thread: the event runs on the rendering thread, at the next deliverEvents().
    void post(Event event);
    // Once a frame. Also saves the preferences, if they are written each frame.
    void deliverEvents();
    bool wantsToQuit() const { return wantsToQuit_; }
    // The preferences as the game left them, for a host that takes over from this one in the same run.
    PreferenceStore& preferences() { return store_; }

    // The keyboard's side of the edit box. These do nothing while it is closed.
    void typeText(std::string_view text);
    void eraseCharacter();
    void pressReturn();
    void dismissKeyboard();

    int getNetworkType() override { return 1; }
    bool isTextFieldVisible() override { return editBox_.has_value(); }
    void setKeyboardState(bool open, const KeyboardRequest& keyboard) override;

    void showMessageBox(std::string_view text, std::string_view title, int buttonId) override;
    void showToastMessage(std::string_view text) override;
    void showExitPopup() override;
    void showWebView(int x, int y, int width, int height, std::string_view address, bool) override;
    void showWebView2(int x, int y, int width, int height, std::string_view address, bool) override;
    void showCSForWebView(int x, int y, int width, int height, std::string_view address, std::string_view, int,
                          std::string_view) override;
    void showForumForWebView(int x, int y, int width, int height, std::string_view address, std::string_view, int,
                             std::string_view, int, std::string_view) override;
    void hideWebView() override;
    void hideWebView2() override { hideWebView(); }

    void gcmRegister() override;
    void setSessionClose() override { network_.signOut(); }
    void openActiveSessionWithPermissions(bool allowLoginUI, std::string_view) override;
    void startWithCompletionHandler(std::string_view, std::string_view) override;
    void requestFB2FriendList(std::string_view, std::string_view) override;
    void loadThumbnail(std::string_view, std::string_view id) override;
    void fbSharer(std::string_view, std::string_view, std::string_view story, std::string_view title) override;
    std::string currentAccessToken() override { return network_.isSignedIn() ? "practice-network" : ""; }
    void inviteFacebookFriends(std::string_view) override;
    void gsLocalPlayerAuthentication() override { reportSignedOut(); }
    void gsLogin() override { reportSignedOut(); }
    // The player asked to sign in, and is told why nothing opens.
    void gsReLogin() override;
    void gsLogOut() override { reportSignedOut(); }

    // The phone's own language, which a player's game speaks until another is chosen: an index of the game's list.
    void setDefaultLanguage(int language) { defaultLanguage_ = language; }
    int getDefaultLanguage() override { return defaultLanguage_; }
    std::string getLocaleCountryCode() override { return "US"; }
    std::string getLocaleCountryCodeIOS3() override { return "USA"; }
    std::string getAppVersionName() override;
    std::string getPackageName() override { return "org.orrimund.client"; }
    std::string getDeviceModel() override { return "Desktop"; }
    std::string getSystemVersion() override { return "1"; }
    std::string getAndroidID() override;
    std::string getAppFileDir() override { return dataFolder_.string(); }

    void saveDataPrefer(std::string_view key, ByteView bytes) override { store_.write(key, bytes); }
    Bytes readDataPrefer(std::string_view key) override { return store_.read(key); }
    int deleteDataPrefer(std::string_view key) override;
    Bytes getKeyStoreKey() override;

protected:
    // A download's end, on the rendering thread. None: it failed.
    void finishDownload(const std::optional<std::string>& contents);
    static bool isWebAddress(std::string_view address);

    // What the web view shows: a page or a picture of the realm's web site, whose address the pages start with. The
    // answer comes on the rendering thread; none: it could not be had.
    virtual void fetchPage(const std::string& address, std::function<void(const std::optional<std::string>&)> answer);
    virtual std::string webSite() const { return {}; }

private:
    void reportSignedOut();
    // Random hexadecimal text, made once and kept in a file that only its owner can read.
    std::string secret(const char* fileName) const;
    std::filesystem::path downloadFile() const { return dataFolder_ / "temp.plist"; }

    std::filesystem::path dataFolder_;
    std::string deviceId_ = secret("device-id");
    std::string storeKey_ = secret("store-key");
    PreferenceStore store_;
    PreferenceWrites preferenceWrites_ = PreferenceWrites::EachFrame;
    PracticeNetwork network_;
    std::mutex eventsMutex_;
    std::vector<Event> events_;
    std::optional<KeyboardRequest> editBox_;
    Weak<Node> webView_;
    Weak<Node> exitQuestion_;
    bool wantsToQuit_ = false;
    int defaultLanguage_ = 0;
};
