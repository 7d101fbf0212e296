// A battle on the Shrouded Isle ends in the victory picture only when the dungeon's monsters were beaten.
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "model/OM_Country.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/replay/UI_AnimationAttack.h"
#include "screens/shared/battles/ReplayTiming.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

constexpr const char* kAttackTheGrotto = R"(enter-city
tap-picture ui_basic_menu_1D_battle
tap-picture ui_basic_menu_2D_Island05
wait 3
tap "Unlock"
wait 3
tap-picture 6th_dungeon_1
wait 2
tap-picture btn_basicmonsterdungeon
until tButtonTextDispatch_Attack
wait 1
tap tButtonTextDispatch_Attack
)";

// Plays the battle to its end and tells whether the victory picture showed on the way.
bool playsToTheVictoryPicture(HeadlessGame& game) {
    bool shown = false;
    for (int step = 0; step < 240; ++step) {
        game.wait(0.25);
        UI_AnimationAttack* layer = g_GameScene->getuiLayer()->getAnimationAttack();
        if (layer && layer->childByTag(ReplayTag::kResultPicture))
            shown = true;
        if (step > 8 && !layer)
            break;
    }
    return shown;
}

TEST(SixthLandBattle, ShowsTheVictoryOnlyWhenTheMonstersFell) {
    const struct {
        const char* why;
        std::vector<int> monsters;
        std::vector<realm::TroopLine> troops; // empty: the hero's own few
        bool victory;
    } cases[] = {
        {"five soldiers against a hundred and ninety", {}, {}, false},
        {"a column of knights against a lone beetle",
         {1, 0, 0, 0, 0},
         {{.line = 0, .soldierType = 8, .count = 15}, {.line = 2, .soldierType = 8, .count = 15}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        HeadlessGame game;
        game.play("enter-city");
        realm::Kingdom& kingdom = game.host().realm().world.accounts.front().kingdoms.front();
        if (!c.troops.empty())
            kingdom.cities.front().heroes.front().troops = c.troops;
        game.play(std::string(kAttackTheGrotto).substr(std::string_view("enter-city\n").size()));
        if (!c.monsters.empty())
            kingdom.sixthLand.front().counts = c.monsters;
        // The client still knows the hero's few soldiers, and asks before it sends them.
        game.play("until tButtonTextYes\ntap tButtonTextYes\nuntil-sent attack.c6.q");
        EXPECT_EQ(playsToTheVictoryPicture(game), c.victory);
        game.play("until-sent attack.c6.s");
        const OM_Report* report = g_Country->report.get();
        ASSERT_TRUE(report && report->brief);
        EXPECT_EQ(report->brief->valueAfter < 1, c.victory) << "the monsters' threat after the battle";
        EXPECT_THAT(game.takeFaults(), IsEmpty());
    }
}

} // namespace
