// The battle replay: every battle the engine fights plays to its end and hands over to its report; Stop and Back at
// any stage leave the game usable; logs from elsewhere with values out of bounds do not freeze or crash it.
#include "RandomReports.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/mail/OM_Mail.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleInfo.h"
#include "model/reports/OM_BattleLog.h"
#include "scene/FullPopupKind.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/replay/UI_AnimationAttack.h"
#include "screens/replay/UI_BattleTopPannel.h"
#include "screens/replay/UI_BattleTroopUnit.h"
#include "screens/replay/UI_BattleUnitInfo.h"
#include "screens/shared/battles/ReplayTiming.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

namespace {

// Game seconds that even a long log takes at speed 4.
constexpr double kMostReplaySeconds = 900;

int battleCount() {
    const char* wanted = std::getenv("ORRIMUND_REPLAY_BATTLES");
    return wanted ? std::atoi(wanted) : 40;
}

class Replay : public testing::Test {
protected:
    Replay() {
        game.play("enter-city");
        setTSlotValue(TSlot::BattleResultCode, 0);
        setTSlotValue(TSlot::BattleAnswerKind, 0);
    }

    static UILayer* hud() { return g_GameScene ? g_GameScene->getuiLayer() : nullptr; }
    static UI_AnimationAttack* replay() { return hud() ? hud()->getAnimationAttack() : nullptr; }

    // A live replay of the country's current report, whose result is there at once (or when the switch finishes).
    UI_AnimationAttack* openLive(BattleKind kind, int switchId = kNoMsgSwitch) {
        info.kind = kind;
        g_GameScene->showAnimationAttack(&info, switchId);
        return replay();
    }

    // Plays on until the replay is gone; false when it was still there after the longest replay.
    bool playToEnd(double most = kMostReplaySeconds) {
        for (double played = 0; replay(); played += 0.5) {
            if (played > most)
                return false;
            game.wait(0.5);
        }
        return true;
    }

    // Plays the replay to its end frame by frame; true when the condition held at some frame.
    bool seenBeforeTheEnd(const std::function<bool(UI_AnimationAttack&)>& condition, double most = 120) {
        bool seen = false;
        for (double played = 0; replay() && played < most; played += 1.0 / 30) {
            const bool now = condition(*replay());
            seen = seen || now;
            game.wait(1.0 / 30);
        }
        return seen && !replay();
    }

    bool waitFor(const std::function<bool()>& condition, double most = 60) {
        for (double played = 0; !condition(); played += 0.1) {
            if (played > most)
                return false;
            game.wait(0.1);
        }
        return true;
    }

    int sent(std::string_view command) const {
        int count = 0;
        for (std::size_t i = 0; i < game.sentCount(); ++i)
            count += game.sentCommand(i) == command ? 1 : 0;
        return count;
    }

    static bool allSwitchesFree() {
        for (int slot = 0; slot < kMsgSwitchCount; ++slot)
            if (g_Country->getMsgSwitchStatus(slot) != MsgSwitchStatus::Free)
                return false;
        return true;
    }

    static void closeReport() {
        if (UILayer* layer = hud())
            layer->hideFullPopupReport();
    }

    // A report of a city battle whose log is the given rows: "type text" each.
    static void setLog(const std::vector<std::pair<int, std::string>>& entries, bool withBrief = true) {
        SFSArray rows;
        int sequence = 0;
        for (const auto& [type, text] : entries)
            rows.add(SFSArray{Null(), Long(g_Country->id), Int(++sequence), Int(type), Utf(text)});
        g_Country->setBattleLog(rows);
        if (!withBrief && g_Country->report)
            g_Country->report->brief.reset();
    }

    // A city battle of the seeded sides, with a tower, traps and flyers: its log has strikes, skills and the tower.
    void fightCityBattle() {
        random_reports::installBattleTables();
        for (int seed = 1;; ++seed)
            if (random_reports::fightRandomBattle(battle, seed) == BattleKind::City && g_Country->report &&
                g_Country->report->isExistBattleAnimationInfo() && g_Country->report->battleLog &&
                g_Country->report->battleLog->count() > 20)
                return;
    }

