// The surface, the frame and the player's input.
#include "app/NativeEntry.h"

#include "app/GameApplication.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "engine/Director.h"
#include "engine/input/TextField.h"
#include "engine/system/NotificationCentre.h"
#include "host/HostCalls.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace {

// Wide surfaces fix the design height and let the width follow; tablet shapes fix the width and
// let the height follow.
constexpr float kWideDesignHeight = 640;
constexpr float kTabletDesignWidth = 960;

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestFrameSeconds = 0.25f;

// The shapes of the tablet screens, in lowest terms; every other shape is wide.
constexpr std::pair kFourByThree{4, 3};
constexpr std::pair kTabletWithBars{64, 45};

// Away still counts as launched, so steps, drawing and touches go on working if the host sends
// them while paused.
enum class RunState { Stopped, Active, Away };
RunState runState = RunState::Stopped;
std::chrono::steady_clock::time_point lastFrame;
// Adds up the shortened frame times, and only while launched. nativeShutdown leaves it alone, so
// it runs on through a restart.
double renderedSeconds = 0;

class HostEditor final : public TextEditor {
public:
    void open(const TextEditorRequest& request) override {
        // The casts drop fractions: an x of 12.9 reaches the host as 12.
        setKeyboardStateJNI(true, {.inputMode = request.inputMode,
                                   .maxLength = request.maxLength,
                                   .width = static_cast<int>(request.frame.width),
                                   .height = static_cast<int>(request.frame.height),
                                   .x = static_cast<int>(request.frame.x),
                                   .y = static_cast<int>(request.frame.y),
                                   .fontSize = static_cast<int>(request.fontSize),
                                   .hint = request.hint,
                                   .singleLine = request.singleLine,
                                   .text = request.defaultText});
    }
    void close() override { setKeyboardStateJNI(false); }
};

// Must outlive its use by the keyboard, which gets its address in nativeInit and loses it in
// nativeShutdown.
HostEditor hostEditor;

// A surface of 1920 x 1080 gives about 1137.8 x 640, and one of 1024 x 768 gives 960 x 720. The
// surface's proportions are kept in both cases.
Size designSizeFor(Size surface) {
    if (isWideScreen(surface.width, surface.height))
        return {surface.width / surface.height * kWideDesignHeight, kWideDesignHeight};
    return {kTabletDesignWidth, kTabletDesignWidth * surface.height / surface.width};
}

void handleTouches(TouchPhase phase, std::span<const HostTouch> touches) {
    if (!isLaunched())
        return;
    std::vector<SurfaceTouch> fingers;
    for (const HostTouch& touch : touches)
        fingers.push_back({touch.id, touch.x, touch.y, touch.happenedAt});
    director().handleTouches(phase, fingers);
}

} // namespace

bool isLaunched() {
    return runState != RunState::Stopped;
}

bool isWideScreen(float width, float height) {
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Keeps a zero out of the division below, since gcd(0, 0) is 0.
    if (w <= 0 || h <= 0)
        return true;
    // Reduces the size to lowest terms: 2048 x 1536 is divided by 512 to give 4 : 3. The match is
    // exact and minds the order, so 768 x 1024, as 3 : 4, counts as wide.
    const int divisor = std::gcd(w, h);
    const std::pair aspect{w / divisor, h / divisor};
    return aspect != kFourByThree && aspect != kTabletWithBars;
}

void nativeInit(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    // The new width and height are not used on this path; a changed size has to come through
    // nativeOnSurfaceChanged.
    if (isLaunched()) {
        director().handleContextLoss();
        notificationCentre().post("event_come_to_foreground");
        return;
    }
    const Size surface{width, height};
    director().setSurfaceSize(surface);
    director().setDesignSize(designSizeFor(surface));
    keyboard().setEditor(&hostEditor);
    // Set before onLaunch, so that events arriving during the launch already pass the isLaunched
    // checks.
    runState = RunState::Active;
    application().onLaunch();
    // Taken after onLaunch, so the first frame does not count the time the launch took.
    lastFrame = std::chrono::steady_clock::now();
}

void nativeOnSurfaceChanged(int width, int height, int left, int top) {
    if (!isLaunched() || width <= 0 || height <= 0)
        return;
    director().setSurfaceSize({width, height});
    director().setSurfaceMargin({left, top});
    // Clipping regions are in pixels.
    gfScaleForClipping = director().pixelsPerPoint();
}

void nativeShutdown() {
    if (!isLaunched())
        return;
    // Stopped comes first, so events during termination are ignored. The editor stays set until
    // termination is done.
    runState = RunState::Stopped;
    application().applicationWillTerminate();
    keyboard().setEditor(nullptr);
}

void nativeRender() {
    const auto now = std::chrono::steady_clock::now();
    // The time is noted even when the game is not launched, so the gap does not pile up for a
    // later frame.
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
    const float seconds = std::min(elapsed.count(), kLongestFrameSeconds);
    if (isLaunched())
        renderedSeconds += seconds;
    nativeStep(seconds);
    nativeDraw();
}

double nativeRenderedSeconds() {
    return renderedSeconds;
}

// The quarter-second limit is applied in nativeRender alone; a host calling this directly gets
// exactly the seconds it passes.
void nativeStep(float seconds) {
    if (isLaunched())
        director().step(seconds);
}

void nativeDraw() {
    if (isLaunched())
        director().drawFrame();
}

void nativeOnPause() {
    // Only the change from Active counts, so a repeated pause reports nothing twice.
    if (runState != RunState::Active)
        return;
    runState = RunState::Away;
    application().onEnterBackground();
    notificationCentre().post("event_come_to_background");
}

// Posts no notification of its own; event_come_to_foreground comes from nativeInit when the
// context is restored.
void nativeOnResume() {
    if (runState != RunState::Away)
        return;
    runState = RunState::Active;
    application().onEnterForeground();
}

void nativeTouchesBegin(std::span<const HostTouch> touches) {
    handleTouches(TouchPhase::Began, touches);
}

void nativeTouchesMove(std::span<const HostTouch> touches) {
    handleTouches(TouchPhase::Moved, touches);
}

void nativeTouchesEnd(std::span<const HostTouch> touches) {
    handleTouches(TouchPhase::Ended, touches);
}

void nativeTouchesCancel(std::span<const HostTouch> touches) {
    handleTouches(TouchPhase::Cancelled, touches);
}

bool nativeKeyDown(HostKey key) {
    if (key != HostKey::Back || !isLaunched())
        return false;
    // Back is reported as known whatever the director does with it; Menu is left to the host.
    director().handleBackKey();
    return true;
}

void nativeInsertText(std::string_view text) {
    keyboard().insertText(std::string(text));
}

void nativeDeleteBackward() {
    // An insertion replaces the whole text, so deleting means sending the text without its last
    // character: "abc" goes out as "ab".
    const std::string text = nativeGetContentText();
    nativeInsertText(firstCharacters(text, characterCount(text) - 1));
}

std::string nativeGetContentText() {
    const TextField* field = keyboard().editedField();
    return field ? field->value() : std::string();
}

void nativeOnHideKeyboard() {
    keyboard().reportHidden();
}
