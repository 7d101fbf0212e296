// What the battles that the server fights, and the lists of targets, do to the records. No scene runs.
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_AllianceMember.h"
#include "model/country/OM_CountryHeader.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTroop.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleTroop.h"
#include "model/reports/OM_Report.h"
#include "tests/messages/MessageTest.h"
#include "tests/support/Tables.h"

namespace {

// Checks how the answers to server-fought attacks and to target lists change the records of the
// city and country, with no scene running. The fixture enters a city and gives its hero two lines,
// 500 and 1200 soldiers. Some tests raise g_bTutorial, which makes request produce the answer
// locally and send nothing; the others feed an answer directly. Results are read from the hero's
// lines, the report, the kingdom lists and the transient slots.
constexpr std::int64_t kHero = 41;
constexpr std::int64_t kTarget = 5'000'000'077;
constexpr int kItem = 80;

SFSArray heroRow(std::int64_t id) {
    return {Long(id), Byte(0), Int(1),  Utf("Aldric"), Int(5),  Int(0),  Int(1), Int(-1),
            Int(100), Int(10), Int(10), Int(10),       Int(10), Int(10), Int(0)};
}

// The columns are hero, line, soldier type and count.
SFSDataWrapper troop(int line, int type, int count) {
    return SFSArray{Long(kHero), Byte(line), Byte(type), Int(count)};
}

class BattleAnswerTest : public MessageTest {
protected:
    BattleAnswerTest() {
        // The member initializers run before this body, so the city has been entered by the time
        // the tables are installed and the hero is added.
        installShippedTables();
        city.updateHeroOfCity(heroRow(kHero), {}, SFSArray{troop(0, 1, 500), troop(1, 2, 1200)}, HeroRowForm::Plain);
    }
    ~BattleAnswerTest() override {
        // Lowered here and not in the tests, because a failed ASSERT leaves a test early while the
        // destructor still runs.
        g_bTutorial = false;
        host.takeAssertCount();
    }

    static SFSArray attackParameters() {
        return {Long(kCountry), Long(kCity), Long(kHero), Null(), Null(), Long(-1), Long(-1), Long(-1), Int(0), Int(0)};
    }

