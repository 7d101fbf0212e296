/*
 * Notes the interpreter's command counter when timed work is set up and compares it when the
 * callback fires.
 */
#include "screens/tutorial/ScriptTurn.h"

#include "engine/Actions.h"
#include "engine/Node.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/Script.h"
#include "screens/tutorial/TutorialDoor.h"

ScriptTurn ScriptTurn::now() {
    // With no script, running is false, so this turn never becomes current, even if a later
    // script's counter is 0.
    return {.running = static_cast<bool>(g_ScriptHeader), .turn = g_ScriptHeader ? g_ScriptHeader->commandCounter : 0};
}

bool ScriptTurn::isCurrent() const {
    return running && g_ScriptHeader && g_ScriptHeader->isTurn(turn);
}

NodeCallback nextScriptForThisCommand() {
    // The turn is captured when the callback is built; read inside the body, it would match
    // whatever runs by then.
    return {tutorialScene(), [turn = ScriptTurn::now()] {
                if (turn.isCurrent())
                    doNextScript();
            }};
}

Action* callNextScriptForThisCommand() {
    return call(nextScriptForThisCommand());
}
