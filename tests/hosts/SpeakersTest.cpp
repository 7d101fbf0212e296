// The window's sound effects: decoded only while they play, and a bad file told of once.
#include "hosts/desktop/Speakers.h"
#include "engine/system/Log.h"
#include "engine/system/Resources.h"
#include "tests/support/paths/TestPaths.h"

#include <gmock/gmock.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fixture gives each test a temporary folder holding a sound that can't be decoded, and
// gathers the log lines in a list, so that a test can count what was told.
class SpeakersTest : public testing::Test {
protected:
    // The dummy driver is chosen before a test body makes its Speakers, so no sound card is
    // needed.
    SpeakersTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(folder / "sound");
        std::ofstream(folder / "sound/broken.mp3") << "not a sound";
        setResourceFolders({folder.string(), resourceDir()});
        setLogSink([this](LogSeverity, std::string_view line) { log.emplace_back(line); });
    }
    // The sink holds this fixture's pointer, so it is taken away before the log it writes to is
    // destroyed.
    ~SpeakersTest() override {
        setLogSink({});
        setResourceFolders({});
        std::filesystem::remove_all(folder);
        SDL_Quit();
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "speakers-test";
    std::vector<std::string> log;
};

TEST_F(SpeakersTest, AnEffectPlaysAgainAndABadOneIsToldOfOnce) {
    Speakers speakers;
    if (!resourceExists("sound/8.mp3"))
        GTEST_SKIP() << "no packed sounds";
    // Each bad file is asked for twice, by preload and by play, so four calls must leave just two
    // log lines.
    for (const char* file : {"sound/missing.mp3", "sound/broken.mp3"}) {
        speakers.preloadEffect(file);
        EXPECT_EQ(speakers.playEffect(file, false), AudioDevice::kNoEffect) << file;
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr("sound/missing.mp3"), HasSubstr("sound/broken.mp3")));

    speakers.preloadEffect("sound/8.mp3");
    const AudioDevice::EffectId first = speakers.playEffect("sound/8.mp3", false);
    ASSERT_NE(first, AudioDevice::kNoEffect) << SDL_GetError();
    // The first is still playing, so its samples stay while the second plays beside it.
    const AudioDevice::EffectId second = speakers.playEffect("sound/8.mp3", false);
    EXPECT_NE(second, AudioDevice::kNoEffect);
    EXPECT_NE(second, first);
    // An effect id is one above its mixer channel: id 1 is channel 0.
    EXPECT_TRUE(Mix_Playing(first - 1) && Mix_Playing(second - 1));
    speakers.stopAllEffects();
    // Nothing plays the sound any more, and the effect must start without a new preload.
    EXPECT_NE(speakers.playEffect("sound/8.mp3", true), AudioDevice::kNoEffect) << "decoded again";
    EXPECT_EQ(log.size(), 2U);
}

} // namespace
