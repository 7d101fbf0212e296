// What the help's own screens ask of the game beyond the shared help tips: the event view opening and closing, and
// the way into the dungeon that a dungeon's information offers. The event view's needs a running scene, the dungeon's
// the scene of the game; without it they do nothing.
#pragma once

// The kingdom's current event, if it has one; else the city's checks and its rating go on.
void checkShowEvent();
void showEventWithIndex(int index, bool fromButton);

// `next` shows the next event, if there is one.
void hideEvent(bool next, bool fromButton);
// Into the dungeon that the battle popup has chosen.
void selectorAttackDungeon();
