/*
 * Steps one 48-bit state and hands out its upper bits, unless a scripted source answers instead.
 * Each unscripted draw moves the state, so one draw more or less changes all that follow.
 */
#include "core/Random.h"

#include "core/GlobalReset.h"

#include <utility>

namespace {

// The constants of the drand48 family.
constexpr std::uint64_t kMultiplier = 0x5DEECE66D;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kSeedLowBits = 0x330E;
constexpr std::uint64_t kStateMask = (std::uint64_t{1} << 48) - 1;

std::uint64_t state = kSeedLowBits;
const GlobalReset reset(state);

std::function<int()> scriptedSource;

} // namespace

void seedRandom(std::int64_t seed) {
    // Only the low 32 bits of the seed survive the mask.
    state = (static_cast<std::uint64_t>(seed) << 16 | kSeedLowBits) & kStateMask;
}

int nextRandom() {
    // Scripted draws leave the state alone, so the stream later goes on where it stood.
    if (scriptedSource)
        return scriptedSource();
    state = (state * kMultiplier + kIncrement) & kStateMask;
    // Dropping 17 of 48 bits leaves 31, so the result is never negative.
    return static_cast<int>(state >> 17);
}

ScopedRandomSource::ScopedRandomSource(std::function<int()> source)
    : previous_(std::exchange(scriptedSource, std::move(source))) {}

ScopedRandomSource::~ScopedRandomSource() {
    // Nested scopes must end in reverse order for this to restore the right source.
    scriptedSource = std::move(previous_);
}
