// Requests about mail, gifts and the social network.
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/QuestColumns.h"

namespace {

constexpr int kFirstPage = 1;
// What "mail.save" takes for a folder: it keeps a copy for the chat, from the archive or from another folder.
constexpr int kShareFromFolder = 2;
constexpr int kShareFromArchive = 3;

// The command that fetches the report of a battle; empty for any other mail.
std::string_view battleReportCommand(MailType type) {
    // The empty view from the default branch is the signal for "no battle report"; both detail
    // requests test for it before they send, so a new battle type has to be listed here or its
    // report is never fetched.
    switch (type) {
    case MailType::AttackWon:
    case MailType::AttackLost:
    case MailType::DefenseWon:
    case MailType::DefenseLost: return "mail.battle.city";
    case MailType::DungeonWon:
    case MailType::DungeonLost:
    case MailType::NewLandWon:
    case MailType::NewLandLost:
    case MailType::C6Dungeon: return "mail.battle.monster";
    default: return {};
    }
}

// Scouting mails are sorted out first because battleReportCommand() knows nothing of them and
// would answer with an empty view. For a type that is neither scouting nor battle the result is
// empty as well.
std::string_view reportCommand(const OM_Mail& mail) {
    if (mail.type == MailType::Scouting || mail.type == MailType::Scouted)
        return mail.scoutVariant ? "mail.scout.city2" : "mail.scout.city";
    return battleReportCommand(mail.type);
}

// Both detail requests call this before any of their checks, so the revenge slots left by an
// earlier mail are cleared even when the new request sends nothing. The cleared values are 0 for
// the one slot and -1 for the mail id.
void forgetRevenge() {
    setTSlotValue(TSlot::Revenge, 0);
    setTSlot64Value(TSlot64::RevengeMail, -1);
}

// The folder never travels as such: it only picks the page size, by counting on from
// MailListSize0, so folder 2 reads the setting two places after it. Those settings must therefore
// stay consecutive and in folder order. What the server gets as its first value is the target, and
// the mail id goes as a nested list of one.
void sendForMail(std::string_view command, MsgFlags flags, int target, int folder, int64_t mailId) {
    sendForCountry(
        command, flags,
        {Int(target), Int(setting(Setting::MailListSize0 + folder)), Int(kFirstPage), Nested({Long(mailId)})});
}

// Both reward requests end here with the row they looked up. An id without a row, or share rewards
// switched off, sends nothing. The reward's kind, id and amount are read from the table, so the
// caller supplies only the flag.
void claimShareReward(Row share, int rewardFlag, MsgFlags flags) {
    using Col = FacebookShareCol;
    if (share && isOn(Setting::ShareRewards))
        sendForCity("fb.share.reward", flags,
                    {Int(share.getInt(Col::Id)), Int(share.getInt(Col::RewardKind)), Int(share.getInt(Col::RewardId)),
                     Int(share.getInt(Col::Amount)), Int(rewardFlag)});
}

} // namespace

// --- Mail ---

void GameScene::requestMailDetailWithMailType(int mailType, int64_t mailId, const std::string& reportKey) {
    // Works from type, id and key alone, without an OM_Mail, and names the reports folder whatever
    // the caller has open. A type without a battle report, scouting included, sends nothing.
    forgetRevenge();
    if (const auto command = battleReportCommand(static_cast<MailType>(mailType)); !command.empty())
        sendForCountry(command, MsgFlags::Busy,
                       {Int(MailFolder::Reports), Long(-1), Long(mailId), Utf(reportKey), Int(mailType)});
}

