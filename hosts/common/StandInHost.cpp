/*
 * Answers the game's platform calls from local means: a data folder on disk, dialogs drawn in the
 * game's own scene, and a practice social network. A request usually ends in post(), and its
 * answer goes back through a native call when deliverEvents() runs the queue, so a host that stops
 * calling that leaves the game waiting. The edit box and finishDownload() skip the queue and call
 * the game at once. Social calls first look at the sign-in state held by network_, which decides
 * whether they answer, refuse or stay silent.
 */
#include "hosts/common/StandInHost.h"

#include "app/NativeEntry.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "engine/system/Resources.h"
#include "engine/text/Strings.h"
#include "hosts/common/HostViews.h"
#include "hosts/common/PageView.h"
#include "realm/Folders.h"
#include "realm/state/Files.h"
#include "realm/state/Secrets.h"

StandInHost::StandInHost(const std::filesystem::path& dataFolder, PreferenceWrites writes)
    : dataFolder_(dataFolder), store_(dataFolder / "preferences"), preferenceWrites_(writes),
      network_(realm::bundledFolder("tables"), dataFolder) {
    // Comes last, so that the game can reach this host only once its members are built. If a key
    // file cannot be written, the constructor throws before this and no host is set.
    setHost(this);
}

StandInHost::~StandInHost() {
    // With PreferenceWrites::AtQuit this is the one flush made here, as deliverEvents() then makes
    // none.
    store_.flush();
    setHost(nullptr);
}

void StandInHost::post(Event event) {
    const std::scoped_lock lock(eventsMutex_);
    events_.push_back(std::move(event));
}

void StandInHost::deliverEvents() {
    std::vector<Event> due;
    {
        const std::scoped_lock lock(eventsMutex_);
        // Takes the whole queue and lets go of the lock before an event runs. An event may
        // therefore call post() itself, which would deadlock on the held mutex; what it posts
        // waits for the next call.
        due.swap(events_);
    }
    for (const Event& event : due)
        event();
    if (preferenceWrites_ == PreferenceWrites::EachFrame)
        store_.flush();
}

// --- The edit box ---

void StandInHost::setKeyboardState(bool open, const KeyboardRequest& keyboard) {
    editBox_ = open ? std::optional(keyboard) : std::nullopt;
    // The box starts from the text the game's field already holds, whatever text came with the
    // request.
    if (editBox_)
        editBox_->text = nativeGetContentText();
}

void StandInHost::typeText(std::string_view text) {
    if (!editBox_)
        return;
    editBox_->text += text;
    // Cuts by characters, not bytes, and after joining: with a limit of 5, "abcd" and then "xyz"
    // leaves "abcde". A limit of zero or less means none.
    if (editBox_->maxLength > 0)
        editBox_->text = std::string(utf8Prefix(editBox_->text, editBox_->maxLength));
    // The game gets the whole text each time, not just what was added.
    nativeInsertText(std::string(editBox_->text));
}

void StandInHost::eraseCharacter() {
    if (!editBox_ || editBox_->text.empty())
        return;
    // Counting in characters takes a multi-byte one away whole: "né" is three bytes but two
    // characters, so a prefix of one leaves "n".
    editBox_->text = std::string(utf8Prefix(editBox_->text, utf8Length(editBox_->text) - 1));
    nativeInsertText(std::string(editBox_->text));
}

void StandInHost::pressReturn() {
    // The newline goes to the game alone and is not added to the box's text, which stays open
    // until the game or the player closes it.
    if (editBox_)
        nativeInsertText("\n");
}

void StandInHost::dismissKeyboard() {
    // The box is emptied before the game hears of it, so isTextFieldVisible() is already false
    // during the call, and a second dismissal does nothing.
    if (std::exchange(editBox_, std::nullopt))
        nativeOnHideKeyboard();
}

// --- The host's own views ---

void StandInHost::showMessageBox(std::string_view text, std::string_view title, int buttonId) {
    // Copied here because the views may no longer be valid when the event runs.
    std::string message = title.empty() ? std::string(text) : std::string(title) + "\n\n" + std::string(text);
    post([message = std::move(message), buttonId] {
        showHostDialog(message, {{getStringForIPhone("tHostText_OK"), [buttonId] { nativeAlertView(buttonId); }}});
    });
}

