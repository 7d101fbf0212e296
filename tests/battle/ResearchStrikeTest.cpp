// The researches that act on a strike.
#include "BattleFixture.h"

#include "core/Strings.h"
#include "model/city/OM_Research.h"

namespace {

// Pits one line against another under chosen researches and reads the result from the last row of
// the battle log. Each test gives the sides their researches, sets up the lines, scripts the
// random draws and then makes the strike, in that order. Most numbers follow from 10 soldiers with
// an attack of 10, which is 100 damage before a research changes it, divided by the struck
// soldier's HP. The draws are scripted, so a critical happens just where a test asks for one.
struct Done {
    int id;
    int value;        // its level's first effect
    int hpValue = 0;  // and its second
    int category = 0; // 1000 + a soldier type for a soldier's own research
    // Stored as the design's target type. In the stance cases below, 8 goes with the defensive
    // stance and 9 with the offensive one.
    int kind = 0;
};

class ResearchStrike : public BattleTest {
protected:
    ResearchStrike() { battle.battleKind = BattleKind::Dungeon; }

    // The researches that each side has done to level 1.
    void giveResearch(std::vector<Done> attacker, std::vector<Done> defender) {
        // The design tables are shared, so the researches of both sides go into one set of rows.
        // Which side has done which is recorded in research_ alone.
        std::vector<Cells> designs;
        std::vector<Cells> levels;
        for (const auto* list : {&attacker, &defender})
            for (const Done& done : *list) {
                designs.push_back(sparse({{ResearchCol::Id, done.id},
                                          {ResearchCol::MaxLevel, 5},
                                          {ResearchCol::Category, done.category},
                                          {ResearchCol::TargetType, done.kind}}));
                levels.push_back(sparse({{ResearchLevelCol::Id, done.id},
                                         {ResearchLevelCol::Level, 1},
                                         {ResearchLevelCol::Effect1, done.value},
                                         {ResearchLevelCol::Effect2, done.hpValue}}));
            }
        // Each call replaces both tables, so a later call does not add to the designs of an
        // earlier one.
        installRows(Table::BaseResearch, designs);
        installRows(Table::BaseResearchLevel, levels);
        for (int s = 0; s < kBattleSides; ++s) {
            SFSArray rows;
            // A side with an empty list still gets a header, one without rows, instead of a null
            // pointer.
            for (const Done& done : s == 0 ? attacker : defender)
                rows.add(Nested(SFSArray{Short(done.id), Byte(1), Byte(0), Utf(""), Utf("")}));
            research_[s].setData(rows);
            // The battle points into this fixture's array, so the headers have to stay in place
            // while strikes are made.
            battle.research[s] = &research_[s];
        }
    }

    // Takes a vector so that the number of rows can be decided at run time. Each row becomes a
    // nested array, with its cells in column order.
    static void installRows(Table table, const std::vector<Cells>& rows) {
        SFSArray all;
        for (const Cells& row : rows) {
            SFSArray cells;
            for (const Cell& cell : row)
                cells.add(cell.value);
            all.add(Nested(std::move(cells)));
        }
        g_BaseTable->setTable(table, all);
    }

    // Needs at least one row in the log, since the index is the size less one. Field numbers in
    // the tests count from 0 in the split text.
    std::vector<std::string> lastFields() const {
        const Row last = battle.battleLog->getSFSArray(battle.battleLog->size() - 1);
        return split(last.getUtfString(4), "|");
    }

    std::array<OM_ResearchHeader, kBattleSides> research_;
};

TEST_F(ResearchStrike, ACancelledCriticalStillShowsItsRoll) {
    giveResearch({}, {{.id = 8, .value = 50}});
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10, .atk = 10, .hp = 10}});
    setSide(1, -1, {{.slot = 0, .soldierType = kGuard, .count = 100, .hp = 10}});
    // The research's value is 50, so 49 is the highest draw that still cancels.
    script({0, 49}); // a critical, then the guards' cancel roll below 50
    battle.battleLineVsLine(battle.lineAt(0, 0), battle.lineAt(1, 0), 0, 1, 0, 1, -1);
    const auto fields = lastFields();
    EXPECT_EQ(fields[7], "100"); // at the bonus of 100
    EXPECT_EQ(fields[10], "0");
    EXPECT_EQ(fields[12], "1");
    // Both draws must be used up, which shows that the cancel roll was really made.
    EXPECT_EQ(drawsLeft(), 0u);
}