    HeadlessGame game;
    OM_BattleInfo info;
    OM_ClientBattle battle;
};

TEST_F(Replay, RandomBattlesOfTheEnginePlayToTheirEndAndHandOverToTheReport) {
    random_reports::installBattleTables();
    const int battles = battleCount();
    int played = 0;
    for (int seed = 1; seed <= battles; ++seed) {
        SCOPED_TRACE("battle " + std::to_string(seed));
        const BattleKind kind = random_reports::fightRandomBattle(battle, seed);
        ASSERT_TRUE(openLive(kind)) << "the replay opens";
        g_nReplaySpeed = 4;
        const int refreshes = sent("country.info.refresh");
        UI_AnimationAttack* layer = replay();
        ASSERT_TRUE(playToEnd()) << "no freeze: the replay ends; it stopped at entry " << layer->playedEntries()
                                 << " of type " << static_cast<int>(layer->playingType());
        EXPECT_TRUE(allSwitchesFree());
        const OM_Report* report = g_Country->report.get();
        if (kind != BattleKind::NewLand && kind != BattleKind::C6Dungeon && report)
            EXPECT_TRUE(isFullPopupOpen(FullPopupKind::Report)) << "the report takes over";
        if (kind == BattleKind::City || kind == BattleKind::Dungeon)
            EXPECT_LE(sent("country.info.refresh") - refreshes, 1) << "the end runs once";
        played += report && report->battleLog ? report->battleLog->count() : 0;
        closeReport();
    }
    EXPECT_GT(played, battles * 10) << "the battles had logs to play";
}

TEST_F(Replay, ALiveReplayWaitsForItsSwitchAndPlaysWhenItFinishes) {
    fightCityBattle();
    const int slot = g_Country->getEmptyMsgSwitch();
    g_Country->setMsgSwitchStatus(slot, MsgSwitchStatus::Started);
    UI_AnimationAttack* layer = openLive(BattleKind::City, slot);
    ASSERT_TRUE(layer);
    game.wait(2);
    EXPECT_TRUE(layer->isWaitingForResult());
    EXPECT_EQ(layer->isOnAnimationAttack(), 1);
    EXPECT_EQ(layer->playedEntries(), 0);
    g_Country->setMsgSwitchStatus(slot, MsgSwitchStatus::Finished);
    ASSERT_TRUE(waitFor([&] { return layer->playedEntries() > 0; }));
    EXPECT_EQ(layer->isOnAnimationAttack(), 2);
    EXPECT_EQ(g_Country->getMsgSwitchStatus(slot), MsgSwitchStatus::Free) << "the wait frees its switch";
    ASSERT_TRUE(playToEnd());
    EXPECT_TRUE(isFullPopupOpen(FullPopupKind::Report));
}

// Stop and Back at each stage: the replay ends once, or goes on where it may not be stopped, and nothing stays behind.
TEST_F(Replay, StopAndBackAtEveryStageLeaveTheGameUsable) {
    struct Stage {
        const char* name;
        std::function<bool(UI_AnimationAttack&)> reached;
        bool stoppable;
        bool scout = false;
    };
    const std::vector<Stage> stages{
        {"set-up", [](UI_AnimationAttack&) { return true; }, false},
        {"live wait", [](UI_AnimationAttack& layer) { return layer.isWaitingForResult(); }, false},
        {"strikes", [](UI_AnimationAttack& layer) { return layer.playedEntries() > 6; }, true},
        {"result picture",
         [](UI_AnimationAttack& layer) { return layer.childByTag(ReplayTag::kResultPicture) != nullptr; }, false},
        {"scout mode", [](UI_AnimationAttack& layer) { return layer.isScout(); }, false, true},
    };
    for (const Stage& stage : stages)
        for (const bool back : {false, true}) {
            SCOPED_TRACE(std::string(stage.name) + (back ? " with Back" : " with Stop"));
            fightCityBattle();
            // Back reaches a replay through the full popup under it, as the hero popup or the mail is in the game.
            if (back)
                hud()->showFullPopupOption(0);
            const int slot = g_Country->getEmptyMsgSwitch();
            g_Country->setMsgSwitchStatus(slot, MsgSwitchStatus::Started);
            info.kind = stage.scout ? BattleKind::Scout : BattleKind::City;
            if (stage.scout)
                hud()->showAnimationScout(&info, slot);
            else
                g_GameScene->showAnimationAttack(&info, slot);
            UI_AnimationAttack* layer = replay();
            ASSERT_TRUE(layer);
            const bool early = std::string(stage.name) == "set-up";
            if (!early && !stage.scout && std::string(stage.name) != "live wait")
                g_Country->setMsgSwitchStatus(slot, MsgSwitchStatus::Finished);
            if (!early)
                ASSERT_TRUE(waitFor([&] { return replay() && stage.reached(*layer); }, kMostReplaySeconds));
            EXPECT_EQ(layer->canStopReplay(), stage.stoppable);
            const int refreshes = sent("country.info.refresh");
            if (back)
                game.pressBack();
            else
                layer->selectorStopReplayForLast();
            game.wait(0.5);
            if (stage.stoppable) {
                EXPECT_TRUE(layer->isStopped());
                // A stopped replay soon ends, and its layer goes.
                const Weak<UI_AnimationAttack> stopped(layer);
                const int played = layer->playedEntries();
                game.wait(3);
                if (stopped)
                    EXPECT_EQ(stopped->playedEntries(), played) << "no entry plays after a stop";
            } else {
                EXPECT_FALSE(layer->isStopped());
            }
            // What could not be stopped goes on: the result comes and the replay ends by itself.
            if (g_Country->getMsgSwitchStatus(slot) == MsgSwitchStatus::Started)
                g_Country->setMsgSwitchStatus(slot, MsgSwitchStatus::Finished);
            ASSERT_TRUE(playToEnd());
            EXPECT_TRUE(allSwitchesFree());
            EXPECT_LE(sent("country.info.refresh") - refreshes, 1) << "one end, one report";
            closeReport();
            EXPECT_FALSE(hud()->isAnimationAttack());
            // The game takes the next replay, as it would the next attack.
            ASSERT_TRUE(openLive(BattleKind::City));
            ASSERT_TRUE(playToEnd());
            closeReport();
        }
}

TEST_F(Replay, ATimeOutRestoresTheOlderReportAndEndsWithoutShowingIt) {
    fightCityBattle();
    g_Country->backupReport();
    const int slot = g_Country->getEmptyMsgSwitch();
    g_Country->setMsgSwitchStatus(slot, MsgSwitchStatus::Started);
    ASSERT_TRUE(openLive(BattleKind::City, slot));
    game.wait(1);
    for (const MsgSwitchStatus failure : {MsgSwitchStatus::Timeout, MsgSwitchStatus::EmergencyCancel}) {
        if (!replay())
            ASSERT_TRUE(openLive(BattleKind::City, slot));
        g_Country->setMsgSwitchStatus(slot, failure);
        ASSERT_TRUE(playToEnd(5)) << "a cancel ends the wait whenever it comes";
        EXPECT_FALSE(isFullPopupOpen(FullPopupKind::Report)) << "the backup is not this attack's result";
        EXPECT_EQ(g_Country->getMsgSwitchStatus(slot), MsgSwitchStatus::Free);
        g_Country->setMsgSwitchStatus(slot, MsgSwitchStatus::Started);
    }
}

TEST_F(Replay, LogValuesOutOfBoundsNeitherFreezeNorCrashTheReplay) {
    fightCityBattle();
    // Lines beyond the four, research ids and counts beyond five, six skill targets, an unknown trap stat, a blow
    // with magic units on neither side, a skill group whose targets are all off the lines, a rebirth of line 9.
    setLog({{50, "1"},
            {52, "1"},
            {40, "0|9|1|10|7|2|10|5|5|5|1|0|1|5|20|30|7|1|2|3|4|5|9|1|2|3|4|5"},
            {40, "1|2|1|10|-3|2|10|5|5|5|0|0|0|5|20|30|2|999|-1|3|4|5|2|1|2|3|4|5"},
            {60, "HP|20"},
            {60, "ATK|150"},
            {60, "DEF|-40"},
            {60, "MAG|10"},
            {60, "SPD|10"},
            {80, "0|1|1|10|2|2|10|5|5|5|0|-1|0|0|0|0|0|-1|0|0|0|0|0|0|5|20|30|0|-1|-1|-1|-1|-1|0|-1|-1|-1|-1|-1"},
            {30, "0|0|0|30|100|-1|-1|0|0|0|0|0|0|0|-1|-1|-1|-1|-1"},
            {30, "0|0|0|30|100|12|-1|0|0|0|0|0|0|0|-1|-1|-1|-1|-1"},
            {30, "0|0|0|30|100|1|1|0|0|10|5|0|0|0|-1|-1|-1|-1|-1"},
            {30, "0|0|0|30|100|2|1|0|0|10|5|0|0|0|-1|-1|-1|-1|-1"},
            {30, "0|0|0|30|100|3|1|0|0|10|5|0|0|0|-1|-1|-1|-1|-1"},
            {30, "0|0|0|30|100|0|1|0|0|10|5|0|0|0|-1|-1|-1|-1|-1"},
            {30, "0|0|0|30|100|1|1|0|0|10|5|0|0|0|-1|-1|-1|-1|-1"},
            {86, "1|9|1|1|9|1|0|0|1|0|0|-1|0|0|0|0|0|9|0|0|0|0"},
            {36, "0|0|0|107|0|9"},
            {70, "5|99|1|-2"},
            {11, "70|3|11|50|0"},
            {51, "0"}});
    UI_AnimationAttack* layer = openLive(BattleKind::City);
    ASSERT_TRUE(layer);
    ASSERT_TRUE(playToEnd(120));
    EXPECT_TRUE(isFullPopupOpen(FullPopupKind::Report));
}

// A blow that a defense reduced meets both shields as it leaves, and from its third frame on only the second.
TEST_F(Replay, AReducedBlowShowsOnlyTheSecondShieldOnceItFlies) {
    fightCityBattle();
    // Line 0 strikes line 0 for 5 of a full 10.
    setLog({{50, "1"},
            {52, "1"},
            {40, "0|0|1|10|0|2|10|5|25|1|0|0|0|10|20|30|0|-1|-1|-1|-1|-1|0|-1|-1|-1|-1|-1"},
            {51, "0"}});
    ASSERT_TRUE(openLive(BattleKind::City));
    const auto picture = [](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite ? sprite->pictureName() : std::string();
    };
    std::set<std::string> seen;
    ASSERT_TRUE(seenBeforeTheEnd([&](UI_AnimationAttack& layer) {
        const std::string first = picture(layer.childByTag(ReplayTag::kShield));
        const std::string second = picture(layer.childByTag(ReplayTag::kBackShield));
        if (!first.empty() || !second.empty())
            seen.insert((first.empty() ? "-" : first.substr(0, first.rfind('_'))) + " " +
                        (second.empty() ? "-" : second.substr(0, second.rfind('_'))));
        return true;
    }));
    EXPECT_THAT(seen, testing::UnorderedElementsAre("ani_battleAttack1_shield ani_battleAttack1_shield2",
                                                    "- ani_battleAttack1_shield2", "- ani_battleAttack2_shield2",
                                                    "- ani_battleAttack3_shield2"));
}

// Each line that a hero's attack skill strikes shows the researches that softened its blow while the shot flies.
TEST_F(Replay, ASkillShotShowsTheResearchesOfEachLineItStrikes) {
    fightCityBattle();
    // The attacker's skill 30 strikes line 1 for 8 of 10; two researches of the defender reduced it.
    setLog({{50, "1"}, {52, "1"}, {30, "0|0|0|30|100|1|1|0|8|10|5|10|0|2|0|1|-1|-1|-1"}, {51, "0"}});
    ASSERT_TRUE(openLive(BattleKind::City));
    int most = 0;
    ASSERT_TRUE(seenBeforeTheEnd([&](UI_AnimationAttack& layer) {
        int shown = 0;
        for (const Node* node : layer.descendants())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                sprite && sprite->pictureName() == "battle_research_icon_defence_light.png" &&
                sprite->isVisibleInTree())
                ++shown;
        most = std::max(most, shown);
        return true;
    }));
    EXPECT_EQ(most, 2);
}

