/*
 * Runs the game against a HeadlessHost that lives from one launch to the next quit. The host is
 * rebuilt at each launch, so quit() carries over in this object what the data folder may not hold:
 * the clock, the battle counts and any preferences that failed to be written. launch() puts these
 * back before start(), so the game never runs on a host without them. Each frame moves the clock
 * by a fixed step, whatever the real time.
 */
#include "hosts/headless/HeadlessGame.h"

#include "app/NativeEntry.h"
#include "hosts/common/Script.h"
#include "realm/Folders.h"

#include <sstream>
#include <utility>

HeadlessGame::HeadlessGame(HeadlessOptions options)
    : SteppedGame(options.size, options.dataFolder), options_(std::move(options)) {
    launch();
}

HeadlessGame::~HeadlessGame() {
    quit();
}

void HeadlessGame::launch() {
    host_ =
        std::make_unique<HeadlessHost>(dataFolder(), realm::Options{.tablesFolder = realm::bundledFolder("tables"),
                                                                    .siteFolder = realm::bundledFolder("site"),
                                                                    .picturesFolder = realm::bundledFolder("resources"),
                                                                    .zoneCount = options_.zoneCount,
                                                                    .notice = options_.notice,
                                                                    .newMarket = options_.newMarket,
                                                                    .twoTrainingSlots = options_.twoTrainingSlots,
                                                                    .events = options_.events,
                                                                    .drawKey = realm::kOwnRealmDrawKey,
                                                                    .jewels = options_.jewels,
                                                                    .skipFirstTutorial = !options_.firstTutorial,
                                                                    .beginLaterTutorials = options_.laterTutorials,
                                                                    .veteranHero = options_.veteranHero});
    // What the last quit could not write (a full disk) is the game's still, and is written at this launch's quit.
    if (unwritten_) {
        host_->preferences() = std::move(*unwritten_);
        unwritten_.reset();
    }
    host_->setDefaultLanguage(options_.language);
    host_->realmBattles() = battles_;
    // A restart never turns the clock back, though nothing saved since a skip may tell the time.
    const double now = static_cast<double>(host_->getCurrentTimeMills()) / 1000;
    // If the game quit at 5000 and the new host starts at 4000, the clock is moved on by 1000. At
    // a first launch clockAtQuit_ is 0 and nothing moves.
    if (clockAtQuit_ > now)
        host_->advanceClock(clockAtQuit_ - now);
    start();
}

void HeadlessGame::quit() {
    if (host_) {
        // Read while the host still exists, since it is destroyed at the end of this function.
        clockAtQuit_ = static_cast<double>(host_->getCurrentTimeMills()) / 1000;
        battles_ = host_->realmBattles();
    }
    stop();
    if (host_) {
        // The flush comes after stop() and before the host goes. What it could not write is copied
        // out here, for the next launch to take up.
        host_->preferences().flush();
        if (host_->preferences().unwritten())
            unwritten_ = host_->preferences();
    }
    host_.reset();
}

void HeadlessGame::restart() {
    quit();
    launch();
}

void HeadlessGame::play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    runScript(*this, lines, {.name = "script"});
}

void HeadlessGame::runFrame() {
    // Answers that fall due as the clock moves are posted here, ahead of deliverEvents() below, so
    // they need not wait for another frame.
    host_->advanceClock(kFrame);
    nativeStep(static_cast<float>(kFrame));
    host_->deliverEvents();
}
