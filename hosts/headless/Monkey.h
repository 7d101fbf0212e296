// Random play: mostly taps on live buttons, with stray taps, drags, pinches and back keys between them.
#pragma once

class HeadlessGame;

void playLikeAMonkey(HeadlessGame& game, unsigned seed, int steps);
