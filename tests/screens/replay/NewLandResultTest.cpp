// The end of a live battle on a new land: the land's map shows what the battle changed, a stage gained, a weaker wave
// or nothing, and the report follows when the map has shown it.
#include "core/Globals.h"
#include "core/Slots.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/FullPopupKind.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/UI_NewLand.h"
#include "screens/replay/UI_AnimationAttack.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string_view>

namespace {

constexpr int kFirstLand = 1;

// The first land unlocked and attacked with the first hero: the replay is playing its first strike.
constexpr const char* kAttackFirstLand = R"(enter-city
tap-picture ui_basic_menu_1D_battle
tap-picture ui_basic_menu_2D_pioneer
wait 3
tap-picture ui_NewTTR_Island01
wait 2
tap "Unlock"
wait 3
tap-picture btn_basicmonsterdungeon
until tButtonTextDispatch_Attack
wait 1
tap tButtonTextDispatch_Attack
until tButtonTextYes
tap tButtonTextYes
until-sent city.new.attack.q3
until "Ranged troops strike first"
)";

UI_AnimationAttack* replay() {
    UILayer* hud = g_GameScene ? g_GameScene->getuiLayer() : nullptr;
    return hud ? hud->getAnimationAttack() : nullptr;
}

UI_NewLand* resultMap() {
    UI_AnimationAttack* layer = replay();
    return layer ? dynamic_cast<UI_NewLand*>(layer->newLandResultNode()) : nullptr;
}

class NewLandResult : public testing::Test {
protected:
    // Seconds until the condition holds, played in steps of a frame; none when it did not within the most.
    std::optional<double> secondsUntil(const std::function<bool()>& condition, double most) {
        for (double played = 0; played <= most; played += kFrame) {
            if (condition())
                return played;
            game->wait(kFrame);
        }
        return std::nullopt;
    }

    int sent(std::string_view command) const {
        int count = 0;
        for (std::size_t i = 0; i < game->sentCount(); ++i)
            count += game->sentCommand(i) == command ? 1 : 0;
        return count;
    }

    struct Land {
        int stage = 0;
        int threat = 100;
    };

    // On a realm of its own, where the land is still locked, the land unlocked and attacked; while its replay plays,
    // the land as the battle popup kept it before the battle and as the battle's answer left it.
    void attackFirstLand(Land before, Land now) {
        game.emplace();
        game->play(kAttackFirstLand);
        OM_City* city = g_Country->getCityByCityType(kFirstLand);
        ASSERT_TRUE(city) << "the land was unlocked";
        city->areaSize = now.stage;
        city->threat = now.threat;
        setTSlotValue(TSlot::NewLandLocked, 0);
        setTSlotValue(TSlot::NewLandCleared, 0);
        setTSlotValue(TSlot::NewLandStage, before.stage);
        setTSlotValue(TSlot::NewLandThreat, before.threat);
        g_bCheckStartNewTutorial = false;
    }

    static bool reportOpen() { return isFullPopupOpen(FullPopupKind::Report); }

    static constexpr double kFrame = 1.0 / 30;
    std::optional<HeadlessGame> game;
};

TEST_F(NewLandResult, TheMapShowsWhatTheBattleChangedAndTheReportFollows) {
    using Kind = UI_NewLand::Animation;
    // The land as the battle popup kept it before the battle, and as the battle's answer left it.
    const struct {
        const char* name;
        int stageBefore, threatBefore, stageNow, threatNow;
        Kind kind;
        double reportAfterLeast; // seconds from the map to the report
        bool asksKingdom;
    } cases[] = {
        {"the first stage won", 0, 100, 1, 80, Kind::AreaLevelRose, 3.6, true},
        {"a later stage won", 1, 75, 2, 60, Kind::AreaLevelRose, 3.6, false},
        {"the monsters' level rose", 1, 75, 1, 55, Kind::MonsterLevelRose, 1.5, false},
        {"the monsters driven back within their circle", 1, 75, 1, 65, Kind::Unchanged, 1.5, false},
        {"the monsters come back a circle", 2, 55, 2, 75, Kind::Unchanged, 1.5, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        attackFirstLand({each.stageBefore, each.threatBefore}, {each.stageNow, each.threatNow});
        ASSERT_TRUE(replay());
        const int asked = sent("country.info.general2");
        replay()->selectorStopReplay();
        ASSERT_TRUE(secondsUntil([] { return resultMap() != nullptr; }, 2)) << "the map shows";
        EXPECT_EQ(resultMap()->getAnimationKind(), each.kind);
        EXPECT_EQ(resultMap()->parent(), replay());
        EXPECT_EQ(resultMap()->zOrder(), 2);
        EXPECT_FALSE(reportOpen()) << "the map comes before the report";
        EXPECT_EQ(sent("country.info.general2") - asked, each.asksKingdom ? 1 : 0);
        EXPECT_EQ(g_bCheckStartNewTutorial, each.asksKingdom);

        const std::optional<double> report = secondsUntil(reportOpen, 12);
        ASSERT_TRUE(report) << "the report follows the map";
        EXPECT_GE(*report, each.reportAfterLeast - 2 * kFrame);
        if (each.kind != Kind::AreaLevelRose)
            EXPECT_LE(*report, each.reportAfterLeast + 0.2);
        EXPECT_TRUE(secondsUntil([] { return replay() == nullptr; }, 2)) << "the replay goes after the report";
    }
}

// While the map plays, Stop and Back change nothing and its report still follows; going to the background or a
// restart takes the replay away with its map, and no report opens when the map's animation would have ended.
TEST_F(NewLandResult, StopBackTheBackgroundAndARestartWhileTheMapShows) {
    enum class Act { Stop, Back, Background, Restart };
    const struct {
        const char* name;
        Act act;
    } cases[] = {
        {"Stop", Act::Stop}, {"Back", Act::Back}, {"the background", Act::Background}, {"a restart", Act::Restart}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        attackFirstLand({0, 100}, {1, 80});
        ASSERT_TRUE(replay());
        replay()->selectorStopReplay();
        ASSERT_TRUE(secondsUntil([] { return resultMap() != nullptr; }, 2));
        game->wait(0.5);
        const Weak<UI_NewLand> map(resultMap());
        switch (each.act) {
        case Act::Stop: replay()->selectorStopReplay(); break;
        case Act::Back: game->pressBack(); break;
        case Act::Background: g_GameScene->getuiLayer()->endAnimationAttack(0); break;
        case Act::Restart:
            game->restart();
            game->play("enter-city");
            break;
        }
        game->wait(kFrame);
        if (each.act == Act::Stop || each.act == Act::Back) {
            EXPECT_EQ(resultMap(), map.get()) << "the map plays on";
            ASSERT_TRUE(secondsUntil(reportOpen, 12));
            EXPECT_TRUE(secondsUntil([] { return replay() == nullptr; }, 2));
            EXPECT_TRUE(reportOpen()) << "the report stays";
        } else {
            EXPECT_FALSE(map) << "the map went with the replay";
            EXPECT_EQ(replay(), nullptr);
            EXPECT_FALSE(secondsUntil(reportOpen, 8)) << "no report after the replay went";
        }
    }
}

} // namespace
