#include "model/quests/OM_ScriptInterpreter.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "engine/system/Resources.h"
#include "model/quests/ScriptListener.h"
#include "tests/support/FakeHost.h"
#include "tests/support/paths/TestPaths.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace {

using testing::ElementsAre;

// Writes down what the script asks of the scene, and ends a script as the scene does: by deleting it.
class Scene final : public ScriptListener {
public:
    std::vector<std::string> calls;
    bool scoutReportShown = false;
    bool questShown = true;

    void note(std::string call) { calls.push_back(std::move(call)); }

    void endScript() override {
        note("endScript");
        g_ScriptHeader.reset();
    }
    void exceptionTuto() override {
        note("exceptionTuto");
        g_ScriptHeader.reset();
    }
    void sendTutoEnd() override { note("sendTutoEnd"); }
    void sendNewLog_FTE(int log) override { note(formatText("log %d", log)); }
    void lockOn() override {
        note("lockOn");
        next();
    }
    void lockOff() override {
        note("lockOff");
        next();
    }
    void delayScript(int ms) override { note(formatText("delayScript %d", ms)); }
    void showBoxText(int a, int b, const std::string& key) override {
        note(formatText("showBoxText %d %d %s box=%d", a, b, key, g_ScriptHeader->textBoxShown));
    }
    void showBoxFText(int a, int b, const std::string& key) override {
        note(formatText("showBoxFText %d %d %s box=%d", a, b, key, g_ScriptHeader->textBoxShown));
    }
    void hideBoxText() override { note("hideBoxText"); }
    void showBG(int picture) override { note(formatText("showBG %d", picture)); }
    void hideBG() override { note("hideBG"); }
    void showBG2(int picture, bool skip, const std::string& folder) override {
        note(formatText("showBG2 %d %d %s", picture, skip, folder));
    }
    void hideBG2() override { note("hideBG2"); }
    void showBGText(int text, int hold) override { note(formatText("showBGText %d %d", text, hold)); }
    void showBGText(int first, int second, int hold) override {
        note(formatText("showBGText %d %d %d", first, second, hold));
    }
    void goNextBGText() override { note("goNextBGText"); }
    void showLetterText(int text, int rgb) override {
        note(formatText("showLetterText %d %d", text, rgb));
        next();
    }
    void showImage(int picture, Point at) override {
        note(formatText("showImage %d %d %d", picture, static_cast<int>(at.x), static_cast<int>(at.y)));
        next();
    }
    void hideImage(int picture) override {
        note(formatText("hideImage %d", picture));
        next();
    }
    void setImageOpacity(int picture, int percent) override {
        note(formatText("setImageOpacity %d %d", picture, percent));
        next();
    }
    void fillOn(int rgb) override { note(formatText("fillOn %d", rgb)); }
    void fillOff() override { note("fillOff"); }
    void showBattleAniWithReportID(const std::string& a, const std::string& b, const std::string& c) override {
        note("showBattleAni " + a + " " + b + " " + c);
    }
    void showFocus(int kind, bool arrowOnly, int angle, int target, const std::string& code) override {
        note(formatText("showFocus %d %d %d %d %s d=%d", kind, arrowOnly, angle, target, code, g_nDForNewTutorial));
        next();
    }
    void hideFocus() override { note("hideFocus"); }
    void showMenu(int w, int h, int anchor, bool blink) override {
        note(formatText("showMenu %d %d %d %d", w, h, anchor, blink));
    }
    void setDataForNewTutorial(int value) override { note(formatText("setData %d", value)); }
    void ifConditionIsFullfillThenEndScript(int type, int value) override { note(formatText("if %d %d", type, value)); }
    void selectorHome() override { note("selectorHome"); }
    void showFocusForQuestDetailAfter(double seconds) override {
        note(formatText("questFocus %.1f d=%d", seconds, g_nDForNewTutorial));
    }
    bool showQuestDetailForNewTutorial(int quest) override {
        note(formatText("questDetail %d", quest));
        return questShown;
    }
    bool isScoutReportShown() const override { return scoutReportShown; }
    void checkTrainCompleteForNewTutorial() override { note(formatText("checkTrain d=%d", g_nDForNewTutorial)); }
    void checkConstructCompleteForNewTutorial() override {
        note(formatText("checkConstruct d=%d", g_nDForNewTutorial));
    }
    void startWaitPoll(int kind) override { note(formatText("poll %d", kind)); }
    void stopWaitPoll() override { note("stopPoll"); }

private:
    // As the layers do for the commands that are done at once.
    static void next() {
        if (g_ScriptHeader && !g_ScriptHeader->paused)
            g_ScriptHeader->doNextScript();
    }
};

