// How long the players of the last while waited for their answers, from a request's last byte to its answer's. The
// times are counted in spans that are each a sixty-fourth of the time they start at, with the longest of each, so the
// figures of a minute cost the same few kilobytes whether a hundred commands came in it or ten million.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace realm {

class Pace {
public:
    using Duration = std::chrono::steady_clock::duration;

    void note(std::string_view command, Duration took) {
        Span& span = spans_[spanOf(ticksOf(took))];
        ++span.count;
        span.longest = std::max(span.longest, took);
        ++count_;
        if (took > slowest_) {
            slowest_ = took;
            slowestCommand_ = command;
        }
    }

    std::uint64_t count() const { return count_; }
    Duration slowest() const { return slowest_; }
    // The time at the share of the commands (0.99: the 99th percentile), or one that a command took that is at most
    // a sixty-fourth longer.
    Duration percentile(double share) const {
        const auto rank = static_cast<std::uint64_t>(static_cast<double>(count_) * share);
        std::uint64_t below = 0;
        for (const Span& span : spans_) {
            below += span.count;
            if (below > rank)
                return span.longest;
        }
        return slowest_;
    }

    // A line for the log, and the figures begin again; none when nothing was asked.
    std::optional<std::string> takeLine() {
        if (count_ == 0)
            return std::nullopt;
        const auto ms = [](Duration took) { return std::chrono::duration<double, std::milli>(took).count(); };
        std::string line = fmt::format("{} commands answered, the 99th percentile in {:.2f} ms, the slowest in {:.2f} "
                                       "ms ({:.80})",
                                       count_, ms(percentile(0.99)), ms(slowest_), slowestCommand_);
        *this = {};
        return line;
    }

private:
    // A span holds the times whose highest kFineBits + 1 bits are the same; below 2^kFineBits ticks each has its own.
    static constexpr int kFineBits = 6;
    static constexpr std::size_t kSpans = (63 - kFineBits + 1) << kFineBits; // a time fits in 63 bits

    static std::uint64_t ticksOf(Duration took) {
        return took.count() > 0 ? static_cast<std::uint64_t>(took.count()) : 0;
    }
    static std::size_t spanOf(std::uint64_t ticks) {
        const int bits = std::bit_width(ticks);
        if (bits <= kFineBits)
            return ticks;
        const int shift = bits - kFineBits - 1;
        return (static_cast<std::size_t>(shift + 1) << kFineBits) + ((ticks >> shift) - (1U << kFineBits));
    }

    struct Span {
        std::uint32_t count = 0;
        Duration longest{};
    };
    std::array<Span, kSpans> spans_{};
    std::uint64_t count_ = 0;
    Duration slowest_{};
    std::string slowestCommand_;
};

} // namespace realm
