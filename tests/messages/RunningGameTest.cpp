// The answers whose effect is a dialog or another request.
#include "app/PNClient.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "hosts/headless/HeadlessGame.h"
#include "messages/RootViewController.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "scene/OrrimundLayer.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tests/messages/MessageTest.h"
#include "widgets/dialogs/UI_CustomAlert.h"

#include <gmock/gmock.h>

#include <limits>
#include <optional>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class RunningGameTest : public testing::Test {
protected:
    // The game enters the city with its host answering, and is muted afterwards, so that the
    // requests of a test stay unanswered. The commands sent on the way in are taken and dropped,
    // which lets each test start from an empty list.
    RunningGameTest() {
        game.play("enter-city");
        game.host().setMuted(true);
        takeCommands();
    }

    // Gives the commands sent since the last call and moves the mark past them, so each is
    // reported once. A test that skips a call finds the older commands in its next one.
    std::vector<std::string> takeCommands() {
        std::vector<std::string> commands;
        for (; seen_ < game.host().sent().size(); ++seen_)
            commands.push_back(game.host().sent()[seen_].command);
        return commands;
    }

    // Hides the alert as well, so that the next call cannot read the same text again. Without an
    // alert the text is empty.
    static std::string takeAlert() {
        const std::string text = g_CurrentScene->getAlert() ? g_CurrentScene->getAlert()->getMessage() : "";
        g_CurrentScene->hideAlert();
        return text;
    }

    HeadlessGame game;

private:
    std::size_t seen_ = 0;
};

TEST_F(RunningGameTest, ErrorsAreShownAndMendedAsTheirCommandsSay) {
    // An error without a text of its own shows its code added to 800000: 17 becomes 800017 and 9
    // becomes 800009. The follow-ups are the requests that fetch the records which the error shows
    // to be out of date.
    const struct {
        const char* command;
        int code;
        std::string alert;
        std::vector<std::string> followUps = {};
    } cases[] = {
        {"bldg.move", 17, "800017"},
        {"country.name", 3, getErrorMsg(19)},
        {"city.name", 4, getStringForIPhone("tErrorMsg_Invalid_CountryName")},
        {"bldg.speed", 2, getErrorMsg(900001), {"city.info.refresh"}},
        {"training.speed.item", 2, getErrorMsg(900002), {"country.info.item"}},
        {"item.buy", 2, getErrorMsg(900001), {"city.info.refresh"}},
        {"equip.buy", 2, getErrorMsg(900000), {"city.info.refresh"}},
        {"equip.buy", 4, getErrorMsg(25)},
        {"market.buy.res", 3, getErrorMsg(34)},
        {"city.capa.hero", 3, getErrorMsg(900001), {"city.info.refresh"}},
        {"def.scout.troop", 3, getStringForIPhone("tError_SomethingWrong_SetScouter")},
        {"bldg.upgrade2", 6, "800006", {"city.info.resource"}},
        {"city.expand2", 9, "800009", {"country.info.refresh"}},
        {"move.exec.hero", 5, getErrorMsg(82)},
        {"present.give", 3, getErrorMsg(66)},
        {"guild.admin.reject", 2, getErrorMsg(42)},
        {"guild.admin.owner", 2, getErrorMsg(43)},
        {"guild.admin.expel", 3, getErrorMsg(44)},
        {"guild.leave", 2, getErrorMsg(44)},
        {"hero.exp", 2, getErrorMsg(61)},
        {"hero.hire", 2, "", {"city.info.refresh", "country.info.refresh"}},
        {"hero.name", 3, getStringForIPhone_DBFirst("tST_20150421_003")},
        {"hero.train.start", 4, getStringForIPhone("tError_ViolateLevelLimit_TimeDungeon")},
        {"mail.save", 2, getErrorMsg(50)},
        {"mail.send", 2, getErrorMsg(52)},
        {"notice.body", 2, getErrorMsg(64)},
    };
    const SFSArray echo{Long(currentCity()->id)};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.command);
        // The silent answer goes first and must show nothing. The commands are taken after both
        // answers, and each follow-up is expected once, so the silent one must not send it either.
        answer(expected.command, {}, {.echo = echo, .flags = MsgFlags::Silent, .error = expected.code});
        EXPECT_EQ(takeAlert(), "");
        answer(expected.command, {}, {.echo = echo, .error = expected.code});
        // An empty expected text is found in whatever is shown, so the row for hero.hire tests its
        // follow-ups alone.
        EXPECT_THAT(takeAlert(), HasSubstr(expected.alert));
        EXPECT_EQ(takeCommands(), expected.followUps);
    }
}

