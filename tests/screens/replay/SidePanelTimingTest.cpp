// The side panels' own animations frame by frame, at speed 1 and at the fast speed: where the defense cursor stands
// and when it moves, which freezing frame shows and which way it faces, which buffs get an icon and when the replay
// goes on after each, and how long the filled defender panel waits before the first entry.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/UiScale.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/heroes/OM_HeroSkill.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleTroop.h"
#include "model/reports/OM_Report.h"
#include "scene/GameScene.h"
#include "screens/replay/UI_BattleTroopUnit.h"
#include "screens/replay/UI_BattleTroopsInfo.h"
#include "screens/replay/UI_BattleUnitInfo.h"
#include "screens/shared/battles/ReplayTiming.h"
#include "widgets/UI_Common.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

// Steps the headless game one frame at a time and checks the moment of each visible change against
// times worked out from the replay speed. The fixture enters the city, loads the sheets and keeps
// a report whose defender has four lines. A test puts a panel on the scene, starts one animation,
// and reads the state back out of the node tree or the time until the callback. Tolerances are
// counted in frames, because a change can be seen only after a whole frame has been played. The
// speed is a global that the panels share, so TearDown puts it back.
constexpr double kFrame = 1.0 / 30;      // the headless game's frame
// The extra millionth absorbs the rounding that builds up when kFrame is added again and again; a
// change exactly one frame late would otherwise fail now and then.
constexpr double kSlack = kFrame + 1e-6; // a change shows at the first frame that reaches its time
// Each step that one node hands to another starts with the next frame, so a chain of n such steps may run n frames
// late.
double slackOf(int handovers) {
    // Five handovers allow about 0.167 seconds. EXPECT_NEAR applies the slack both ways, so a
    // change that comes early by as much passes too.
    return handovers * kSlack;
}

using testing::ElementsAre;

// What shows, and from when: a new entry each time the sampled state changes.
struct Seen {
    // Seconds played since sampling began, in whole frames; the first entry has 0.
    double time;
    std::string state;
};

// Every line is full, 30 sent and 30 remaining. The rebirth test relies on that 30 to tell
// untouched lines from raised ones.
std::unique_ptr<OM_BattleHero> heroWithFourLines() {
    auto hero = std::make_unique<OM_BattleHero>();
    hero->id = 71;
    hero->info = std::make_unique<OM_CommonHeroInfo>();
    hero->info->level = 5;
    hero->info->grade = 2;
    hero->info->imageId = 103502;
    hero->info->stats = {.atk = 20, .def = 20, .mag = 20, .pol = 20, .spd = 20};
    hero->troops = std::make_unique<OM_BattleTroopHeader>();
    for (int line = 0; line < 4; ++line) {
        OM_BattleTroop& troop = hero->troops->addNew();
        troop.line = line;
        troop.soldierType = static_cast<SoldierType>(line + 1);
        troop.sent = 30;
        troop.remaining = 30;
    }
    return hero;
}

// The test parameter is the replay speed, set before any panel is made.
class SidePanelTiming : public testing::TestWithParam<double> {
protected:
    void SetUp() override {
        game.play("enter-city");
        // The sheets that the replay loads before it builds its panels.
        for (int sheet = 0; sheet < 3; ++sheet)
            UI_Common::loadPlist(formatText("newUI-NewBattleAnimation_Common_%d.json", sheet));
        g_nReplaySpeed = GetParam();
        // This global outlives a test as well, so it is cleared here rather than taken as an
        // earlier replay left it.
        g_bStopReplay = false;
        // The only hero in the report; the buff test builds its attacker panel from the same one.
        report.defender = heroWithFourLines();
        report.brief = std::make_unique<OM_BattleBrief>();
    }
    void TearDown() override {
        // Without this the next test in the process would start at the fast speed.
        g_nReplaySpeed = 1;
        EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
    }

    double speed() const { return GetParam(); }
    // Takes no speed, so the expected times follow whatever replayStep gives; tests of times
    // outside it divide by speed() themselves.
    static double base(double n = 1) { return replayStep(n); }

