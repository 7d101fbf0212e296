// The scripts of the tutorials and guides: a script's commands, and the interpreter that runs them one at a time over
// the live game. Each command hands its work to the game scene, and whoever finishes that work asks for the next.
#pragma once

#include "engine/Geometry.h"
#include "model/OM_LinkedList.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One line of a script: a keyword and three arguments, each read as a number or kept as text as the keyword wants.
class OM_Script final : public OM_LinkedNode {
public:
    OM_Script() = default;
    // The command whose keyword is tokens[index]; its arguments follow it.
    OM_Script(std::span<const std::string> tokens, int index) { setData(tokens, index); }

    void setData(std::span<const std::string> tokens, int index);
    bool is(std::string_view word) const { return keyword == word; }

    std::string keyword;
    std::optional<std::string> text1; // TEXT, FTEXT and BGON2: the third argument; BATTLE_ANI: the first
    std::optional<std::string> text2; // FOCUS and AFOCUS of kind 3: the focus code; BATTLE_ANI: the second
    std::optional<std::string> text3; // BATTLE_ANI: the third
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
};

// Which guidance a script serves. A request for the next command counts only while that guidance still runs: a quest
// guide that has ended leaves nothing to move on.
enum class Guidance { None, FirstTutorial, NewTutorial, QuestGuide, FirstScreenGuide };

// The running script. Commands move only forward; every change of the current command is a new turn, so that work
// timed for one command (a fade, a delay) never moves the script on past another.
class OM_ScriptHeader {
public:
    static constexpr int kFirstTutorial = 9992;

    OM_ScriptHeader() = default;
    // Loads "kScript_<number>". A resumed script is created paused, so that the commands replayed while it is
    // positioned cannot run it on.
    OM_ScriptHeader(int number, bool pausedAtStart);

    void setData(int number);
    void setDataWithScriptName(std::string_view name);
    static bool isValidCommand(std::string_view token);

    void startScript();
    void startScriptWithStep(int step);
    void doScript();
    void doNextScript();
    void goToScript(const OM_Script* target);
    // A tap on the locked overlay; true when the script used it.
    bool doTabProcess();
    void doScriptForSkip();
    void doScriptForQuestDetail();
    void rePositioningForAttackDungeon();

    OM_Script* nextOf(const OM_Script* command) const;
    // The focus whose element the current command waits on: the newest FOCUS or AFOCUS of a MENU's or an ACTION's
    // step. Null while the script waits on anything else, a tap, a fade or a job.
    const OM_Script* awaitedFocus() const;
    // Whether the current command waits on the element of that focus code. A screen whose element more than one
    // step points at moves the script on only when it is the one awaited: another is a tap that changes nothing.
    bool awaits(std::string_view focusCode) const;
    // Whether the guidance that started this script still runs.
    bool isGuidanceRunning() const;
    // Whether a turn taken earlier is still the current one.
    bool isTurn(unsigned turn) const { return commandCounter == turn; }

    OM_LinkedList<OM_Script> commandList;
    bool textBoxShown = false;
    Point focusPoint;
    bool locked = false;
    OM_Script* currentScript = nullptr;
    bool paused = false;
    int scriptNumber = 0;
    // Rises with every change of the current command, across all scripts, so that a turn names one command of one
    // script for good.
    unsigned commandCounter = 0;
    Guidance guidance = Guidance::None;

private:
    void setCurrent(OM_Script* command);
    void endAtTheLastCommand();
};

// The running script, none when no tutorial or guide runs.
extern std::unique_ptr<OM_ScriptHeader> g_ScriptHeader;
