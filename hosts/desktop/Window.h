// The game's window: its GL context, its input, and the frame loop.
#pragma once

#include "app/NativeEntry.h"
#include "engine/Geometry.h"
#include "hosts/common/Arguments.h"
#include "hosts/desktop/HeldTouches.h"
#include "hosts/desktop/ScreenParts.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

struct Image;

class DesktopHost;

class Window {
public:
    // Throws when there is no display or no OpenGL ES 2.
    explicit Window(SurfaceSize size);

    // Launches the game and returns when the player leaves it.
    void run(DesktopHost& host);

    // The same a frame at a time, for a script: launch, frames, end; then it may launch again.
    void launch();
    // Input, a picture, the network. With a picture to fill, reads the frame before it is shown. False once the
    // window is closed or the game has left.
    bool frame(DesktopHost& host, Image* picture = nullptr);
    void end() { nativeShutdown(); }

    SDL_Window* sdlWindow() const { return window_.get(); }
    // Where a point of the scene lies in the window, in the mouse's coordinates.
    Point windowPointOf(Point scenePoint) const;
    // How many presses, releases, moves with the button held, wheel notches and keys have reached the game.
    int inputCount() const { return inputs_; }
    // Once a second, writes into the file the frames drawn so far and the moment of the count, in seconds of a steady
    // clock: "FRAMES SECONDS". A frame that changes nothing is not drawn.
    void countFramesInto(std::filesystem::path file) { frameCountFile_ = std::move(file); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };
    using Cursor = std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)>;

    void handle(const SDL_Event& event, DesktopHost& host);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    // The window system's own record of an event, which may say when a mouse button was pressed or released.
    void handleSystem(const SDL_SysWMEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(SDL_Keycode key, DesktopHost& host);
    void showHostState(DesktopHost& host);
    void writeFrameCount();
    // Centres the picture in the window, as large as its shape allows.
    void fitPicture();
    // From fractions of the window to pixels of the picture.
    HostTouch touchAt(int id, float x, float y) const;
    HostTouch mouseAt(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
    std::unique_ptr<ScreenParts> parts_;
    Cursor busyCursor_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW), SDL_FreeCursor};
    SurfaceSize drawable_;
    HeldTouches touches_;
    // When the mouse button that comes next changed, as the window system says, in seconds on SDL's clock of events;
    // and how far the window system's clock lies behind SDL's.
    std::optional<double> buttonAt_;
    std::optional<std::chrono::milliseconds> systemClockLag_;
    int inputs_ = 0;
    long framesDrawn_ = 0;
    std::filesystem::path frameCountFile_;
    std::chrono::steady_clock::time_point frameCountWritten_;
    bool closed_ = false;
    bool minimised_ = false;
};