class ScriptInterpreter : public testing::Test {
protected:
    ScriptInterpreter() {
        setResourceFolders({folder_.string()});
        setScriptListener(&scene);
    }
    ~ScriptInterpreter() override {
        g_ScriptHeader.reset();
        setScriptListener(nullptr);
        setResourceFolders({});
    }

    // The scripts as the table "Script" holds them, by number.
    void writeScripts(const std::map<int, std::string>& scripts) const {
        const auto path = folder_ / "Text" / "Script.plist";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path);
        file << "<plist><dict>";
        for (const auto& [number, text] : scripts)
            file << formatText("<key>kScript_%d</key><string>%s</string>", number, text);
        file << "</dict></plist>";
    }

    OM_ScriptHeader& load(int number, bool paused = false) {
        g_ScriptHeader = std::make_unique<OM_ScriptHeader>(number, paused);
        return *g_ScriptHeader;
    }

    std::string current() const {
        return g_ScriptHeader && g_ScriptHeader->currentScript ? g_ScriptHeader->currentScript->keyword : "-";
    }

    FakeHost host;
    Scene scene;

private:
    std::filesystem::path folder_ =
        std::filesystem::path(outputDir()) / "scripts" / testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(ScriptInterpreter, ALineIsACommandOfFiveFieldsAndAWrongCountShiftsTheRest) {
    writeScripts(
        {{1, "START,0,0,0,0\\nTEXT, 12,7x,kText_1,0\nFOCUS,3,F27,270,0\nFOCUS,2,F27,90,0\n"
             "BATTLE_ANI,kA,kB,kC,0\nstart,0,0,0,0\nWAIT,1,9,0,0,extra\nEND,0,0,0,0\nEND,0,0,0\nEND,0,0,0,0"}});
    const OM_ScriptHeader& script = load(1);

    std::vector<std::string> read;
    for (const OM_Script& command : script.commandList)
        read.push_back(formatText("%s %d %d %d %s %s %s", command.keyword, command.value1, command.value2,
                                  command.value3, command.text1.value_or("-"), command.text2.value_or("-"),
                                  command.text3.value_or("-")));
    EXPECT_THAT(read, ElementsAre("START 0 0 0 - - -", "TEXT 12 7 0 kText_1 - -", "FOCUS 3 0 270 - F27 -",
                                  "FOCUS 2 0 90 - - -", "BATTLE_ANI 0 0 0 kA kB kC", "WAIT 1 9 0 - - -",
                                  // the sixth field of WAIT's line took the next keyword's place, until a line
                                  // of four fields put them back in step
                                  "END 0 0 0 - - -"));
}

struct CommandCase {
    std::string line;
    std::vector<std::string> calls; // what the scene is asked, up to the script's end or its wait
    bool waits;                     // the command stays current until something else moves it
};

class EveryCommand : public ScriptInterpreter, public testing::WithParamInterface<CommandCase> {};

TEST_P(EveryCommand, HandsItsWorkToTheSceneAndWaitsOnlyWhereTheWorkDoes) {
    const CommandCase& command = GetParam();
    writeScripts({{7, command.line + "\nEND,0,0,0,0"}});
    g_nDForNewTutorial = -5;
    load(7).startScript();

    std::vector<std::string> expected = command.calls;
    if (!command.waits)
        expected.emplace_back("endScript");
    EXPECT_EQ(scene.calls, expected);
    EXPECT_EQ(current(), command.waits ? command.line.substr(0, command.line.find(',')) : "-");
}

