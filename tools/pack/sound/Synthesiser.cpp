/*
 * Renders a Score into mono samples and packs samples into MP3 data. Each note is mixed into one
 * growing buffer as a sum of fading sine partials and filtered noise, shaped by its instrument.
 * Echo is added to the finished mix, and only then is the whole scaled to the score's level, so
 * gains matter only relative to each other. Encoding is a separate step that runs one call at a
 * time.
 */
#include "paint/Pen.h"
#include "sound/Score.h"

#include <lame/lame.h>

#include <array>
#include <map>
#include <mutex>

namespace pack {
namespace {

// The ratio multiplies the note's pitch; a decay of 0 holds the partial until the note's own fade.
struct Partial {
    double ratio, gain;
    double decay = 0; // per second
};

struct Instrument {
    double attack, release; // seconds
    std::vector<Partial> partials;
    double vibrato = 0;
    // Noise, filtered at the note's pitch.
    double noise = 0, noiseDecay = 0;
};

const std::map<std::string, Instrument> kInstruments{
    {"harp", {0.003, 0.9, {{1, 1, 2.6}, {2, 0.42, 4}, {3, 0.2, 6}, {4, 0.09, 9}, {5, 0.04, 12}}}},
    {"bell", {0.002, 0.7, {{1, 1, 4}, {2, 0.3, 6}, {3.01, 0.16, 9}, {4.2, 0.08, 14}}}},
    {"wood", {0.001, 0.08, {{1, 1, 38}, {2.7, 0.35, 70}}, 0, 0.25, 160}},
    {"clang", {0.001, 0.4, {{1, 1, 9}, {1.48, 0.7, 11}, {2.31, 0.5, 14}, {3.17, 0.4, 18}, {4.6, 0.2, 26}}, 0, 0.6, 60}},
    {"flute", {0.05, 0.14, {{1, 1}, {2, 0.2}, {3, 0.07}}, 0.004, 0.03, 4}},
    {"horn", {0.035, 0.16, {{1, 1}, {2, 0.62}, {3, 0.4, 0.3}, {4, 0.2, 0.6}, {5, 0.1, 1}, {6, 0.05, 1.5}}, 0.002}},
    {"strings", {0.22, 0.5, {{0.998, 0.6}, {1.002, 0.6}, {2.003, 0.3}, {2.996, 0.18}, {4.005, 0.08}}, 0.002}},
    {"bass", {0.008, 0.15, {{1, 1, 1.6}, {2, 0.5, 2.6}, {3, 0.2, 5}}}},
    {"drum", {0.001, 0.3, {{1, 1, 10}, {1.6, 0.4, 18}, {2.3, 0.2, 26}}, 0, 1.2, 30}},
    {"snare", {0.001, 0.14, {}, 0, 1, 24}},
    {"wind", {0.09, 0.16, {}, 0, 1, 2}},
    {"blast", {0.002, 0.5, {{0.25, 0.3, 7}}, 0, 1.6, 5}}};

// Of a number of turns.
float sine(double turns) {
    // Turns must not be negative, as they are cast to an unsigned index. Whole turns drop out in
    // the remainder: 1.25 reads entry 2048, the same as 0.25.
    constexpr size_t kSteps = 8192;
    static const auto table = [] {
        std::array<float, kSteps> values{};
        for (size_t i = 0; i < kSteps; ++i)
            values[i] = static_cast<float>(std::sin(kTurn * i / kSteps));
        return values;
    }();
    return table[static_cast<size_t>(turns * kSteps) % kSteps];
}

void addNote(std::vector<float>& samples, const Note& note, Dice& dice) {
    constexpr double kStep = 1.0 / kSampleRate, kVibratoRate = 5.2;
    // This throws for an unknown name; parseScore lets through only names that isInstrument
    // accepts.
    const auto& instrument = kInstruments.at(note.instrument);
    const auto first = static_cast<size_t>(note.start * kSampleRate);
    const auto count = static_cast<size_t>((note.length + instrument.release) * kSampleRate);
    // The buffer only grows, and new samples are zero, so notes may come in any order and overlap.
    samples.resize(std::max(samples.size(), first + count));

    // A copy, because the decay becomes a factor per sample here and the gains shrink as the note
    // plays.
    auto partials = instrument.partials;
    for (auto& partial : partials)
        partial.decay = std::exp(-partial.decay * kStep);
    // The factor per sample that reaches endPitch just as the hold ends: from 440 to 880 in one
    // second it is 2^(1/32000).
    const double glide = std::pow(note.endPitch / note.pitch, kStep / note.length);
    const double noiseDecay = std::exp(-instrument.noiseDecay * kStep);
    double pitch = note.pitch, turns = 0, noiseGain = instrument.noise, low = 0, band = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = i * kStep;
        pitch *= time < note.length ? glide : 1;
        // The phase is summed step by step, so a glide or vibrato bends the wave without a jump.
        turns += pitch * kStep * (1 + instrument.vibrato * sine(time * kVibratoRate));
        double value = 0;
        for (auto& partial : partials) {
            // Partials at or above half the sample rate would fold back as false tones, so they
            // are left out: the horn's sixth is silent for a note of 3000 Hz.
            value += partial.ratio * pitch < kSampleRate / 2.0 ? partial.gain * sine(turns * partial.ratio) : 0;
            partial.gain *= partial.decay;
        }
        if (noiseGain > 1e-4) {
            // The filter's step, about 0.086 at 440 Hz. The cap, reached near 4584 Hz, keeps the
            // two feedback lines below from running away.
            const double tuning = std::min(0.9, kTurn * pitch * kStep);
            low += tuning * band;
            band += tuning * (dice.between(-1, 1) - low - band);
            // A low tuning lets less of the noise through; the root makes up for it.
            value += band * noiseGain / std::sqrt(tuning);
            noiseGain *= noiseDecay;
        }
        // Stays at 1 while the note is held, then falls to 0 over the release. It is squared
        // below, so halfway through the release a quarter is left.
        const double fade = std::min(1.0, 1 - (time - note.length) / instrument.release);
        samples[first + i] +=
            static_cast<float>(value * note.gain * std::min(1.0, time / instrument.attack) * fade * fade);
    }
}

// A stone hall: a few dull echoes that feed themselves.
void addEcho(std::vector<float>& samples, double share) {
    if (share <= 0)
        return;
    // Room for the echo to die away: a share of 0.15 adds 0.6 seconds, and no share adds more than
    // 1.5.
    samples.resize(samples.size() + static_cast<size_t>(kSampleRate * std::min(1.5, share * 4)));
    // Each loop is fed from this copy, or it would also echo the loops before it.
    const auto dry = samples;
    for (const size_t delay : {1187, 1439, 1721, 2063, 2459}) {
        std::vector<float> loop(delay);
        float dull = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // Holds what was written one delay ago, so it must be read before it is overwritten.
            // The feedback of 0.7 is below 1, which makes the echo fade.
            auto& held = loop[i % delay];
            dull += 0.45f * (held - dull);
            samples[i] += dull * static_cast<float>(share * 0.4);
            held = dry[i] + dull * 0.7f;
        }
    }
}

} // namespace

