#include "hosts/desktop/Window.h"

#include "engine/Director.h"
#include "hosts/common/PageView.h"
#include "hosts/common/Pinch.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/XInput.h"
#include "hosts/offscreen/OffscreenSurface.h"
#include "widgets/scrolling/ScrollList.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <thread>

namespace {

constexpr int kMouseFinger = 99;
constexpr float kZoomPerNotch = 1.1f;
constexpr std::chrono::microseconds kShortestFrame{1'000'000 / 60};
// Blinks and bobs change the picture, and so cost a frame, this often; what the player does moves each frame. Bobs
// move by whole points, so that most of their steps change no pixel.
constexpr double kAmbientInterval = 1.0 / 12;
// Smoke and sparks over the whole window repaint all of it each time they move; so does a fade of the whole window,
// whose frames come no oftener.
constexpr double kEffectInterval = 1.0 / 30;
// The pictures of a screen left behind, such as the login's once the city is entered, go back to the driver after
// this long unseen, and load again on the frame that next shows them.
constexpr double kForgetUnseenTextures = 10;
// SDL stamps an event when a frame reads it, which on a busy machine is a long frame after it happened; the window
// system stamps it when it happened. The two clocks drifting further apart than this means that one started again or
// ran round.
constexpr std::chrono::milliseconds kLongestReadingLag{60'000};

// SDL's stamps are milliseconds.
std::chrono::milliseconds sdlStamp(Uint32 stamp) {
    return std::chrono::milliseconds{stamp};
}

double secondsOf(std::chrono::milliseconds stamp) {
    return std::chrono::duration<double>(stamp).count();
}

[[noreturn]] void failToStart(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        failToStart("there is no display to open a window on");

    // Without a display SDL falls back to drivers that show nothing.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy") {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Window(SurfaceSize size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(SDL_CreateWindow("Orrimund", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        failToStart("this display does not offer OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    // A finger's two taps are told apart by when they happened, not by when the game got round to them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    parts_ = std::make_unique<ScreenParts>(window_.get());
    // A window that is not swapped goes on showing its last picture, so a frame without change is not drawn.
    director().setKeepsUnchangedFrames(true);
    director().setAmbientInterval(kAmbientInterval);
    director().setAmbientMovesByWholePoints(true);
    director().setPaintsBeneathVeilOnce(true);
    director().setEffectInterval(kEffectInterval);
    director().setWholeFrameInterval(kEffectInterval);
    director().setForgetsUnseenTextures(kForgetUnseenTextures);
    // The city draws a few frames from each of several large sheets, which would cost the driver their whole.
    director().setDrawsSheetsByParts(true);
}

void Window::run(DesktopHost& host) {
    launch();
    while (frame(host)) {
    }
    end();
}

void Window::launch() {
    SDL_GL_GetDrawableSize(window_.get(), &drawable_.width, &drawable_.height);
    nativeInit(drawable_.width, drawable_.height);
}

bool Window::frame(DesktopHost& host, Image* picture) {
    const auto frameEnd = std::chrono::steady_clock::now() + kShortestFrame;
    if (minimised_)
        SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event, host);

    if (!minimised_) {
        // What is read back must be drawn in this frame.
        if (picture)
            director().redrawAll();
        nativeRender();
        if (picture)
            *picture = readDrawnPixels(drawable_.width, drawable_.height);
        if (director().frameChanged()) {
            parts_->show(director().paintedParts(), drawable_);
            ++framesDrawn_;
        }
    }
    writeFrameCount();
    host.poll();
    showHostState(host);
    std::this_thread::sleep_until(frameEnd);
    return !closed_ && !host.wantsToQuit();
}

void Window::writeFrameCount() {
    const auto now = std::chrono::steady_clock::now();
    if (frameCountFile_.empty() || now - frameCountWritten_ < std::chrono::seconds(1))
        return;
    frameCountWritten_ = now;
    // Whole or not at all, for a reader at any moment.
    std::filesystem::path writing = frameCountFile_;
    writing += ".new";
    std::ofstream(writing) << framesDrawn_ << ' ' << std::fixed << std::setprecision(3)
                           << std::chrono::duration<double>(now.time_since_epoch()).count() << '\n';
    std::error_code ignored;
    std::filesystem::rename(writing, frameCountFile_, ignored);
}

void Window::handle(const SDL_Event& event, DesktopHost& host) {
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_KEYDOWN:
        ++inputs_;
        handleKey(event.key.keysym.sym, host);
        break;
    case SDL_TEXTINPUT: host.typeText(event.text.text); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_SYSWMEVENT: handleSystem(event.syswm); break;
    default: handleMouse(event); break;
    }
}

void Window::handleWindow(const SDL_WindowEvent& event) {
    // Whatever is released away from the window is never heard of.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED)
        touches_.cancelAll();
    else if (event.event == SDL_WINDOWEVENT_LEAVE)
        touches_.cancel(kMouseFinger);

    const bool returns = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        fitPicture();
    else if (event.event == SDL_WINDOWEVENT_EXPOSED)
        director().redrawAll();
    else if (event.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised_, true))
        nativeOnPause();
    else if (returns && std::exchange(minimised_, false))
        nativeOnResume();
}

