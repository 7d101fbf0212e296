/*
 * Turns effect and track numbers into file names for the audio device, and keeps the switches, the
 * volumes and the selected music. Requests for music pass through `startBGM`, which notes the
 * track and its successor, and on to `stopNstartBGM`, which replaces what is playing. The device
 * is told to play a track once; repeating rests on the core listener's check, which is stopped and
 * started along with the music.
 */
#include "core/TheAudioCode.h"

#include "core/CoreListener.h"
#include "core/Format.h"
#include "core/GlobalReset.h"
#include "core/Slots.h"
#include "engine/system/Audio.h"

#include <algorithm>
#include <utility>

std::unique_ptr<TheAudioCode> g_audio;
static const GlobalReset reset(g_audio);

namespace {

std::string fileOf(SoundEffect effect) {
    return formatText("sound/%d.mp3", effect);
}

void stopReplayCheck() {
    if (g_coreListener)
        g_coreListener->stopMusicReplayCheck();
}

// The slots hold percentages: 50 becomes 0.5, and a negative value counts as 0.
double storedVolume(Preference slot) {
    return std::max(getPreferenceConfig(slot), 0) / 100.0;
}

// A switch that was never set follows its volume.
SoundSwitch storedSwitch(Preference slot, Preference volumeSlot) {
    const auto state = static_cast<SoundSwitch>(getPreferenceConfig(slot));
    if (state != SoundSwitch::Unset)
        return state;
    // With the switch at 0, a volume slot of 70 gives On and one of 0 gives Off.
    return storedVolume(volumeSlot) > 0 ? SoundSwitch::On : SoundSwitch::Off;
}

} // namespace

void playEffect(SoundEffect effect) {
    if (g_audio)
        g_audio->startEffect(effect);
}

void TheAudioCode::stopAll() {
    audioDevice().stopAllEffects();
    stopBGM(true);
}

// The switches are only recorded here: music that is playing goes on, and the new state counts
// from the next start. No sample is played, so loading the preferences makes no sound.
void TheAudioCode::applyPreferences() {
    setOnBGM(storedSwitch(Preference::MusicOn, Preference::MusicVolume));
    setOnSFX(storedSwitch(Preference::EffectsOn, Preference::EffectVolume));
    setBGMVolume(storedVolume(Preference::MusicVolume));
    setSFXVolume(storedVolume(Preference::EffectVolume), false);
}

void TheAudioCode::setBGMVolume(double volume) {
    musicVolume_ = volume;
    audioDevice().setMusicVolume(static_cast<float>(volume));
}

// The volume is stored before the sample, because `startEffect` sends the stored value to the
// device again. The sample is silent while effects are switched off.
void TheAudioCode::setSFXVolume(double volume, bool playSample) {
    effectVolume_ = volume;
    audioDevice().setEffectsVolume(static_cast<float>(volume));
    if (playSample)
        startEffect_Button();
}

// A question with a side effect: the first call for an effect answers false and records it, later
// ones answer true. `preload` relies on this, so asking from elsewhere first would make it skip
// the file.
bool TheAudioCode::isLoadFile(SoundEffect effect) {
    return !loadedEffects_.insert(effect).second;
}

void TheAudioCode::preload(SoundEffect effect) {
    if (!isLoadFile(effect))
        audioDevice().preloadEffect(fileOf(effect));
}

void TheAudioCode::startEffect(SoundEffect effect) {
    audioDevice().setEffectsVolume(static_cast<float>(effectVolume_));
    if (!getOnSFX())
        return;
    preload(effect);
    audioDevice().playEffect(fileOf(effect), false);
}

void TheAudioCode::startEffectMute() {
    // Runs by number from 1 to 30, including 22 to 24, which have no name. An effect numbered
    // above 30 needs a new upper end.
    for (int n = static_cast<int>(SoundEffect::MainMenu); n <= static_cast<int>(SoundEffect::TrapExplosion); ++n)
        preload(static_cast<SoundEffect>(n));
}

void TheAudioCode::startMainBGM() {
    // The exchange marks the music as selected and tells what was selected before, so repeated
    // calls do not restart the track.
    if (std::exchange(selection_, Selection::Main) != Selection::Main)
        startBGM(getNextMainBGM(), MusicTrack::City, true);
}

void TheAudioCode::startBattleBGM() {
    if (std::exchange(selection_, Selection::Battle) != Selection::Battle)
        startBGM(getNextBattleBGM(), MusicTrack::Battle, true);
}

void TheAudioCode::startEtcBGM(MusicTrack track, bool replay) {
    // Clearing the selection lets the next `startMainBGM` or `startBattleBGM` take over again.
    selection_ = Selection::None;
    startBGM(track, track, replay);
}

void TheAudioCode::startBGM(MusicTrack track, MusicTrack nextTrack, bool replay) {
    currentTrack_ = track;
    replayTrack_ = nextTrack;
    stopNstartBGM(replay);
}

// Without the reset the selection survives, and a later call for the same main or battle music
// does nothing.
void TheAudioCode::stopBGM(bool resetSelection) {
    if (resetSelection)
        selection_ = Selection::None;
    stopReplayCheck();
    if (audioDevice().isMusicPlaying())
        audioDevice().stopMusic();
}

void TheAudioCode::stopNstartBGM(bool replay) {
    stopReplayCheck();
    audioDevice().stopMusic();
    if (currentTrack_ == MusicTrack::None)
        return;
    setBGMVolume(musicVolume_);
    if (getOnBGM())
        audioDevice().playMusic(formatText("sound/bgm_%d.mp3", currentTrack_), false);
    // The check is started even when music is switched off. It then finds nothing playing and
    // comes back here, so music returns by itself after the switch is turned on.
    if (replay && g_coreListener)
        g_coreListener->startMusicReplayCheck();
}

void TheAudioCode::selectorReplayBGM() {
    // The two tracks change places: with 2 current and 4 as successor, 4 is played and 2 is kept
    // for afterwards. Both are passed by value, so `startBGM` can overwrite the fields.
    if (!audioDevice().isMusicPlaying())
        startBGM(replayTrack_, currentTrack_, true);
}