bool isInstrument(const std::string& name) {
    return kInstruments.contains(name);
}

std::vector<float> play(const Score& score) {
    std::vector<float> samples;
    // A fixed seed gives a score the same noise each time; the notes share the dice, so their
    // order matters.
    Dice dice(1);
    for (const auto& note : score.notes)
        addNote(samples, note, dice);
    addEcho(samples, score.echo);

    // Not 0, so that silence can be scaled without dividing by zero.
    float peak = 1e-6f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : samples)
        sample *= static_cast<float>(std::min(score.level, 1.0)) / peak;
    return samples;
}

std::string encodeMp3(const std::vector<float>& samples) {
    constexpr int kKilobitsPerSecond = 64, kQuickQuality = 7, kFlushRoom = 7200;
    // The encoder fills tables that all its instances share.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), kQuickQuality);
    lame_set_bWriteVbrTag(lame.get(), 0);
    const int count = static_cast<int>(samples.size());
    // LAME asks for 1.25 bytes per sample plus 7200 in the worst case; the second 7200 is for the
    // flush.
    std::vector<unsigned char> bytes(count * 5 / 4 + 2 * kFlushRoom);
    const int body = lame_init_params(lame.get()) < 0
                         ? -1
                         : lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count,
                                                         bytes.data(), std::ssize(bytes));
    // Flushing writes out the frames LAME still holds, straight after the body. A failure in
    // either step ends up as a negative tail.
    const int tail = body < 0 ? -1 : lame_encode_flush(lame.get(), bytes.data() + body, kFlushRoom);
    if (tail < 0)
        throw std::runtime_error("cannot encode a sound");
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace pack
