// Random play: mostly taps on live buttons, with stray taps, drags, pinches and back keys between them.
#pragma once

class ScriptedGame;

struct MonkeyHabits {
    // Some of its taps are double taps. Which ones is drawn from a stream of its own, so that a seed plays the same
    // moves with or without them.
    bool doubleTaps = false;
};

void playLikeAMonkey(ScriptedGame& game, unsigned seed, int steps, MonkeyHabits habits = {});
