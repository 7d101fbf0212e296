// Plays the game's music and sound effects by number.
#pragma once

#include <memory>
#include <set>

enum class SoundEffect {
    MainMenu = 1,
    SubMenu = 2,
    Button = 3,
    HomeButton = 4,
    TabButton = 5,
    ConstructionStart = 6,
    TrainingStart = 7,
    DungeonIntro = 8,
    CityAttack = 9,
    DungeonAttack = 10,
    NewCityAttack = 11,
    PassiveSkill = 12,
    DefenseStart = 13,
    AttackerReady = 14,
    Hit1 = 15,
    Hit2 = 16,
    Damage = 17,
    Shot = 18,
    QuestReward = 19,
    BuildingComplete = 20,
    Collect = 21,
    Intensify = 25,
    Victory = 26, // also opens an announcement
    BuildingPopup = 27,
    Defeat = 28, // also confirms a transfer or a moved building
    SoldierAttack = 29,
    TrapExplosion = 30,
};

enum class MusicTrack { None = -1, Title = 2, City = 4, Battle = 5 };

// As the preference slots store it.
enum class SoundSwitch { Unset = 0, On = 1, Off = 2 };

class TheAudioCode {
public:
    static constexpr int kReplayActionTag = 108;
    static constexpr float kReplayCheckSeconds = 2.0f;

    static constexpr double getBGMDefaultVolume() { return 0.5; }
    static constexpr double getSFXDefaultVolume() { return 0.5; }
    static constexpr MusicTrack getNextMainBGM() { return MusicTrack::City; }
    static constexpr MusicTrack getNextBattleBGM() { return MusicTrack::Battle; }

    // Takes the switches and volumes from the preference slots.
    void applyPreferences();
    // Silence, for when the game ends.
    void stopAll();

    bool getOnBGM() const { return music_ == SoundSwitch::On; }
    bool getOnSFX() const { return effects_ == SoundSwitch::On; }
    void setOnBGM(SoundSwitch state) { music_ = state; }
    void setOnSFX(SoundSwitch state) { effects_ = state; }
    // Volumes run from 0 to 1.
    void setBGMVolume(double volume);
    void setSFXVolume(double volume, bool playSample);

    void startEffect(SoundEffect effect);
    void startEffect_MainMenu() { startEffect(SoundEffect::MainMenu); }
    void startEffect_SubMenu() { startEffect(SoundEffect::SubMenu); }
    void startEffect_Button() { startEffect(SoundEffect::Button); }
    void startEffect_HomeButton() { startEffect(SoundEffect::HomeButton); }
    void startEffect_TabButton() { startEffect(SoundEffect::TabButton); }
    // Preloads every effect.
    void startEffectMute();
    // Whether the effect was asked for before; from now on it was.
    bool isLoadFile(SoundEffect effect);

    // The first two do nothing while their music is the selected one.
    void startMainBGM();
    void startBattleBGM();
    void startEtcBGM(MusicTrack track, bool replay);
    void startBGM(MusicTrack track, MusicTrack nextTrack, bool replay);
    void stopBGM(bool resetSelection);
    void stopNstartBGM(bool replay);
    void stopNstartBGM_Replay() { stopNstartBGM(true); }
    // Music loops by being started again once this check finds it ended.
    void selectorReplayBGM();

private:
    enum class Selection { None, Main, Battle };

    void preload(SoundEffect effect);

    std::set<SoundEffect> loadedEffects_;
    MusicTrack currentTrack_ = MusicTrack::None;
    MusicTrack replayTrack_ = MusicTrack::None;
    Selection selection_ = Selection::None;
    double musicVolume_ = getBGMDefaultVolume();
    double effectVolume_ = getSFXDefaultVolume();
    SoundSwitch music_ = SoundSwitch::On;
    SoundSwitch effects_ = SoundSwitch::On;
};

// Null until launch.
extern std::unique_ptr<TheAudioCode> g_audio;

// Plays the effect when there is a sound object.
void playEffect(SoundEffect effect);
