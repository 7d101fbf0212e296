#include "realm/rules/Draws.h"

namespace realm {

namespace {

// One step of a well-mixing 64-bit generator, so that neighbouring inputs give unrelated seeds.
std::uint64_t mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

} // namespace

std::uint64_t secretSeed(std::uint64_t secret, std::initializer_list<std::uint64_t> about) {
    std::uint64_t seed = mix(secret);
    for (std::uint64_t each : about)
        seed = mix(seed ^ each);
    return seed;
}

} // namespace realm
