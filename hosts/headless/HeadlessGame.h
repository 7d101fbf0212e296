// The whole game on the headless host, launched and ready to be played by a test or a script.
//
//     HeadlessGame game;
//     game.play("enter-city\n tap-building 0\n expect tUpgrade");
#pragma once

#include "engine/Geometry.h"
#include "hosts/common/Arguments.h"
#include "hosts/headless/HeadlessHost.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

class OffscreenSurface;

struct HeadlessOptions {
    SurfaceSize size;
    std::filesystem::path dataFolder; // empty: a fresh one that goes with the game
    int zoneCount = 1;
    std::optional<std::string> notice; // the realm's, if any
};

class HeadlessGame {
public:
    explicit HeadlessGame(HeadlessOptions options = {});
    ~HeadlessGame();

    HeadlessHost& host() { return *host_; }
    // Quits and launches again, with the same data folder.
    void restart();

    // Runs the lines of a script (Script.h); throws at the first step that fails.
    void play(std::string_view script);

    // Game seconds, frame by frame.
    void wait(double seconds);
    // False when the condition has not come true in a minute.
    bool waitUntil(const std::function<bool()>& condition);

    // Real touches, at points of the scene.
    void tap(Point point);
    void drag(Point from, Point to);
    void pinch(float factor);
    void pressBack();

    // Throws without EGL, or when the file cannot be written.
    void saveScreenshot(const std::filesystem::path& file);

    // The assertion reports, missing pictures and missing texts since the last call, each once.
    std::set<std::string> takeFaults() { return std::exchange(faults_, {}); }

private:
    void launch();
    void quit();
    void runFrame();

    HeadlessOptions options_;
    bool ownsDataFolder_ = false;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<OffscreenSurface> surface_;
    std::set<std::string> faults_;
};