INSTANTIATE_TEST_SUITE_P(
    ScriptInterpreter, EveryCommand,
    testing::Values(
        CommandCase{"START,0,0,0,0", {}, false}, CommandCase{"END,0,0,0,0", {}, false},
        CommandCase{"LOCKON,0,0,0,0", {"lockOn"}, false}, CommandCase{"LOCKOFF,0,0,0,0", {"lockOff"}, false},
        CommandCase{"TEXT,1,2,kText_1,0", {"showBoxText 1 2 kText_1 box=0"}, true},
        CommandCase{"FTEXT,1,4,kText_2,0", {"showBoxFText 1 4 kText_2 box=0"}, true},
        CommandCase{"BGON,3,0,0,0", {"showBG 3"}, true}, CommandCase{"BGOFF,0,0,0,0", {"hideBG"}, true},
        CommandCase{"BGON2,5,1,Story,0", {"showBG2 5 1 Story"}, true}, CommandCase{"BGOFF2,0,0,0,0", {"hideBG2"}, true},
        CommandCase{"IMAGEON,2,100,200,0", {"showImage 2 100 200"}, false},
        CommandCase{"IMAGEOFF,2,0,0,0", {"hideImage 2"}, false},
        CommandCase{"IMAGEOPACITY,2,40,0,0", {"setImageOpacity 2 40"}, false},
        CommandCase{"LETTERTEXT,11,16777215,0,0", {"showLetterText 11 16777215"}, false},
        CommandCase{"FILLON,0,0,0,0", {"fillOn 0"}, true}, CommandCase{"FILLOFF,0,0,0,0", {"fillOff"}, true},
        CommandCase{"BGTEXT,21,3000,0,0", {"showBGText 21 3000"}, true},
        CommandCase{"BGTEXT2,21,22,3000,0", {"showBGText 21 22 3000"}, true},
        CommandCase{"FOCUS,2,9,180,0", {"showFocus 2 0 180 9  d=180"}, false},
        CommandCase{"AFOCUS,3,F14,270,0", {"showFocus 3 1 270 0 F14 d=-5"}, false},
        CommandCase{"MENU,80,60,4,0", {"showMenu 80 60 4 1"}, true},
        CommandCase{"ACTION,80,60,4,0", {"showMenu 80 60 4 0"}, true},
        CommandCase{"MENU2,80,60,4,0", {"showMenu 80 60 4 1"}, false},
        CommandCase{"DELAY,1500,0,0,0", {"delayScript 1500"}, true}, CommandCase{"TAP,0,0,0,0", {}, true},
        CommandCase{"IF,2,9,0,0", {"if 2 9"}, true},
        CommandCase{"QUEST,1001,0,9,0", {"selectorHome", "questFocus 0.5 d=9"}, true},
        CommandCase{"QUEST,1001,1,9,0", {"questFocus 0.5 d=9"}, true},
        CommandCase{"WAIT,1,9,0,0", {"stopPoll", "poll 1", "checkConstruct d=9"}, true},
        CommandCase{"WAIT,2,1,0,0", {"stopPoll", "poll 2", "checkTrain d=1"}, true},
        CommandCase{"WAIT,3,1,0,0", {"stopPoll"}, true}, CommandCase{"SET,4,0,0,0", {"setData 4"}, true},
        CommandCase{"BATTLE_ANI,kBattleA,kBattleB,kBattleC,0", {"showBattleAni kBattleA kBattleB kBattleC"}, true}));

TEST_F(ScriptInterpreter, ATextAfterATextWithOnlyFocusAndTapsBetweenKnowsItsBoxIsUp) {
    writeScripts({{7, "TEXT,1,0,kA,0\nFOCUS,2,9,180,0\nTEXT,1,0,kB,0\nLOCKON,0,0,0,0\nTEXT,1,0,kC,0\nEND,0,0,0,0"}});
    load(7).startScript();
    g_ScriptHeader->doNextScript();
    g_ScriptHeader->doNextScript();
    EXPECT_THAT(scene.calls, ElementsAre("showBoxText 1 0 kA box=0", "showFocus 2 0 180 9  d=180",
                                         "showBoxText 1 0 kB box=1", "lockOn", "showBoxText 1 0 kC box=0"));
}

