// The scores of content/sounds/, and playing them into MP3 files. The notation is described in content/README.md.
#pragma once

#include "source/Source.h"

namespace pack {

struct Note {
    std::string instrument;
    double start = 0;  // seconds
    double length = 0; // seconds that it is held; it rings on afterwards
    double pitch = 0;  // hertz
    double endPitch = 0;
    double gain = 1;
};

struct Score {
    std::string name;
    std::vector<Note> notes;
    double level = 0.8; // of the loudest moment
    double echo = 0.15;
};

Score parseScore(const Statement& statement);

constexpr int kSampleRate = 32000;

bool isInstrument(const std::string& name);
std::vector<float> play(const Score& score);
std::string encodeMp3(const std::vector<float>& samples);

} // namespace pack
