// A mail as its folder lists it. The body, a letter or a report, is fetched when the mail is opened.
#pragma once

#include "model/OM_LinkedList.h"

#include <optional>
#include <string>
#include <string_view>

class OM_Report;

enum class MailFolder { Reports = 0, Letters = 1, Archive = 2 };
inline constexpr int kMailFolderCount = 3;

constexpr bool isMailFolder(int folder) {
    return folder >= 0 && folder < kMailFolderCount;
}

// How long ago a mail or a notice came.
std::string receivedAgoText(std::int64_t time);

enum class MailType {
    Letter = 0,
    AllianceInvitation = 1,
    AllianceNews = 2,
    System1 = 3,
    System2 = 4,
    AttackWon = 5,
    AttackLost = 6,
    DungeonWon = 7,
    DungeonLost = 8,
    NewLandWon = 9,
    NewLandLost = 10,
    DefenseWon = 11,
    DefenseLost = 12,
    Scouting = 13,
    Scouted = 14,
    SystemReport = 15, // its body is made from the title
    C6Dungeon = 16,
};

// A report of a battle, a scouting or the system's, not a letter or a notice: the mails from the first battle on.
inline bool isReport(MailType type) {
    return type >= MailType::AttackWon && type <= MailType::C6Dungeon;
}

enum class RevengeState { None = 0, Offered = 1, NoLongerOffered = 2, Taken = 3 };

struct OM_LetterBody {
    enum class Col { MailId, Value, Text };

    void setData(Row row);

    std::int64_t mailId = -1;
    int value = 0;
    std::string text;
};

class OM_Mail final : public OM_LinkedNode {
public:
    enum class Col { Id, BattleKey, Time, SenderId, SenderName, HasBattleLog, Type, State, Title, ScoutVariant };
    static constexpr int kRevengeAllowed = 1;
    static constexpr int kRevengeUsedUp = 3;

    OM_Mail();
    // Stands for a battle that somebody has shared.
    OM_Mail(MailType mailType, std::int64_t key, std::string_view time);
    ~OM_Mail() override;

    std::int64_t key() const { return id; }

    void setData(Row row);
    // The layout matters to scout reports only.
    void setBody(Row row, int scoutLayout);
    void setBodyForBattleCity(Row row, Row extraRow);
    void setReportLog(Rows rows);

    // The letter's text; for a system letter, its arguments separated by "|".
    std::optional<std::string> getMailBodyArgs() const;
    std::string getActionTime_xxxAgo() const;
    std::int64_t getActionTimeBefore() const;

    std::int64_t id = -1;
    std::int64_t battleKey = -1;
    std::string timeText; // "yyyyMMddHHmmss"
    std::int64_t actionTime = 0;
    std::int64_t senderId = -1;
    std::string senderName;
    MailType type = MailType::Letter;
    MailFolder folder = MailFolder::Reports;
    std::string title; // of a letter; otherwise the arguments of the type's texts, separated by "|"
    bool unread = false;
    bool hasBattleLog = false;
    int shareMark = 0;    // a battle can be shared while this is 0
    int scoutVariant = 0; // not 0: a scout report of the newer layout
    RevengeState revengeState = RevengeState::None;
    int revengePermission = kRevengeUsedUp; // comes with the body of a city battle

    std::optional<OM_LetterBody> letterBody;
    std::unique_ptr<OM_Report> report;
};

class OM_MailHeader final : public OM_LinkedList<OM_Mail> {
public:
    void setData(Rows rows, MailFolder folder);

    OM_Mail* findData(std::int64_t mailId) const { return mailId == -1 ? nullptr : find(mailId); }
    // The opened report of that time that can take a battle log.
    OM_Mail* findData(std::string_view timeText) const;
};
