/*
 * Fills a mail from rows in two steps: setData() takes the line of the folder list, and a body
 * setter later adds the letter or the report. In setBody() the type from the first step decides
 * which body is made, so the order matters. A battle log comes last, as it needs a report to go
 * into.
 */
#include "model/mail/OM_Mail.h"

#include "core/GameTime.h"
#include "core/Texts.h"
#include "model/reports/OM_Report.h"

#include <algorithm>

namespace {

// Two columns hold two numbers each.
constexpr int kShareMarkFactor = 1000;
// A Type of 2005 gives AttackWon with share mark 2; a State of 21 gives an unread mail with
// NoLongerOffered, and 30 a read one with Taken.
constexpr int kRevengeStateFactor = 10;

} // namespace

std::string receivedAgoText(std::int64_t time) {
    return formatText(getStringForIPhone("tStringFormat_MailReceivedDate"), getRemainDateString(time, true));
}

void OM_LetterBody::setData(Row row) {
    mailId = row.getLong(Col::MailId);
    value = row.getInt(Col::Value);
    text = row.getUtfString(Col::Text);
}

OM_Mail::OM_Mail() = default;

OM_Mail::OM_Mail(MailType mailType, std::int64_t key, std::string_view time)
    : battleKey(key), timeText(time), type(mailType) {}

// Defined here because deleting the report needs the full OM_Report, which the header only
// declares.
OM_Mail::~OM_Mail() = default;

void OM_Mail::setData(Row row) {
    // The old body belongs to the earlier row, so it goes; setBody() or setBodyForBattleCity() has
    // to supply it again.
    letterBody.reset();
    report.reset();

    id = row.getLong(Col::Id);
    battleKey = row.getLong(Col::BattleKey);
    timeText = row.getUtfString(Col::Time);
    actionTime = convert2TimeSec(timeText);
    senderId = row.getLong(Col::SenderId);
    senderName = senderId == -1 ? "" : row.getUtfString(Col::SenderName);
    hasBattleLog = row.getBool(Col::HasBattleLog);
    type = MailType{row.getInt(Col::Type) % kShareMarkFactor};
    shareMark = row.getInt(Col::Type) / kShareMarkFactor;
    unread = row.getInt(Col::State) % kRevengeStateFactor != 0;
    revengeState = RevengeState{row.getInt(Col::State) / kRevengeStateFactor};
    title = row.getUtfString(Col::Title);
    scoutVariant = row.getInt(Col::ScoutVariant);
}

void OM_Mail::setBody(Row row, int scoutLayout) {
    if (!row)
        return;
    switch (type) {
    case MailType::Letter:
    case MailType::AllianceInvitation:
    case MailType::AllianceNews:
    case MailType::System1:
    case MailType::System2: letterBody.emplace().setData(row); break;
    case MailType::AttackWon:
    case MailType::AttackLost:
    case MailType::DefenseWon:
    case MailType::DefenseLost: ensure(report).setData(BattleKind::City, row); break;
    case MailType::DungeonWon:
    case MailType::DungeonLost: ensure(report).setDataForAttackDungeon(BattleKind::Dungeon, row, {}, {}); break;
    case MailType::NewLandWon:
    case MailType::NewLandLost: ensure(report).setData(BattleKind::NewLand, row); break;
    case MailType::Scouting:
    case MailType::Scouted: ensure(report).setData(BattleKind::Scout, row, scoutLayout); break;
    case MailType::C6Dungeon: ensure(report).setDataForAttackC6(BattleKind::C6Dungeon, row, {}, {}); break;
    case MailType::SystemReport: break;
    }
}

void OM_Mail::setBodyForBattleCity(Row row, Row extraRow) {
    if (!row)
        return;
    ensure(report).setData(BattleKind::City, row);
    report->setDataForBattleCityMail(extraRow);
}

void OM_Mail::setReportLog(Rows rows) {
    if (rows && report)
        report->setBattleLog(rows);
}

std::optional<std::string> OM_Mail::getMailBodyArgs() const {
    return letterBody ? std::optional(letterBody->text) : std::nullopt;
}

std::string OM_Mail::getActionTime_xxxAgo() const {
    return receivedAgoText(actionTime);
}

std::int64_t OM_Mail::getActionTimeBefore() const {
    // A time ahead of the server clock counts as 0 seconds ago.
    return std::max<std::int64_t>(serverNow() - actionTime, 0);
}

void OM_MailHeader::setData(Rows rows, MailFolder folder) {
    replaceAll(rows);
    // setData() of a mail does not read a folder from its row, so it is put on each mail once the
    // list is filled.
    for (OM_Mail& mail : *this)
        mail.folder = folder;
}

OM_Mail* OM_MailHeader::findData(std::string_view timeText) const {
    return findIf(
        [timeText](const OM_Mail& mail) { return mail.hasBattleLog && mail.report && mail.timeText == timeText; });
}
