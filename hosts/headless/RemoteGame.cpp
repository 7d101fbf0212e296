/*
 * Plays the game on a realm reached over the network, one frame per kFrame of real time. Each
 * launch builds a new NetworkHost and restarts the frame schedule, and runFrame() sleeps, steps
 * the game and then polls the host.
 */
#include "hosts/headless/RemoteGame.h"

#include "app/NativeEntry.h"

#include <stdexcept>
#include <thread>

RemoteGame::RemoteGame(SurfaceSize size, std::filesystem::path dataFolder, ServerAddress server)
    : NetworkGame(size, std::move(dataFolder)), server_(std::move(server)) {
    launch();
}

RemoteGame::~RemoteGame() {
    quit();
}

void RemoteGame::launch() {
    host_ = std::make_unique<NetworkHost>(dataFolder(), server_.host, server_.port);
    // Switched on before start(), so that commands sent during the start are recorded too.
    host_->recordSentCommands();
    nextFrame_ = Clock::now();
    start();
}

void RemoteGame::quit() {
    stop();
    host_.reset();
}

void RemoteGame::restart() {
    quit();
    launch();
}

void RemoteGame::skip(double) {
    throw std::runtime_error("the clock of a realm that runs elsewhere cannot be moved");
}

void RemoteGame::runFrame() {
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    // Counted from the last planned moment, not from now, so small oversleeps do not add up.
    nextFrame_ += frame;
    // A game that has fallen behind, in a slow frame or a pause, takes up the real clock again where it is.
    if (const auto now = Clock::now(); nextFrame_ < now - frame)
        nextFrame_ = now;
    std::this_thread::sleep_until(nextFrame_);
    nativeStep(static_cast<float>(kFrame));
    host_->poll();
}