    // Plays frame by frame until done is set (or the most seconds pass), sampling what shows.
    std::vector<Seen> record(const std::function<std::string()>& sample, const bool& done, double most = 5) {
        // The first sample is taken before any frame is played, so the list is never empty and
        // back() can be read. done is a reference to the caller's flag, which the animation's
        // callback sets during game.wait.
        std::vector<Seen> seen{{0, sample()}};
        // The flag is looked at before a frame, not after it, so the frame in which the callback
        // comes is still sampled.
        for (double time = kFrame; !done && time < most; time += kFrame) {
            game.wait(kFrame);
            // Only changes are kept: a state that comes back gets a second entry, while one that
            // comes and goes within a single frame is missed.
            if (std::string now = sample(); now != seen.back().state)
                seen.push_back({time, std::move(now)});
        }
        return seen;
    }
    // Returns the time played until the callback, counting the frame it came in. A callback made
    // inside start gives 0; one that never comes gives about the limit, so the caller's check
    // fails instead of the loop hanging.
    double after(const std::function<void(const ActionCallback&)>& start, double most = 5) {
        bool done = false;
        double time = 0;
        start(ActionCallback::untargeted([&] { done = true; }));
        for (; !done && time < most; time += kFrame)
            game.wait(kFrame);
        return time;
    }

    HeadlessGame game;
    OM_Report report;
};

// The defense cursor's line, "-" while none shows it.
std::string cursorLine(const UI_BattleUnitInfo& panel) {
    // Takes the first line, counting from 0, with a visible cursor picture. Visibility is asked of
    // the whole tree, so a cursor under a hidden parent counts as not shown.
    for (int line = 0; line < 4; ++line)
        if (const UI_BattleTroopUnit* unit = panel.troopsInfo()->unitAt(line))
            for (const Node* node : unit->descendants())
                if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                    sprite && sprite->pictureName().starts_with("cursor_frame_defence_") && sprite->isVisibleInTree())
                    return std::to_string(line);
    return "-";
}

TEST_P(SidePanelTiming, TheDefenseCursorWalksForwardRoundTheLinesTwoBaseStepsALine) {
    UI_BattleDefenderInfo* panel = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(&report, false, true, -1);
    g_GameScene->addChild(panel, 50);
    bool done = false;
    panel->setDefenseUnitSlotForLast(3, 1, ActionCallback::untargeted([&] { done = true; }));
    const std::vector<Seen> seen = record([&] { return cursorLine(*panel); }, done);

    // From 3 to 1 by way of 0: the cursor's first push and return on the striking line, then each line.
    std::vector<std::string> lines;
    // The times are dropped so that the order can be compared alone. An entry of "-" between two
    // lines would break the match, so this also checks that the cursor is not seen to vanish on
    // its way.
    for (const Seen& each : seen)
        lines.push_back(each.state);
    EXPECT_THAT(lines, ElementsAre("3", "0", "1"));
    // Stops here if a change is missing, because the checks below index entries 1 and 2.
    ASSERT_EQ(seen.size(), 3U);
    const double firstMove = base(0.5) + base(1.5) + base(0.5);
    const double eachLine = base(1) + base(1) + base(0.5) + base(0.5);
    EXPECT_NEAR(seen[1].time, firstMove, slackOf(2)) << speed();
    // The second move lies further down the chain of handovers than the first, so it is allowed
    // five late frames instead of two.
    EXPECT_NEAR(seen[2].time, firstMove + eachLine, slackOf(5)) << speed();
    // Tells a walk that reported its end from a recording that merely ran into the five-second
    // limit.
    EXPECT_TRUE(done);
}

TEST_P(SidePanelTiming, AWalkThatStartsOnItsTargetStrikesAtOnce) {
    UI_BattleDefenderInfo* panel = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(&report, false, true, -1);
    g_GameScene->addChild(panel, 50);
    bool done = false;
    panel->setDefenseUnitSlotForLast(2, 2, ActionCallback::untargeted([&] { done = true; }));
    const std::vector<Seen> seen = record([&] { return cursorLine(*panel); }, done);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().state, "2");
    for (const Seen& each : seen)
        EXPECT_NE(each.state, "3") << "no other line is visited";
    EXPECT_TRUE(done);
}

