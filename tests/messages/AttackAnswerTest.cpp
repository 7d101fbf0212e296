// The answers of the battles that the client fights: a query's answer is fought at once and its submit goes out on the
// query's switch; what goes wrong reaches the waiting replay through the switch and the transient slots.
#include "battle/OM_ClientBattle.h"
#include "core/Slots.h"
#include "messages/Outgoing.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/quests/OM_Quest.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "tables/columns/QuestColumns.h"
#include "tests/messages/MessageTest.h"
#include "tests/support/Tables.h"
#include "wire/NSData.h"

#include <limits>

namespace {

// Plays the attack commands against hand-built answers and checks where the outcome shows: the
// message switch, the transient slots, and the records of the country and its city. The fixture
// enters a city whose hero leads 20 soldiers. A test usually sends a query through ask, feeds an
// answer that carries the same switch id, and reads through sentSince what the handler sent in
// return. The battle, the country and the slots are globals, so the query has to come before its
// answer: sending it takes the switch and fills g_ClientBattle.
constexpr std::int64_t kHero = 7001;
constexpr std::int64_t kTargetCountry = 5'000'000'099;
constexpr std::int64_t kTargetCity = 6'000'000'099;
// Echoed in place of a hero's id, it stands for no hero at all, unlike an id that the city does
// not hold; the two cases end differently below.
constexpr int kNoHero = -1;
// Delivered as r_cd, this code matches no result that the handlers tell apart, and they are
// expected to store 255 in its place.
constexpr int kStrangeResult = 6;

// A row of twenty columns in which just the id and the level vary.
SFSArray heroRow(std::int64_t id, int level = 3) {
    return {Long(id), Byte(0), Int(1), Utf("Aldric"), Byte(level), Int(0), Byte(0), Int(-1), Int(10), Int(12),
            Int(9),   Int(8),  Int(5), Int(7),        Int(0),      Int(0), Int(-1), Int(0),  Int(0),  Int(0)};
}

SFSArray troopRows(std::int64_t hero, int soldiers) {
    return {Nested(SFSArray{Long(hero), Byte(0), Byte(1), Int(soldiers)})};
}

class AttackAnswers : public MessageTest {
protected:
    // The hero must be in the city before a query is answered. An answer that echoes a hero the
    // city does not hold is not fought and sends no submit.
    AttackAnswers() {
        OM_City& city = enterCity();
        city.updateHeroOfCity(heroRow(kHero), {}, troopRows(kHero, 20), HeroRowForm::Plain);
    }

    // Sends the query on a switch of its own and gives the switch.
    int ask(std::string_view command, SFSArray parameters) {
        // The id is taken before sending, because the answer must carry the same one to reach the
        // switch that the replay waits on.
        const int switchId = g_Country->getEmptyMsgSwitch();
        request(command, parameters, MsgFlags::Busy | MsgFlags::Switch, switchId);
        // Counted after the query has gone out, so the query itself does not appear in sentSince.
        sentBefore_ = host.requests.size();
        return switchId;
    }

    int askCity() {
        return ask("attack.city.q",
                   {Long(kCountry), Long(kCity), Long(kHero), Long(kTargetCountry), Long(kTargetCity)});
    }

    // The first version's seventeen elements.
    static SFSArray cityAnswer(bool withTarget = true) {
        // Element 1 is the target country, null when withTarget is false, which makes the battle
        // impossible to fight. Elements 4 and 6 are the defending hero 8001 and his 5 soldiers;
        // elements 14 and 15 are the attacker's hero and his 20.
        return {Utf("20261228120000"),
                withTarget ? Nested(SFSArray{Long(kTargetCountry), Utf("Rival")}) : Null(),
                Nested(SFSArray{Long(kTargetCountry), Long(kTargetCity), Utf("Rivalton"), Int(0), Int(0), Int(0),
                                Utf("20000101000000"), Int(40)}),
                Null(),
                Nested(heroRow(8001)),
                Null(),
                Nested(troopRows(8001, 5)),
                Null(),
                Null(),
                Null(),
                Null(),
                Nested(SFSArray{Nested(SFSArray{Byte(0), Int(900)})}),
                Nested(SFSArray{Long(kCountry), Utf("Kingdom")}),
                Nested(SFSArray{Long(kCountry), Long(kCity), Utf("Home"), Int(0), Int(0), Int(0), Utf("20000101000000"),
                                Int(10)}),
                Nested(heroRow(kHero)),
                Nested(troopRows(kHero, 20)),
                Nested(SFSArray{Nested(SFSArray{Byte(0), Int(100)})})};
    }

