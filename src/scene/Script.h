// The tutorial's and the guides' hand on the game, for a screen that needs nothing else of the scene. Each does
// nothing while no game is running.
#pragma once

// The running script's next command, once the present one is done.
void doNextScript();
// The new tutorial cannot go on from where it stands: it ends, and the game goes on without it.
void exceptionTuto();
// The guide that goes with a screen as it opens.
void startFirstScreenGuide(int guide);
// A running quest guide ends, unless its script holds it.
void checkEndQuestGuide();