// Each of these asks again on its own, on the answered request's flags.
TEST_F(RunningGameTest, AnswersThatFollowUpSendTheNextRequest) {
    const SFSDataWrapper country = Long(g_Country->id);
    const SFSDataWrapper city = Long(currentCity()->id);
    const SFSArray noKingdoms{Nested({}), Nested({}), Nested({}), Nested({})};
    // The last echoed value tells whether the search has already been repeated: with 0 an empty
    // result asks once more, with 1 it is accepted.
    answer("battle.info.target", noKingdoms, {.echo = {country, city, Int(-1), Int(-1), Int(0)}});
    EXPECT_THAT(takeCommands(), ElementsAre("battle.info.target"));
    answer("battle.info.target", noKingdoms, {.echo = {country, city, Int(-1), Int(-1), Int(1)}});
    EXPECT_THAT(takeCommands(), IsEmpty());

    answer("hero.train.speed", {Nested({}), Nested({Int(10)})}, {.echo = {country, city, Long(41)}});
    EXPECT_THAT(takeCommands(), ElementsAre("hero.train.complete"));
}

// A list by war medals that is too short widens its classes and asks again, until the range is all it may be; then
// the search starts over once, and what that brings is shown.
TEST_F(RunningGameTest, TheWarMedalListWidensUntilItStartsOverOnce) {
    const OM_BaseTable::Range classes = baseTable().getMinMaxWarMedalClassOfQtyNotationWM();
    // The widest range asked below runs from own - 2 to own + 3. With own three above the lowest
    // class, that is low + 1 to low + 6, so the table needs at least seven classes.
    ASSERT_GE(classes.high - classes.low, 6);
    const int own = classes.low + 3;
    setPreferenceConfig(Preference::PvpOwnMedalClass, own);
    // Five empty lists make the answer too short whatever the range. The last echoed value is the
    // mark that the search has already started over.
    const auto shortList = [](int low, int high, int reset) {
        const SFSArray none{Nested({}), Nested({}), Nested({}), Nested({}), Nested({})};
        answer("battle.info.target1", none,
               {.echo = {Long(g_Country->id), Long(currentCity()->id), Int(low), Int(high), Int(0), Int(100),
                         Int(reset)}});
    };
    // The request repeats the layout of the echo: after the common three come the country and the
    // city, so the classes are at 5 and 6, the medals at 7 and 8 and the mark at 9.
    const auto askedAgain = [this](int low, int high, int reset) {
        const auto& sent = game.host().sent();
        ASSERT_THAT(takeCommands(), ElementsAre("battle.info.target1"));
        const Row ps = sent.back().envelope.getSFSArray("ps");
        EXPECT_EQ(ps.getInt(5), low);
        EXPECT_EQ(ps.getInt(6), high);
        EXPECT_EQ(ps.getInt(9), reset);
    };

    // If own is 4, the ranges asked are 4 to 4, then 3 to 6, then 2 to 7. The mark is passed on as
    // it came, 0 the first time and 1 the second.
    shortList(own, own, 0);
    askedAgain(own - 1, own + 2, 0);
    shortList(own - 1, own + 2, 1);
    askedAgain(own - 2, own + 3, 1);
    // The same full range twice: with the mark set the short list is accepted and nothing is sent,
    // without it the search starts over with one more request.
    shortList(own - 2, own + 3, 1);
    EXPECT_THAT(takeCommands(), IsEmpty());
    shortList(own - 2, own + 3, 0);
    EXPECT_THAT(takeCommands(), ElementsAre("battle.info.target1"));
}

