// The whole game on the headless host, launched and ready to be played by a test or a script.
//
//     HeadlessGame game;
//     game.play("enter-city\n tap-building 0\n expect tUpgrade");
#pragma once

#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/SteppedGame.h"

#include <optional>
#include <string>

struct HeadlessOptions {
    SurfaceSize size;
    std::filesystem::path dataFolder; // empty: a fresh one that goes with the game
    int zoneCount = 1;
    std::optional<std::string> notice; // the realm's, if any
    bool newMarket = false;
    bool twoTrainingSlots = false;
    std::optional<int> jewels; // of a new kingdom, if not the usual
    bool events = false;
    bool firstTutorial = false;  // a new kingdom plays the first tutorial, which tests otherwise skip
    bool laterTutorials = false; // a new kingdom that skips it begins the later tutorials
    bool veteranHero = false;    // a new kingdom's first hero leads a veteran's army
    int language = 0;            // the phone's, which a new player's game speaks
};

class HeadlessGame : public SteppedGame {
public:
    explicit HeadlessGame(HeadlessOptions options = {});
    ~HeadlessGame() override;

    HeadlessHost& host() override { return *host_; }
    RealmControls* realmControls() override { return host_.get(); }
    void restart() override;

    // Runs the lines of a script (Script.h); throws at the first step that fails.
    void play(std::string_view script);

    void skip(double seconds) override { host_->advanceClock(seconds); }

    std::size_t sentCount() const override { return host_->sent().size(); }
    const std::string& sentCommand(std::size_t index) const override { return host_->sent().at(index).command; }
    bool showsSpinner() const override { return host_->showsSpinner(); }

private:
    void launch();
    void quit();
    void runFrame() override;

    HeadlessOptions options_;
    double clockAtQuit_ = 0;                   // seconds since 1970 when the game last quit
    std::optional<PreferenceStore> unwritten_; // the preferences that the last quit could not write
    realm::BattleCounts battles_;              // the realm's when the game last quit, which its next realm goes on from
    std::unique_ptr<HeadlessHost> host_;
};