    OM_City& city = enterCity();
    const SFSDataWrapper here = Long(kCity);
};

// The tutorial's attack is played without a server, and the hero comes back with what he has left, whichever way
// the attack was asked for.
TEST_F(BattleAnswerTest, TheTutorialAttackBringsTheHeroBack) {
    g_bTutorial = true;
    for (const char* command : {"attack.city", "attack.city.q", "attack.city.q31"}) {
        SCOPED_TRACE(command);
        // The previous round left 102 and 1000 soldiers and a report. Both are reset so that the
        // checks speak for this command alone.
        city.setHeroTroops(kHero, SFSArray{troop(0, 1, 500), troop(1, 2, 1200)});
        g_Country->clearReport(true);
        // An empty result means that no message was sent to the server.
        EXPECT_TRUE(request(command, attackParameters(), MsgFlags::Switch, 3).empty());
        const OM_HeroOfCity* hero = city.getHeroOfCity(kHero);
        ASSERT_TRUE(hero->getTroop(0) && hero->getTroop(1));
        EXPECT_EQ(hero->getTroop(0)->count, 102);
        EXPECT_EQ(hero->getTroop(1)->count, 1000);
        EXPECT_TRUE(g_Country->report);
    }
}

// The tutorial's hero takes 900 to a battle that was written for a line of 1000: the line comes back whole, none
// fallen, and no soldier comes back who did not go.
TEST_F(BattleAnswerTest, TheTutorialAttackBringsBackNoMoreThanItTook) {
    g_bTutorial = true;
    city.setHeroTroops(kHero, SFSArray{troop(0, 1, 400), troop(1, 2, 900)});
    EXPECT_TRUE(request("attack.city", attackParameters(), MsgFlags::Switch, 3).empty());
    const OM_HeroOfCity* hero = city.getHeroOfCity(kHero);
    ASSERT_TRUE(hero->getTroop(0) && hero->getTroop(1));
    EXPECT_EQ(hero->getTroop(0)->count, 102);
    EXPECT_EQ(hero->getTroop(1)->count, 900);
    ASSERT_TRUE(g_Country->report && g_Country->report->attacker && g_Country->report->attacker->troops);
    const OM_BattleTroopHeader& lines = *g_Country->report->attacker->troops;
    ASSERT_TRUE(lines.getTroop(0) && lines.getTroop(1));
    // The losses follow from what went and what came back, 400 - 102 = 298, so the report agrees
    // with the hero's lines.
    EXPECT_EQ(lines.getTroop(0)->dead, 400 - 102);
    EXPECT_EQ(lines.getTroop(1)->dead, 0);
}

TEST_F(BattleAnswerTest, TheTutorialsKingdomListIsTaken) {
    g_bTutorial = true;
    EXPECT_TRUE(request("battle.info.target", {Long(kCountry), Long(kCity), Int(-1), Int(-1), Int(0)}).empty());
    ASSERT_TRUE(city.kingdoms);
    EXPECT_TRUE(city.kingdoms->getCountry(kCountry + 1));
    EXPECT_TRUE(city.getHeroOfCity(10000));
}

// The attack's animation learns the outcome from the slots.
TEST_F(BattleAnswerTest, AServerBattleLeavesItsOutcomeForTheAnimation) {
    const struct {
        const char* command;
        Reply reply;
        int outcome;
        int kind;
    } cases[] = {
        {"attack.city", {.echo = {Long(kCity), Long(kHero)}, .error = 6}, 6, -1},
        {"attack.city", {.echo = {Long(kCity), Long(-1)}}, 0, -1},
        {"attack.city", {.echo = {Long(kOtherCity), Long(kHero)}}, 0, -1},
        {"city.new.attack", {.echo = {Long(kCity), Long(kHero)}, .error = 5}, 5, 2},
    };
    for (const auto& [command, reply, outcome, kind] : cases) {
        SCOPED_TRACE(command);
        // Neither value is an outcome expected below, except that -1 marks a kind left alone:
        // attack.city does not touch that slot, while city.new.attack writes 2.
        setTSlotValue(TSlot::BattleResultCode, 99);
        setTSlotValue(TSlot::BattleAnswerKind, -1);
        answer(command, {Nested(heroRow(kHero)), Nested({})}, reply);
        EXPECT_EQ(getTSlotValue(TSlot::BattleResultCode), outcome);
        EXPECT_EQ(getTSlotValue(TSlot::BattleAnswerKind), kind);
        // The answer carries an empty troop list. None of these cases may apply it, be it for an
        // error, a missing hero or another city, so both lines remain.
        EXPECT_EQ(city.getHeroOfCity(kHero)->getTroopTypeCount(), 2);
    }
}

TEST_F(BattleAnswerTest, AFailedNewLandAttackStillBringsTheItems) {
    // The items are element 3. They are taken although the attack failed with error 4 and the
    // elements before them are null.
    const SFSArray body{Null(), Null(), Null(), Nested({Nested(SFSArray{Int(kItem), Int(4)})})};
    answer("city.new.attack", body, {.echo = {here, Long(kHero)}, .error = 4});
    EXPECT_EQ(g_Country->getItemCount(kItem), 4);
}

// Too few kingdoms ask once more; a list asked for on no switch, as the Refresh button asks, leaves none started.
TEST_F(BattleAnswerTest, AListAskedAgainLeavesNoSwitchStarted) {
    // Five empty lists are too few kingdoms, so the handler asks again by itself.
    const SFSArray none{Nested({}), Nested({}), Nested({}), Nested({}), Nested({})};
    answer("battle.info.target", none, {.echo = {Long(kCountry), here, Int(-1), Int(-1), Int(0)}});
    for (int position = 0; position < kMsgSwitchCount; ++position)
        EXPECT_FALSE(g_Country->isStartedMsgSwitch(position)) << position;
}

TEST_F(BattleAnswerTest, OneKingdomGoesToTheListThatAskedForIt) {
    // The ally and the applicant share one kingdom id, so the id alone cannot decide where the
    // answer goes; the flags do.
    g_Country->setAllianceMemberHeader(SFSArray{Nested(SFSArray{Long(70), Long(kTarget), Utf("Ally")})});
    g_Country->setApplicantList(SFSArray{Nested(SFSArray{Long(kTarget), Utf("Hopeful")})});
    const SFSArray kingdom{Nested({Nested(SFSArray{Long(kTarget), Utf("Yonder")})}), Nested({})};

    answer("battle.info.target3", kingdom,
           {.echo = {here, Long(kTarget)}, .flags = MsgFlags::Variant | MsgFlags::TargetList});
    EXPECT_TRUE(g_Country->getApplicantList()->getFirstNode()->getCountry());
    EXPECT_FALSE(g_Country->getAllianceMember(kTarget)->getCountry());
    // While the answer is meant for the applicant list, the city's own kingdom list must not even
    // be created.
    EXPECT_FALSE(city.kingdoms);

    // The same body with UnfoldTarget goes to the city's list instead.
    answer("battle.info.target3", kingdom, {.echo = {here, Long(kTarget)}, .flags = MsgFlags::UnfoldTarget});
    ASSERT_TRUE(city.kingdoms);
    EXPECT_TRUE(city.kingdoms->getCountry(kTarget));
}

} // namespace
