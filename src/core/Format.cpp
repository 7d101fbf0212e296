/*
 * Expands a printf-style format by walking from one percent sign to the next. Each placeholder is
 * parsed into its parts, matched with an argument by position or by turn, and rendered by a
 * routine for its conversion. Those routines produce a sign or base prefix and a body separately,
 * and a shared last step pads them to the width. Anything that cannot be filled is copied to the
 * output unchanged, so a bad format never reads past the arguments.
 */
#include "core/Format.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace {

// Keeps a hostile "%999999999d" from eating the memory.
constexpr int kMaxField = 1024;

// %[position$][flags][width][.precision][length]conversion
struct Placeholder {
    std::size_t length = 0; // of its text
    int position = 0;       // from 1; 0 takes the next argument
    std::string_view flags;
    int width = 0;
    // None and 0 differ: a zero printed with "%d" is "0", with "%.0d" it is empty.
    std::optional<int> precision;
    char conversion = 0; // 0 when the text is no placeholder

    bool has(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

// Cuts the longest leading run of the given characters off the text and returns it, possibly
// empty; the view is advanced in place.
std::string_view takeRun(std::string_view& text, std::string_view characters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

bool take(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

// Returns 0 when there is no digit. The cap applies after every digit, so the sum cannot overflow,
// while the whole run is still consumed.
int takeNumber(std::string_view& text) {
    int number = 0;
    for (const char digit : takeRun(text, "0123456789"))
        number = std::min(number * 10 + (digit - '0'), kMaxField);
    return number;
}

// The text must begin with the percent sign.
Placeholder parsePlaceholder(std::string_view text) {
    Placeholder placeholder;
    std::string_view rest = text.substr(1);
    // Leading digits may be a position or a width, so they are tried on a copy. "%2$5d" has the
    // '$' and moves on; "%12d" lacks it, and the 12 is read again as the width.
    std::string_view afterPosition = rest;
    if (const int position = takeNumber(afterPosition); position > 0 && take(afterPosition, '$')) {
        placeholder.position = position;
        rest = afterPosition;
    }
    placeholder.flags = takeRun(rest, "-+ #0");
    placeholder.width = takeNumber(rest);
    if (take(rest, '.'))
        placeholder.precision = takeNumber(rest);
    // Length letters are skipped, since each argument knows its own size.
    takeRun(rest, "hlLqjzt");

    if (!rest.empty() && std::string_view("diuxXocfFeEgGs@").find(rest.front()) != std::string_view::npos)
        placeholder.conversion = rest.front();
    // The 1 counts the conversion letter, so the length means something only when a conversion was
    // found.
    placeholder.length = text.size() - rest.size() + 1;
    return placeholder;
}

// Spaces go before the prefix and zeros after it: -42 in width 6 gives "   -42" or "-00042". The
// '-' flag wins over '0', and a body wider than the field is not cut.
std::string padded(const Placeholder& placeholder, std::string_view prefix, std::string_view body, bool zerosAllowed) {
    const std::size_t used = prefix.size() + body.size();
    const std::size_t gap = std::max(used, static_cast<std::size_t>(placeholder.width)) - used;
    std::string text(prefix);
    if (placeholder.has('-'))
        return text.append(body).append(gap, ' ');
    if (placeholder.has('0') && zerosAllowed)
        return text.append(gap, '0').append(body);
    return text.insert(0, gap, ' ').append(body);
}

std::string_view signOf(const Placeholder& placeholder, bool negative) {
    if (negative)
        return "-";
    if (placeholder.has('+'))
        return "+";
    return placeholder.has(' ') ? " " : "";
}

std::string formatInteger(const Placeholder& placeholder, const FormatArg& arg) {
    const char conversion = placeholder.conversion;
    auto magnitude = static_cast<std::uint64_t>(arg.integer);
    std::string_view prefix = "";
    std::string digits;
    if (conversion == 'd' || conversion == 'i') {
        const bool negative = arg.integer < 0;
        prefix = signOf(placeholder, negative);
        // Negating the unsigned value also works for the lowest 64-bit integer, whose positive
        // counterpart does not fit the signed type.
        digits = std::to_string(negative ? 0 - magnitude : magnitude);
    } else {
        // A 32-bit -1 was sign-extended when stored; cutting it back makes "%x" print ffffffff
        // instead of sixteen f's.
        if (!arg.wide)
            magnitude = static_cast<std::uint32_t>(magnitude);
        const bool marked = placeholder.has('#') && magnitude != 0;
        switch (conversion) {
        case 'x':
            digits = fmt::format("{:x}", magnitude);
            prefix = marked ? "0x" : "";
            break;
        case 'X':
            digits = fmt::format("{:X}", magnitude);
            prefix = marked ? "0X" : "";
            break;
        // The octal mark belongs to the digits, not the prefix, so it counts towards the
        // precision: "%#.3o" of 8 is "010".
        case 'o': digits = fmt::format("{}{:o}", marked ? "0" : "", magnitude); break;
        default: digits = std::to_string(magnitude);
        }
    }
    if (placeholder.precision == 0 && magnitude == 0)
        digits.clear();
    const auto leastDigits = static_cast<std::size_t>(placeholder.precision.value_or(0));
    digits.insert(0, std::max(leastDigits, digits.size()) - digits.size(), '0');
    // A given precision switches the '0' flag off: "%08.3d" of 5 is five spaces and "005".
    return padded(placeholder, prefix, digits, !placeholder.precision);
}

std::string formatReal(const Placeholder& placeholder, double value) {
    constexpr int kDefaultPrecision = 6;
    // Builds a format for the fmt library, such as "{:.2f}" from "%.2f". It gets the absolute
    // value, as the sign goes into the prefix; signbit also catches -0.0. Infinity and NaN are
    // never padded with zeros.
    const std::string form = fmt::format("{{:{}.{}{}}}", placeholder.has('#') ? "#" : "",
                                         placeholder.precision.value_or(kDefaultPrecision), placeholder.conversion);
    return padded(placeholder, signOf(placeholder, std::signbit(value)),
                  fmt::format(fmt::runtime(form), std::abs(value)), std::isfinite(value));
}

// None when the argument does not fit.
std::optional<std::string> fill(const Placeholder& placeholder, const FormatArg& arg) {
    const bool isText = arg.kind == FormatArg::Kind::Text;
    const bool isInteger = arg.kind == FormatArg::Kind::Integer;
    switch (placeholder.conversion) {
    // Numbers are printed plainly here, without regard to precision; text is handled like %s.
    case '@':
        if (!isText)
            return padded(placeholder, "", isInteger ? std::to_string(arg.integer) : fmt::format("{}", arg.real),
                          false);
        [[fallthrough]];
    case 's':
        if (!isText)
            return std::nullopt;
        return padded(placeholder, "",
                      placeholder.precision ? arg.text.substr(0, static_cast<std::size_t>(*placeholder.precision))
                                            : arg.text,
                      false);
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        // Integers are accepted and converted, but a real number given to %d is refused in the
        // default case.
        if (isText)
            return std::nullopt;
        return formatReal(placeholder, isInteger ? static_cast<double>(arg.integer) : arg.real);
    case 'c':
        if (!isInteger)
            return std::nullopt;
        return padded(placeholder, "", std::string(1, static_cast<char>(arg.integer)), false);
    default: return isInteger ? std::optional(formatInteger(placeholder, arg)) : std::nullopt;
    }
}

} // namespace

std::string formatTextWith(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    std::size_t nextArg = 0;
    for (std::size_t percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
        text += format.substr(0, percent);
        format.remove_prefix(percent);

        const Placeholder placeholder = parsePlaceholder(format);
        // "%%" becomes one percent sign. A lone one is copied, and the text after it is scanned on
        // as usual.
        if (!placeholder.conversion) {
            text += '%';
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
            continue;
        }
        // A position leaves the running count alone, so "%2$s %s" takes the second argument and
        // then the first. An argument that does not fit is still used up.
        const std::size_t index = placeholder.position ? static_cast<std::size_t>(placeholder.position - 1) : nextArg++;
        const auto filled = index < args.size() ? fill(placeholder, args[index]) : std::nullopt;
        text += filled ? std::string_view(*filled) : format.substr(0, placeholder.length);
        format.remove_prefix(placeholder.length);
    }
    return text += format;
}

std::string formatTextWith(std::string_view format, std::span<const std::string> texts) {
    // The temporary vector holds views into texts and lasts until the call returns.
    return formatTextWith(format, std::vector<FormatArg>(texts.begin(), texts.end()));
}
