// The game in its real window, played by a script (hosts/common/Script.h): taps, drags, the wheel and keys go
// through X to the window as a player's would, waits run on the real clock, screenshots read the window back, and
// the realm is the practice realm that the program starts, saving in the data folder, or a realm running elsewhere.
#pragma once

#include "hosts/common/ScriptedGame.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/OwnRealm.h"
#include "hosts/desktop/XInput.h"
#include "hosts/network/NetworkGame.h"

#include <atomic>
#include <chrono>
#include <optional>

class Window;
struct Image;

class WindowGame : public NetworkGame<ScriptedGame, DesktopHost> {
public:
    // Throws when the window cannot be given real input. The practice realm runs on the given options, saving in the
    // data folder on the game's clock.
    WindowGame(Window& window, std::filesystem::path dataFolder, realm::Options realmOptions);
    // On a realm that runs elsewhere, whose clock the script cannot move.
    struct Server {
        std::string address;
        int port = 0;
    };
    WindowGame(Window& window, std::filesystem::path dataFolder, Server server);
    ~WindowGame() override;

    void restart() override;

    void wait(double seconds) override;
    bool waitUntil(const std::function<bool()>& condition) override;
    bool settle(const std::function<bool()>& condition) override;
    void skip(double seconds) override;
    bool movesClock() const override { return !server_; }

    void tap(Point point) override;
    void doubleTap(Point point) override;
    void drag(Point from, Point to) override;
    void pinch(float factor) override;
    void pressBack() override;
    void type(std::string_view text) override;

    void saveScreenshot(const std::filesystem::path& file) override;

private:
    using Clock = std::chrono::steady_clock;

    void launch();
    void quit();
    bool waitFor(const std::function<bool()>& condition, double seconds);
    // Throws when the window has been closed or the game has left.
    void frame(Image* picture = nullptr);
    // Gives the input, then plays frames until the window has passed it to the game.
    void deliver(const std::function<void()>& input);
    // The pixel of the window under a point of the scene.
    Point pixelOf(Point scenePoint) const;
    void moveTo(Point scenePoint);
    // A click whose release the next frame follows.
    void click();
    // The game's and the realm's time, in seconds since 1970: real time from where the kingdom was left, and what
    // the script has skipped.
    double now() const;

    Window& window_;
    std::filesystem::path dataFolder_;
    realm::Options realmOptions_;
    XInput input_;
    // The game's clock: where the folder's kingdoms left it (or the first launch's moment), moved on by the real time
    // played and the skips.
    double start_;
    Clock::time_point started_ = Clock::now();
    std::atomic<std::int64_t> skippedMilliseconds_ = 0;
    std::optional<Point> pointer_; // in the window, where the last move left it
    std::optional<Server> server_;
    std::optional<OwnRealm> realm_;
};
