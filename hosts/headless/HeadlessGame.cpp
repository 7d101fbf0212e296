#include "hosts/headless/HeadlessGame.h"

#include "app/NativeEntry.h"
#include "hosts/common/Script.h"
#include "realm/Folders.h"

#include <sstream>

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
                                                                    .events = options_.events,
                                                                    .secret = realm::kOwnRealmSecret,
                                                                    .jewels = options_.jewels,
                                                                    .skipFirstTutorial = !options_.firstTutorial,
                                                                    .beginLaterTutorials = options_.laterTutorials});
    host_->setDefaultLanguage(options_.language);
    // A restart never turns the clock back, though nothing saved since a skip may tell the time.
    const double now = static_cast<double>(host_->getCurrentTimeMills()) / 1000;
    if (clockAtQuit_ > now)
        host_->advanceClock(clockAtQuit_ - now);
    start();
}

void HeadlessGame::quit() {
    if (host_)
        clockAtQuit_ = static_cast<double>(host_->getCurrentTimeMills()) / 1000;
    stop();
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
    host_->advanceClock(kFrame);
    nativeStep(static_cast<float>(kFrame));
    host_->deliverEvents();
}
