// What the screens' menus, panels and rows need to know about the tutorials, and how they offer them a button.
#pragma once

#include "engine/Geometry.h"

#include <string_view>

class UI_Button;

bool isAnyTutorialRunning();
// A tutorial runs and its current step waits on the element of that focus code: a tap on an element that an arrow of
// an earlier or a later step points at does what it does in free play, and moves the script on only then.
bool tutorialAwaits(std::string_view focusCode);
// The kingdom has been through its first tutorial, and none runs now.
bool isFreePlay();

// Makes the button the one that the tutorial blinks, and gives that anchor point of it in the world.
// Both give zero without a button.
Point takeTutorialFocus(const UI_Button* button, Point anchor);
Size tutorialFocusSize(const UI_Button* button);
