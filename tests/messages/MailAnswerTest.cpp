// What the mail box's answers and the attendance chart's do to the records. No scene runs.
#include "core/Globals.h"
#include "model/OM_Country.h"
#include "model/events/OM_RewardAttendance.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "model/mail/SharedBattle.h"
#include "tests/messages/MessageTest.h"
#include "tests/support/Tables.h"

namespace {

constexpr int kReports = 0;
constexpr int kLetters = 1;
constexpr std::int64_t kMail = 900;

// The second column is the key of the battle or report, here the id plus one; the answers that
// open a mail echo the same pair.
SFSDataWrapper mail(std::int64_t id, MailType type, bool unread) {
    return SFSArray{Long(id), Long(id + 1), Utf("20260101000000"), Long(-1), Utf(""),
                    Byte(1),  Int(type),    Int(unread),           Utf("")};
}

// The two counts are given apart from the mails, so a test can let them disagree with the rows on
// the page.
SFSArray page(int total, int unread, SFSArray mails) {
    return {Int(total), Int(unread), Nested(std::move(mails))};
}

class MailAnswerTest : public MessageTest {
protected:
    // enterCity() makes g_Country, so it has to come before the mail box is set. The totals match
    // the rows: two reports, the first of them unread.
    MailAnswerTest() {
        installShippedTables();
        enterCity();
        g_Country->setMailBox(
            kReports, 2, 1,
            SFSArray{mail(kMail, MailType::AttackWon, true), mail(kMail + 5, MailType::Scouting, false)}, {});
    }
    ~MailAnswerTest() override {
        // The shared mail is a global, and left in place it would meet the next test's check that
        // there is none.
        g_pMailForShareBattle.reset();
        host.takeAssertCount();
    }

    static Reply in(int folder, MsgFlags flags = MsgFlags::None) {
        return {.echo = {Long(kCountry), Int(folder)}, .flags = flags};
    }
    static const OM_MailHeader* reports() { return g_Country->mailBox->getMailHeader(kReports); }
};

// Without the Busy flag the answer updates the unread count but not the page: the two mails stay,
// although the body lists none. With the flag, the page becomes the single mail that came.
TEST_F(MailAnswerTest, OnlyAnAskedForReadReplacesThePage) {
    answer("mail.read", page(2, 0, {}), in(kReports));
    EXPECT_EQ(g_Country->mailBox->getMailNewCount(kReports), 0);
    EXPECT_EQ(reports()->count(), 2);

    answer("mail.read", page(1, 0, SFSArray{mail(kMail, MailType::AttackWon, false)}), in(kReports, MsgFlags::Busy));
    EXPECT_EQ(reports()->count(), 1);
    EXPECT_EQ(g_Country->mailBox->getMailTotalCount(kReports), 1);
}

TEST_F(MailAnswerTest, DeletingCountsTheNewMailOnce) {
    g_Country->setNewMail(kLetters, 3);
    // Three letters were new and the answer says two. The result must be that 2, not a number
    // lowered once more for the deleted mail.
    answer("mail.delete", page(4, 2, SFSArray{mail(kMail, MailType::Letter, true)}), in(kLetters));
    EXPECT_EQ(g_Country->getNewMail(kLetters), 2);
    EXPECT_EQ(g_Country->mailBox->getMailHeader(kLetters)->count(), 1);
}

TEST_F(MailAnswerTest, ABattleMailWithoutItsReportIsNotOpened) {
    const Reply listed{.echo = {Long(kCountry), Int(kReports), Long(kMail), Int(0), Long(kMail + 1), Utf("x")}};
    // The list that should hold the report is empty, so the mail keeps its unread mark and gets no
    // report.
    answer("mail.battle.city", {Nested({})}, listed);
    EXPECT_FALSE(reports()->findData(kMail)->report);
    EXPECT_TRUE(reports()->findData(kMail)->unread);

    // Another player's battle, shared in the chat, is shown on its own and never joins the mail box.
    const Reply shared{.echo = {Long(kCountry), Int(kReports), Long(123), Int(MailType::DungeonWon), Long(124),
                                Utf("20260101000000")}};
    answer("mail.battle.monster", {Nested({})}, shared);
    EXPECT_FALSE(g_pMailForShareBattle);
    // One row in the list is enough to count as a report, even an empty one. The mail is built
    // from the echo, which is where the key 124 comes from.
    answer("mail.battle.monster", {Nested(SFSArray{Nested({})})}, shared);
    ASSERT_TRUE(g_pMailForShareBattle);
    EXPECT_EQ(g_pMailForShareBattle->battleKey, 124);
    EXPECT_EQ(reports()->count(), 2);
}

TEST_F(MailAnswerTest, TheAttendanceIsKeptAndClaimedForTheSelectedCity) {
    // The row's first column, 3, is the key by which getRewardInfo() finds the reward.
    const SFSArray rewards{Nested(SFSArray{Int(3), Int(2), Int(80), Int(1)})};
    answer("attend.info", {Int(203), Int(2026), Int(12), Int(28), Int(0), Nested(rewards)});
    EXPECT_EQ(g_Country->attendanceDay(), 5);
    ASSERT_TRUE(g_Country->attendanceRewards);
    EXPECT_TRUE(g_Country->attendanceRewards->getRewardInfo(3));

    const SFSArray claimed{Nested({}), Nested({}), Nested({}), Nested({})};
    // The first claim names the other city and must not count; the second differs from it in the
    // city alone.
    answer("attend.reward", claimed, {.echo = {Long(kOtherCity), Int(2), Int(80), Int(1)}});
    EXPECT_EQ(g_Country->attendanceRewardCount, 0);
    answer("attend.reward", claimed, {.echo = {Long(kCity), Int(2), Int(80), Int(1)}});
    EXPECT_EQ(g_Country->attendanceRewardCount, 1);
}

} // namespace
