/*
 * Gives out one audio device: the host's when set, otherwise one that plays nothing, so callers
 * need no check for null.
 */
#include "engine/system/Audio.h"

#include "engine/Immortal.h"

namespace {

class SilentDevice final : public AudioDevice {
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    EffectId playEffect(const std::string&, bool) override { return kNoEffect; }
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    void setMusicVolume(float) override {}
    void setEffectsVolume(float) override {}
};

AudioDevice* hostDevice = nullptr;

} // namespace

// Chosen anew at each call, so a reference kept from before setAudioDevice() still means the
// earlier device.
AudioDevice& audioDevice() {
    return hostDevice ? *hostDevice : immortal<SilentDevice>();
}

void setAudioDevice(AudioDevice* device) {
    hostDevice = device;
}
