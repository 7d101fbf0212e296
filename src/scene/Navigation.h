// The ways about the city's screens, for a screen that needs nothing else of the scene: the tutorial's menu over a
// screen, and which of the HUD's sliding windows makes way for another. Each does nothing while no game is running.
#pragma once

#include "scene/ScreenModes.h"

// The tutorial's menu and its hand go from the screen they point at.
void hideMenu();
// The sliding windows other than the one kept close; with deselect the selected building is let go too.
void hideSubWindow(SubWindow keep, bool deselect);