void StandInHost::showToastMessage(std::string_view text) {
    post([message = std::string(text)] { showHostToast(message); });
}

void StandInHost::showExitPopup() {
    post([this] {
        // Asking again while the question is still on screen adds no second one. Leaving only sets
        // a flag, which the host reads through wantsToQuit().
        if (!exitQuestion_ || !exitQuestion_->isInScene())
            exitQuestion_ = showHostDialog(getStringForIPhone("tHostText_LeaveGame"),
                                           {{getStringForIPhone("tHostText_Stay"), {}},
                                            {getStringForIPhone("tHostText_Leave"), [this] { wantsToQuit_ = true; }}});
    });
}

void StandInHost::showWebView(int x, int y, int width, int height, std::string_view address, bool) {
    constexpr int kAboveTheGame = 1'000'000;
    // There is one web view at most. The old one goes even if no scene is running to hold the new
    // one.
    hideWebView();
    Scene* scene = director().runningScene();
    if (!scene)
        return;
    // The lower edge, y + height, gives the corner the scene rectangle starts from. Sizes turn
    // from pixels into points: 300 pixels at 2 per point are 150 points.
    const Point corner = director().surfaceToScene({static_cast<float>(x), static_cast<float>(y + height)});
    const float pixels = director().pixelsPerPoint();
    auto* view =
        make<PageView>(Rect{corner.x, corner.y, width / pixels, height / pixels}, webSite(),
                       [this](const std::string& page, const PageView::Answer& answer) { fetchPage(page, answer); });
    scene->addChild(view, kAboveTheGame);
    webView_ = view;
    view->open(std::string(address));
}

void StandInHost::showWebView2(int x, int y, int width, int height, std::string_view address, bool flag) {
    showWebView(x, y, width, height, address, flag);
}

// The forum's and customer service's front pages, in the player's language.
void StandInHost::showCSForWebView(int x, int y, int width, int height, std::string_view address, std::string_view,
                                   int language, std::string_view) {
    showWebView(x, y, width, height, std::string(address) + "/" + std::to_string(language) + "/index.html", false);
}

void StandInHost::showForumForWebView(int x, int y, int width, int height, std::string_view address, std::string_view,
                                      int language, std::string_view, int, std::string_view) {
    showWebView(x, y, width, height, std::string(address) + "/" + std::to_string(language) + "/index.html", false);
}

void StandInHost::hideWebView() {
    if (webView_)
        webView_->removeFromParent();
}

void StandInHost::fetchPage(const std::string&, std::function<void(const std::optional<std::string>&)> answer) {
    // Answers that there is no page, but through the queue, so the caller never gets its answer
    // inside its own call.
    post([answer = std::move(answer)] { answer(std::nullopt); });
}

bool StandInHost::isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

// --- Services that a desktop does not have ---

void StandInHost::gcmRegister() {
    post([] { nativeApplicationDeviceTokenError("unavailable"); });
}

// --- The practice social network ---

void StandInHost::openActiveSessionWithPermissions(bool allowLoginUI, std::string_view) {
    constexpr int kOpened = 1;
    if (!network_.exists()) {
        showToastMessage(getStringForIPhone("tHostText_NoSocialNetwork"));
        post([] { nativeOnOpenSessionWithAllowLoginUI(0, 0, "", "", "unavailable"); });
        return;
    }
    // A silent attempt that finds nobody signed in ends without any callback.
    if (!network_.isSignedIn() && !allowLoginUI)
        return;
    // Must be looked at before signIn(), so that only a new sign-in is announced.
    if (!network_.isSignedIn())
        showToastMessage(formatText(getStringForIPhone("tHostText_SignedIn"), network_.player().name));
    network_.signIn();
    post([] { nativeOnOpenSessionWithAllowLoginUI(kOpened, 0, "", "", ""); });
}

void StandInHost::startWithCompletionHandler(std::string_view, std::string_view) {
    if (!network_.isSignedIn())
        return post([] { nativeOnStartWithCompletionHandler("", "", "signed out"); });
    // Id and name are read now, so signing out before delivery does not change this answer.
    post([id = std::to_string(network_.player().id), name = network_.player().name] {
        nativeOnStartWithCompletionHandler(id, name, "");
    });
}

