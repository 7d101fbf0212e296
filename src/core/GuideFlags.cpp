/*
 * Pairs four lists of 16-bit flags, held in g_MyGame, with one device record each. Reading a flag
 * looks only at memory, while setting one rewrites the list's whole record. The load functions
 * therefore have to run before the first change, or that save would replace the stored flags with
 * what memory holds.
 */
#include "core/GuideFlags.h"

#include "core/LocalRecord.h"
#include "core/MyGame.h"

namespace {

struct FlagList {
    LocalRecord record;
    std::span<std::int16_t> flags;

    // The cast turns a negative number into a huge one, so a single comparison rejects both ends.
    bool holds(SlotValue index) const { return static_cast<std::size_t>(index.number) < flags.size(); }
    int get(SlotValue index) const { return holds(index) ? flags[index.number] : 1; }
    bool save() const { return record.writeNumbers(std::vector<std::int64_t>(flags.begin(), flags.end())); }

    void set(SlotValue index, int value) const {
        if (!holds(index))
            return;
        flags[index.number] = static_cast<std::int16_t>(value);
        save();
    }

    bool load() const {
        const auto fields = record.readNumbers();
        // A record shorter than the list leaves the rest at 0, and surplus fields are ignored:
        // "1:0:1" sets the first three flags and clears the others. With no valid record the whole
        // list is cleared.
        for (std::size_t i = 0; i < flags.size(); ++i)
            flags[i] = static_cast<std::int16_t>(i < fields.size() ? fields[i] : 0);
        return !fields.empty();
    }
};

// These names also stand in isOwnRecordKey's list, which has to follow when one changes.
constexpr FlagList kFirstGuides{{"FirstSGuide"}, g_MyGame.firstGuideFlags};
constexpr FlagList kNewStyleGuides{{"NewStyleGuide"}, g_MyGame.newStyleGuideFlags};
constexpr FlagList kNewStyleTriggers{{"NewStyleGuideTrigger"}, g_MyGame.newStyleGuideTriggers};
constexpr FlagList kClickHelp{{"ClickHelp"}, g_MyGame.clickHelpFlags};

} // namespace

int getFirstGuideConfig(SlotValue guide) {
    return kFirstGuides.get(guide);
}

void setFirstGuideConfig(SlotValue guide, int value) {
    kFirstGuides.set(guide, value);
}

bool saveFirstGuideConfigFile() {
    return kFirstGuides.save();
}

int getNewStyleGuideConfig(SlotValue guide) {
    return kNewStyleGuides.get(guide);
}

void setNewStyleGuideConfig(SlotValue guide, int value) {
    kNewStyleGuides.set(guide, value);
}

bool saveNewStyleGuide() {
    return kNewStyleGuides.save();
}

int getNewStyleGuideTrigger(SlotValue guide) {
    return kNewStyleTriggers.get(guide);
}

void setNewStyleGuideTrigger(SlotValue guide, int value) {
    kNewStyleTriggers.set(guide, value);
}

bool saveNewStyleGuideTrigger() {
    return kNewStyleTriggers.save();
}

int getClickHelpHistory(SlotValue item) {
    return kClickHelp.get(item);
}

void setClickHelpHistory(SlotValue item, int value) {
    kClickHelp.set(item, value);
}

bool saveClickHelpHistory() {
    return kClickHelp.save();
}

bool loadFirstGuideConfigFile() {
    bool found = kFirstGuides.load();
    // With || instead of |=, a record found first would keep the later lists from loading.
    found |= kNewStyleGuides.load();
    found |= kNewStyleTriggers.load();
    return found;
}

bool loadClickHelpHistory() {
    return kClickHelp.load();
}
