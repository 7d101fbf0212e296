// The entries of the alliance chat and of the world chat, newest first.
#pragma once

#include "model/OM_LinkedList.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class AllianceChatKind { Text = 0, Notice = 1, BattleShare = 2 };
enum class WorldChatKind { None = -1, Text = 0, Invitation = 1, Notice = 2 };

class OM_Chat final : public OM_LinkedNode {
public:
    enum class AllianceCol { Id, SenderId, CapitalId, SenderCountryType, SenderName, Message, Kind, Time };
    enum class WorldCol { Id, SenderId, AllianceId, SenderCountryType, SenderName, Kind, Message, Time, Language };
    static constexpr int kAnyLanguage = 0x0FFFFFFF;

    static std::uint64_t keyOf(Row row) { return row.get<std::uint64_t>(AllianceCol::Id); }
    std::uint64_t key() const { return id; }

    void setData(Row row, bool isWorld);
    // Edits the text, which makes the entry the newest.
    void setChatMsg(std::string_view text);
    bool compareNode(const OM_Chat& other) const;

    bool isNotice() const { return allianceKind == AllianceChatKind::Notice || worldKind == WorldChatKind::Notice; }
    static int convertToChatLangFilterType(int languageType);
    int getDecodedLangType() const;
    bool isLanguageFilterOK(int mask) const;

    std::uint64_t id = 0;
    std::int64_t senderId = -1;
    int senderCountryType = 0;
    std::string senderName;
    std::string message;
    std::int64_t time = 0;
    bool world = false;
    bool shown = true; // false for a battle share that must not be listed

    AllianceChatKind allianceKind = AllianceChatKind::Text;
    std::int64_t capitalId = -1;

    WorldChatKind worldKind = WorldChatKind::None;
    std::int64_t allianceId = -1; // of an invitation
    int language = kAnyLanguage;  // a filter bit; for a notice the language type itself
    bool textChanged = false;     // an update has reworded this notice
};

class OM_ChatHeader final : public OM_LinkedList<OM_Chat> {
public:
    static constexpr int kMaxNotices = 3;

    // Merges the rows in, then trims the list.
    void setData(Rows rows, bool clear, bool world);
    void deleteOld(bool world);
    void cleanNotice(std::span<const std::uint64_t> keepIds);
    void cleanNotice_W();

    OM_Chat* getChat(std::uint64_t id) const { return find(id); }
    bool isAlreadyInvited(std::int64_t allianceId) const;
    int getNewBadgeCount() const;

    std::uint64_t newestId = 0;
    std::uint64_t lastReadId = 0;
    int noticeCount = 0;
    bool noticesChanged = false;

private:
    void rememberNoticeTexts();
    void trimNotices(int limit);
    void trimMessages(int limit);

    // As they were before the last merge, to tell whether it changed them.
    std::array<std::uint64_t, kMaxNotices> noticeIds_{};
    std::array<std::optional<std::string>, kMaxNotices> noticeTexts_{};
};

extern std::unique_ptr<OM_ChatHeader> g_pChatHeader;
extern std::unique_ptr<OM_ChatHeader> g_pWorldChatHeader;

// The alliance chat and, ending in _W, the world chat.
void setChatArray(Rows rows);
void setChatArray_W(Rows rows);
void clearChatInfo();
void clearChatInfo_W();
void cleanNotice(std::span<const std::uint64_t> keepIds);
void cleanNotice_W();
