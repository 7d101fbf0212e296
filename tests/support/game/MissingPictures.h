// Every test of the programs that draw the game fails for a picture that the game asked for and did not find, as a
// journey's step does, unless the test takes the names first. A game that a script plays collects its own
// (ScriptedGame::takeFaults) and hands on, when it ends, those that nobody took.
#pragma once

#include <string>
#include <vector>

// The pictures reported missing since the test began, or since the last call.
std::vector<std::string> takeMissingPictures();