TEST_F(Replay, WithoutABriefThePlayerIsTheAttackerAndWithoutAReportTheLayerOnlyFades) {
    fightCityBattle();
    setLog({{50, "1"}, {52, "1"}, {51, "0"}}, false);
    ASSERT_TRUE(openLive(BattleKind::City));
    ASSERT_TRUE(playToEnd(60));
    EXPECT_TRUE(isFullPopupOpen(FullPopupKind::Report));
    closeReport();

    g_Country->report.reset();
    ASSERT_TRUE(openLive(BattleKind::Dungeon));
    ASSERT_TRUE(playToEnd(60)) << "nothing to play: the end follows";
    EXPECT_FALSE(isFullPopupOpen(FullPopupKind::Report));
}

TEST_F(Replay, AMailReplayAndASharedBattlePlayAndEndAtTheMail) {
    fightCityBattle();
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared" : "mail");
        OM_Mail mail;
        mail.type = MailType::AttackWon;
        mail.report = std::make_unique<OM_Report>();
        mail.report->setDataWithReport(*g_Country->report);
        g_bBattleShareReplayMode = shared;
        g_strSharerName = shared ? std::optional<std::string>("Morrow") : std::nullopt;
        g_GameScene->showAnimationAttackWithMail(&mail);
        UI_AnimationAttack* layer = replay();
        ASSERT_TRUE(layer);
        // The filled defender is seen a moment before the first entry.
        game.wait(1.5);
        EXPECT_GT(layer->playedEntries(), 0) << "it starts without waiting on a switch";
        EXPECT_TRUE(layer->canStopReplay());
        ASSERT_TRUE(playToEnd());
        EXPECT_TRUE(isFullPopupOpen(FullPopupKind::MailDetail));
        hud()->hideFullPopup(FullPopupKind::MailDetail);
        g_bBattleShareReplayMode = false;
    }

    // A mail whose report is missing builds no panels and goes to the mail.
    OM_Mail bare;
    bare.type = MailType::AttackWon;
    g_GameScene->showAnimationAttackWithMail(&bare);
    ASSERT_TRUE(replay());
    ASSERT_TRUE(playToEnd(10));
}

