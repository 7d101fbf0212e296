// A parameter that takes any integer or enumerator, so that tags, z orders and priorities can keep their names.
#pragma once

#include <type_traits>

class IntValue {
public:
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr IntValue(T value) : value_(static_cast<int>(value)) {}

    constexpr operator int() const { return value_; }

private:
    int value_;
};

inline constexpr int kNoTag = -1;
