/*
 * Builds one row of switch and slider for the music and one for the effects, and keeps the
 * widgets, the stored preferences and the audio in step. A tap on a switch goes through
 * Channel::turn, which updates the widgets and the switch's preference and hands back the volume
 * that the handler passes to the audio. A moved slider arrives as a notification, which stores the
 * volume as a percentage and passes it on as a fraction.
 */
#include "screens/options/pages/UI_OptionUnitSound.h"

#include "core/Format.h"
#include "core/TheAudioCode.h"
#include "engine/system/NotificationCentre.h"
#include "scene/CallIf.h"
#include "screens/options/pages/UI_OptionOnOffUnit.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExSlider.h"

namespace {

constexpr float kControlScale = 0.8f;
constexpr int kFullVolume = 100;
// What a channel whose volume is down to nothing plays at when it is switched on.
constexpr int kAudibleVolume = 15;

} // namespace

UI_OptionUnitSound* UI_OptionUnitSound::allocUI_OptionUnitSound(std::string_view title, bool withDivider) {
    return makeInit(&UI_OptionUnitSound::initUI_OptionUnitSound, title, withDivider);
}

void UI_OptionUnitSound::initUI_OptionUnitSound(std::string_view title, bool withDivider) {
    initUI_OptionUnitBase(withDivider);
    addRow(music_, callIf(g_audio, &TheAudioCode::getOnBGM), {this, &UI_OptionUnitSound::selectorOnBGM},
           {this, &UI_OptionUnitSound::selectorOffBGM});
    addRow(effects_, callIf(g_audio, &TheAudioCode::getOnSFX), {this, &UI_OptionUnitSound::selectorOnSFX},
           {this, &UI_OptionUnitSound::selectorOffSFX});
    finishPage(title, effects_.onOff);
}

void UI_OptionUnitSound::addRow(Channel& channel, bool on, MenuHandler turnOn, MenuHandler turnOff) {
    auto* onOff = UI_OptionOnOffUnit::allocUI_OptionOnOffUnit(std::move(turnOn), std::move(turnOff), channel.switchTag,
                                                              kControlScale);
    auto* slider = ExSlider::sliderWithBackgroundSpriteFrameName("ui_amountGauge_back_02.png", "ui_amountGauge_btn.png",
                                                                 "ui_amountGauge_color2.png", kControlScale);
    // Both widgets are centred on the switch's height. The slider is placed first, because the
    // switch takes its place from the slider's left edge.
    const float middle = cursor_ + heightOf(onOff) / 2;
    channel.slider = place(this, slider, kAnchorRight, {kRightEdge, middle});
    channel.onOff = place(this, onOff, kAnchorRight, {leftOf(slider) - 10, middle});
    addSubLabel(channel.nameKey, onOff);
    cursor_ += heightOf(onOff) + kSpacing;

    const bool storedOff = getPreferenceConfig(channel.switchSlot) == static_cast<int>(SoundSwitch::Off);
    onOff->setOnOffSel(on);
    slider->setEnabled(on);
    // A channel stored as off shows 0 whatever its volume slot holds; otherwise a stored 40 shows
    // as 0.4.
    slider->setValue(storedOff ? 0 : static_cast<double>(getPreferenceConfig(channel.volumeSlot)) / kFullVolume);

    // The tag makes the key differ for each row, such as value_5000 for the music. Observing
    // starts only after the slider has its first value.
    const std::string key = formatText("value_%d", channel.sliderTag);
    slider->setTag(channel.sliderTag);
    slider->setValueKey(key);
    notificationCentre().observe(this, key, &UI_OptionUnitSound::observeValueForKeyPath);
}

double UI_OptionUnitSound::Channel::turn(bool on) const {
    const int stored = getPreferenceConfig(volumeSlot);
    // Switched on, a stored 40 gives 0.4 and a stored 0 gives 0.15, so that the channel can be
    // heard; switched off, it gives 0.
    const double volume = on ? static_cast<double>(stored > 0 ? stored : kAudibleVolume) / kFullVolume : 0;
    onOff->setOnOffSel(on);
    slider->setEnabled(on);
    slider->setValue(volume);
    setPreferenceConfig(switchSlot, on ? SoundSwitch::On : SoundSwitch::Off);
    return volume;
}

void UI_OptionUnitSound::selectorOnBGM() {
    const double volume = music_.turn(true);
    // The page and the preference have changed by now, so the switch also works while there is no
    // audio.
    if (!g_audio)
        return;
    g_audio->setOnBGM(SoundSwitch::On);
    g_audio->setBGMVolume(volume);
    // The replay comes last, when the switch and the volume are already set for it.
    g_audio->stopNstartBGM_Replay();
}

void UI_OptionUnitSound::selectorOffBGM() {
    const double volume = music_.turn(false);
    if (!g_audio)
        return;
    g_audio->setOnBGM(SoundSwitch::Off);
    g_audio->stopBGM(false);
    g_audio->setBGMVolume(volume);
}

void UI_OptionUnitSound::selectorOnSFX() {
    callIf(g_audio, &TheAudioCode::setOnSFX, SoundSwitch::On);
    callIf(g_audio, &TheAudioCode::setSFXVolume, effects_.turn(true), true);
}

void UI_OptionUnitSound::selectorOffSFX() {
    callIf(g_audio, &TheAudioCode::setOnSFX, SoundSwitch::Off);
    callIf(g_audio, &TheAudioCode::setSFXVolume, effects_.turn(false), true);
}

void UI_OptionUnitSound::observeValueForKeyPath(const Notification& note) {
    const float volume = ExSlider::valueOf(note);
    // The cast drops the fraction: 0.456 is stored as 45, while the audio gets the full 0.456.
    const int percent = static_cast<int>(volume * kFullVolume);
    // Both sliders report to this one method, so the sender tells which channel's slot and volume
    // to change.
    if (note.sender == music_.slider.get()) {
        setPreferenceConfig(music_.volumeSlot, percent);
        callIf(g_audio, &TheAudioCode::setBGMVolume, volume);
    } else if (note.sender == effects_.slider.get()) {
        setPreferenceConfig(effects_.volumeSlot, percent);
        callIf(g_audio, &TheAudioCode::setSFXVolume, volume, true);
    }
}
