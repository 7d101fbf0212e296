// The ways about the city's screens, for a screen that needs nothing else of the scene: which of the HUD's sliding
// windows makes way for another. Each does nothing while no game is running.
#pragma once

#include "scene/ScreenModes.h"

// The sliding windows other than the one kept close; with deselect the selected building is let go too.
void hideSubWindow(SubWindow keep, bool deselect);