// The freezing frame on a line: its picture and "<" when mirrored.
std::string freezingFrame(const UI_BattleUnitInfo& panel, int line) {
    // Looks only at the unit's direct child with tag 500. A missing unit, no such child, or a
    // child that is no sprite all read as "-"; a mirrored second frame reads "freeze_skill2.png<".
    const UI_BattleTroopUnit* unit = panel.troopsInfo()->unitAt(line);
    const auto* ice = unit ? dynamic_cast<const Sprite*>(unit->childByTag(500)) : nullptr;
    return ice ? ice->pictureName() + (ice->isFlippedX() ? "<" : "") : "-";
}

TEST_P(SidePanelTiming, FreezingShowsThreeFramesATickApartAndGoesOnAfterTheFourthTick) {
    UI_BattleDefenderInfo* panel = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(&report, false, true, -1);
    g_GameScene->addChild(panel, 50);
    // At speed 4 a tick is 0.025 seconds, shorter than a frame. The pictures are due at 0.025,
    // 0.05 and 0.075 and are seen at about 0.033, 0.067 and 0.1, so each still gets a sample of
    // its own.
    const double tick = 0.1 / speed();
    for (const bool attackerActs : {true, false}) {
        bool done = false;
        double doneAt = 0;
        double time = 0;
        // The callback reads time by reference while game.wait runs, so doneAt is the end of the
        // frame it came in. This is why the loop is written out here instead of using record.
        panel->doAnimationApplyFreezingSkillToTroops(1, attackerActs, ActionCallback::untargeted([&] {
                                                         done = true;
                                                         doneAt = time;
                                                     }));
        std::vector<Seen> seen{{0, freezingFrame(*panel, 1)}};
        for (time = kFrame; !done && time < 3; time += kFrame) {
            game.wait(kFrame);
            if (std::string now = freezingFrame(*panel, 1); now != seen.back().state)
                seen.push_back({time, now});
        }
        const std::string mirrored = attackerActs ? "" : "<";
        // Four entries are "-" and the three pictures. A fifth would mean that the last picture
        // had gone before the callback.
        ASSERT_EQ(seen.size(), attackerActs ? 4U : 4U) << attackerActs;
        for (int frame = 1; frame <= 3; ++frame) {
            EXPECT_EQ(seen[frame].state, "freeze_skill" + std::to_string(frame) + ".png" + mirrored) << attackerActs;
            EXPECT_NEAR(seen[frame].time, frame * tick, kSlack) << frame << " at speed " << speed();
        }
        // The 0.05 is not divided by the speed: the end comes at 0.45 seconds at speed 1 and at
        // 0.15 at speed 4.
        EXPECT_NEAR(doneAt, 4 * tick + 0.05, kSlack) << speed();
        // The third picture is still on the unit. Left there, it would be the first sample of the
        // next pass, which expects "-".
        panel->troopsInfo()->unitAt(1)->removeChildByTag(500);
    }
}

TEST_P(SidePanelTiming, OnlyCityBuffsGetIconsAndEachHoldsTheReplayForItsOwnTime) {
    UI_BattleAttackerInfo* panel = UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithBattleHero(
        report.defender.get(), false, true, -1, false);
    g_GameScene->addChild(panel, 50);
    // The step has a floor of 0.1 seconds. Speed 1 gives 0.2, but speed 4 would give 0.05 and is
    // held at 0.1, so a shown buff takes 0.4 or 0.2 seconds in all.
    const double step = 0.2 / speed() > 0.1 ? 0.2 / speed() : 0.1;
    // The order matters, as all the buffs go to one panel and the count builds up: 0, 1, 1, 2, 2,
    // 3, 4, 4. Type 17 comes twice to show that a value of 0 earns no icon.
    const struct {
        int type, value;
        bool shown;
    } buffs[] = {{12, 10, false}, {15, 10, true}, {30, 10, false}, {16, 10, true},
                 {17, 0, false},  {17, 10, true}, {18, 10, true},  {19, 10, false}};
    int shown = 0;
    for (const auto& buff : buffs) {
        const double took =
            after([&](const ActionCallback& done) { panel->addBuffAniNodeWithBuffType(buff.type, buff.value, done); });
        // The fifth city buff of a replay finds the row full.
        const bool expectShown = buff.shown && shown < 4;
        shown += expectShown ? 1 : 0;
        EXPECT_EQ(panel->buffCount(), shown) << buff.type;
        EXPECT_NEAR(took, expectShown ? 2 * step : 0.05, kSlack) << buff.type << " at speed " << speed();
    }
}

