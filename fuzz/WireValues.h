// Reads a fuzzer's bytes as the wire values that a request or an answer is made of.
#pragma once

#include "wire/SFSObject.h"

#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What the world names (its ids, a rival's, the certification of an open battle), small numbers and counts at the edges
// of their range, texts and nested rows.
class WireValues {
public:
    explicit WireValues(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // What the world names just now, which a forger sends to be heard at all, and the kingdom and city that most
    // bodies open with.
    void know(std::vector<SFSDataWrapper> named, std::vector<std::array<std::int64_t, 2>> openings) {
        named_ = std::move(named);
        openings_ = std::move(openings);
    }

    bool done() const { return at_ >= bytes_.size(); }
    std::uint8_t byte() { return done() ? 0 : bytes_[at_++]; }

    // A command's body may be as long as a battle's submit; the rows inside it are short. Half the bodies open with
    // the kingdom and one of its cities, as the game's own do, so that what follows is read at all.
    SFSArray body() {
        SFSArray values;
        if (const std::uint8_t opening = byte(); opening % 2 && !openings_.empty()) {
            const auto [kingdom, city] = openings_[opening / 2 % openings_.size()];
            values.add(Long(kingdom));
            values.add(Long(city));
        }
        for (int count = byte() % 64; count > 0 && !done(); --count)
            values.add(value(0));
        return values;
    }

    SFSDataWrapper value(int depth) {
        switch (byte() % 12) {
        case 0:
        case 1: return named_.empty() ? Null() : named_[byte() % named_.size()];
        case 2: return Int(byte() % 16);
        case 3: return Int(static_cast<std::int8_t>(byte()));
        case 4:
        case 5: return Int(edge());
        case 6: return Long(byte() % 2 ? std::int64_t{edge()} : static_cast<std::int64_t>(byte()) << (byte() % 56));
        case 7: return Byte(byte());
        case 8: {
            std::string text;
            for (int length = byte() % 24; length > 0 && !done(); --length)
                text += static_cast<char>(byte());
            return Utf(text);
        }
        case 9: return depth < 3 ? SFSDataWrapper(row(depth + 1)) : Null();
        default: return Short(static_cast<std::int16_t>(byte() << 8 | byte()));
        }
    }

private:
    SFSArray row(int depth) {
        SFSArray values;
        for (int count = byte() % 8; count > 0 && !done(); --count)
            values.add(value(depth));
        return values;
    }

    // The counts that break arithmetic: the ends of 32 bits and just inside them, halves that wrap when added, and the
    // powers of two from beyond 16 bits up.
    std::int32_t edge() {
        const std::uint8_t chosen = byte();
        const int near = chosen & 15;
        switch (chosen >> 4 & 3) {
        case 0: return INT_MAX - near;
        case 1: return INT_MIN + near;
        case 2: return (1 << 30) + near;
        default: return 1 << (near + 15);
        }
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::vector<SFSDataWrapper> named_;
    std::vector<std::array<std::int64_t, 2>> openings_;
};