TEST_F(Replay, AReportReplacedDuringTheReplayIsReadAgainNotKeptBare) {
    fightCityBattle();
    UI_AnimationAttack* layer = openLive(BattleKind::City);
    ASSERT_TRUE(layer);
    ASSERT_TRUE(waitFor([&] { return layer->playedEntries() > 3; }));
    // Another answer replaces the report while the replay plays.
    g_Country->report.reset();
    EXPECT_EQ(layer->replayReport(), nullptr);
    ASSERT_TRUE(playToEnd(30));
}

TEST_F(Replay, TheSpeedButtonCyclesUpToItsMostAndTheStepHasAFloor) {
    struct Case {
        double most;
        double from;
        double to;
    };
    g_nInitReplaySpeed = 1.5;
    for (const Case& speed : {Case{4, 1.5, 2}, Case{4, 2, 4}, Case{4, 4, 1.5}, Case{4, 1, 2}, Case{2, 1.5, 2},
                              Case{2, 2, 1.5}, Case{1.5, 1.5, 1.5}}) {
        g_nMaxReplaySpeed = speed.most;
        g_nReplaySpeed = speed.from;
        changeReplaySpeed();
        EXPECT_EQ(g_nReplaySpeed, speed.to) << speed.from << " with the most " << speed.most;
    }
    g_nReplaySpeed = 1.5;
    EXPECT_EQ(UI_AnimationAttack::getReplaySpeedButtonText(), "x 1") << "the speed is rounded down";
    EXPECT_FLOAT_EQ(UI_AnimationAttack::getAnimationBaseTimeForLast(3), 0.2f);
    g_nReplaySpeed = 4;
    EXPECT_FLOAT_EQ(UI_AnimationAttack::getAnimationBaseTimeForLast(1), 0.03f) << "not 0.025";
}

