#include "model/quests/OM_ScriptInterpreter.h"

#include "core/Assert.h"
#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/quests/ScriptListener.h"
#include "model/reports/BattleKind.h"
#include "model/reports/OM_Report.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

std::unique_ptr<OM_ScriptHeader> g_ScriptHeader;

namespace {

constexpr int kFieldsPerCommand = 5;
constexpr int kEndLogStep = 999;
constexpr int kFirstTutorialEndLog = 9001;
constexpr int kFocusCodeKind = 3;
constexpr int kOpeningChapter = 8100;
constexpr int kScoutChapter = 8600;
// Past this step the scout chapter goes on only over the scout report.
constexpr int kLastStepBeforeScoutReport = 18;
constexpr std::string_view kManageHeroFocus = "F27";
constexpr double kQuestFocusDelay = 0.5;

enum WaitKind { kWaitConstruction = 1, kWaitTraining = 2 };

constexpr std::array<std::string_view, 30> kKeywords = {
    "START",   "END",   "LOCKON", "LOCKOFF", "TEXT",   "FOCUS",   "BGON",     "BGOFF",        "BGTEXT",     "BGTEXT2",
    "AFOCUS",  "QUEST", "WAIT",   "SET",     "MENU2",  "BGON2",   "BGOFF2",   "FTEXT",        "BATTLE_ANI", "FILLON",
    "FILLOFF", "DELAY", "TAP",    "MENU",    "ACTION", "IMAGEON", "IMAGEOFF", "IMAGEOPACITY", "LETTERTEXT", "IF"};

ScriptListener silentListener;
ScriptListener* currentListener = &silentListener;
// Never reset, so that a turn taken before a restart matches nothing after it.
unsigned lastTurn = 0;
const GlobalReset reset(currentListener, g_ScriptHeader);

// As the C library reads a number: blanks first, a sign, the digits, and whatever follows is not read.
int readNumber(std::string_view text) {
    const auto start = std::ranges::find_if(text, [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    text.remove_prefix(static_cast<std::size_t>(start - text.begin()));
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// A script is one line a command, or "\n" for a line break; either separates fields as a comma does.
std::vector<std::string> tokensOf(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n') {
            joined += ',';
            ++at;
        } else {
            joined += text[at] == '\n' ? ',' : text[at];
        }
    }
    std::vector<std::string> tokens;
    std::size_t from = 0;
    for (std::size_t comma = joined.find(','); comma != std::string::npos; comma = joined.find(',', from)) {
        tokens.push_back(joined.substr(from, comma - from));
        from = comma + 1;
    }
    tokens.push_back(joined.substr(from));
    return tokens;
}

bool isOneOf(const OM_Script& command, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, command.keyword) != words.end();
}

} // namespace

ScriptListener& scriptListener() {
    return *currentListener;
}

void setScriptListener(ScriptListener* listener) {
    currentListener = listener ? listener : &silentListener;
}

// --- A command ---

void OM_Script::setData(std::span<const std::string> tokens, int index) {
    keyword.clear();
    text1 = text2 = text3 = std::nullopt;
    value1 = value2 = value3 = 0;
    const auto at = static_cast<std::size_t>(index);
    if (!expect(at < tokens.size()))
        return;
    keyword = tokens[at];
    // An argument that the text lacks reads as nothing.
    const auto text = [&](int argument) -> std::optional<std::string> {
        const std::size_t place = at + static_cast<std::size_t>(argument);
        return place < tokens.size() ? std::optional(tokens[place]) : std::nullopt;
    };
    const auto number = [&](int argument) { return readNumber(text(argument).value_or("")); };

    if (isOneOf(*this, {"TEXT", "FTEXT", "BGON2"})) {
        value1 = number(1);
        value2 = number(2);
        text1 = text(3);
    } else if (isOneOf(*this, {"FOCUS", "AFOCUS"})) {
        value1 = number(1);
        if (value1 == kFocusCodeKind)
            text2 = text(2);
        else
            value2 = number(2);
        value3 = number(3);
    } else if (isOneOf(*this, {"MENU", "ACTION", "MENU2", "IMAGEON", "BGTEXT2", "QUEST"})) {
        value1 = number(1);
        value2 = number(2);
        value3 = number(3);
    } else if (isOneOf(*this, {"BGTEXT", "LETTERTEXT", "IMAGEOPACITY", "IF", "WAIT"})) {
        value1 = number(1);
        value2 = number(2);
    } else if (is("BATTLE_ANI")) {
        text1 = text(1);
        text2 = text(2);
        text3 = text(3);
    } else {
        value1 = number(1);
    }
}

