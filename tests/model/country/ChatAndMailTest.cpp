/*
 * Checks how chat, notices, mail and alliance data held for the player change when newer rows
 * arrive on top of older ones. Rows are matched by id or time, so a repeated row updates its
 * entry, while limits from the settings decide what drops out. Lists hang off the country or
 * global headers, and some of them are replaced or removed by a later call, which matters for
 * references taken earlier.
 */
#include "tests/model/country/PlayerStateTest.h"

#include "core/Slots.h"
#include "model/alliance/OM_Alliance.h"
#include "model/alliance/OM_AllianceMember.h"
#include "model/chat/OM_Chat.h"
#include "model/chat/OM_SystemNotice.h"
#include "model/mail/OM_MailBox.h"
#include "model/reports/OM_Report.h"

namespace {

class ChatTest : public PlayerStateTest {
protected:
    ChatTest() {
        setSetting(Setting::AllianceChatKept, 2);
        setSetting(Setting::AllianceNoticesKept, 5);
        setSetting(Setting::WorldChatKept, 9);
        setSetting(Setting::WorldNoticesKept, 3);
    }

    static Cells line(int id, AllianceChatKind kind = AllianceChatKind::Text, const char* text = "hi") {
        return {id, 5, 50, 1, "Far", text, kind, id};
    }
    static Cells worldLine(int id, WorldChatKind kind, int language, const char* text = "hi") {
        return {id, 5, 70, 1, "Far", kind, text, id, language};
    }
};

TEST_F(ChatTest, AMergeKeepsTheNewestLinesAndThreeNotices) {
    constexpr auto kNotice = AllianceChatKind::Notice;
    setPreference64Config(Preference64::AllianceChatRead, 6);
    setChatArray(toRows({line(1, kNotice), line(2, kNotice), line(5), line(6)}));
    setChatArray(toRows({line(3, kNotice), line(8, kNotice), line(7)}));

    OM_ChatHeader& chat = *g_pChatHeader;
    EXPECT_THAT(keysOf(chat), ElementsAre(8, 7, 6, 3, 2));
    EXPECT_EQ(std::tuple(chat.newestId, chat.getNewBadgeCount(), chat.noticesChanged), std::tuple(8U, 1, true));

    setChatArray(toRows({line(9)}));
    EXPECT_FALSE(chat.noticesChanged);
    setChatArray(toRows({line(3, kNotice, "reworded")}));
    EXPECT_TRUE(chat.noticesChanged);
    // The ids passed are the notices to keep, so 8 and 2 go.
    cleanNotice(std::vector<std::uint64_t>{3});
    EXPECT_THAT(keysOf(chat), ElementsAre(9, 7, 3));
}

TEST_F(ChatTest, WorldNoticesInOtherLanguagesGoAtTheNextMerge) {
    using enum WorldChatKind;
    setChatArray_W(
        toRows({worldLine(4, Notice, 0), worldLine(3, Notice, 1), worldLine(2, Invitation, 8), worldLine(1, Text, 8)}));
    OM_ChatHeader& chat = *g_pWorldChatHeader;
    // The newest id skips the notices 4 and 3. The filter of 0b11 lets through language 0 and
    // language 1, while 8 is bit 3 and fails.
    EXPECT_EQ(chat.newestId, 2U);
    EXPECT_TRUE(chat.isAlreadyInvited(70));
    EXPECT_EQ(chat.countIf([](const OM_Chat& entry) { return entry.isLanguageFilterOK(0b11); }), 2);
    EXPECT_EQ(chat.getChat(1)->getDecodedLangType(), 3);
    EXPECT_FALSE(chat.getChat(4)->textChanged);

    setChatArray_W(toRows({worldLine(4, Notice, 0, "reworded")}));
    EXPECT_THAT(keysOf(chat), ElementsAre(4, 2, 1));
    EXPECT_TRUE(chat.getChat(4)->textChanged);
}

TEST_F(ChatTest, SystemNoticesShareFiveSlots) {
    const auto notice = [&](int id) { return Cells{id, in(100), 0, 0, " Hear ye "}; };
    // Five notices take the five slots and the sixth gets none. It is not valid to show, and
    // marking it as shown must not touch another stored preference.
    setSystemNotice(toRows({notice(1), notice(2), notice(3), notice(4), notice(5), notice(6)}));
    OM_SystemNoticeHeader& notices = *g_pSystemNoticeHeader;
    EXPECT_FALSE(notices.find(6)->isNoticeValid());
    notices.find(6)->setLastShowTime();
    EXPECT_EQ(getPreference64Config(Preference64::AllianceChatRead), 0);

    notices.find(1)->setLastShowTime();
    notices.find(3)->setLastShowTime();
    // Dropping the other notices frees slots, so 6 gets one and starts unshown. Notice 3 stays and
    // keeps the time it was last shown: it rests for 8 seconds, may return at 9, and ends for good
    // after its 100.
    setSystemNotice(toRows({notice(3), notice(6)}));
    EXPECT_TRUE(notices.find(6)->isNoticeValid());
    host.now += 8;
    EXPECT_FALSE(notices.find(3)->isNoticeValid());
    host.now += 1;
    EXPECT_TRUE(notices.find(3)->isNoticeValid());
    host.now += 100;
    EXPECT_FALSE(notices.find(3)->isNoticeValid());
}

using MailTest = PlayerStateTest;

TEST_F(MailTest, AListRowUnpacksAndItsBodyFollowsTheType) {
    country.setMailBox(
        MailFolder::Archive, 9, 1,
        toRows({{1, 70, in(-30), -1, "stale", 1, 2005, 21, "", 0}, {2, 0, "", 5, "Far", 0, 0, 0, "Hi", 0}}), {});
    OM_MailBox& box = *country.mailBox;
    OM_Mail& battle = *box.getMailHeader(MailFolder::Archive)->findData(1);
    EXPECT_EQ(std::tuple(battle.type, battle.shareMark, battle.unread, battle.revengeState, battle.senderName),
              std::tuple(MailType::AttackWon, 2, true, RevengeState::NoLongerOffered, ""));
    EXPECT_EQ(battle.getActionTimeBefore(), 30);

    EXPECT_EQ(box.setMailBody(MailFolder::Archive, row({2, 0, "Well met"}))->getMailBodyArgs(), "Well met");
    EXPECT_EQ(box.setMailBody(MailFolder::Archive, row({3, 0, ""})), nullptr);
    EXPECT_EQ(box.setMailBody(7, row({2, 0, ""})), nullptr);
    battle.setBody(SFSArray{}, 1);
    EXPECT_EQ(battle.report->kind, BattleKind::City);
    EXPECT_EQ(box.getMailHeader(MailFolder::Archive)->findData(battle.timeText), &battle);
}

TEST_F(MailTest, NoticesComeAndGoWithTheLetters) {
    country.setMailBox(MailFolder::Letters, 0, 0, {}, toRows({{"20240101000000", "Title"}}));
    // A folder other than the letters leaves the notices alone. Letters arriving without notices
    // remove the list, so the reference below must not be used after that call.
    country.setMailBox(MailFolder::Reports, 0, 0, {}, {});
    OM_NoticeHeader& notices = *country.mailBox->notices;
    EXPECT_EQ(notices.updateNoticeBody(row({"20240101000000", "Body"}))->title, "Title");
    notices.updateNoticeBody(row({"20240202000000", "Body"}));
    EXPECT_EQ(notices.count(), 2);

    country.setMailBox(MailFolder::Letters, 0, 0, {}, {});
    EXPECT_EQ(country.mailBox->notices, nullptr);
}

using AllianceTest = PlayerStateTest;

TEST_F(AllianceTest, ARefreshKeepsTheOwnerOfTheDetail) {
    setSetting(Setting::AllianceFlagJewelCost, 0);
    country.setAllianceDetail(row({7, "Pact", "", 10, 0, 0, "", 5, 31, "Far", 4, 1, 2}), true);
    const OM_Alliance& detail = *country.allianceDetail;
    EXPECT_EQ(std::pair(detail.rank, detail.getFlagIndex(1)), std::pair(4, 2));

    // This row has no owner columns, so owner and manager stay as the detail row set them while
    // rank and flag are replaced.
    const SFSArray rows = toRows({{7, "Pact", "", 12, 0, 0, "", 6, 3, 8, 9}});
    country.refreshAlliance(Rows(rows)[0]);
    EXPECT_EQ(std::tuple(detail.rank, detail.getFlagIndex(1), detail.ownerName, detail.manager),
              std::tuple(3, 9, "Far", true));
    country.setAllianceHeader(rows, 0, 1);
    EXPECT_EQ(country.alliances->totalCount, 1);
}

TEST_F(AllianceTest, MembersAreMatchedByAllianceAndCountry) {
    country.setAllianceMemberHeader(toRows({{7, 31, "Far"}, {7, 32, "Near"}}));
    OM_AllianceMemberHeader& members = *country.allianceMembers;
    members.addCountryData(toRows({{32, "Near"}}), {});
    // The country matches but the alliance does not, so this row is ignored.
    members.refreshData(row({8, 31, "Other"}));
    members.refreshData(row({7, 32, "Renamed"}));

    EXPECT_EQ(members.at(0)->countryName, "Far");
    EXPECT_EQ(members.at(0)->getCountry(), nullptr);
    EXPECT_EQ(members.at(1)->countryName, "Renamed");
    EXPECT_NE(members.at(1)->getCountry(), nullptr);
    EXPECT_TRUE(members.deleteData(31));
    EXPECT_FALSE(members.deleteData(31));
}

TEST_F(AllianceTest, HelpMarksIgnoreCityTypesOutOfRange) {
    OM_AllianceMember member;
    member.setData(row({7, 31}));
    member.setCountryDetail(toRows({{31}}), {});
    for (int type : {-3, 2, 3, 6}) {
        OM_City& city = member.getCountry()->cities->addNew();
        city.id = 100 + type;
        city.cityType = CityType{type};
    }
    // The flags are indexed by city type, 0 to 5. Types -3 and 6 would write outside them, 103 is
    // marked 0 and 999 is no city of this member, which leaves type 2.
    member.setHelpInfo(1, 0, 4, toRows({{97, 1}, {102, 1}, {103, 0}, {106, 1}, {999, 1}}));
    EXPECT_THAT(member.cityHelpFlags, ElementsAre(false, false, true, false, false, false));
}

} // namespace
