#include "hosts/desktop/Speakers.h"

#include "engine/system/Log.h"
#include "engine/system/Resources.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
// Mix_AllocateChannels with this tells how many there are.
constexpr int kAskChannels = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// Opens the sound device. On a machine without one, the sound libraries that the mixer tries in turn each print
// their own complaints; those lines say nothing that the one line below does not, so they go nowhere.
bool openAudio() {
    std::fflush(stderr);
    const int terminal = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool quiet = terminal >= 0 && nowhere >= 0 && ::dup2(nowhere, STDERR_FILENO) >= 0;
    const bool open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    std::fflush(stderr);
    if (quiet)
        ::dup2(terminal, STDERR_FILENO);
    for (const int fd : {terminal, nowhere})
        if (fd >= 0)
            ::close(fd);
    if (!open)
        logInfo(std::string("the sound device did not open: ") + SDL_GetError());
    return open;
}

// The mixer is not trusted to close what it reads when the file is no sound, so the reader is closed here.
std::shared_ptr<Mix_Chunk> decode(const std::string& file) {
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!source)
        return nullptr;
    std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV_RW(source, 0), Mix_FreeChunk);
    SDL_RWclose(source);
    return samples;
}

} // namespace

Speakers::Speakers() : open_(openAudio()) {
    if (open_)
        setAudioDevice(this);
    else
        logWarning("No sound device was found: the game plays silently.");
}

Speakers::~Speakers() {
    setAudioDevice(nullptr);
    music_.reset();
    effects_.clear();
    if (open_)
        Mix_CloseAudio();
}

void Speakers::playMusic(const std::string& file, bool loop) {
    music_.reset(Mix_LoadMUS(resourcePath(file).value_or("").c_str()), Mix_FreeMusic);
    if (music_)
        Mix_PlayMusic(music_.get(), loop ? kForever : 1);
    else
        logBadFile(file, Mix_GetError());
}

// The file is decoded once at first, so that a damaged one is told of before it is played.
Speakers::Effect* Speakers::effect(const std::string& file) {
    const auto [entry, isNew] = effects_.try_emplace(file);
    if (isNew) {
        if (auto bytes = readResource(file); bytes && decode(*bytes))
            entry->second = Effect{std::move(*bytes), nullptr};
        else
            logBadFile(file, bytes ? Mix_GetError() : "no such file");
    }
    std::optional<Effect>& effect = entry->second;
    return effect ? &*effect : nullptr;
}

void Speakers::forgetSilentEffects() {
    std::vector<Mix_Chunk*> playing;
    for (int channel = 0; channel < Mix_AllocateChannels(kAskChannels); ++channel)
        if (Mix_Playing(channel))
            playing.push_back(Mix_GetChunk(channel));
    for (auto& [file, effect] : effects_)
        if (effect && effect->samples && std::ranges::find(playing, effect->samples.get()) == playing.end())
            effect->samples.reset();
}

// An effect's id is its channel plus one, which makes the mixer's failure kNoEffect.
AudioDevice::EffectId Speakers::playEffect(const std::string& file, bool loop) {
    forgetSilentEffects();
    Effect* sound = effect(file);
    if (!sound)
        return kNoEffect;
    if (!sound->samples)
        sound->samples = decode(sound->file);
    return sound->samples ? Mix_PlayChannel(kAnyChannel, sound->samples.get(), loop ? kForever : 0) + 1 : kNoEffect;
}

void Speakers::stopEffect(EffectId effect) {
    if (effect != kNoEffect)
        Mix_HaltChannel(effect - 1);
}

void Speakers::stopAllEffects() {
    Mix_HaltChannel(kAnyChannel);
}

void Speakers::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void Speakers::setEffectsVolume(float volume) {
    Mix_Volume(kAnyChannel, mixerVolume(volume));
}
