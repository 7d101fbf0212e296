/*
 * Keeps two separate lists, one for the alliance chat and one for the world chat, both created by
 * their first merge. A merge notes the old notice texts, updates entries by key, sorts them and
 * then trims notices and messages to their own limits. Comparing the notices before and after sets
 * noticesChanged. The sort must come before the trim, because trimming keeps whatever stands
 * first.
 */
#include "model/chat/OM_Chat.h"

#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_User.h"
#include "tables/Settings.h"

#include <algorithm>
#include <utility>

std::unique_ptr<OM_ChatHeader> g_pChatHeader;
std::unique_ptr<OM_ChatHeader> g_pWorldChatHeader;
static const GlobalReset reset(g_pChatHeader, g_pWorldChatHeader);

namespace {

constexpr int kMaxMessages = 203;
// Bit 30 is the highest a positive 32-bit int can hold; bit 31 is the sign.
constexpr int kHighestFilterBit = 30;

bool isInOwnLanguage(const OM_Chat& notice) {
    // A notice stores the language type itself, so it is compared directly and not as a filter
    // bit. With no user loaded, no notice matches.
    return g_User && notice.language == g_User->getLanguageType();
}

void mergeInto(std::unique_ptr<OM_ChatHeader>& list, Rows rows, bool world, Preference64 lastReadSlot) {
    // The stored read mark is loaded only when the list is created. Later merges pass clear as
    // false, so the mark in memory stays.
    if (!list)
        ensure(list).lastReadId = getPreference64Config(lastReadSlot);
    list->setData(rows, false, world);
}

} // namespace

void OM_Chat::setData(Row row, bool isWorld) {
    if (!row)
        return;
    world = isWorld;
    id = keyOf(row);
    senderId = row.getLong(AllianceCol::SenderId);
    senderCountryType = row.getInt(AllianceCol::SenderCountryType);
    senderName = row.getUtfString(AllianceCol::SenderName);
    time = row.getLong(AllianceCol::Time);

    if (!world) {
        capitalId = row.getLong(AllianceCol::CapitalId);
        message = row.getUtfString(AllianceCol::Message);
        allianceKind = row.get<AllianceChatKind>(AllianceCol::Kind);
        // The kind of the other chat is reset, because isNotice looks at both.
        worldKind = WorldChatKind::None;
        return;
    }

    const std::string before = std::exchange(message, row.getUtfString(WorldCol::Message));
    // worldKind still holds the value from before this row. A fresh entry has None there, so its
    // first text never counts as rewording.
    if (worldKind == WorldChatKind::Notice && message != before)
        textChanged = true;
    allianceId = row.getLong(WorldCol::AllianceId);
    worldKind = row.get<WorldChatKind>(WorldCol::Kind);
    language = row.getInt(WorldCol::Language);
    allianceKind = AllianceChatKind::Text;
}

void OM_Chat::setChatMsg(std::string_view text) {
    message = text;
    time = serverNow();
}

bool OM_Chat::compareNode(const OM_Chat& other) const {
    // The unsigned comparison makes a negative time the newest: -1 turns into the largest 64-bit
    // value.
    return static_cast<std::uint64_t>(time) < static_cast<std::uint64_t>(other.time);
}

int OM_Chat::convertToChatLangFilterType(int languageType) {
    // Type 3 gives 8. Out-of-range types are clamped: -1 gives 1, and 40 gives bit 30.
    return 1 << std::clamp(languageType, 0, kHighestFilterBit);
}

int OM_Chat::getDecodedLangType() const {
    for (int languageType = 0; languageType < kLanguageCount; ++languageType)
        if (convertToChatLangFilterType(languageType) == language)
            return languageType;
    // A value that is no single language's bit, such as kAnyLanguage, is returned unchanged.
    return language;
}

bool OM_Chat::isLanguageFilterOK(int mask) const {
    switch (worldKind) {
    case WorldChatKind::Invitation: return true;
    case WorldChatKind::Notice: return isInOwnLanguage(*this);
    // Every bit of the entry must be in the mask: language 2 passes mask 6, but language 3
    // doesn't, as bit 0 is missing.
    default: return (mask & language) == language;
    }
}

void OM_ChatHeader::setData(Rows rows, bool clear, bool world) {
    noticesChanged = false;
    // Must run before the merge, which overwrites the message of an entry it updates.
    rememberNoticeTexts();
    if (clear) {
        newestId = 0;
        lastReadId = 0;
        freeList();
    }
    if (rows) {
        updateByKey(rows, world);
        sort();
    }
    // Runs even without rows, so a lowered limit takes effect and the notice state is brought up
    // to date.
    deleteOld(world);
}

