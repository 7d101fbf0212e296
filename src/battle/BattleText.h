// The "|"-separated texts of the battle log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Joins fields in the order they are streamed, with a separator before each field but the first.
// Streaming 7, then zeros(2), gives "7|0|0".
class BattleText {
public:
    BattleText& operator<<(std::int64_t number) { return field(std::to_string(number)); }
    BattleText& operator<<(std::string_view text) { return field(text); }
    // Each of the numbers.
    template <class Range>
    BattleText& all(const Range& numbers) {
        for (const auto number : numbers)
            *this << number;
        return *this;
    }
    BattleText& zeros(int count) {
        for (int i = 0; i < count; ++i)
            *this << 0;
        return *this;
    }
    std::string str() const { return text_; }

private:
    BattleText& field(std::string_view value) {
        // The flag, not an empty text_, marks the first field, so an empty first field keeps its
        // place: "" then 5 gives "|5".
        if (!first_)
            text_ += '|';
        first_ = false;
        text_ += value;
        return *this;
    }

    std::string text_;
    bool first_ = true;
};