    // What went out since the query.
    std::vector<std::string> sentSince() const {
        std::vector<std::string> commands;
        // Starts at the count noted by ask, so the list is empty when the answer caused no
        // request.
        for (std::size_t i = sentBefore_; i < host.requests.size(); ++i)
            commands.push_back(host.requests[i].command);
        return commands;
    }

    static MsgSwitchStatus statusOf(int switchId) { return g_Country->getMsgSwitchStatus(switchId); }

private:
    // Stays 0 until ask runs; without a query, sentSince would return everything the host has
    // recorded.
    std::size_t sentBefore_ = 0;
};

TEST_F(AttackAnswers, AnAnswerFoughtAtOnceSendsItsSubmitOnTheQuerysSwitch) {
    const int switchId = askCity();
    answer("attack.city.q", cityAnswer(),
           {.echo = {Long(kCity), Long(kHero)}, .flags = MsgFlags::Busy | MsgFlags::Switch, .switchId = switchId});

    // The battle is fought inside the call to answer, with no frames run in between, so the submit
    // is already there, and it is the sole request since the query.
    ASSERT_EQ(sentSince(), std::vector<std::string>{"attack.city.s"});
    const SFSObject submit = SFSObject::newFromBinaryData(host.requests.back().bytes);
    const Row ps = submit.getSFSArray("ps");
    EXPECT_EQ(ps.getInt(PSCol::Switch), switchId);
    // The query went out with Busy and Switch; the submit keeps the switch but drops Busy.
    EXPECT_EQ(ps.getInt(PSCol::Flags), static_cast<int>(MsgFlags::Switch));
    // A first-version query is submitted with 25 elements; the q31 query further down leads to 47.
    EXPECT_EQ(submit.getSFSArray("body")->size(), 25);
    EXPECT_EQ(statusOf(switchId), MsgSwitchStatus::Started) << "the submit still runs on it";
    EXPECT_EQ(getTSlotValue(TSlot::BattleResultCode), 0);
    EXPECT_EQ(g_ClientBattle->hero[0]->id, kHero);
    EXPECT_EQ(g_ClientBattle->country[1]->id, kTargetCountry);

    // The server's answer to the submit makes the client's report the current one, even when another battle has
    // begun meanwhile.
    const SFSArray report = *g_ClientBattle->report;
    askCity();
    // From here the client's battle belongs to the second query. The report that turns up in
    // g_Country below therefore cannot come from this field.
    ASSERT_FALSE(g_ClientBattle->report);
    answer("attack.city.s",
           {Nested(heroRow(kHero)), Nested(troopRows(kHero, 18)), Nested(SFSArray{}),
            Nested(SFSArray{Nested(SFSArray{Byte(0), Int(100)})}), Nested(SFSArray{}), Nested(SFSArray{})},
           {.echo = {Long(kCity), Long(kHero)}, .flags = MsgFlags::Switch, .switchId = switchId});
    ASSERT_TRUE(g_Country->report);
    EXPECT_EQ(g_Country->report->kind, BattleKind::City);
    ASSERT_TRUE(g_Country->report->brief);
    EXPECT_EQ(g_Country->report->brief->defenderId, kTargetCountry);
    EXPECT_EQ(statusOf(switchId), MsgSwitchStatus::Finished);
    // The fixture gave the hero 20 soldiers; 18 is the count in the submit's answer, so the
    // server's number replaces the client's.
    EXPECT_EQ(currentCity()->getHeroOfCity(kHero)->getTroop(0)->count, 18);
    EXPECT_EQ(report.size(), 12);
}

// Answers that cannot be fought: the replay must stop waiting, and no submit may go.
TEST_F(AttackAnswers, AnAnswerThatCannotBeFoughtEndsTheWait) {
    // The cases end in two ways. An echo with the wrong city or no hero cancels the switch and
    // leaves 0 in the slot. A missing hero or target country, or an unknown result, finishes the
    // switch and leaves a code for the replay: -1 for the first two, 255 for the last.
    const struct {
        const char* why;
        SFSArray body;
        SFSArray echo;
        int result = 0;
        MsgSwitchStatus status;
        int slot22;
    } cases[] = {
        {"for another city", cityAnswer(), {Long(kOtherCity), Long(kHero)}, 0, MsgSwitchStatus::EmergencyCancel, 0},
        {"without a hero", cityAnswer(), {Long(kCity), Long(kNoHero)}, 0, MsgSwitchStatus::EmergencyCancel, 0},
        {"a hero the city does not hold",
         cityAnswer(),
         {Long(kCity), Long(kHero + 1)},
         0,
         MsgSwitchStatus::Finished,
         -1},
        {"no target country", cityAnswer(false), {Long(kCity), Long(kHero)}, 0, MsgSwitchStatus::Finished, -1},
        {"an unknown result", cityAnswer(), {Long(kCity), Long(kHero)}, kStrangeResult, MsgSwitchStatus::Finished, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const int switchId = askCity();
        SFSObject envelope =
            answerEnvelope(c.body, {.echo = c.echo, .flags = MsgFlags::Busy | MsgFlags::Switch, .switchId = switchId});
        // Only the last case sets its own result; the others keep the envelope as answerEnvelope
        // built it.
        if (c.result != 0)
            envelope.put("r_cd", Byte(c.result));
        deliver("attack.city.q", envelope);
        EXPECT_EQ(statusOf(switchId), c.status);
        EXPECT_EQ(getTSlotValue(TSlot::BattleResultCode), c.slot22);
        EXPECT_TRUE(sentSince().empty());
        // Gives the switch back, so that the next case does not start with one more switch in use.
        g_Country->setMsgSwitchStatus(switchId, MsgSwitchStatus::Free);
    }
}

TEST_F(AttackAnswers, AFailedNextLevelTellsTheReplayWhichKindFailed) {
    const int switchId = ask("attack.dungeon.n.q", {Long(kCountry), Long(kCity), Long(kHero), Int(3), Int(2)});
    // Dungeon and stage are taken from the query's parameters when it is sent, so they are known
    // before any answer arrives and even if it fails.
    EXPECT_EQ(g_ClientBattle->dungeonId, 3);
    EXPECT_EQ(g_ClientBattle->dungeonStage, 2);
    answer("attack.dungeon.n.q", {},
           {.echo = {Long(kCity), Long(kHero)}, .flags = MsgFlags::Switch, .error = 14, .switchId = switchId});
    // The server's error code goes into the slot unchanged, unlike an unknown result, which
    // becomes 255.
    EXPECT_EQ(getTSlotValue(TSlot::BattleResultCode), 14);
    // The kind tells the replay which sort of attack failed: 1 for this next-level query, 0 for
    // the dungeon submit tested below.
    EXPECT_EQ(getTSlotValue(TSlot::BattleAnswerKind), 1);
    EXPECT_EQ(statusOf(switchId), MsgSwitchStatus::Finished);
}

// The seventh parameter is not part of the query's body, which has six elements. The answer
// returns it as the third echo, the handler stores it in the target country's inEnemyAlliance, and
// the submit echoes it again.
TEST_F(AttackAnswers, TheSeventhParameterComesBackOnTheTargetCountry) {
    const int switchId = ask("attack.city.q31", {Long(kCountry), Long(kCity), Long(kHero), Long(kTargetCountry),
                                                 Long(kTargetCity), Int(0), Int(1)});
    const SFSObject query = SFSObject::newFromBinaryData(host.requests.back().bytes);
    EXPECT_EQ(query.getSFSArray("body")->size(), 6);
    SFSArray body = cityAnswer();
    // Pads the seventeen elements with nulls to 25, so that index 20 exists when the certification
    // text is set there.
    while (body.size() < 25)
        body.addNull();
    body.set(20, Utf("cert"));
    answer("attack.city.q31", body,
           {.echo = {Long(kCity), Long(kHero), Int(1)}, .flags = MsgFlags::Switch, .switchId = switchId});
    ASSERT_TRUE(g_ClientBattle->country[1]);
    EXPECT_TRUE(g_ClientBattle->country[1]->inEnemyAlliance);
    EXPECT_EQ(g_ClientBattle->certificationString, "cert");
    ASSERT_FALSE(sentSince().empty());
    const SFSObject submit = SFSObject::newFromBinaryData(host.requests.back().bytes);
    EXPECT_EQ(submit.getSFSArray("body")->size(), 47);
    // The text moves from index 20 of the answer to index 25 of the submit.
    EXPECT_EQ(submit.getSFSArray("body")->getUtfString(25), "cert");
    EXPECT_EQ(submit.getSFSArray("ps")->getInt(columnAfter(PSCol::FirstEcho, 4)), 1);
}

TEST_F(AttackAnswers, ASubmitsUnknownResultIsAnErrorOfItsKind) {
    const int switchId = g_Country->getEmptyMsgSwitch();
    // No query is sent in this test, so the switch is started by hand; otherwise Finished would
    // not show that the answer ended a wait.
    g_Country->setMsgSwitchStatus(switchId, MsgSwitchStatus::Started);
    SFSObject envelope = answerEnvelope(
        SFSArray{}, {.echo = {Long(kCity), Long(kHero)}, .flags = MsgFlags::Switch, .switchId = switchId});
    envelope.put("r_cd", Byte(kStrangeResult));
    deliver("attack.dungeon.e.s3", envelope);
    EXPECT_EQ(getTSlotValue(TSlot::BattleResultCode), 255);
    EXPECT_EQ(getTSlotValue(TSlot::BattleAnswerKind), 0);
    EXPECT_EQ(statusOf(switchId), MsgSwitchStatus::Finished);

    // An answer for another city stores nothing, and is no error.
    g_Country->setMsgSwitchStatus(switchId, MsgSwitchStatus::Started);
    answer("attack.dungeon.e.s3", {Nested(heroRow(kHero)), Nested(troopRows(kHero, 1))},
           {.echo = {Long(kOtherCity), Long(kHero)}, .flags = MsgFlags::Switch, .switchId = switchId});
    // The slot still held 255 from the first half, so 0 shows that the ignored answer cleared it.
    EXPECT_EQ(getTSlotValue(TSlot::BattleResultCode), 0);
    // The answer's row says 1 soldier; the fixture's 20 must survive because the echo names the
    // other city.
    EXPECT_EQ(currentCity()->getHeroOfCity(kHero)->getTroop(0)->count, 20);
    EXPECT_FALSE(g_Country->report);
}

// The fallen soldiers that the answer hands back count towards a mission, however many the server claims.
TEST_F(AttackAnswers, FallenSoldiersPastAnIntCountAsTheMostAnIntHolds) {
    constexpr int kMission = 1;
    constexpr int kMost = std::numeric_limits<int>::max();
    using C = MissionQuestCol;
    // The goal is the largest int, so progress can climb all the way to the limit under test.
    installTable(Table::BaseMissionQuest, {sparse({{C::Id, kMission},
                                                   {C::GuideOrder, -1},
                                                   {C::ScreenMode, 2},
                                                   {C::MissionType, MissionType::SoldiersDefeated},
                                                   {C::Target, 1},
                                                   {C::Goal, kMost},
                                                   {C::ProgressMode, 1}})});
    g_Country->setQuest(toRows({{0, kMission, 0, QuestStatus::Opened, ""}}), 2, true);
    // The submit's answer is delivered without a query, so the battle that a query would have
    // created is made here.
    g_ClientBattle = std::make_unique<OM_ClientBattle>();

    // The last two counts of the first row already overflow an int, as 2 * (kMost - 4) exceeds
    // kMost, and the second row adds kMost more. Progress must stop at kMost and not wrap to a
    // negative number.
    const SFSArray fallen{Nested(SFSArray{Long(kHero), Byte(0), Byte(1), Int(0), Int(kMost - 4), Int(kMost - 4)}),
                          Nested(SFSArray{Long(kHero), Byte(1), Byte(1), Int(0), Int(kMost), Int(0)})};
    answer("attack.dungeon.n.s3", {Nested(heroRow(kHero)), Nested(troopRows(kHero, 1))},
           {.echo = {Long(kCity), Long(kHero), fallen}});
    const OM_Quest* mission = g_Country->getMissionQuest(kMission);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->newProgress, kMost);
    // The battle is a global and would otherwise outlive this test.
    g_ClientBattle.reset();
}

} // namespace