// Drops the notices in other languages on the way, as far as it has to walk.
void OM_ChatHeader::rememberNoticeTexts() {
    noticeTexts_ = {};
    int noticesSeen = 0;
    deleteIf([&](const OM_Chat& entry) {
        // Counting stops once four notices have been kept; entries after that are neither examined
        // nor dropped.
        if (!entry.isNotice() || noticesSeen > kMaxNotices)
            return false;
        if (entry.worldKind == WorldChatKind::Notice && !isInOwnLanguage(entry))
            return true;
        // The fourth notice is counted but not stored, as the array has three places.
        if (noticesSeen < kMaxNotices)
            noticeTexts_[noticesSeen] = entry.message;
        ++noticesSeen;
        return false;
    });
}

void OM_ChatHeader::deleteOld(bool world) {
    trimNotices(std::min(setting(world ? Setting::WorldNoticesKept : Setting::AllianceNoticesKept), kMaxNotices));
    trimMessages(std::min(setting(world ? Setting::WorldChatKept : Setting::AllianceChatKept), kMaxMessages));
    // Notices of the world chat don't move newestId, which only ever rises until the list is
    // cleared.
    for (const OM_Chat& entry : *this)
        if (entry.worldKind != WorldChatKind::Notice)
            newestId = std::max(newestId, entry.id);
}

void OM_ChatHeader::trimNotices(int limit) {
    std::array<std::uint64_t, kMaxNotices> keptIds{};
    int kept = 0;
    deleteIf([&](const OM_Chat& entry) {
        if (!entry.isNotice())
            return false;
        // The limit is at most kMaxNotices, so this check also keeps kept inside both arrays
        // below.
        if (kept >= limit)
            return true;
        // Texts are compared by position. A place that held no notice is an empty optional, which
        // differs from any message, so an added notice counts as a change.
        if (noticeTexts_[kept] != entry.message)
            noticesChanged = true;
        keptIds[kept++] = entry.id;
        return false;
    });
    // Catches what the text comparison misses, such as a removed last notice or a new id with the
    // same wording.
    if (kept != noticeCount || keptIds != noticeIds_)
        noticesChanged = true;
    noticeCount = kept;
    noticeIds_ = keptIds;
}

void OM_ChatHeader::trimMessages(int limit) {
    int seen = 0;
    // Notices short-circuit the condition and so don't use up the limit. With a limit of 2, the
    // third and later messages go.
    deleteIf([&](const OM_Chat& entry) { return !entry.isNotice() && ++seen > limit; });
}

void OM_ChatHeader::cleanNotice(std::span<const std::uint64_t> keepIds) {
    // An empty keepIds withdraws every alliance notice.
    const auto isWithdrawn = [keepIds](const OM_Chat& entry) {
        return entry.allianceKind == AllianceChatKind::Notice &&
               std::find(keepIds.begin(), keepIds.end(), entry.id) == keepIds.end();
    };
    if (deleteIf(isWithdrawn) == 0)
        return;
    noticesChanged = true;
    // The next poll tells the pages how many notices are left, so the count follows the list at once.
    std::array<std::uint64_t, kMaxNotices> keptIds{};
    int kept = 0;
    for (const OM_Chat& entry : *this)
        if (entry.allianceKind == AllianceChatKind::Notice && kept < kMaxNotices)
            keptIds[kept++] = entry.id;
    noticeCount = kept;
    noticeIds_ = keptIds;
}

void OM_ChatHeader::cleanNotice_W() {
    if (deleteIf([](const OM_Chat& entry) { return entry.worldKind == WorldChatKind::Notice; }) > 0)
        noticesChanged = true;
}

bool OM_ChatHeader::isAlreadyInvited(std::int64_t allianceId) const {
    const auto invites = [allianceId](const OM_Chat& entry) {
        return entry.worldKind == WorldChatKind::Invitation && entry.allianceId == allianceId;
    };
    return findIf(invites) != nullptr;
}

int OM_ChatHeader::getNewBadgeCount() const {
    return countIf([this](const OM_Chat& entry) {
        // Alliance notices never count towards the badge, however new they are.
        return entry.allianceKind != AllianceChatKind::Notice && entry.id > lastReadId;
    });
}

void setChatArray(Rows rows) {
    mergeInto(g_pChatHeader, rows, false, Preference64::AllianceChatRead);
}

void setChatArray_W(Rows rows) {
    mergeInto(g_pWorldChatHeader, rows, true, Preference64::WorldChatRead);
}

void clearChatInfo() {
    // This discards lastReadId too; the next setChatArray reloads it from the preferences.
    g_pChatHeader.reset();
}

void clearChatInfo_W() {
    g_pWorldChatHeader.reset();
}

void cleanNotice(std::span<const std::uint64_t> keepIds) {
    if (g_pChatHeader)
        g_pChatHeader->cleanNotice(keepIds);
}

void cleanNotice_W() {
    if (g_pWorldChatHeader)
        g_pWorldChatHeader->cleanNotice_W();
}