// The classes and medals that come back with a list are counted with as bounded numbers, whatever they are: the wider
// request stays within the classes that the player may ask, and medals past the bound ask from the bound.
TEST_F(RunningGameTest, AWiderListIsAskedWithinBoundsWhateverCameBack) {
    const OM_BaseTable::Range classes = baseTable().getMinMaxWarMedalClassOfQtyNotationWM();
    const int floor = setting(Setting::TargetClassFloor);
    const int ceiling = setting(Setting::TargetClassCeiling);
    ASSERT_GE(classes.high - classes.low, 6);
    // The bound for numbers read from a row. Medals beyond it are cut to it before the step of 100
    // is taken, so the lowest int asks from -kMost - 100 and the highest from kMost + 100.
    constexpr int kMost = Row::kMostCount;
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const int own = classes.low + 3;
    // Classes beyond the table either way, so that no row gives the medals and the echoed ones are used.
    const int above = classes.high - floor + 1;
    const int below = classes.low - ceiling - 1;
    const struct {
        int own, low, high, lowMedals, highMedals;
        int askedLow, askedHigh;
        // Left empty where the medals are not part of the case, and then not compared.
        std::optional<int> askedLowMedals, askedHighMedals;
    } cases[] = {
        {own, kMin, own, 0, 0, own + floor, own + 2, {}, {}},
        {own, own, kMax - 1, 0, 0, own - 1, own + ceiling, {}, {}},
        {above, 0, 0, kMin, 0, above + floor, classes.high, -kMost - 100, {}},
        {below, classes.low + 1, kMin, 0, kMax, classes.low, below + ceiling, {}, kMost + 100},
    };
    // The extreme classes would overflow if they were widened as they came: neither kMin - 1 nor
    // kMax - 1 + 2 fits in an int. In the first two rows that end stops at own plus the floor or
    // the ceiling, while the other end takes its normal step.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << ", classes " << c.low << " to " << c.high);
        setPreferenceConfig(Preference::PvpOwnMedalClass, c.own);
        const SFSArray none{Nested({}), Nested({}), Nested({}), Nested({}), Nested({})};
        answer("battle.info.target1", none,
               {.echo = {Long(g_Country->id), Long(currentCity()->id), Int(c.low), Int(c.high), Int(c.lowMedals),
                         Int(c.highMedals), Int(0)}});
        // Also takes the command, so that the next case starts from an empty list. A failure here
        // ends the test before the request is read.
        ASSERT_THAT(takeCommands(), ElementsAre("battle.info.target1"));
        const Row ps = game.host().sent().back().envelope.getSFSArray("ps");
        EXPECT_EQ(ps.getInt(5), c.askedLow);
        EXPECT_EQ(ps.getInt(6), c.askedHigh);
        if (c.askedLowMedals)
            EXPECT_EQ(ps.getInt(7), *c.askedLowMedals);
        if (c.askedHighMedals)
            EXPECT_EQ(ps.getInt(8), *c.askedHighMedals);
    }
}

// Sharing a report from its detail marks it, so that it is not shared twice; a mail that has gone is left alone.
TEST_F(RunningGameTest, ASharedReportIsMarkedWhereItIsListed) {
    constexpr int kReports = 0;
    constexpr int kArchive = 2;
    // Stands for the archive when a report is shared from its detail: an answer with folder 3
    // marks the mail that is listed in folder 2.
    constexpr int kDetailsArchive = 3;
    const auto mail = [](std::int64_t id) {
        return SFSArray{Long(id), Long(id), Utf("20260101000000"), Long(-1), Utf(""), Byte(1), Int(5), Int(0)};
    };
    g_Country->setMailBox(kReports, 1, 0, SFSArray{Nested(mail(900))}, {});
    g_Country->setMailBox(kArchive, 1, 0, SFSArray{Nested(mail(901))}, {});
    // SecondPath is the flag that these sharing answers carry; the folder and the mail to mark
    // come from the echo.
    const auto share = [](int folder, std::int64_t id) {
        answer("mail.save", {Int(1), Int(0), Int(0), Nested({})},
               {.echo = {Long(g_Country->id), Int(folder), Long(id)}, .flags = MsgFlags::SecondPath});
    };
    // Each id is looked for in the folder that does not hold it, so neither mail may be marked.
    // The same ids with their own folders follow.
    share(kReports, 901);
    share(kDetailsArchive, 900);
    EXPECT_EQ(g_Country->mailBox->getMailHeader(kReports)->findData(900)->shareMark, 0);
    EXPECT_EQ(g_Country->mailBox->getMailHeader(kArchive)->findData(901)->shareMark, 0);
    share(kReports, 900);
    share(kDetailsArchive, 901);
    EXPECT_EQ(g_Country->mailBox->getMailHeader(kReports)->findData(900)->shareMark, 1);
    EXPECT_EQ(g_Country->mailBox->getMailHeader(kArchive)->findData(901)->shareMark, 1);
}

