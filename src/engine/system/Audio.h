// Music and sound effects. A host implements this; the files are named as resources (see resourcePath).
#pragma once

#include <string>

class AudioDevice {
public:
    using EffectId = int;
    static constexpr EffectId kNoEffect = 0;

    virtual ~AudioDevice() = default;

    // Replaces the music that is playing.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    virtual EffectId playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(EffectId effect) = 0;
    virtual void stopAllEffects() = 0;

    // From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

// The host's device, or a silent one while none is set. The host keeps ownership.
AudioDevice& audioDevice();
void setAudioDevice(AudioDevice* device);
