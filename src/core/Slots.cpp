/*
 * Reads and writes the numbered slots of the settings block through two helpers that check the
 * range. Transient slots touch memory only; an accepted preference write also saves a whole
 * record, the sound record for the four sound slots and a preferences record for the rest. Loading
 * bypasses the saving setters and fills what a record lacks with defaults. The int preferences
 * record is written with all slots, but loading takes back only those that belong to the zone.
 */
#include "core/Slots.h"

#include "core/Assert.h"
#include "core/LocalRecord.h"
#include "core/MyGame.h"
#include "core/TheAudioCode.h"

#include <algorithm>

namespace {

constexpr LocalRecord kSoundRecord{"soundConfig"};
constexpr LocalRecord kPreferencesRecord{"Preferences", RecordScope::ZoneInFenmoor};
constexpr LocalRecord kPreferences64Record{"Preferences64", RecordScope::ZoneInFenmoor};

// In the order of the sound record's fields.
constexpr std::array kSoundSlots{Preference::MusicVolume, Preference::EffectVolume, Preference::MusicOn,
                                 Preference::EffectsOn};

template <class Slots, class Slot>
typename Slots::value_type readSlot(const Slots& slots, Slot slot) {
    // A negative slot becomes a huge index, so the one comparison covers both ends of the range.
    const auto index = static_cast<std::size_t>(slot);
    return index < slots.size() ? slots[index] : 0;
}

template <class Slots, class Slot>
bool writeSlot(Slots& slots, Slot slot, typename Slots::value_type value) {
    const auto index = static_cast<std::size_t>(slot);
    if (index < slots.size())
        slots[index] = value;
    // Tells the caller whether the value was stored, so that a refused write saves nothing.
    return index < slots.size();
}

bool isSoundSlot(Preference slot) {
    return std::ranges::count(kSoundSlots, slot) > 0;
}

// The sound record and the server's option answer own the others.
bool belongsToZone(Preference slot) {
    // Slots 9 to 17 and the sound slots are left as they are when a zone's preferences load.
    return !isSoundSlot(slot) && (slot < Preference::FirstNotification || slot > Preference::NewLandReportMail);
}

// Serves the slots for which the record has no field, because it is absent or shorter than the
// array.
int zoneDefault(Preference slot) {
    switch (slot) {
    case Preference::AllianceBuffSelection: return -1;
    case Preference::AcademySynthesis: return 1;
    default: return 0;
    }
}

int zoneDefault(Preference64 slot) {
    // The range test covers slots 1 to 4 and relies on their numbers staying together.
    return slot >= Preference64::TransferSource && slot <= Preference64::BuffListAlliance ? -1 : 0;
}

} // namespace

void initTSlotValue() {
    // Zeroing comes first, as it would wipe out the -1 values set below.
    g_MyGame.tSlots = {};
    g_MyGame.tSlots64 = {};
    // This runs by number from 43 to 54, so it also sets the slots between that have no name of
    // their own.
    for (TSlot slot = TSlot::ItemTabScroll; slot <= TSlot::RebuildCityList; slot = slot + 1)
        setTSlotValue(slot, -1);
    for (const TSlot slot : {TSlot::KingdomListScroll, TSlot::ChosenItem, TSlot::Spare})
        setTSlotValue(slot, -1);
}

int getTSlotValue(TSlot slot) {
    return readSlot(g_MyGame.tSlots, slot);
}

void setTSlotValue(TSlot slot, SlotValue value) {
    // A slot out of range reaches expect as false; the 64-bit setter ignores one silently.
    expect(writeSlot(g_MyGame.tSlots, slot, value.number));
}

std::int64_t getTSlot64Value(TSlot64 slot) {
    return readSlot(g_MyGame.tSlots64, slot);
}

void setTSlot64Value(TSlot64 slot, std::int64_t value) {
    writeSlot(g_MyGame.tSlots64, slot, value);
}

int getPreferenceConfig(Preference slot) {
    return readSlot(g_MyGame.preferences, slot);
}

void setPreferenceConfig(Preference slot, SlotValue value) {
    if (!writeSlot(g_MyGame.preferences, slot, value.number))
        return;
    // The whole group is saved with each change, so callers with several values to set can use the
    // memory-only setter first.
    if (isSoundSlot(slot))
        saveSoundConfig();
    else
        savePreferencesConfigFile();
}

void setPreferenceConfig_OnlyMemory(Preference slot, SlotValue value) {
    writeSlot(g_MyGame.preferences, slot, value.number);
}

std::int64_t getPreference64Config(Preference64 slot) {
    return readSlot(g_MyGame.preferences64, slot);
}

void setPreference64Config(Preference64 slot, std::int64_t value) {
    if (writeSlot(g_MyGame.preferences64, slot, value))
        savePreferences64ConfigFile();
}

bool saveSoundConfig() {
    std::array<std::int64_t, kSoundSlots.size()> fields{};
    // The fields follow kSoundSlots, not the slot numbers: field 1 is slot 8 and field 2 is slot
    // 41. Reordering that array would make existing records load into the wrong slots.
    std::ranges::transform(kSoundSlots, fields.begin(), getPreferenceConfig);
    return kSoundRecord.writeNumbers(fields);
}

bool loadSoundConfig() {
    // The defaults are set in memory only; saving them here would overwrite the record before it
    // is read below.
    setPreferenceConfig_OnlyMemory(Preference::MusicOn, SoundSwitch::On);
    setPreferenceConfig_OnlyMemory(Preference::EffectsOn, SoundSwitch::On);
    // The slot holds whole per cent: a default volume of 0.5 becomes 50.
    setPreferenceConfig_OnlyMemory(Preference::MusicVolume,
                                   static_cast<int>(TheAudioCode::getBGMDefaultVolume() * 100));
    setPreferenceConfig_OnlyMemory(Preference::EffectVolume,
                                   static_cast<int>(TheAudioCode::getSFXDefaultVolume() * 100));

    const auto fields = kSoundRecord.readNumbers();
    // A short record leaves the defaults in the remaining slots, and surplus fields are ignored.
    for (std::size_t i = 0; i < std::min(fields.size(), kSoundSlots.size()); ++i)
        setPreferenceConfig_OnlyMemory(kSoundSlots[i], static_cast<int>(fields[i]));
    return !fields.empty();
}

bool savePreferencesConfigFile() {
    return kPreferencesRecord.writeNumbers(
        std::vector<std::int64_t>(g_MyGame.preferences.begin(), g_MyGame.preferences.end()));
}

bool savePreferences64ConfigFile() {
    return kPreferences64Record.writeNumbers(g_MyGame.preferences64);
}

bool loadPreferencesConfigFile() {
    const auto fields = kPreferencesRecord.readNumbers();
    // The slot number is also the field number, so renumbering Preference would give saved values
    // to other slots.
    for (std::size_t i = 0; i < g_MyGame.preferences.size(); ++i)
        if (const auto slot = static_cast<Preference>(i); belongsToZone(slot))
            g_MyGame.preferences[i] = i < fields.size() ? static_cast<int>(fields[i]) : zoneDefault(slot);

    const auto wideFields = kPreferences64Record.readNumbers();
    for (std::size_t i = 0; i < g_MyGame.preferences64.size(); ++i)
        g_MyGame.preferences64[i] = i < wideFields.size() ? wideFields[i] : zoneDefault(static_cast<Preference64>(i));

    // False means that neither record had a field, so the zone's slots now hold defaults.
    return !fields.empty() || !wideFields.empty();
}
