// What the tutorial layers' timed work calls when it is done: the script's next command, for the command that was
// current when the work began. A fade that ends after the script has been skipped ahead, restarted or ended does not
// advance whatever runs by then.
#pragma once

#include "engine/Callback.h"

class Action;

// The running script's command as it is now. The interpreter's counter names one command of one script for good.
struct ScriptTurn {
    static ScriptTurn now();
    // A script still runs, and is still at that command.
    bool isCurrent() const;

    bool running = false;
    unsigned turn = 0;
};

NodeCallback nextScriptForThisCommand();
// The same as the last step of a sequence.
Action* callNextScriptForThisCommand();
