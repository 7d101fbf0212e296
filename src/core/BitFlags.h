// Set operations for enumerations of bits. One opts in with `template <> inline constexpr bool kIsBitFlags<E> = true;`.
#pragma once

#include <type_traits>

template <class E>
inline constexpr bool kIsBitFlags = false;

template <class E>
concept BitFlags = kIsBitFlags<E>;

template <BitFlags E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) | static_cast<std::underlying_type_t<E>>(b));
}
template <BitFlags E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) & static_cast<std::underlying_type_t<E>>(b));
}
template <BitFlags E>
constexpr E operator~(E a) {
    return static_cast<E>(~static_cast<std::underlying_type_t<E>>(a));
}
template <BitFlags E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}
template <BitFlags E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

// Whether any of the bits is set.
template <BitFlags E>
constexpr bool hasFlag(E flags, E bits) {
    return (flags & bits) != E{};
}