// A skill's entries of one side and skill play as one; the next skill is played, not swallowed by the group.
TEST_F(Replay, ConsecutiveSkillEntriesOfOneSideAndSkillPlayAsOne) {
    fightCityBattle();
    const std::string hit = "0|0|0|30|100|1|1|0|9|10|1|0|0|12|-1|-1|-1|-1|-1";
    const std::string other = "0|0|0|102|100|2|1|0|9|10|1|0|0|12|-1|-1|-1|-1|-1";
    setLog({{50, "1"}, {30, hit}, {30, hit}, {30, other}, {22, "0|1|2|3|4|5|6|7"}, {51, "0"}});
    ASSERT_TRUE(openLive(BattleKind::City));
    int dispatched = 0;
    std::vector<int> skills;
    ASSERT_TRUE(seenBeforeTheEnd([&](UI_AnimationAttack& layer) {
        dispatched = layer.playedEntries();
        if (isActiveSkillLogType(layer.playingType()) && (skills.empty() || skills.back() != dispatched))
            skills.push_back(dispatched);
        return true;
    }));
    EXPECT_EQ(dispatched, 5) << "the round, one group, the other skill, the collection and the result";
    EXPECT_EQ(skills.size(), 2u);
}

// Whose trophy an entry is decides between the win, the earn, the lose overlay and none.
TEST_F(Replay, EachTrophyEntryShowsItsOverlayOrNone) {
    enum class Overlay { None, Win, Earn, Lose };
    struct Case {
        int side; // 0 is the player's, the attacker
        int code;
        Overlay shown;
    };
    fightCityBattle();
    for (const Case& trophy : {Case{0, -1, Overlay::None}, Case{1, -1, Overlay::Lose}, Case{0, -2, Overlay::Win},
                               Case{1, -2, Overlay::Lose}, Case{0, 5, Overlay::Earn}, Case{1, 5, Overlay::None}}) {
        SCOPED_TRACE("side " + std::to_string(trophy.side) + " code " + std::to_string(trophy.code));
        setLog({{50, "1"}, {70, std::to_string(trophy.side) + "|1|7|" + std::to_string(trophy.code)}, {51, "0"}});
        ASSERT_TRUE(openLive(BattleKind::City));
        Overlay seen = Overlay::None;
        ASSERT_TRUE(seenBeforeTheEnd([&](UI_AnimationAttack& layer) {
                        if (layer.childByTag(ReplayTag::kFlagPicture))
                            seen = layer.childByTag(ReplayTag::kFlagBackground)
                                       ? (layer.childByTag(ReplayTag::kFlagTitle) ? Overlay::Win : Overlay::Earn)
                                       : Overlay::Lose;
                        return false;
                    }) ||
                    !replay());
        EXPECT_EQ(seen, trophy.shown);
        closeReport();
    }
}

