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

// How a keyword reads the three fields after it.
enum class Arguments {
    Number,            // value1
    TwoNumbers,        // value1, value2
    ThreeNumbers,      // value1, value2, value3
    TwoNumbersAndText, // value1, value2, text1
    Focus,             // value1 (the kind), then the focus code as text2 for kind 3 or a number as value2, and value3
    ThreeTexts,        // text1, text2, text3
};

// What a command does with the scene. Whatever the scene calls may run the next command at once, and a chain of them
// may end the script and delete its header: after a call into the scene, a command touches nothing of it unless the
// header is still the running one and the turn still its own.
using Action = void (*)(OM_ScriptHeader& script, const OM_Script& command, ScriptListener& scene);

void nothing(OM_ScriptHeader&, const OM_Script&, ScriptListener&) {}

void lockOn(OM_ScriptHeader& script, const OM_Script&, ScriptListener& scene) {
    script.locked = true;
    scene.lockOn();
}

void lockOff(OM_ScriptHeader& script, const OM_Script&, ScriptListener& scene) {
    script.locked = false;
    scene.lockOff();
}

void fillOn(OM_ScriptHeader&, const OM_Script& command, ScriptListener& scene) {
    scene.fillOn(command.value1);
}

void fillOff(OM_ScriptHeader&, const OM_Script&, ScriptListener& scene) {
    scene.fillOff();
}

void end(OM_ScriptHeader& script, const OM_Script&, ScriptListener& scene) {
    const int number = script.scriptNumber;
    if (g_bNewTutorial)
        scene.sendTutoEnd();
    scene.endScript();
    if (number == OM_ScriptHeader::kFirstTutorial)
        scene.sendNewLog_FTE(kFirstTutorialEndLog);
}

// The box reads the flag as the commands before left it.
template <void (ScriptListener::*show)(int, int, const std::string&)>
void text(OM_ScriptHeader& script, const OM_Script& command, ScriptListener& scene) {
    const unsigned turn = script.commandCounter;
    (scene.*show)(command.value1, command.value2, command.text1.value_or(""));
    if (g_ScriptHeader.get() == &script && script.isTurn(turn))
        script.textBoxShown = true;
}

void focus(OM_ScriptHeader& script, const OM_Script& command, ScriptListener& scene) {
    const std::string code = command.text2.value_or("");
    if (g_nCurrentTutorialID == kOpeningChapter && code == kManageHeroFocus)
        script.rePositioningForAttackDungeon();
    g_nDForNewTutorial = command.value3;
    scene.showFocus(command.value1, false, command.value3, command.value2, code);
}

// Like MENU, but the script goes on at once.
void menu2(OM_ScriptHeader& script, const OM_Script& command, ScriptListener& scene) {
    const unsigned turn = script.commandCounter;
    scene.showMenu(command.value1, command.value2, command.value3, true);
    if (g_ScriptHeader.get() == &script && script.isTurn(turn))
        script.doNextScript();
}

void quest(OM_ScriptHeader& script, const OM_Script& command, ScriptListener& scene) {
    g_nDForNewTutorial = command.value3;
    const unsigned turn = script.commandCounter;
    if (command.value2 == 0)
        scene.selectorHome();
    if (g_ScriptHeader.get() == &script && script.isTurn(turn))
        scene.showFocusForQuestDetailAfter(kQuestFocusDelay);
}