TEST_F(ScriptInterpreter, ATurnNamesOneCommandOfOneScript) {
    writeScripts({{7, "TEXT,1,0,kA,0\nTEXT,1,0,kB,0\nEND,0,0,0,0"}});
    load(7).startScript();
    const unsigned first = g_ScriptHeader->commandCounter;
    EXPECT_TRUE(g_ScriptHeader->isTurn(first));
    g_ScriptHeader->doNextScript();
    EXPECT_FALSE(g_ScriptHeader->isTurn(first)) << "a fade timed for the first box must not move the second";

    load(7).startScript();
    EXPECT_FALSE(g_ScriptHeader->isTurn(first)) << "nor another script that took its place";
}

TEST_F(ScriptInterpreter, WithoutACurrentCommandTheScriptEnds) {
    writeScripts({{8200, "START,0,0,0,0\nTEXT,1,0,kA,0\nTEXT,1,0,kB,0\nEND,0,0,0,0"}});
    g_bNewTutorial = true;
    g_nCurrentTutorialID = 8200;
    load(8200).startScript();
    OM_Script* first = g_ScriptHeader->commandList.getFirstNode();
    g_ScriptHeader->goToScript(first); // behind the current command: missed
    EXPECT_THAT(scene.calls, ElementsAre("showBoxText 1 0 kA box=0", "sendTutoEnd", "endScript"));
    EXPECT_EQ(g_nCurrentTutorialID, -1);
    EXPECT_FALSE(g_ScriptHeader);
}

TEST_F(ScriptInterpreter, GoingToACommandAheadRunsItAndSkipsWhatLiesBetween) {
    writeScripts({{7, "BGON,1,0,0,0\nBGTEXT,3,2000,0,0\nLOCKON,0,0,0,0\nBGOFF,0,0,0,0\nEND,0,0,0,0"}});
    load(7).startScript();
    g_ScriptHeader->goToScript(g_ScriptHeader->commandList.at(3));
    EXPECT_THAT(scene.calls, ElementsAre("showBG 1", "hideBG"));
    EXPECT_EQ(current(), "BGOFF");
}

TEST_F(ScriptInterpreter, AResumeReplaysTheLocksAndFillsAndRunsTheSavedStepsNextCommand) {
    writeScripts({{8200, "START,0,0,0,0\nLOCKON,0,0,0,0\nFILLON,0,0,0,0\nTEXT,1,0,kA,0\nFILLOFF,0,0,0,0\n"
                         "TEXT,1,0,kB,0\nEND,0,0,0,0"}});
    g_nCurrentTutorialID = 8200;
    load(8200, true).startScriptWithStep(4);
    EXPECT_THAT(scene.calls, ElementsAre("lockOn", "fillOn 0", "fillOff", "fillOff"));
    EXPECT_TRUE(g_ScriptHeader->locked);
    EXPECT_FALSE(g_ScriptHeader->paused);
    EXPECT_EQ(g_nCurrentTutorialStep, 5);
    EXPECT_EQ(current(), "FILLOFF");

    scene.calls.clear();
    load(8200, true).startScriptWithStep(0);
    EXPECT_THAT(scene.calls, ElementsAre("lockOn", "fillOn 0")) << "from its START, as a fresh start";
}

TEST_F(ScriptInterpreter, AResumeOfNothingEndsInsteadOfLeavingThePlayerLockedOut) {
    writeScripts({});
    g_bNewTutorial = true;
    g_nCurrentTutorialID = 8300;
    load(8300, true).startScriptWithStep(3);
    EXPECT_THAT(scene.calls, ElementsAre("sendTutoEnd", "endScript"));

    scene.calls.clear();
    g_nCurrentTutorialID = 8300;
    writeScripts({{8300, "START,0,0,0,0\nTEXT,1,0,kA,0"}});
    load(8300, true).startScriptWithStep(5);
    EXPECT_THAT(scene.calls, ElementsAre("sendTutoEnd", "endScript")) << "a step past the end";
}

