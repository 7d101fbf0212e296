// The game without a window, played frame by frame by a script or a test: its touches and keys go straight to the
// game, its screenshots are drawn offscreen. A subclass gives the frames and the host: a stepped clock beside a realm
// in the same process (HeadlessGame), or the real clock against a realm elsewhere (RemoteGame).
#pragma once

#include "hosts/common/Arguments.h"
#include "hosts/common/ScriptedGame.h"

#include <filesystem>
#include <memory>

class OffscreenSurface;

class SteppedGame : public ScriptedGame {
public:
    ~SteppedGame() override;

    // Game seconds, frame by frame.
    void wait(double seconds) override;
    bool waitUntil(const std::function<bool()>& condition) override;

    void tap(Point point) override;
    void doubleTap(Point point) override;
    void drag(Point from, Point to) override;
    void pinch(float factor) override;
    void pressBack() override;
    void type(std::string_view text) override;

    // Throws without EGL, or when the file cannot be written.
    void saveScreenshot(const std::filesystem::path& file) override;

protected:
    static constexpr double kFrame = 1.0 / 30;

    // An empty data folder is a fresh one that goes with the game.
    SteppedGame(SurfaceSize size, std::filesystem::path dataFolder);

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    SurfaceSize size() const { return size_; }
    // The game's first frame; then its last, which the next launch may follow.
    void start();
    void stop();
    virtual void runFrame() = 0;

private:
    // A touch that is lifted in the next frame.
    void press(Point point);

    SurfaceSize size_;
    std::filesystem::path dataFolder_;
    bool ownsDataFolder_ = false;
    std::unique_ptr<OffscreenSurface> surface_;
};