// A trophy's overlay dims the battlefield beneath the two sides and their panels, which stand on the layer at depth 1;
// the picture, its background, title and amount stand over all of them, at depth 8.
TEST_F(Replay, ATrophysDimLiesUnderTheSidesAndItsPictureOverThem) {
    fightCityBattle();
    setLog({{50, "1"}, {70, "0|1|7|-2"}, {51, "0"}});
    ASSERT_TRUE(openLive(BattleKind::City));
    std::optional<int> dim;
    std::optional<int> sides;
    std::set<int> overlay;
    seenBeforeTheEnd([&](UI_AnimationAttack& layer) {
        const Node* shade = layer.childByTag(ReplayTag::kFlagDim);
        if (!shade)
            return false;
        dim = shade->zOrder();
        if (const UI_BattleUnitInfo* attacker = layer.attackerPanel())
            sides = attacker->parent()->zOrder();
        for (int tag = ReplayTag::kFlagBackground; tag < ReplayTag::kFlagDim; ++tag)
            if (const Node* node = layer.childByTag(tag))
                overlay.insert(node->zOrder());
        return true;
    });
    ASSERT_TRUE(dim && sides);
    EXPECT_LT(*dim, *sides);
    EXPECT_EQ(overlay, std::set<int>{8});
}

TEST_F(Replay, AScoutLooksAndReportsWhatItsResultLevelShowed) {
    fightCityBattle();
    for (const int level : {0, 3, 5}) {
        SCOPED_TRACE("level " + std::to_string(level));
        g_Country->report->brief->result = level;
        const int slot = g_Country->getEmptyMsgSwitch();
        info.kind = BattleKind::Scout;
        hud()->showAnimationScout(&info, slot);
        ASSERT_TRUE(replay());
        g_Country->setMsgSwitchStatus(slot, MsgSwitchStatus::Finished);
        bool arrows = false;
        ASSERT_TRUE(seenBeforeTheEnd(
            [&](UI_AnimationAttack& layer) {
                arrows = arrows || layer.childByTag(ReplayTag::kScoutArrowLeft) != nullptr;
                return true;
            },
            60));
        EXPECT_EQ(arrows, level < 5) << "a full look draws no arrows";
        EXPECT_TRUE(isFullPopupOpen(FullPopupKind::Report));
        if (level == 3)
            game.play("expect \"The scouts brought back 60% of what they went for.\"");
        EXPECT_TRUE(allSwitchesFree());
        closeReport();
    }
}

