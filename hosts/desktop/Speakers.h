// The game's audio device while it lives. On a machine without sound it steps aside and the game runs silently.
#pragma once

#include "engine/system/Audio.h"

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

class Speakers : public AudioDevice {
public:
    Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers() override;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

    void preloadEffect(const std::string& file) override { effect(file); }
    void unloadEffect(const std::string& file) override { effects_.erase(file); }
    EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectId effect) override;
    void stopAllEffects() override;

    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

private:
    // An effect is kept as its file, which is small, and decoded to samples, which are some ten times larger, only
    // while it plays.
    struct Effect {
        std::string file;
        std::shared_ptr<Mix_Chunk> samples;
    };

    // Null when the file is missing or is no sound, which is logged once.
    Effect* effect(const std::string& file);
    // The samples of the effects that no channel plays any more go.
    void forgetSilentEffects();

    bool open_ = false;
    std::shared_ptr<Mix_Music> music_;
    std::map<std::string, std::optional<Effect>> effects_;
};
