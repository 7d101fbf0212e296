#include "realm/TypedText.h"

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

} // namespace
