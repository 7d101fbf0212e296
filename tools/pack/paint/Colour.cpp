/*
 * Reads a colour from a palette name or a # with six hex digits, optionally followed by changes in
 * percent. Text that is no colour gives nullopt instead of an error, which lets Arguments::colours
 * pick the colours out from among other words.
 */
#include "paint/Colour.h"

#include <charconv>
#include <map>

namespace pack {
namespace {

const std::map<std::string_view, Colour> kPalette{
    {"white", kWhite}, {"black", kBlack},   {"none", kClear},    {"ink", kInk},       {"slate", kSlate},
    {"navy", kNavy},   {"wood", kWood},     {"timber", kTimber}, {"cream", kCream},   {"parchment", kParchment},
    {"gold", kGold},   {"silver", kSilver}, {"bronze", kBronze}, {"stone", kStone},   {"grey", kGrey},
    {"red", kRed},     {"orange", kOrange}, {"yellow", kYellow}, {"green", kGreen},   {"lime", kLime},
    {"teal", kTeal},   {"blue", kBlue},     {"sky", kSky},       {"purple", kPurple}, {"pink", kPink}};

std::optional<unsigned> parseDigits(std::string_view text, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character that is no digit, so the end has to be checked as
    // well: "12x" is refused. Text without digits and numbers too large for unsigned are refused
    // through the error code.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<Colour> parseColour(std::string_view text) {
    // Splitting at the last sign applies the changes from left to right. "navy+20/50" first reads
    // "navy+20", which is navy made lighter by 0.2, and then fades the result by 0.5.
    if (const auto sign = text.find_last_of("+-/"); sign != std::string_view::npos) {
        const auto colour = parseColour(text.substr(0, sign));
        const auto percent = parseDigits(text.substr(sign + 1), 10);
        if (!colour || !percent || *percent > 100)
            return std::nullopt;
        const double share = *percent / 100.0;
        return text[sign] == '+'   ? colour->lighter(share)
               : text[sign] == '-' ? colour->darker(share)
                                   : colour->faded(share);
    }
    // The length check keeps the number within 0xffffff and rules out short forms such as "#fff".
    if (text.size() == 7 && text.front() == '#') {
        const auto hex = parseDigits(text.substr(1), 16);
        return hex ? std::optional(rgb(*hex)) : std::nullopt;
    }
    const auto named = kPalette.find(text);
    return named == kPalette.end() ? std::nullopt : std::optional(named->second);
}

} // namespace pack
