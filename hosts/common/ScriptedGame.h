// The game as a script plays it (Script.h): launched, and played by what a player's finger and keys would do. The
// headless host plays it on a stepped clock; the desktop program in its real window.
#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

class StandInHost;

// What a realm in the same process can be made to do wrong.
class RealmControls {
public:
    virtual void dropConnections() = 0;
    // Stops and starts again from what it saved: every connection ends, and the keys it handed out are forgotten.
    virtual void restartRealm() = 0;
    virtual void dropAt(std::string command) = 0;                    // once, instead of answering
    virtual void failNext(const std::string& command, int code) = 0; // once
    virtual void setMuted(bool muted) = 0;
    // Each answer from now on leaves the realm at once and reaches the game so many seconds later; 0: at once.
    virtual void setAnswerDelay(double seconds) = 0;
    virtual void setRefusingConnections(bool refusing) = 0;
    virtual void garble(unsigned seed) = 0;
    virtual void stopGarbling() = 0;
    virtual bool isGarbling() const = 0;

protected:
    ~RealmControls() = default;
};

// Between the lift of a double tap's first finger and the touch of its second.
inline constexpr double kDoubleTapGap = 0.15;

class ScriptedGame {
public:
    ScriptedGame() = default;
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;
    virtual ~ScriptedGame();

    virtual StandInHost& host() = 0;
    // Null where the realm cannot be told to misbehave.
    virtual RealmControls* realmControls() { return nullptr; }

    // Quits and launches again, with the same data folder.
    virtual void restart() = 0;

    // Plays on for so many seconds.
    virtual void wait(double seconds) = 0;
    // False when the condition has not come true in a minute of the game's time.
    virtual bool waitUntil(const std::function<bool()>& condition) = 0;
    // Whether the condition holds once the screen has caught up with the last step: on a stepped clock it has, so
    // this only looks; a real window may lag behind under load, and is given a few seconds of the game's time.
    virtual bool settle(const std::function<bool()>& condition) { return condition(); }
    // Moves the clocks of the game and of the realm on, and nothing else; only where movesClock().
    virtual void skip(double seconds) = 0;
    // False on a realm that runs elsewhere, whose clock is its own.
    virtual bool movesClock() const { return true; }

    // Real touches, at points of the scene.
    virtual void tap(Point point) = 0;
    // Two taps at the point, as far apart as a player's double tap.
    virtual void doubleTap(Point point) = 0;
    virtual void drag(Point from, Point to) = 0;
    virtual void pinch(float factor) = 0;
    virtual void pressBack() = 0;
    // Into the edit box that is open.
    virtual void type(std::string_view text) = 0;

    // Throws when there is nothing to read the picture from, or the file cannot be written.
    virtual void saveScreenshot(const std::filesystem::path& file) = 0;

    // The commands sent to the servers, in order, since the first launch.
    virtual std::size_t sentCount() const = 0;
    virtual const std::string& sentCommand(std::size_t index) const = 0;
    // Whether the game shows that it waits for a server.
    virtual bool showsSpinner() const = 0;

    // The assertion reports, missing pictures and missing texts since the last call, each once.
    std::set<std::string> takeFaults() { return std::exchange(faults_, {}); }

protected:
    // Collects the faults until forgetFaults, which puts back the missing-picture hook that was there before.
    void watchForFaults();
    void forgetFaults();

private:
    std::set<std::string> faults_;
    std::function<void(std::string_view)> outerPictureHook_;
};
