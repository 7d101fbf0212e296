// The tutorial's and the guides' hand on the game, for a screen that needs nothing else of the scene. Each does
// nothing while no game is running.
#pragma once

// The guide that goes with a screen as it opens.
void startFirstScreenGuide(int guide);
// A running quest guide ends, unless its script holds it.
void checkEndQuestGuide();
