#include "realm/rules/TypedText.h"

#include <gtest/gtest.h>

namespace {

using namespace realm;

// The game cleans the same texts alike (the alliance form's cleaner, the rename dialog's trim), so that a text it
// counts long enough is long enough here.
TEST(RealmTypedText, NamesLoseTheBlanksAtTheirEndsAndAllianceTextsTheirTabsAndWrittenBreaks) {
    const struct {
        std::string_view typed;
        std::string_view trimmed;
        std::string_view cleaned;
    } cases[] = {
        {"  Amber Oath  ", "Amber Oath", "Amber Oath"},
        {"\tAmber\\nOath \t", "Amber\\nOath", "AmberOath"},
        {" \t ", "", ""},
        {"ab \\n", "ab \\n", "ab"},
        {"a\\b", "a\\b", "a\\b"},
        {"", "", ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(trimmedBlanks(each.typed), each.trimmed) << each.typed;
        EXPECT_EQ(cleanedText(each.typed), each.cleaned) << each.typed;
    }
}

TEST(RealmTypedText, PlainTextIsPrintableUtf8) {
    EXPECT_TRUE(isPlainText("Amber Oath \xe6\x9d\xb1"));
    EXPECT_FALSE(isPlainText("bell\x07"));
    EXPECT_FALSE(isPlainText("\xe6\x9d"));
    EXPECT_FALSE(isPlainText("\xff"));
}

// Chat posts and letters were taken and shown to others with NUL, escapes and line breaks in them.
TEST(RealmTypedText, TextsShownToOthersLoseTheirControlCharacters) {
    using namespace std::string_literals;
    const struct {
        std::string typed;
        std::string shown;
    } cases[] = {
        {"plain words", "plain words"},
        {"a\0b"s, "ab"},
        {"\x1b[2Jcleared", "[2Jcleared"},
        {"one\r\ntwo\tthree", "onetwothree"},
        {"del\x7f", "del"},
        {"c1\xc2\x9bx \xc2\xa9", "c1x \xc2\xa9"}, // a control beyond ASCII goes, a sign stays
        {"\xe6\x9d\xb1", "\xe6\x9d\xb1"},
        {"\n\r", ""},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(withoutControls(typed), shown) << typed;
}

} // namespace
