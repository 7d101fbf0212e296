// printf-style formatting that is safe with formats from servers and text tables.
//
// %d %i %u %x %X %o %c take integers and enumerations, %f %e %g any number, %s text and %@ anything. Flags, width,
// precision, length letters and positions (%2$d) work as in C. A placeholder without a fitting argument is copied as
// text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// One argument, by view: it must not outlive the call.
struct FormatArg {
    enum class Kind : std::uint8_t { Integer, Real, Text };

    template <class T>
        requires std::is_integral_v<T>
    FormatArg(T value)
        : kind(Kind::Integer), wide(sizeof(T) > sizeof(int)), integer(static_cast<std::int64_t>(value)) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}
    template <class T>
        requires std::is_class_v<T> && std::is_convertible_v<T, int>
    FormatArg(const T& value) : FormatArg(static_cast<int>(value)) {}
    FormatArg(double value) : kind(Kind::Real), real(value) {}
    FormatArg(float value) : kind(Kind::Real), real(value) {}
    FormatArg(std::string_view value) : text(value) {}
    FormatArg(const std::string& value) : text(value) {}
    FormatArg(const char* value) : text(value ? value : "") {}
    FormatArg(const std::optional<std::string>& value) : text(value ? std::string_view(*value) : "") {}

    Kind kind = Kind::Text;
    bool wide = false;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatTextWith(std::string_view format, std::span<const FormatArg> args);
// For arguments that are all text and whose number is known only at run time.
std::string formatTextWith(std::string_view format, std::span<const std::string> texts);

template <class... Args>
std::string formatText(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return formatTextWith(format, std::span(list.begin(), list.size()));
}
