// The game in a city of a hundred buildings, shared by the benchmarks that need one. The game and the engine are
// global, so a benchmark that starts either afresh ends the stage first.
#pragma once

class HeadlessGame;

HeadlessGame& cityStage();
void endStage();