void Window::handleSystem(const SDL_SysWMEvent& event) {
    buttonAt_.reset();
    const std::optional<std::chrono::milliseconds> pressed = leftButtonTimeOf(event);
    if (!pressed)
        return;
    // The window system counts from its own start. Its clock is set against SDL's by the first press that is read,
    // and kept, so that the moments of all that come after lie exactly as far apart as the window system says.
    const std::chrono::milliseconds lag = sdlStamp(event.timestamp) - *pressed;
    if (!systemClockLag_ || std::chrono::abs(lag - *systemClockLag_) > kLongestReadingLag)
        systemClockLag_ = lag;
    buttonAt_ = secondsOf(*pressed + *systemClockLag_);
}

void Window::handleMouse(const SDL_Event& event) {
    const auto button = [&] {
        HostTouch touch = mouseAt(event.button.x, event.button.y);
        touch.happenedAt = buttonAt_.value_or(secondsOf(sdlStamp(event.button.timestamp)));
        buttonAt_.reset();
        return touch;
    };
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        touches_.begin(button());
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        touches_.end(button());
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        touches_.move(mouseAt(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL && event.wheel.preciseY != 0 && !SDL_GetMouseState(nullptr, nullptr)) {
        // Over a web page or a list the wheel scrolls it; elsewhere it zooms.
        director().noteInput();
        const HostTouch pointer = mouseAt(event.wheel.mouseX, event.wheel.mouseY);
        const Point point = director().surfaceToScene({pointer.x, pointer.y});
        if (!PageView::scrollPageAt(point, event.wheel.preciseY) &&
            !ScrollList::scrollListAt(point, event.wheel.preciseY))
            pinch(pointer.x, pointer.y, std::pow(kZoomPerNotch, event.wheel.preciseY));
    } else {
        return;
    }
    ++inputs_;
}

void Window::handleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers are already the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    HostTouch touch = touchAt(static_cast<int>(event.fingerId % kMouseFinger), event.x, event.y);
    touch.happenedAt = secondsOf(sdlStamp(event.timestamp));
    if (event.type == SDL_FINGERDOWN)
        touches_.begin(touch);
    else if (event.type == SDL_FINGERMOTION)
        touches_.move(touch);
    else
        touches_.end(touch);
}

void Window::handleKey(SDL_Keycode key, DesktopHost& host) {
    if (key == SDLK_ESCAPE && host.isTextFieldVisible())
        host.dismissKeyboard();
    else if (key == SDLK_ESCAPE)
        nativeKeyDown(HostKey::Back);
    else if (key == SDLK_BACKSPACE)
        host.eraseCharacter();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        host.pressReturn();
}

void Window::showHostState(DesktopHost& host) {
    if (const bool editing = host.isTextFieldVisible(); editing != static_cast<bool>(SDL_IsTextInputActive()))
        editing ? SDL_StartTextInput() : SDL_StopTextInput();

    SDL_Cursor* cursor = host.isBusy() && busyCursor_ ? busyCursor_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor())
        SDL_SetCursor(cursor);
}

void Window::fitPicture() {
    // A back buffer of a new size holds no picture.
    director().redrawAll();
    SDL_GL_GetDrawableSize(window_.get(), &drawable_.width, &drawable_.height);
    const Size room{drawable_.width, drawable_.height};
    const Size design = windowSize();
    const float scale = std::min(room.width / design.width, room.height / design.height);
    const Size picture{std::round(design.width * scale), std::round(design.height * scale)};
    nativeOnSurfaceChanged(static_cast<int>(picture.width), static_cast<int>(picture.height),
                           static_cast<int>(std::floor((room.width - picture.width) / 2)),
                           static_cast<int>(std::floor((room.height - picture.height) / 2)));
}

HostTouch Window::touchAt(int id, float x, float y) const {
    const Point margin = director().surfaceMargin();
    return {id, x * static_cast<float>(drawable_.width) - margin.x,
            y * static_cast<float>(drawable_.height) - margin.y};
}

Point Window::windowPointOf(Point scenePoint) const {
    SurfaceSize window;
    SDL_GetWindowSize(window_.get(), &window.width, &window.height);
    const Point pixel = director().sceneToSurface(scenePoint) + director().surfaceMargin();
    return {pixel.x * static_cast<float>(window.width) / static_cast<float>(drawable_.width),
            pixel.y * static_cast<float>(window.height) / static_cast<float>(drawable_.height)};
}

HostTouch Window::mouseAt(int x, int y) const {
    SurfaceSize window;
    SDL_GetWindowSize(window_.get(), &window.width, &window.height);
    return touchAt(kMouseFinger, static_cast<float>(x) / static_cast<float>(window.width),
                   static_cast<float>(y) / static_cast<float>(window.height));
}
