// The realm's own random stream, so that one seed grows the same world with every compiler and library.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace realm {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // From low to high, both included; low when high is not above it.
    int between(int low, int high) {
        if (high <= low)
            return low;
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    int percentOf(int value, int lowPercent, int highPercent) {
        return static_cast<int>(static_cast<std::int64_t>(value) * between(lowPercent, highPercent) / 100);
    }
    // One of the items, each as likely; the list must not be empty.
    template <class T>
    const T& oneOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[next() % i]);
    }

private:
    std::uint64_t state_ = 0;
};

} // namespace realm