// An active skill stacks one charge a target above the hero's card, the first target's on top, and each target's shot
// leaves from its charge; whether it strikes or is turned back, both heroes end where they stood.
TEST_F(Replay, AnActiveSkillStacksOneChargeATargetAndTheHeroesComeBack) {
    fightCityBattle();
    for (const int type : {30, 32}) {
        SCOPED_TRACE("log type " + std::to_string(type));
        const auto hit = [type](int line) {
            return std::pair{type, "0|0|0|30|100|" + std::to_string(line) + "|1|0|9|10|1|0|0|12|-1|-1|-1|-1|-1"};
        };
        setLog({{50, "1"}, hit(0), hit(2), hit(3), {51, "0"}});
        ASSERT_TRUE(openLive(BattleKind::City));
        const auto heroes = [](UI_AnimationAttack& layer) {
            return std::pair{layer.attackerPanel()->heroPannel()->card()->position(),
                             layer.defenderPanel()->heroPannel()->card()->position()};
        };
        const auto before = heroes(*replay());
        auto after = before;
        std::vector<float> stacked; // the charges' heights, by target
        std::array<bool, 4> shot{}; // a target's shot was seen
        ASSERT_TRUE(seenBeforeTheEnd([&](UI_AnimationAttack& layer) {
            if (layer.playingType() == BattleLogType::Winner)
                return false;
            after = heroes(layer);
            Node* column = layer.childByTag(ReplayTag::kShot);
            if (column && column->childCount() == 3 && stacked.empty())
                for (int k = 0; k < 3; ++k)
                    if (Node* charge = column->childByTag(k))
                        stacked.push_back(charge->toWorld(charge->contentSize().centre()).y);
            for (int k = 0; k < 4; ++k)
                shot[k] = shot[k] || layer.childByTag<Sprite>(ReplayTag::kShot + k);
            return true;
        }));
        ASSERT_EQ(stacked.size(), 3u);
        EXPECT_GT(stacked[0], stacked[1]);
        EXPECT_GT(stacked[1], stacked[2]);
        if (type == 30)
            EXPECT_THAT(shot, testing::ElementsAre(true, true, true, false)) << "one shot a target";
        EXPECT_NEAR(after.first.x, before.first.x, 0.01f);
        EXPECT_NEAR(after.second.x, before.second.x, 0.01f);
        closeReport();
    }
}

// The replay's stop and speed buttons stand in the window's corner, clear of the attacker's fifth line, on both
// screen shapes.
class ReplayLayout : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game{{.size = GetParam()}};
    OM_ClientBattle battle;
};

TEST_P(ReplayLayout, StopAndSpeedStandClearOfTheAttackersFifthLine) {
    game.play("enter-city");
    random_reports::installBattleTables();
    for (int seed = 1;; ++seed)
        if (random_reports::fightRandomBattle(battle, seed) == BattleKind::City && g_Country->report &&
            g_Country->report->isExistBattleAnimationInfo())
            break;
    OM_Mail mail;
    mail.type = MailType::AttackWon;
    mail.report = std::make_unique<OM_Report>();
    mail.report->setDataWithReport(*g_Country->report);
    g_GameScene->showAnimationAttackWithMail(&mail);
    game.wait(1.5);
    UI_AnimationAttack* layer = g_GameScene->getuiLayer()->getAnimationAttack();
    ASSERT_TRUE(layer);
    const UI_BattleAttackerInfo* attacker = layer->attackerPanel();
    ASSERT_TRUE(attacker);
    const UI_BattleTroopUnit* fifth = attacker->fifthUnit();
    ASSERT_TRUE(fifth);
    const Rect unit = fifth->worldBox();
    int buttons = 0;
    for (const Node* node : layer->descendants())
        if (const auto* button = dynamic_cast<const UI_Button*>(node); button && button->isVisibleInTree()) {
            const Rect shared = button->worldBox().intersection(unit);
            EXPECT_FALSE(shared.width > 0 && shared.height > 0) << "a button over the fifth line";
            ++buttons;
        }
    EXPECT_EQ(buttons, 2) << "stop and speed";
    g_GameScene->getuiLayer()->hideAnimationAttack();
    game.wait(0.5);
}

INSTANTIATE_TEST_SUITE_P(Screens, ReplayLayout, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
