// The option page with a switch and a volume for the sound effects and for the music.
#pragma once

#include "core/Slots.h"
#include "screens/options/pages/UI_OptionUnitBase.h"

class ExSlider;
class UI_OptionOnOffUnit;
struct Notification;

class UI_OptionUnitSound final : public UI_OptionUnitBase {
public:
    static UI_OptionUnitSound* allocUI_OptionUnitSound(std::string_view title, bool withDivider);

private:
    struct Channel {
        std::string_view nameKey;
        int sliderTag = 0;
        int switchTag = 0;
        Preference volumeSlot{};
        Preference switchSlot{};
        Weak<ExSlider> slider{};
        Weak<UI_OptionOnOffUnit> onOff{};

        // Shows and stores the switch, and returns the volume to play at.
        double turn(bool on) const;
    };

    void initUI_OptionUnitSound(std::string_view title, bool withDivider);
    void addRow(Channel& channel, bool on, MenuHandler turnOn, MenuHandler turnOff);

    void selectorOnBGM();
    void selectorOffBGM();
    void selectorOnSFX();
    void selectorOffSFX();
    void observeValueForKeyPath(const Notification& note);

    Channel music_{"tOption_BGM", 5000, 5, Preference::MusicVolume, Preference::MusicOn};
    Channel effects_{"tOption_SFX", 5001, 4, Preference::EffectVolume, Preference::EffectsOn};
};
