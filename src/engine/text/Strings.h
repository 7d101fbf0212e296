// Splitting and UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Keeps empty fields: "a,,b," has four, and "" has one.
std::vector<std::string> splitText(std::string_view text, std::string_view separator);

// Every byte that is not part of a well-formed character counts as one U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::size_t utf8Length(std::string_view text);
// The first so many characters.
std::string_view utf8Prefix(std::string_view text, std::size_t characters);
// Without control characters (NUL, escapes, line breaks and the like): what a player types, whatever the keyboard or
// a paste hands over. The realm cleans chat posts and letters the same way.
std::string withoutControls(std::string_view text);
