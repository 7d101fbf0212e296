/*
 * Checks which sound files TheAudioCode asks for and when. The fixture is itself the audio device
 * and the core listener, so calls of the audio code end in members that a test can read: played
 * lists music and effects in the order of the calls, and musicPlays stands for the state of the
 * player. A test clears musicPlays to let a piece end.
 */
#include "engine/system/Audio.h"
#include "core/CoreListener.h"
#include "core/Slots.h"
#include "core/TheAudioCode.h"
#include "tests/support/FakeHost.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class AudioTest : public testing::Test, AudioDevice, CoreListener {
protected:
    AudioTest() {
        setAudioDevice(this);
        g_coreListener = this;
    }
    // The device pointer leads to this fixture, so it is taken back before the fixture goes.
    ~AudioTest() override { setAudioDevice(nullptr); }

    FakeHost host;
    TheAudioCode audio;
    std::vector<std::string> played;
    bool musicPlays = false;
    bool replayCheckRuns = false;
    float musicVolume = -1;
    int preloads = 0;

private:
    void playMusic(const std::string& file, bool loop) override {
        playEffect(file, loop);
        musicPlays = true;
    }
    void stopMusic() override { musicPlays = false; }
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return musicPlays; }
    void preloadEffect(const std::string&) override { ++preloads; }
    void unloadEffect(const std::string&) override {}
    EffectId playEffect(const std::string& file, bool loop) override {
        // The device is not asked to loop anything, music included: a piece that has ended is
        // started again by selectorReplayBGM.
        EXPECT_FALSE(loop) << file;
        played.push_back(file);
        return kNoEffect;
    }
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void setEffectsVolume(float) override {}

    void startMusicReplayCheck() override { replayCheckRuns = true; }
    void stopMusicReplayCheck() override { replayCheckRuns = false; }
    bool isShowingEventView() const override { return false; }
};

TEST_F(AudioTest, TheSelectedMusicRestartsOnlyOnceItHasEnded) {
    audio.startMainBGM();
    audio.startMainBGM();
    audio.startBattleBGM();
    audio.selectorReplayBGM();
    EXPECT_THAT(played, ElementsAre("sound/bgm_4.mp3", "sound/bgm_5.mp3"));

    musicPlays = false;
    // The same call did nothing above, while the piece was still playing.
    audio.selectorReplayBGM();
    EXPECT_TRUE(musicPlays && replayCheckRuns);
    audio.stopBGM(true);
    EXPECT_FALSE(musicPlays || replayCheckRuns);
    audio.startBattleBGM();
    EXPECT_THAT(played, ElementsAre("sound/bgm_4.mp3", "sound/bgm_5.mp3", "sound/bgm_5.mp3", "sound/bgm_5.mp3"));
}

TEST_F(AudioTest, SwitchedOffNothingPlaysButTheReplayCheckRuns) {
    audio.setOnBGM(SoundSwitch::Off);
    audio.setOnSFX(SoundSwitch::Off);
    audio.startEtcBGM(MusicTrack::Title, true);
    audio.startEffect_Button();
    EXPECT_THAT(played, ElementsAre());
    EXPECT_TRUE(replayCheckRuns);
}

TEST_F(AudioTest, EffectsAreLoadedOnce) {
    audio.startEffect(SoundEffect::TrainingStart);
    audio.startEffect(SoundEffect::TrainingStart);
    audio.startEffectMute();
    EXPECT_THAT(played, ElementsAre("sound/7.mp3", "sound/7.mp3"));
    // This is the total after both starts; loading again for the second would raise it further.
    EXPECT_EQ(preloads, 30);
}

TEST_F(AudioTest, ASwitchNeverSetFollowsItsVolume) {
    // The music volume alone is set, so music counts as on, at 60 / 100 = 0.6, and effects count
    // as off.
    setPreferenceConfig(Preference::MusicVolume, 60);
    audio.applyPreferences();
    EXPECT_TRUE(audio.getOnBGM());
    EXPECT_FLOAT_EQ(musicVolume, 0.6f);
    EXPECT_FALSE(audio.getOnSFX());
}

} // namespace