void GameScene::requestMailDetail(OM_Mail* mail, int folder) {
    forgetRevenge();
    if (!mail || !g_Country)
        return;

    // This is a range test on the enumerators, so it depends on their order: a type inserted
    // between Letter and System2 would be fetched as a letter and never reach reportCommand().
    if (mail->type >= MailType::Letter && mail->type <= MailType::System2) {
        sendForCountry("mail.letter.body", MsgFlags::Busy, {Int(folder), Long(mail->id)});
    } else if (const auto command = reportCommand(*mail); !command.empty()) {
        // Only a report of a battle for a city stores its folder. forgetRevenge() does not touch
        // this slot, so after any other mail it still holds the earlier folder.
        if (command == "mail.battle.city")
            setTSlotValue(TSlot::RevengeMailFolder, folder);
        sendForCountry(command, MsgFlags::Busy,
                       {Int(folder), Long(mail->id), Long(mail->battleKey), Utf(mail->timeText)});
    } else {
        // Its title says it all, so the server only hears that it has been read.
        sendForMail("mail.read", MsgFlags::None, folder, folder, mail->id);
        // The popup opens at once from the mail in hand, without waiting for an answer to
        // "mail.read".
        showFullPopupMailDetail(mail);
    }
}

void GameScene::requestNoticeDetail(OM_Notice* notice) {
    if (notice)
        sendForCountry("notice.body", MsgFlags::Busy, {Utf(notice->timeText)});
}

void GameScene::sendBattleShareToGameServer(int64_t reportId, int folder) {
    // A report in the archive is sent with target 3 and one from any other folder with 2, while
    // the real folder still goes to sendForMail() to choose the page size.
    const int target = folder == static_cast<int>(MailFolder::Archive) ? kShareFromArchive : kShareFromFolder;
    sendForMail("mail.save", MsgFlags::SecondPath | MsgFlags::Busy, target, folder, reportId);
}

// --- Gifts ---

void GameScene::requestMGiftGet2(int64_t giftId, int value) {
    // The gift request carries the id of the current city, so without one nothing is sent. A user
    // without an account name is sent as empty text.
    if (const OM_City* city = currentCity(); city && g_User)
        send("m.gift.get2", MsgFlags::Busy,
             {Utf(g_User->getAccount().value_or("")), Long(g_Country->id), Long(giftId), Long(city->id), Int(value)});
}

void GameScene::requestMGiftInfoWithOption(MsgFlags flags) {
    if (g_Country && g_User && isOn(Setting::GiftBox))
        send("m.gift.info2", flags, {Utf(g_User->getAccount().value_or("")), Long(g_Country->id)});
}

void GameScene::requestMGiftInfo() {
    requestMGiftInfoWithOption(MsgFlags::Silent);
}

// --- Social network ---

void GameScene::requestFB2IFriends(Rows friends) {
    // The friends are wrapped as one nested array, so the message holds a single value however
    // many rows there are.
    SFSArray values;
    values.addSFSArray(friends.array());
    sendForCountry("fb2.i.friends", MsgFlags::None, values);
}

void GameScene::requestFB2ERegister(int64_t socialId) {
    sendForCountry("fb2.e.register", MsgFlags::Busy, {Long(socialId)});
}

void GameScene::requestFB2IRegister(MsgFlags flags) {
    sendForCountry("fb2.i.register", flags);
}

void GameScene::requestFB2EGiftWithToFBID(int64_t friendSocialId, int64_t friendCountryId) {
    // The message puts the friend's country id before the social id, the reverse of this method's
    // parameters; both are 64-bit numbers, so the compiler would not notice a swap.
    if (g_User)
        sendForCountry(
            "fb2.e.gift", MsgFlags::Busy,
            {Long(g_User->getFBID()), Utf(g_User->getFBName()), Long(friendCountryId), Long(friendSocialId)});
}

void GameScene::requestCountryInfoFBShareRewardHistory(MsgFlags flags) {
    if (isOn(Setting::ShareRewards))
        sendForCountry("fb.share.history", flags);
}

void GameScene::requestFBShareRewardWithMissionID(int missionId, int rewardFlag) {
    // An id of -1 stands for no mission and skips the table lookup.
    if (missionId != -1)
        claimShareReward(baseTable().getBaseFacebookShareWithMissionID(missionId), rewardFlag, MsgFlags::Busy);
}

void GameScene::requestFBShareRewardWithShareID(int shareId, int rewardFlag) {
    // Differs from the claim by mission in the lookup and in its flags: this one goes out as
    // Silent, that one as Busy.
    if (shareId != -1)
        claimShareReward(baseTable().getBaseFacebookShareWithShareID(shareId), rewardFlag, MsgFlags::Silent);
}