// --- Loading ---

OM_ScriptHeader::OM_ScriptHeader(int number, bool pausedAtStart) : paused(pausedAtStart), scriptNumber(number) {
    setData(number);
}

void OM_ScriptHeader::setData(int number) {
    setDataWithScriptName(formatText("kScript_%d", number));
}

void OM_ScriptHeader::setDataWithScriptName(std::string_view name) {
    const std::vector<std::string> tokens = tokensOf(getStringForIPhone_Table(name, "Script"));
    for (std::size_t index = 0; index < tokens.size(); index += kFieldsPerCommand)
        if (isValidCommand(tokens[index]))
            commandList.addNode(std::make_unique<OM_Script>(tokens, static_cast<int>(index)));
}

bool OM_ScriptHeader::isValidCommand(std::string_view token) {
    return std::ranges::find(kKeywords, token) != kKeywords.end();
}

OM_Script* OM_ScriptHeader::nextOf(const OM_Script* command) const {
    const int index = commandList.indexOf(command);
    return index < 0 ? nullptr : commandList.at(index + 1);
}

const OM_Script* OM_ScriptHeader::awaitedFocus() const {
    if (!currentScript || !(currentScript->is("MENU") || currentScript->is("ACTION")))
        return nullptr;
    // The newest focus of this step: commands that prepare a screen (SET) may stand between it and the wait, but
    // not the wait of an earlier step.
    for (int index = commandList.indexOf(currentScript) - 1; index >= 0; --index) {
        const OM_Script* before = commandList.at(index);
        if (before->is("FOCUS") || before->is("AFOCUS"))
            return before;
        if (before->is("MENU") || before->is("ACTION") || before->is("MENU2") || before->is("TAP"))
            return nullptr;
    }
    return nullptr;
}

bool OM_ScriptHeader::awaits(std::string_view focusCode) const {
    const OM_Script* focus = awaitedFocus();
    return focus && focus->text2 == focusCode;
}

void OM_ScriptHeader::setCurrent(OM_Script* command) {
    currentScript = command;
    commandCounter = ++lastTurn;
}

bool OM_ScriptHeader::isGuidanceRunning() const {
    switch (guidance) {
    case Guidance::FirstTutorial: return g_bTutorial;
    case Guidance::NewTutorial: return g_bNewTutorial && g_nCurrentTutorialID == scriptNumber;
    case Guidance::QuestGuide: return g_nQuestGuide != -1 && g_nQuestGuide == scriptNumber;
    case Guidance::FirstScreenGuide: return g_nFirstScreenGuide != -1;
    case Guidance::None: break;
    }
    return false;
}

// --- Running ---

void OM_ScriptHeader::startScript() {
    setCurrent(commandList.getFirstNode());
    doScript();
}

void OM_ScriptHeader::startScriptWithStep(int step) {
    setCurrent(commandList.getFirstNode());
    // Nothing to resume: the script ends, as one that has run out.
    if (!currentScript) {
        paused = false;
        endAtTheLastCommand();
        return;
    }
    int position = 1;
    for (; position <= step && currentScript; ++position) {
        setCurrent(nextOf(currentScript));
        doScriptForSkip();
    }
    // A saved step of 19 or more resumes the scout chapter only over its report.
    if (g_nCurrentTutorialID == kScoutChapter && step > kLastStepBeforeScoutReport) {
        const bool onScoutReport = g_Country && g_Country->report && g_Country->report->kind == BattleKind::Scout &&
                                   scriptListener().isScoutReportShown();
        if (!onScoutReport) {
            scriptListener().exceptionTuto();
            return;
        }
    }
    g_nCurrentTutorialStep = position - 1;
    paused = false;
    doScript();
}