TEST_F(ScriptInterpreter, TheScoutChapterResumesFromItsNineteenthStepOnlyOverTheScoutReport) {
    std::string script = "START,0,0,0,0";
    for (int line = 0; line < 25; ++line)
        script += "\nTEXT,1,0,kA,0";
    writeScripts({{8600, script}});
    g_nCurrentTutorialID = 8600;

    load(8600, true).startScriptWithStep(18);
    EXPECT_EQ(current(), "TEXT");
    load(8600, true).startScriptWithStep(19);
    EXPECT_FALSE(g_ScriptHeader);
    EXPECT_EQ(scene.calls.back(), "exceptionTuto");

    scene.scoutReportShown = true;
    load(8600, true).startScriptWithStep(19);
    EXPECT_FALSE(g_ScriptHeader) << "the popup alone is not enough: the country's report must be a scout's";
}

TEST_F(ScriptInterpreter, ATapMovesOnATapAndACaptionAndNothingElse) {
    writeScripts({{7, "TAP,0,0,0,0\nBGTEXT,3,2000,0,0\nMENU,1,1,0,0\nEND,0,0,0,0"}});
    load(7).startScript();
    EXPECT_TRUE(g_ScriptHeader->doTabProcess());
    EXPECT_EQ(current(), "BGTEXT");
    EXPECT_TRUE(g_ScriptHeader->doTabProcess());
    EXPECT_EQ(current(), "BGTEXT") << "the caption moves on when it is gone";
    g_ScriptHeader->doNextScript();
    EXPECT_FALSE(g_ScriptHeader->doTabProcess());
    EXPECT_THAT(scene.calls,
                ElementsAre("hideFocus", "hideBoxText", "showBGText 3 2000", "goNextBGText", "showMenu 1 1 0 1"));
}

TEST_F(ScriptInterpreter, TheQuestDetailOpensOnlyForAQuestCommandAndAMissingQuestAborts) {
    writeScripts({{7, "QUEST,1001,1,0,0\nTEXT,1,0,kA,0\nEND,0,0,0,0"}});
    load(7).startScript();
    g_ScriptHeader->doScriptForQuestDetail();
    EXPECT_EQ(scene.calls.back(), "questDetail 1001");
    EXPECT_EQ(current(), "QUEST") << "the detail's opening moves on";

    scene.questShown = false;
    g_ScriptHeader->doScriptForQuestDetail();
    EXPECT_EQ(scene.calls.back(), "exceptionTuto");

    load(7).startScript();
    g_ScriptHeader->doNextScript();
    scene.calls.clear();
    g_ScriptHeader->doScriptForQuestDetail();
    EXPECT_THAT(scene.calls, ElementsAre("exceptionTuto")) << "a TEXT has no quest to read";
}

TEST_F(ScriptInterpreter, AScriptMovesOnOnlyWhileItsGuidanceRuns) {
    writeScripts({{5, "TEXT,1,0,kA,0"}});
    OM_ScriptHeader& guide = load(5);
    guide.guidance = Guidance::QuestGuide;
    g_nQuestGuide = 5;
    EXPECT_TRUE(guide.isGuidanceRunning());
    g_nQuestGuide = -1;
    EXPECT_FALSE(guide.isGuidanceRunning()) << "the guide has ended";

    guide.guidance = Guidance::FirstTutorial;
    g_bTutorial = true;
    EXPECT_TRUE(guide.isGuidanceRunning());
    guide.guidance = Guidance::NewTutorial;
    g_bNewTutorial = true;
    g_nCurrentTutorialID = 8200;
    EXPECT_FALSE(guide.isGuidanceRunning()) << "another chapter runs";
}

TEST_F(ScriptInterpreter, TheFirstTutorialsEndIsLogged) {
    writeScripts({{OM_ScriptHeader::kFirstTutorial, "START,0,0,0,0\nEND,0,0,0,0"}});
    load(OM_ScriptHeader::kFirstTutorial).startScript();
    EXPECT_THAT(scene.calls, ElementsAre("endScript", "log 9001"));
}

} // namespace
