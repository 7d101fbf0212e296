// The game's one random stream: the 48-bit generator of srand48 and lrand48, which the battle rules draw from.
#pragma once

#include <cstdint>
#include <functional>

void seedRandom(std::int64_t seed);
// 0 to 2^31 - 1.
int nextRandom();

// Scripts the draws while it lives.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(std::function<int()> source);
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;
    ~ScopedRandomSource();

private:
    std::function<int()> previous_;
};