TEST_F(ResearchStrike, ACounterInLineOneCountsTwice) {
    // Research 15 has a value of 0, so the second 10 per cent comes from having it done, not from
    // its own effect.
    giveResearch({{.id = 3, .value = 10}, {.id = 15, .value = 0}}, {});
    setSide(0, 1, {{.slot = 1, .soldierType = kAssault, .count = 10, .atk = 10, .hp = 10}});
    // With 1000 soldiers of 1 HP the number killed equals the damage and is not cut short by the
    // size of the line.
    setSide(1, -1, {{.slot = 1, .soldierType = kArcher, .count = 1000, .hp = 1}});
    script({99});
    battle.battleLineVsLine(battle.lineAt(0, 1), battle.lineAt(1, 1), 0, 1, 0, 1, -1);
    EXPECT_EQ(lastFields()[9], "120"); // 100 raised by 10 + 10 per cent, one HP each
}

TEST_F(ResearchStrike, ADefensiveHeroSoldiersHaveMoreHP) {
    // The first effect is 0, so a change in the result can come just from the second, the HP
    // bonus.
    giveResearch({}, {{.id = 18, .value = 0, .hpValue = 50}});
    setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10, .atk = 10, .hp = 10}});
    // The stance is set on the hero that setSide returns, and must be in place before the strike.
    setSide(1, 2, {{.slot = 0, .soldierType = kGuard, .count = 100, .hp = 10}}).battleType = HeroBattleType::Defensive;
    script({99});
    battle.battleLineVsLine(battle.lineAt(0, 0), battle.lineAt(1, 0), 0, 1, 0, 1, -1);
    // 50 per cent more HP turns 10 into 15, and 100 / 15 = 6.67 is rounded down to 6 dead.
    EXPECT_EQ(lastFields()[9], "6"); // 100 damage against 15 HP
}

