/*
 * Holds the text helpers to exact results. For well-formed formats snprintf supplies the expected
 * text; for numbered arguments, the %@ placeholder and formats that do not fit their arguments the
 * results are written out. The string helpers follow, with input that is cut short, malformed or
 * out of range.
 */
#include "core/Format.h"
#include "core/Strings.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

template <class T>
void expectAsInC(std::initializer_list<const char*> formats, std::initializer_list<T> values) {
    // Each format meets each value, so all formats of a call must suit the type T: the same pair
    // goes to snprintf, where a mismatch is undefined.
    for (const char* format : formats) {
        for (const T value : values) {
            std::array<char, 128> expected{};
            std::snprintf(expected.data(), expected.size(), format, value);
            EXPECT_EQ(formatText(format, value), expected.data()) << format;
        }
    }
}

TEST(FormatText, WellFormedTextsComeOutAsInC) {
    expectAsInC({"%d%%", "%i", "%5d|", "%-5d|", "%03d", "%0d", "%+d", "% d", "%.3d", "%06.3d", "%.0d", "%u", "%x",
                 "%#06X", "%#o"},
                {0, 7, -42, 123456, std::numeric_limits<int>::min()});
    expectAsInC({"%lld", "%llu", "%llx"}, {5'000'000'000LL, -1LL, std::numeric_limits<long long>::min()});
    expectAsInC({"%f", "%.1f", "%.f", "%+08.2f", "%-8.2f|", "%e", "%g", "%.3G"}, {0.0, 2.5, -0.125, 1234567.891});
    expectAsInC({"<%s>", "%6s", "%-6s|", "%.2s"}, {"", "gold"});
    expectAsInC({"%c", "%3c"}, {'x'});
}

TEST(FormatText, PositionsAndObjectPlaceholders) {
    enum class Kind : std::uint8_t { Third = 3 };
    EXPECT_EQ(formatText("%2$@ has %1$02d, %2$s!", Kind::Third, std::string("Ann")), "Ann has 03, Ann!");
    EXPECT_EQ(formatText("%@ and %2$@", -7, 2.5), "-7 and 2.5");
    // Inserted text is not searched for placeholders again, or the first "%s" would swallow the b.
    EXPECT_EQ(formatTextWith("%s and %s", std::vector<std::string>{"%s", "b"}), "%s and b");
}

TEST(FormatText, WhatDoesNotFitIsCopied) {
    const std::pair<const char*, const char*> cases[]{
        {"%s %s", "%s two"}, {"%d %d", "1 %d"}, {"%d %s %d", "1 two %d"},  {"%9$d %d", "%9$d 1"}, {"%n %d", "%n 1"},
        {"%*d", "%*d"},      {"%d%", "1%"},     {"%p 5%! %d", "%p 5%! 1"},
    };
    // A placeholder that is copied uses up no argument: after %9$d or %n the next %d still gets
    // the 1.
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(formatText(format, 1, "two"), expected);
    EXPECT_EQ(formatText("%d", 1.5), "%d");
    // Width and precision are limited, so a format cannot demand a text of any size it names.
    EXPECT_LT(formatText("%99999999999d%.99999999999f", 1, 1.0).size(), 5000u);
}

TEST(Strings, NumbersAreReadFromTheStart) {
    EXPECT_EQ(intValue(" +12abc"), 12);
    EXPECT_EQ(intValue("x1"), 0);
    EXPECT_EQ(longValue("-5000000000"), -5'000'000'000);
    EXPECT_EQ(atod("12.25"), 12.25);
    EXPECT_EQ(stringToU64("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
}

TEST(Strings, CuttingTakesWhatExists) {
    EXPECT_EQ(substr("0123456", 5, 17), "56");
    EXPECT_EQ(substr("012", 5, 17), "");
    EXPECT_EQ(trimmed(" \n a b\t"), "a b");
    EXPECT_EQ(trimmed("  "), "");
    // The inserted XX is not searched again; otherwise the replacing would not end.
    EXPECT_EQ(replaceAll("aXbX", "X", "XX"), "aXXbXX");
}

TEST(Strings, PercentEncodingLeavesNoSeparator) {
    EXPECT_EQ(percentEncoded("a b&c=d+é~"), "a%20b%26c%3Dd%2B%C3%A9~");
    EXPECT_EQ(percentDecoded("a%20b%c3%A9 5%+%zz%4"), "a bé 5%+%zz%4");
}

TEST(Strings, TheDigestIsSha256) {
    EXPECT_EQ(digestOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
