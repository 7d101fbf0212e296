// The game without a window on a realm that runs elsewhere, as orrimund-drive --server plays it: real sockets and
// HTTP, and frames on the real clock, which a script cannot move. Several of them make a realm's load.
#pragma once

#include "hosts/headless/SteppedGame.h"
#include "hosts/network/NetworkGame.h"

#include <chrono>

class RemoteGame : public NetworkGame<SteppedGame> {
public:
    // An empty data folder is a fresh one, and so a new device to the realm.
    RemoteGame(SurfaceSize size, std::filesystem::path dataFolder, ServerAddress server);
    ~RemoteGame() override;

    void restart() override;
    void skip(double seconds) override;
    bool movesClock() const override { return false; }

private:
    using Clock = std::chrono::steady_clock;

    void launch();
    void quit();
    // Waits for the frame's moment, so that a wait takes as long as it says.
    void runFrame() override;

    ServerAddress server_;
    Clock::time_point nextFrame_ = Clock::now();
};
