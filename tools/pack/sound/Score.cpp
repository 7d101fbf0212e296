/*
 * Turns one statement of the sound notation into a Score. Repeated brackets are written out first,
 * so the reader sees a flat list of words and takes them from left to right, carrying tempo,
 * length and gain along. Voices each start at time 0 and so sound together, which leaves the notes
 * in the order of the voices and not of time. Bad input ends in a SourceError that carries the
 * statement's place.
 */
#include "sound/Score.h"

#include <cmath>

namespace pack {
namespace {

constexpr double kLongestScore = 300; // seconds

// "C4", "F#5", "Bb2".
double pitchOf(std::string_view name, const Place& place) {
    // The index of a letter is its distance from C in semitones; the dots hold the places of the
    // black keys.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const auto step = name.size() < 2 || name[0] == '.' ? std::string_view::npos : kScale.find(name[0]);
    if (step == std::string_view::npos)
        throw SourceError(place, "\"" + std::string(name) + "\" is not a note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const double octave = parseNumber(name.substr(accidental ? 2 : 1), place);
    // A is step 9, so A4 gives exactly 440, and C4 gives 440 * 2^(-9/12), about 261.6.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(step) + accidental - 9) / 12.0);
}

// Writes out each "( ... )x4".
std::vector<std::string> unrolled(const std::vector<std::string>& words, const Place& place) {
    std::vector<std::string> out;
    // Where in the output each open bracket's phrase begins, innermost last, so that brackets can
    // nest.
    std::vector<size_t> opened;
    for (const auto& word : words) {
        if (word == "(") {
            opened.push_back(out.size());
        } else if (word.starts_with(")x") && !opened.empty()) {
            // A copy, since inserting a vector's own elements into itself is not allowed.
            const std::vector<std::string> phrase(out.begin() + opened.back(), out.end());
            opened.pop_back();
            // The phrase already stands in the output once, so x4 adds three more, and x1 or x0
            // adds none.
            for (double left = std::min(parseNumber(word.substr(2), place), 256.0); left > 1; --left)
                out.insert(out.end(), phrase.begin(), phrase.end());
        } else {
            out.push_back(word);
        }
    }
    if (!opened.empty())
        throw SourceError(place, "a bracket is not closed");
    return out;
}

class Reader {
public:
    explicit Reader(const Place& place) : place_(place) {}

    Score read(const std::vector<std::string>& words) {
        score_.name = words.front();
        if (score_.name.find_first_of("/.") != std::string::npos)
            throw SourceError(place_, "a sound's name has no folder and no extension");
        // Settings are tried first and may stand anywhere after the name. A "|" resets the voice's
        // time, length, gain and instrument, but the tempo stays.
        for (size_t i = 1; i < words.size(); ++i) {
            const auto& word = words[i];
            if (const auto sides = split(word, '='); sides.size() == 2)
                set(sides[0], parseNumber(sides[1], place_));
            else if (word == "|")
                voice_ = {};
            else if (!voice_.instrument.empty())
                addNotes(word);
            else if (isInstrument(word))
                voice_.instrument = word;
            else
                throw SourceError(place_, "\"" + word + "\" is not an instrument");
        }
        if (score_.notes.empty())
            throw SourceError(place_, "there are no notes");
        return std::move(score_);
    }

private:
    void set(const std::string& name, double value) {
        // A tempo of 0 or less falls through to the error; 150 makes a beat of 0.4 seconds.
        if (name == "tempo" && value > 0)
            beat_ = 60 / value;
        else if (name == "level")
            score_.level = value;
        else if (name == "echo")
            score_.echo = value;
        else if (name == "gain")
            voice_.gain = value;
        else
            throw SourceError(place_, "bad setting \"" + name + "\"");
    }

    // "C4+E4:2", "C5>G5" or "-"; a length holds until the next one.
    void addNotes(const std::string& word) {
        const auto fields = split(word, ':');
        if (fields.size() > 1)
            voice_.beats = parseNumber(fields[1], place_);
        const double length = voice_.beats * beat_;
        // Holds for rests too, so a voice's time moves only forwards and ends within the limit.
        if (length <= 0 || voice_.time + length > kLongestScore)
            throw SourceError(place_, "bad length in \"" + word + "\"");
        if (fields[0] != "-")
            for (const auto& tone : split(fields[0], '+')) {
                const auto glide = split(tone, '>');
                // A tone without ">" is a single part, both front and back, so its pitch stays
                // level. All tones of a chord share one start, as the time moves on only after the
                // loop.
                score_.notes.push_back({voice_.instrument, voice_.time, length, pitchOf(glide.front(), place_),
                                        pitchOf(glide.back(), place_), voice_.gain});
            }
        voice_.time += length;
    }

    struct Voice {
        std::string instrument;
        double time = 0, beats = 1, gain = 1;
    };

    // Only a reference: the statement must outlive the reader.
    const Place& place_;
    Score score_;
    Voice voice_;
    double beat_ = 0.1;
};

} // namespace

Score parseScore(const Statement& statement) {
    const auto words = unrolled(splitWords(statement), statement.place);
    if (words.empty())
        throw SourceError(statement.place, "expected a name and notes");
    return Reader(statement.place).read(words);
}

} // namespace pack