void OM_ScriptHeader::doScriptForSkip() {
    if (!currentScript)
        return;
    ScriptListener& scene = scriptListener();
    const OM_Script& command = *currentScript;
    if (command.is("LOCKON")) {
        locked = true;
        scene.lockOn();
    } else if (command.is("LOCKOFF")) {
        locked = false;
        scene.lockOff();
    } else if (command.is("FILLON")) {
        scene.fillOn(command.value1);
    } else if (command.is("FILLOFF")) {
        scene.fillOff();
    }
}

void OM_ScriptHeader::doNextScript() {
    setCurrent(currentScript ? nextOf(currentScript) : nullptr);
    doScript();
}

void OM_ScriptHeader::goToScript(const OM_Script* target) {
    while (currentScript && currentScript != target)
        setCurrent(nextOf(currentScript));
    doScript();
}

// Whatever the scene calls may run the next command at once, and a chain of them may end the script and delete this
// header: after a call into the scene, nothing of it is touched.
void OM_ScriptHeader::doScript() {
    if (!currentScript) {
        endAtTheLastCommand();
        return;
    }
    ++g_nCurrentTutorialStep;
    OM_Script& command = *currentScript;
    ScriptListener& scene = scriptListener();
    if (g_BaseTable && g_nCurrentTutorialID != -1) {
        const int step = command.is("END") ? kEndLogStep : g_nCurrentTutorialStep;
        if (const int log = g_BaseTable->getFTEIDWithTutorialID(g_nCurrentTutorialID, step); log != -1)
            scene.sendNewLog_FTE(log);
    }
    if (!isOneOf(command, {"TEXT", "FTEXT", "FOCUS", "TAP"}))
        textBoxShown = false;

    const int a1 = command.value1;
    const int a2 = command.value2;
    const int a3 = command.value3;
    const std::string t1 = command.text1.value_or("");
    const std::string t2 = command.text2.value_or("");
    const std::string t3 = command.text3.value_or("");

    if (command.is("START")) {
        doNextScript();
    } else if (command.is("END")) {
        const int number = scriptNumber;
        if (g_bNewTutorial)
            scene.sendTutoEnd();
        scene.endScript();
        if (number == kFirstTutorial)
            scene.sendNewLog_FTE(kFirstTutorialEndLog);
    } else if (command.is("LOCKON")) {
        locked = true;
        scene.lockOn();
    } else if (command.is("LOCKOFF")) {
        locked = false;
        scene.lockOff();
    } else if (command.is("TEXT") || command.is("FTEXT")) {
        // The box reads the flag as the commands before left it.
        const unsigned turn = commandCounter;
        if (command.is("TEXT"))
            scene.showBoxText(a1, a2, t1);
        else
            scene.showBoxFText(a1, a2, t1);
        if (g_ScriptHeader.get() == this && isTurn(turn))
            textBoxShown = true;
    } else if (command.is("BGON")) {
        scene.showBG(a1);
    } else if (command.is("BGOFF")) {
        scene.hideBG();
    } else if (command.is("BGON2")) {
        scene.showBG2(a1, a2 != 0, t1);
    } else if (command.is("BGOFF2")) {
        scene.hideBG2();
    } else if (command.is("IMAGEON")) {
        scene.showImage(a1, {static_cast<float>(a2), static_cast<float>(a3)});
    } else if (command.is("IMAGEOFF")) {
        scene.hideImage(a1);
    } else if (command.is("IMAGEOPACITY")) {
        scene.setImageOpacity(a1, a2);
    } else if (command.is("LETTERTEXT")) {
        scene.showLetterText(a1, a2);
    } else if (command.is("FILLON")) {
        scene.fillOn(a1);
    } else if (command.is("FILLOFF")) {
        scene.fillOff();
    } else if (command.is("BGTEXT")) {
        scene.showBGText(a1, a2);
    } else if (command.is("BGTEXT2")) {
        scene.showBGText(a1, a2, a3);
    } else if (command.is("FOCUS")) {
        if (g_nCurrentTutorialID == kOpeningChapter && t2 == kManageHeroFocus)
            rePositioningForAttackDungeon();
        g_nDForNewTutorial = a3;
        scene.showFocus(a1, false, a3, a2, t2);
    } else if (command.is("AFOCUS")) {
        scene.showFocus(a1, true, a3, a2, t2);
    } else if (command.is("MENU")) {
        scene.showMenu(a1, a2, a3, true);
    } else if (command.is("ACTION")) {
        scene.showMenu(a1, a2, a3, false);
    } else if (command.is("MENU2")) {
        const unsigned turn = commandCounter;
        scene.showMenu(a1, a2, a3, true);
        if (g_ScriptHeader.get() == this && isTurn(turn))
            doNextScript();
    } else if (command.is("DELAY")) {
        scene.delayScript(a1);
    } else if (command.is("TAP")) {
        // The player's tap on the locked overlay moves on.
    } else if (command.is("IF")) {
        scene.ifConditionIsFullfillThenEndScript(a1, a2);
    } else if (command.is("QUEST")) {
        runQuest(command);
    } else if (command.is("WAIT")) {
        runWait(command);
    } else if (command.is("SET")) {
        g_nDForNewTutorial = a1;
        scene.setDataForNewTutorial(a1);
    } else if (command.is("BATTLE_ANI")) {
        scene.showBattleAniWithReportID(t1, t2, t3);
    }
}