void StandInHost::requestFB2FriendList(std::string_view, std::string_view) {
    post([json = network_.isSignedIn() ? network_.friendsJson() : std::string()] {
        nativeOnRequestFB2FriendList(json);
    });
}

// Every friend has the one placeholder picture.
void StandInHost::loadThumbnail(std::string_view, std::string_view id) {
    // Signed out, no answer comes; a picture that cannot be read is answered with empty bytes.
    if (network_.isSignedIn())
        post([id = std::string(id), picture = readResource("social/practice_friend.png").value_or("")] {
            nativeOnLoadthumbnail(id, asBytes(picture));
        });
}

void StandInHost::fbSharer(std::string_view, std::string_view, std::string_view story, std::string_view title) {
    if (!network_.isSignedIn()) {
        showToastMessage(getStringForIPhone("tHostText_SignInToShare"));
        return post(nativeOnSharerDidError);
    }
    // The story ends in exactly one of the dialog's two calls, and "posted" is merely reported:
    // nothing is sent or stored here.
    post([text =
              getStringForIPhone("tHostText_ShareQuestion") + "\n\n" + std::string(title) + "\n" + std::string(story)] {
        showHostDialog(text, {{getStringForIPhone("tButtonTextCancel"), [] { nativeOnSharerDidCancel(); }},
                              {getStringForIPhone("tHostText_Share"), [] { nativeOnSharer("posted"); }}});
    });
}

void StandInHost::inviteFacebookFriends(std::string_view) {
    showToastMessage(
        getStringForIPhone(network_.isSignedIn() ? "tHostText_FriendsInvited" : "tHostText_SignInToInvite"));
}

void StandInHost::gsReLogin() {
    // Only a player who asked hears that there are none; the login's own sign-in at launch just finds no one.
    if (g_bGameCenterLoginMode_FromUI)
        showToastMessage(getStringForIPhone("tHostText_NoGameServices"));
    reportSignedOut();
}

void StandInHost::reportSignedOut() {
    post([] { nativeOnLocalPlayerAuthenticationChanged(false, "", ""); });
}

// --- The device and its files ---

std::string StandInHost::getAppVersionName() {
    return ORRIMUND_VERSION;
}

// Runs while the members are being initialised, so it may use only dataFolder_, which has to stay
// declared before the two keys.
std::string StandInHost::secret(const char* fileName) const {
    const auto path = dataFolder_ / fileName;
    // A file of the wrong length counts as absent and is replaced, which changes the device's
    // identity or the store key.
    if (const auto stored = realm::readFile(path); stored && stored->size() == realm::kDigestLength)
        return std::string(asText(*stored));

    std::string fresh = realm::randomKey();
    if (!realm::writeFileAtomically(path, asBytes(fresh)))
        throw std::runtime_error("cannot write to " + dataFolder_.string());
    return fresh;
}

std::string StandInHost::getAndroidID() {
    constexpr std::size_t kLength = 32;
    return deviceId_.substr(0, kLength);
}

Bytes StandInHost::getKeyStoreKey() {
    Bytes key;
    // Two hexadecimal digits make one byte: "1fa0" becomes 31 and 160.
    for (std::size_t i = 0; i < storeKey_.size(); i += 2)
        key.push_back(static_cast<std::uint8_t>(std::strtol(storeKey_.substr(i, 2).c_str(), nullptr, 16)));
    return key;
}

int StandInHost::deleteDataPrefer(std::string_view key) {
    std::error_code error;
    // The download's path also serves as a key, and then the file itself is deleted. A failure
    // there gives 0 and does not throw.
    return key == downloadFile().string() ? std::filesystem::remove(downloadFile(), error) : store_.remove(key);
}

// Whatever the download was called, it lands in the one file.
void StandInHost::finishDownload(const std::optional<std::string>& contents) {
    // The file is written before any success is reported, so the game finds it in place when told.
    // An absent download and a failed write end in the same error.
    if (!contents || !realm::writeFileAtomically(downloadFile(), asBytes(*contents)))
        return nativeOnconnectionError("the download failed");
    const int size = static_cast<int>(contents->size());
    nativeOnconnectionStatus(size, size);
    nativeOnconnectionDidFinishLoading();
}
