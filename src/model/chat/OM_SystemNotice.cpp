/*
 * Schedules the server's notices over five stored slots, each holding a notice id and its last
 * show time. A fill replaces the list, frees the slots of notices that are gone, then hands free
 * slots to notices without one. isNoticeValid reads the stored time, and setLastShowTime must be
 * called at a showing for the interval to start again.
 */
#include "model/chat/OM_SystemNotice.h"

#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/Slots.h"
#include "core/Strings.h"

#include <algorithm>
#include <limits>

std::unique_ptr<OM_SystemNoticeHeader> g_pSystemNoticeHeader;
static const GlobalReset reset(g_pSystemNoticeHeader);

namespace {

constexpr int kSlotCount = 5;
constexpr int kFreeSlot = 0;
constexpr int kShortestPause = 8; // seconds between the end of one showing and the next

int slotHolding(int noticeId) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (getPreferenceConfig(Preference::NoticeId + slot) == noticeId)
            return slot;
    return -1;
}

} // namespace

void OM_SystemNotice::setData(Row row) {
    id = row.getInt(Col::Id);
    endTime = convert2TimeSec(row.getUtfString(Col::EndTime));
    // The upper bound leaves room for the pause, so the addition on the next line can't overflow.
    duration = std::clamp(row.getInt(Col::Duration), 1, std::numeric_limits<int>::max() - kShortestPause);
    // The interval runs from one show time to the next, so it must cover the showing too: duration
    // 10 with interval 5 becomes 18.
    interval = std::max(row.getInt(Col::Interval), duration + kShortestPause);
    message = trimmed(row.getUtfString(Col::Message));
    slotIndex = slotHolding(id);
}

bool OM_SystemNotice::isNoticeValid() const {
    const std::int64_t now = serverNow();
    if (slotIndex == -1 || message.empty() || now > endTime)
        return false;
    return now - getPreference64Config(Preference64::NoticeShowTime + slotIndex) >= interval;
}

void OM_SystemNotice::setLastShowTime() const {
    if (slotIndex != -1)
        setPreference64Config(Preference64::NoticeShowTime + slotIndex, serverNow());
}

void OM_SystemNoticeHeader::setData(Rows rows) {
    replaceAll(rows);

    // Frees slots before any are handed out, so a new notice can take the place of one that has
    // gone.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (const int id = getPreferenceConfig(Preference::NoticeId + slot); id > 0 && !getSystemNotice(id))
            setPreferenceConfig(Preference::NoticeId + slot, kFreeSlot);

    for (OM_SystemNotice& notice : *this) {
        if (notice.slotIndex != -1)
            continue;
        notice.slotIndex = slotHolding(kFreeSlot);
        // No slot is free, so later notices without one couldn't get one either.
        if (notice.slotIndex == -1)
            return;
        setPreferenceConfig(Preference::NoticeId + notice.slotIndex, notice.id);
        // Wipes the show time left by the slot's former notice, which would otherwise delay this
        // one.
        setPreference64Config(Preference64::NoticeShowTime + notice.slotIndex, 0);
    }
}

void setSystemNotice(Rows rows) {
    ensure(g_pSystemNoticeHeader).setData(rows);
}

void clearSystemNotice() {
    g_pSystemNoticeHeader.reset();
}