// A script that has run out ends as its END would, and a new tutorial's chapter is closed.
void OM_ScriptHeader::endAtTheLastCommand() {
    ScriptListener& scene = scriptListener();
    if (g_bNewTutorial) {
        scene.sendTutoEnd();
        g_nCurrentTutorialID = -1;
    }
    scene.endScript();
}

void OM_ScriptHeader::runQuest(const OM_Script& command) {
    g_nDForNewTutorial = command.value3;
    ScriptListener& scene = scriptListener();
    const unsigned turn = commandCounter;
    if (command.value2 == 0)
        scene.selectorHome();
    if (g_ScriptHeader.get() == this && isTurn(turn))
        scene.showFocusForQuestDetailAfter(kQuestFocusDelay);
}

// The player has tapped the quest button that QUEST pointed at.
void OM_ScriptHeader::doScriptForQuestDetail() {
    ScriptListener& scene = scriptListener();
    if (!currentScript || !currentScript->is("QUEST") || !scene.showQuestDetailForNewTutorial(currentScript->value1))
        scene.exceptionTuto();
}

void OM_ScriptHeader::runWait(const OM_Script& command) {
    ScriptListener& scene = scriptListener();
    scene.stopWaitPoll();
    g_nDForNewTutorial = command.value2;
    const int kind = command.value1;
    // The poll goes first, so that a check that finds the job done at once can stop it.
    if (kind == kWaitTraining) {
        scene.startWaitPoll(kind);
        scene.checkTrainCompleteForNewTutorial();
    } else if (kind == kWaitConstruction) {
        scene.startWaitPoll(kind);
        scene.checkConstructCompleteForNewTutorial();
    }
}

bool OM_ScriptHeader::doTabProcess() {
    if (!currentScript)
        return false;
    ScriptListener& scene = scriptListener();
    if (currentScript->is("TAP")) {
        scene.hideFocus();
        scene.hideBoxText();
        if (g_ScriptHeader.get() == this)
            doNextScript();
        return true;
    }
    if (currentScript->is("BGTEXT") || currentScript->is("BGTEXT2")) {
        scene.goNextBGText();
        return true;
    }
    return false;
}

void OM_ScriptHeader::rePositioningForAttackDungeon() {
    if (!currentScript || !currentScript->is("FOCUS") || currentScript->text2 != kManageHeroFocus || !g_Country ||
        !g_BaseTable)
        return;
    OM_City* city = currentCity();
    if (!city)
        return;
    const RowList dungeons = g_BaseTable->getCityDungeonInfo(city->cityType);
    if (dungeons.empty())
        return;
    city->setBattleInfoWithDungeonType(BattleKind::Dungeon, dungeons[0].getInt(CityDungeonCol::Dungeon));
    scriptListener().showFullPopupManageHeroFromBattle();
}