TEST_P(SidePanelTiming, TheFilledDefenderPanelWaitsBeforeTheFirstEntry) {
    UI_BattleDefenderInfo* panel = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(nullptr, false, false, -1);
    g_GameScene->addChild(panel, 50);
    // The panel starts without a report, then is filled with one and with null; both must wait
    // equally long. The casts give the two list entries one type.
    for (const OM_Report* given : {static_cast<const OM_Report*>(&report), static_cast<const OM_Report*>(nullptr)}) {
        const double took =
            after([&](const ActionCallback& done) { panel->setDefenderWithReportForLast(given, done); });
        EXPECT_NEAR(took, 0.4 / speed(), kSlack) << speed();
    }
}

// A rebirth whose lines come as the log's numbers raises the lines that the typed list raises, as long.
TEST_P(SidePanelTiming, ARebirthOverWireNumbersRaisesTheLinesOfTheTypedList) {
    // Reads all four units without a null check, so it needs a panel whose hero has every line.
    const auto counts = [](const UI_BattleUnitInfo& panel) {
        std::vector<int> all(4);
        for (int line = 0; line < 4; ++line)
            all[line] = panel.troopsInfo()->unitAt(line)->count();
        return all;
    };
    // Each run gets a new panel, so counts changed by one rebirth are not carried into the next.
    const auto panel = [&] {
        UI_BattleDefenderInfo* made = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(&report, false, true, -1);
        g_GameScene->addChild(made, 50);
        return made;
    };
    // The same slots in different wire types, text among them: "2", short 2 and long 9 must act
    // like the typed 2 and 9. Slot 9 is off the four lines, and the last case is an empty list.
    const struct {
        SFSArray wire;
        std::vector<int> slots;
    } cases[] = {{{Int(1), Byte(3)}, {1, 3}}, {{Utf("2"), Short(2), Long(9)}, {2, 9}}, {{}, {}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.slots.size());
        UI_BattleDefenderInfo* typed = panel();
        UI_BattleDefenderInfo* numbered = panel();
        const double typedTook =
            after([&](const ActionCallback& done) { typed->startSoldierRebirthForLast(each.slots, done); });
        const double took = after(
            [&](const ActionCallback& done) { numbered->startSoldierRebirthForLast(&each.wire, numbered, done); });
        EXPECT_EQ(counts(*numbered), counts(*typed));
        EXPECT_NEAR(took, typedTook, kSlack);
    }
    UI_BattleDefenderInfo* raised = panel();
    const SFSArray lines{Int(0), Int(2)};
    after([&](const ActionCallback& done) { raised->startSoldierRebirthForLast(&lines, raised, done); });
    EXPECT_THAT(counts(*raised), ElementsAre(1, 30, 1, 30));
    // A null list has to call back at once, or within one frame.
    EXPECT_NEAR(after([&](const ActionCallback& done) { raised->startSoldierRebirthForLast(nullptr, raised, done); }),
                0, kSlack);
}

// The mark on a line: its scale and rotation, "-" while none shows.
std::string markPose(const UI_BattleTroopUnit& unit) {
    // The pose is rounded to one decimal of scale and whole degrees, so tiny float differences do
    // not count as a new state.
    for (const Node* node : unit.descendants())
        if (const auto* sprite = dynamic_cast<const Sprite*>(node);
            sprite && sprite->pictureName().starts_with("silhouette_new_3_"))
            return formatText("%.1f@%.0f%s", sprite->scale(), sprite->rotation(), sprite->isFlippedX() ? "<" : "");
    return "-";
}