void wait(OM_ScriptHeader&, const OM_Script& command, ScriptListener& scene) {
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

// A keyword of the scripts: how it reads its arguments, whether a text box shown before it stays up, what it does when
// it runs, and what it does when a resumed script passes over it (only the overlay's lock and fill are kept then).
struct Keyword {
    std::string_view word;
    Arguments arguments;
    bool keepsTextBox;
    Action run;
    Action skip = nothing;
};

// clang-format off
constexpr auto kKeywords = std::to_array<Keyword>({
    {"START", Arguments::Number, false,
     [](OM_ScriptHeader& script, const OM_Script&, ScriptListener&) { script.doNextScript(); }},
    {"END", Arguments::Number, false, end},
    {"LOCKON", Arguments::Number, false, lockOn, lockOn},
    {"LOCKOFF", Arguments::Number, false, lockOff, lockOff},
    {"FILLON", Arguments::Number, false, fillOn, fillOn},
    {"FILLOFF", Arguments::Number, false, fillOff, fillOff},
    {"TEXT", Arguments::TwoNumbersAndText, true, text<&ScriptListener::showBoxText>},
    {"FTEXT", Arguments::TwoNumbersAndText, true, text<&ScriptListener::showBoxFText>},
    {"BGON", Arguments::Number, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) { scene.showBG(c.value1); }},
    {"BGOFF", Arguments::Number, false,
     [](OM_ScriptHeader&, const OM_Script&, ScriptListener& scene) { scene.hideBG(); }},
    {"BGON2", Arguments::TwoNumbersAndText, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) {
         scene.showBG2(c.value1, c.value2 != 0, c.text1.value_or(""));
     }},
    {"BGOFF2", Arguments::Number, false,
     [](OM_ScriptHeader&, const OM_Script&, ScriptListener& scene) { scene.hideBG2(); }},
    {"IMAGEON", Arguments::ThreeNumbers, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) {
         scene.showImage(c.value1, {static_cast<float>(c.value2), static_cast<float>(c.value3)});
     }},
    {"IMAGEOFF", Arguments::Number, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) { scene.hideImage(c.value1); }},
    {"IMAGEOPACITY", Arguments::TwoNumbers, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) { scene.setImageOpacity(c.value1, c.value2); }},
    {"LETTERTEXT", Arguments::TwoNumbers, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) { scene.showLetterText(c.value1, c.value2); }},
    {"BGTEXT", Arguments::TwoNumbers, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) { scene.showBGText(c.value1, c.value2); }},
    {"BGTEXT2", Arguments::ThreeNumbers, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) {
         scene.showBGText(c.value1, c.value2, c.value3);
     }},
    {"FOCUS", Arguments::Focus, true, focus},
    {"AFOCUS", Arguments::Focus, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) {
         scene.showFocus(c.value1, true, c.value3, c.value2, c.text2.value_or(""));
     }},
    {"MENU", Arguments::ThreeNumbers, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) {
         scene.showMenu(c.value1, c.value2, c.value3, true);
     }},
    {"ACTION", Arguments::ThreeNumbers, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) {
         scene.showMenu(c.value1, c.value2, c.value3, false);
     }},
    {"MENU2", Arguments::ThreeNumbers, false, menu2},
    {"DELAY", Arguments::Number, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) { scene.delayScript(c.value1); }},
    // The player's tap on the locked overlay moves on.
    {"TAP", Arguments::Number, true, nothing},
    {"IF", Arguments::TwoNumbers, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) {
         scene.ifConditionIsFullfillThenEndScript(c.value1, c.value2);
     }},
    {"QUEST", Arguments::ThreeNumbers, false, quest},
    {"WAIT", Arguments::TwoNumbers, false, wait},
    {"SET", Arguments::Number, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) {
         g_nDForNewTutorial = c.value1;
         scene.setDataForNewTutorial(c.value1);
     }},
    {"BATTLE_ANI", Arguments::ThreeTexts, false,
     [](OM_ScriptHeader&, const OM_Script& c, ScriptListener& scene) {
         scene.showBattleAniWithReportID(c.text1.value_or(""), c.text2.value_or(""), c.text3.value_or(""));
     }},
});
// clang-format on

const Keyword* keywordOf(std::string_view word) {
    const auto found = std::ranges::find(kKeywords, word, &Keyword::word);
    return found == kKeywords.end() ? nullptr : &*found;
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

    const Keyword* known = keywordOf(keyword);
    switch (known ? known->arguments : Arguments::Number) {
    case Arguments::Number: value1 = number(1); break;
    case Arguments::TwoNumbers:
        value1 = number(1);
        value2 = number(2);
        break;
    case Arguments::ThreeNumbers:
        value1 = number(1);
        value2 = number(2);
        value3 = number(3);
        break;
    case Arguments::TwoNumbersAndText:
        value1 = number(1);
        value2 = number(2);
        text1 = text(3);
        break;
    case Arguments::Focus:
        value1 = number(1);
        if (value1 == kFocusCodeKind)
            text2 = text(2);
        else
            value2 = number(2);
        value3 = number(3);
        break;
    case Arguments::ThreeTexts:
        text1 = text(1);
        text2 = text(2);
        text3 = text(3);
        break;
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
    return keywordOf(token) != nullptr;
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
    if (const Keyword* known = keywordOf(currentScript->keyword))
        known->skip(*this, *currentScript, scriptListener());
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

void OM_ScriptHeader::doScript() {
    if (!currentScript) {
        endAtTheLastCommand();
        return;
    }
    ++g_nCurrentTutorialStep;
    const OM_Script& command = *currentScript;
    ScriptListener& scene = scriptListener();
    if (g_BaseTable && g_nCurrentTutorialID != -1) {
        const int step = command.is("END") ? kEndLogStep : g_nCurrentTutorialStep;
        if (const int log = g_BaseTable->getFTEIDWithTutorialID(g_nCurrentTutorialID, step); log != -1)
            scene.sendNewLog_FTE(log);
    }
    const Keyword* known = keywordOf(command.keyword);
    if (!known || !known->keepsTextBox)
        textBoxShown = false;
    if (known)
        known->run(*this, command, scene);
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

// The player has tapped the quest button that QUEST pointed at.
void OM_ScriptHeader::doScriptForQuestDetail() {
    ScriptListener& scene = scriptListener();
    if (!currentScript || !currentScript->is("QUEST") || !scene.showQuestDetailForNewTutorial(currentScript->value1))
        scene.exceptionTuto();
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