// Where the settings give each soldier its own stance researches, a stance acts through the research of the striking
// or struck soldier alone: the old stance researches and another soldier's do nothing, and the one that acts is noted.
TEST_F(ResearchStrike, UnderPerSoldierStancesOnlyTheLinesOwnStanceResearchActs) {
    // One strike with a single research on one side. Cases for the struck side carry their 50 in
    // hpValue and those for the striking side in value, because the two sides use different
    // effects of the level.
    struct Case {
        const char* what;
        int side; // whose hero takes the stance: 0 the striking one, 1 the struck one
        HeroBattleType stance;
        Done research;
        int killed;
        int noted; // the research that the strike notes for that side, -1 for none
    };
    constexpr int kGuardsOwn = 1000 + kGuard;
    constexpr int kAssaultsOwn = 1000 + kAssault;
    // A struck line's HP of 10 becomes 15 when defensive, so 6 die, and 5 when offensive, so 20
    // die. A striking line's damage of 100 becomes 50 when defensive, so 5 die, and 150 when
    // offensive, so 15 die. Where the research does not apply, 10 die and nothing is noted.
    const Case cases[] = {
        {"no stance", 1, HeroBattleType::Normal, {.id = 20, .hpValue = 50, .category = kGuardsOwn, .kind = 8}, 10, -1},
        {"struck, defensive",
         1,
         HeroBattleType::Defensive,
         {.id = 20, .hpValue = 50, .category = kGuardsOwn, .kind = 8},
         6,
         20},
        {"struck, offensive",
         1,
         HeroBattleType::Offensive,
         {.id = 21, .hpValue = 50, .category = kGuardsOwn, .kind = 9},
         20,
         21},
        {"struck, the other stance's research",
         1,
         HeroBattleType::Offensive,
         {.id = 20, .hpValue = 50, .category = kGuardsOwn, .kind = 8},
         10,
         -1},
        {"struck, another soldier's research",
         1,
         HeroBattleType::Defensive,
         {.id = 22, .hpValue = 50, .category = kAssaultsOwn, .kind = 8},
         10,
         -1},
        {"struck, the old stance research",
         1,
         HeroBattleType::Defensive,
         {.id = 18, .value = 50, .hpValue = 50},
         10,
         -1},
        {"striking, defensive",
         0,
         HeroBattleType::Defensive,
         {.id = 22, .value = 50, .category = kAssaultsOwn, .kind = 8},
         5,
         22},
        {"striking, offensive",
         0,
         HeroBattleType::Offensive,
         {.id = 23, .value = 50, .category = kAssaultsOwn, .kind = 9},
         15,
         23},
        {"striking, another soldier's research",
         0,
         HeroBattleType::Offensive,
         {.id = 21, .value = 50, .category = kGuardsOwn, .kind = 9},
         10,
         -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        setSetting(Setting::BattleTypes, 1);
        // The cases share one battle, so it is initialised again before each, ahead of the
        // researches and sides. Otherwise a research noted in one case could be counted in the
        // next.
        battle.initBattle();
        // The other side gets an empty list, so a changed result can come from this one research
        // alone.
        giveResearch(each.side == 0 ? std::vector{each.research} : std::vector<Done>{},
                     each.side == 1 ? std::vector{each.research} : std::vector<Done>{});
        OM_HeroOfCity& striking =
            setSide(0, 1, {{.slot = 0, .soldierType = kAssault, .count = 10, .atk = 10, .hp = 10}});
        OM_HeroOfCity& struck = setSide(1, 2, {{.slot = 0, .soldierType = kGuard, .count = 100, .hp = 10}});
        (each.side == 0 ? striking : struck).battleType = each.stance;
        script({99}); // no critical
        battle.battleLineVsLine(battle.lineAt(0, 0), battle.lineAt(1, 0), 0, 1, 0, 1, -1);
        EXPECT_EQ(lastFields()[9], std::to_string(each.killed)); // 100 damage against 10 HP each, or as changed
        // The notes are kept by side, so the list to look at is that of the hero who took the
        // stance.
        const AppliedResearches& noted = each.side == 0 ? battle.attackerResearch : battle.defenderResearch;
        EXPECT_EQ(noted.count, each.noted == -1 ? 0 : 1);
        // An empty list holds -1 in its first place, which is why noted can be compared directly
        // in both situations.
        EXPECT_EQ(noted.ids[0], each.noted);
    }
}

TEST_F(ResearchStrike, TheSecondFirstStrikeLogsNoResearchOfAnEarlierBattle) {
    giveResearch({{.id = 16, .value = 0}}, {});
    setSide(0, 1, {{.slot = 2, .soldierType = kAssault, .count = 10, .atk = 10, .spd = 9, .hp = 10}});
    setSide(1, 2, {{.slot = 2, .soldierType = kGuard, .count = 100, .hp = 10}});
    // Plays the part of an earlier battle that noted two researches, 7 and 9. If initBattle left
    // them, they would appear in the row of the next strike.
    battle.attackerResearch = {2, {7, 9, -1, -1, -1}};
    battle.initBattle();
    // The sides are set up again after initBattle, so the strike does not depend on what it does
    // to lines set earlier.
    setSide(0, 1, {{.slot = 2, .soldierType = kAssault, .count = 10, .atk = 10, .spd = 9, .hp = 10}});
    setSide(1, 2, {{.slot = 2, .soldierType = kGuard, .count = 100, .hp = 10}});
    script({99}); // no line 0 or 1 to strike first: the research's strike on line 2 is the only one
    battle.attackBy3rd();
    // A single row means that the last row read below is the research's strike itself.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(drawsLeft(), 0u);
    const auto fields = lastFields();
    // The row ends its research list with a count of 0 and a first id of -1, not the 2 and 7
    // planted above.
    EXPECT_EQ(fields[16], "0");
    EXPECT_EQ(fields[17], "-1");
    // The plain 100 damage against 10 HP, so the strike itself took place in full.
    EXPECT_EQ(fields[9], "10");
}

} // namespace