TEST_P(SidePanelTiming, AMagicMarkSwingsInOverSixTicksAndStays) {
    UI_BattleDefenderInfo* panel = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(&report, false, true, -1);
    g_GameScene->addChild(panel, 50);
    const UI_BattleTroopUnit& unit = *panel->troopsInfo()->unitAt(1);
    panel->troopsInfo()->addMagicMarkForLast(3, 1);
    // The mark takes no callback, so this flag stays false and the recording runs its full ten
    // steps, long enough to show that no further pose follows the last.
    const bool never = false;
    const std::vector<Seen> seen = record([&] { return markPose(unit); }, never, base(10));
    std::vector<std::string> poses;
    for (const Seen& each : seen)
        poses.push_back(each.state);
    // Mirrored on the defender's side; the last pose is held once the ticks end.
    EXPECT_THAT(poses, ElementsAre("-", "0.5@-50<", "0.8@-10<", "0.9@5<", "0.9@-3<", "0.9@1<", "0.9@0<"));
    // Starts at 1 because entry 0 is the line before the mark appears.
    for (std::size_t tick = 1; tick < seen.size(); ++tick)
        EXPECT_NEAR(seen[tick].time, base(static_cast<double>(tick)), slackOf(static_cast<int>(tick))) << tick;
}

TEST_P(SidePanelTiming, AMergeSlidesTheSecondLineOntoTheFirstAndHidesItTillTheAttackEnds) {
    UI_BattleDefenderInfo* panel = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(&report, false, true, -1);
    g_GameScene->addChild(panel, 50);
    UI_BattleTroopsInfo& troops = *panel->troopsInfo();
    UI_BattleTroopUnit& a = *troops.unitAt(0);
    UI_BattleTroopUnit& b = *troops.unitAt(2);
    // Taken before the merge moves the line, to check later that it comes back.
    const Point home = b.position();
    // Gives the white frame's opacity, or -1 when the unit has none, so a frame that is gone
    // differs from one faded to 0.
    const auto white = [](const UI_BattleTroopUnit& unit) {
        for (const Node* node : unit.descendants())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                sprite && sprite->pictureName().starts_with("frame_MagicMS_white_new_"))
                return static_cast<int>(sprite->opacity());
        return -1;
    };
    const double took = after([&](const ActionCallback& done) { troops.mergeTwoLineForLast(0, 2, done); });
    EXPECT_NEAR(took, base(), slackOf(1));
    // One more frame, as a step handed on at the callback takes effect only with the next.
    game.wait(kFrame);
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(a.isVisible());
    // On the defender's side the second line stops short of the first's centre toward the attacker.
    const Point target = troops.toLocal(a.getSlotCenterPosition() + Point{-20 * uiScale(), 0});
    EXPECT_NEAR(b.position().x, target.x, 0.5);
    EXPECT_NEAR(b.position().y, target.y, 0.5);
    EXPECT_EQ(white(a), 255);
    EXPECT_EQ(white(b), 255);

    troops.endAllMagicAttackForLast(0, 2);
    // Ending the attack gives no callback, so the return is allowed one step and a frame.
    game.wait(base() + kSlack);
    EXPECT_TRUE(b.isVisible());
    EXPECT_NEAR(b.position().x, home.x, 0.5);
    EXPECT_NEAR(b.position().y, home.y, 0.5);
    EXPECT_EQ(white(a), -1);
    EXPECT_EQ(white(b), -1);

    bool called = false;
    // No frame is played before the check, so the callback must come from inside the call; the
    // line must also stay visible.
    troops.mergeTwoLineForLast(0, 7, ActionCallback::untargeted([&] { called = true; }));
    EXPECT_TRUE(called) << "a slot off the lines goes on at once";
    EXPECT_TRUE(b.isVisible());
}

// At 4 the ticks fall below a frame and the buff step reaches its floor, two cases that speed 1
// does not touch.
INSTANTIATE_TEST_SUITE_P(Speeds, SidePanelTiming, testing::Values(1.0, 4.0));

} // namespace