// Opening a new report makes it read: it lowers the folder's count once, however often it is opened, and the count
// never goes below nothing.
TEST_F(RunningGameTest, AnOpenedReportCountsAsReadOnce) {
    constexpr int kReports = 0;
    constexpr std::int64_t kScout = 900;
    constexpr std::int64_t kBattle = 902;
    // Both mails are unread, and the key is the id plus one, as open() echoes it.
    const auto mail = [](std::int64_t id, MailType type) {
        return SFSArray{Long(id), Long(id + 1), Utf("20260101000000"), Long(-1), Utf(""), Byte(1), Int(type), Int(1),
                        Utf(""),  Int(1)};
    };
    const auto open = [](std::string_view command, std::int64_t id, SFSArray body) {
        answer(command, body, {.echo = {Long(g_Country->id), Int(kReports), Long(id), Int(0), Long(id + 1), Utf("")}});
    };
    const auto openScout = [&] { open("mail.scout.city2", kScout, {Nested({})}); };
    // A battle needs a list with a report in it, and one empty row will do. The scout's answer
    // opens its mail with an empty list.
    const auto openBattle = [&] { open("mail.battle.monster", kBattle, {Nested(SFSArray{Nested({})})}); };
    const auto newMail = [] { return g_Country->mailBox->getMailNewCount(kReports); };

    g_Country->setMailBox(
        kReports, 2, 2, SFSArray{Nested(mail(kScout, MailType::Scouting)), Nested(mail(kBattle, MailType::DungeonWon))},
        {});
    openScout();
    openScout();
    // Two reports were new, and opening the same one twice takes off one: 2 becomes 1, not 0. The
    // country's count and the mail box's have to move together.
    EXPECT_EQ(newMail(), 1);
    EXPECT_EQ(g_Country->getNewMail(kReports), 1);
    EXPECT_FALSE(g_Country->mailBox->getMailHeader(kReports)->findData(kScout)->unread);
    openBattle();
    openBattle();
    EXPECT_EQ(newMail(), 0);

    // The server's count may already leave the mail out.
    g_Country->setMailBox(kReports, 1, 0, SFSArray{Nested(mail(kScout, MailType::Scouting))}, {});
    // The row is unread but the folder's count is already 0, so lowering it blindly would give -1.
    openScout();
    EXPECT_EQ(newMail(), 0);
    EXPECT_EQ(g_Country->getNewMail(kReports), 0);
}

TEST_F(RunningGameTest, ATransferWithoutFiguresIsOnlyAnError) {
    // The envelope reports success but its body is null. It must end in an alert, with no request
    // sent as if the transfer had worked.
    deliver("move.exec.res", answerEnvelope(Null(), {.echo = {Long(1), Long(currentCity()->id)}}));
    EXPECT_THAT(takeAlert(), HasSubstr("799999"));
    EXPECT_THAT(takeCommands(), IsEmpty());
}

// Each answer releases the next request, and checking after each one shows that no two are sent at
// once: texts, then tables, then the confirmation. The reload state is back at 0 once that has
// been answered.
TEST_F(RunningGameTest, StaleTablesAndTextsAreFetchedInTurnAndConfirmed) {
    setTSlotValue(TSlot::TableReloadState, 4);
    answer("login.zone", {});
    EXPECT_THAT(takeCommands(), ElementsAre("base.text"));
    // The body here is an object, which answer() cannot wrap because it takes an array.
    deliver("base.text", answerEnvelope(SFSObject{}));
    EXPECT_THAT(takeCommands(), ElementsAre("base.info"));
    deliver("base.info", answerEnvelope(SFSObject{}));
    EXPECT_THAT(takeCommands(), ElementsAre("user.ver"));
    answer("user.ver", {});
    // Contains, not ElementsAre: the city is asked for, and other requests may go out beside it.
    EXPECT_THAT(takeCommands(), testing::Contains("city.info.general"));
    EXPECT_EQ(getTSlotValue(TSlot::TableReloadState), 0);
}

TEST_F(RunningGameTest, ALanguageAppliesOnceItsTextsHaveCome) {
    setTSlotValue(TSlot::ChosenLanguage, Language::Korean);
    // The flag makes this answer fetch the texts of the chosen language. Until they arrive the
    // current language stays, so that the game does not switch to a language whose texts it lacks.
    answer("user.ver", {}, {.flags = MsgFlags::WithTexts});
    EXPECT_EQ(currentLanguage(), Language::English);
    deliver("base.text", answerEnvelope(SFSObject{}));
    // The two commands come from two answers: base.text was sent on the first user.ver, and the
    // new user.ver once the texts had come.
    EXPECT_THAT(takeCommands(), ElementsAre("base.text", "user.ver"));
    EXPECT_EQ(currentLanguage(), Language::Korean);
    EXPECT_FALSE(g_CurrentScene->isSpinnerShown());
}

TEST_F(RunningGameTest, AMissingClientIsReportedUnlessAReloadIsUnderWay) {
    // The local keeps the client alive while the global is null, so both sends below find no
    // client.
    const auto client = std::exchange(g_GameClient, nullptr);
    setTSlotValue(TSlot::EmergencyCancelled, true);
    // With the slot set, this request fails without an alert, while the login that follows shows
    // 600009. The first alert is taken before the second send, so the two cannot be mixed up.
    RootViewController::sendSFSMessage("bldg.move", {}, MsgFlags::Busy, kNoMsgSwitch);
    EXPECT_EQ(takeAlert(), "");
    RootViewController::sendSFSMessage("login.zone", {}, MsgFlags::Busy, kNoMsgSwitch);
    EXPECT_THAT(takeAlert(), HasSubstr("600009"));
}

} // namespace
