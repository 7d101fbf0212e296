// The competition items that kills, a last dungeon stage and a won player battle earn.
#include "BattleFixture.h"

namespace {

using testing::ElementsAre;

// Sets up a city battle in a running competition whose first target is of type 2, with no second
// one (-1). The tests rely on a later initBattle leaving the competition in place.
class CompetitionRules : public BattleTest {
protected:
    CompetitionRules() {
        battle.battleKind = BattleKind::City;
        battle.competition.current = true;
        battle.competition.on = true;
        battle.competition.parts[0] = {.enabled = true, .targetType = 2, .goal = 100};
        battle.competition.parts[1] = {.enabled = true, .targetType = 3, .goal = 100};
        battle.competitionTarget1Type = 2;
        battle.competitionTarget2Type = -1;
    }

    void setRules(std::initializer_list<Cells> rules) {
        // ruleCount is a field of its own and has to be set along with the array.
        battle.ruleArray = toRows(rules);
        battle.ruleCount = battle.ruleArray->size();
    }
};

struct KillRule {
    int round = 999;
    int sides = 0;
    int shareA = 0;
    int chance = 100;
};

// Builds a rule row by column number. Column 5 holds the sides, where 0 admits both and 2 the
// defender alone; 6 holds the items for a kill, and 7 those for a kill against a computer. A round
// of 999 fits any round.
Cells killRule(int type, const KillRule& rule) {
    return sparse({{1, type},
                   {2, 1},
                   {5, rule.sides},
                   {6, 3},
                   {7, 5},
                   {9, rule.round},
                   {10, 999},
                   {11, 999},
                   {12, rule.shareA},
                   {13, 0},
                   {14, rule.chance}});
}

TEST_F(CompetitionRules, AKillEarnsWhatTheMatchingRowsGive) {
    struct Case {
        const char* what;
        KillRule rule;
        int round;
        int killerSide;
        int computerPower;
        std::deque<int> draws;
        int items;
    };
    // A draw must be below the chance: 99 passes at 100, 0 fails at 0. The cases without draws are
    // turned down before the roll, while the defender against a computer rolls and still earns
    // nothing.
    const std::vector<Case> cases{
        {"any round", {.round = 999}, 3, 0, 0, {99}, 3},
        {"another round", {.round = 2}, 1, 0, 0, {}, 0},
        {"its round", {.round = 2}, 2, 1, 0, {0}, 3},
        {"no chance", {.chance = 0}, 1, 0, 0, {0}, 0},
        {"the defender against a computer", {}, 1, 1, 1, {0}, 0},
        {"the attacker against a computer", {}, 1, 0, 1, {0}, 5},
        {"the defender's rule", {.sides = 2}, 1, 0, 0, {}, 0},
        {"too small a share", {.shareA = 51}, 1, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        // Clears the items and rows of the case before; the fields set after it belong to the new
        // case.
        battle.initBattle();
        battle.targetAIKingdomPower = c.computerPower;
        // A lower and a higher rule around the kill rule: the first is passed over, the second ends the scan.
        setRules({killRule(5, {}), killRule(10, c.rule), killRule(20, {})});
        script(c.draws);
        // Of the last numbers, 10 of 20 is 50 per cent and 10 of 100 is 10, both below the 51 that
        // the last case asks for.
        battle.checkCompetitionRuleType10(c.round, c.killerSide, 1 - c.killerSide, 0, 0, 10, 20, 10, 100);
        EXPECT_EQ(battle.side[c.killerSide].competitionTarget1Items, c.items) << c.what;
        EXPECT_EQ(rows().size(), c.items > 0 ? 1u : 0u) << c.what;
        EXPECT_EQ(drawsLeft(), 0u) << c.what;
    }
}

TEST_F(CompetitionRules, TheWinnerTakesAnItemFromTheLoser) {
    struct Case {
        const char* what;
        int mode;
        int target1, target2;
        int limit; // base setting 262
        std::deque<int> draws;
        std::array<int, 4> items; // winner's 1 and 2, loser's 1 and 2
        std::vector<std::string> rows;
    };
    // Mode 1 only takes from the loser, mode 2 also gives the item to the winner. A draw is needed
    // only in mode 2 with two different targets, where 1 keeps the first and 0 picks the second.
    // Two targets of the same type both change, yet log a single row.
    const std::vector<Case> cases{
        {"taken", 1, 2, -1, 0, {}, {0, 0, -1, 0}, {"70 0|2|1|-1"}},
        {"moved, both targets alike", 2, 2, 2, 0, {}, {1, 1, -1, -1}, {"70 0|2|1|-2"}},
        {"stays with the first target", 2, 2, 3, 0, {1}, {1, 0, -1, 0}, {"70 0|2|1|-2"}},
        {"moves to the second target", 2, 2, 3, 0, {0}, {0, 1, 0, -1}, {"70 0|3|1|-2"}},
        {"the second target only", 1, -1, 3, 0, {}, {0, 0, 0, -1}, {"70 0|3|1|-1"}},
        {"no target", 2, -1, -1, 0, {}, {0, 0, 0, 0}, {}},
        {"the limit stops a move", 2, 2, -1, 50, {}, {0, 0, 0, 0}, {}},
        {"but not a taking", 1, 2, -1, 50, {}, {0, 0, -1, 0}, {"70 0|2|1|-1"}},
    };
    // Against this progress a limit of 50 stops the move, while a limit of 0 stops nothing.
    battle.competition.personalProgress = 60;
    for (const Case& c : cases) {
        battle.initBattle();
        // Set after initBattle, so the limit has to be read when the item is handed out.
        setSetting(Setting::CompetitionItemLimit1, c.limit);
        battle.competitionTarget1Type = c.target1;
        battle.competitionTarget2Type = c.target2;
        script(c.draws);
        battle.getCompetitionItemForPvpWinner(0, 1, c.mode);
        const std::array<int, 4> items{battle.side[0].competitionTarget1Items, battle.side[0].competitionTarget2Items,
                                       battle.side[1].competitionTarget1Items, battle.side[1].competitionTarget2Items};
        EXPECT_EQ(items, c.items) << c.what;
        EXPECT_EQ(rows(), c.rows) << c.what;
        EXPECT_EQ(drawsLeft(), 0u) << c.what;
    }
}

TEST_F(CompetitionRules, ALastDungeonStageEarnsByTheLevelSteps) {
    struct Case {
        const char* what;
        int stepMode;
        int levelOffset;
        std::deque<int> draws;
        int items;
    };
    // Steps count the levels between the two arguments in fives: 12 - 10 = 2 makes none, 30 - 10 =
    // 20 makes four. With step mode 1 and no step, the rule ends after its first draw.
    const std::vector<Case> cases{
        {"too close, steps may be 0", 0, 12, {0, 3}, 4},
        {"too close, a step is needed", 1, 12, {0}, 0},
        {"four steps of 50 per cent", 1, 30, {0, 1}, 11},
    };
    OM_CompetitionDungeon dungeon;
    dungeon.kind = OM_CompetitionDungeon::Kind::Personal;
    dungeon.remaining = 10;
    for (const Case& c : cases) {
        battle.initBattle();
        battle.battleKind = BattleKind::Dungeon;
        battle.competitionDungeon = &dungeon;
        setRules({sparse({{1, 30},
                          {2, 1},
                          {6, 4},
                          {9, 99},
                          {10, 0},
                          {11, 5},
                          {12, 50},
                          {13, 9},
                          {14, 100},
                          {19, 0},
                          {20, c.stepMode}})});
        script(c.draws);
        battle.checkCompetitionRuleType30(10, c.levelOffset);
        EXPECT_EQ(battle.side[0].competitionTarget1Items, c.items) << c.what;
        EXPECT_EQ(drawsLeft(), 0u) << c.what;
    }
}

} // namespace
