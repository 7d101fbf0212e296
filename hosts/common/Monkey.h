// Random play: mostly taps on live buttons, with stray taps, drags, pinches and back keys between them.
#pragma once

class ScriptedGame;

void playLikeAMonkey(ScriptedGame& game, unsigned seed, int steps);
