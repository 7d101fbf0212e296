// What a running tutorial waits for, and a player who gives it only that: a tap on the element that its arrow points
// at, or a tap anywhere when its words ask for one.
#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>

class ScriptedGame;

// What the tutorial's current step waits for.
struct TutorialWait {
    enum Kind { Nothing, Time, Tap, Element } kind = Nothing;
    Rect element; // in the window, for an element
    unsigned turn = 0;
};

// Nothing while no tutorial runs.
TutorialWait tutorialWait();
// Why the running tutorial's step cannot be played by its own taps: its element is off the window, takes no tap, or
// the overlay does not take the tap that it asks for. Nothing while it can, or no tutorial runs.
std::optional<std::string> tutorialWedge();
// Plays the running tutorial to its end by its own taps. Throws with the reason when a step waits in vain.
void playTutorialToItsEnd(ScriptedGame& game);
// The same, but at every step that waits on an element the player first taps every other button on the screen, one
// after another: each must leave the script at its step, and its element within reach. Throws at the first that does
// not.
void playTutorialAstray(ScriptedGame& game);
// The same, but at every step the player first presses the back key and stays when asked whether to leave: the script
// must stay at its step, within reach. Throws at the first step where it does not.
void playTutorialBackingOut(ScriptedGame& game);
// The one move of that player at the current step; false when the step waits in vain.
bool playTutorialStep(ScriptedGame& game);
