// Plays a script of one step a line. kScriptHelp lists the steps.
#pragma once

#include "hosts/common/Screen.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

class ScriptedGame;

extern const char* const kScriptHelp;

struct ScriptOptions {
    std::string name;                       // for error messages
    std::filesystem::path screenshotFolder; // what a relative `shot` is relative to
    // What a quoted text of the script, written in English, stands for in the language the game speaks; none: itself.
    std::function<std::optional<TextPattern>(const std::string&)> translate;
};

// Throws std::runtime_error, naming the lines: at the first step that fails, or at the end if the game met faults.
void runScript(ScriptedGame& game, std::istream& lines, const ScriptOptions& options);
