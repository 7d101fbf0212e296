// Small operations on UTF-8 text.
#pragma once

#include "wire/Escapes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Empty fields are kept: "a::b" has three, "" has one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(std::span<const std::string> fields, std::string_view separator);
// Without the white space at both ends.
std::string trimmed(std::string_view text);
// Without any tab and any backslash-n pair, wherever they stand; what the player types in a name is cleaned so.
std::string stringByTrimmingCharactersInSet(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// These change ASCII letters only.
std::string upperCased(std::string_view text);
std::string lowerCased(std::string_view text);
// The bytes start to end - 1, as far as they exist.
std::string substr(std::string_view text, int start, int end);

// The number at the start of the text, 0 when there is none.
int intValue(std::string_view text);
std::int64_t longValue(std::string_view text);
double atod(std::string_view text);
// For texts known to hold only digits.
std::uint64_t stringToU64(std::string_view digits);

int characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, int count);

// Bytes that are no valid UTF-8, and unpaired surrogates, become U+FFFD.
std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);

// What may not stand in an address, escaped; its parts' separators stay. `percentEncoded` escapes those too.
std::string urlEscaped(std::string_view text);

// A one-way digest (SHA-256, in hexadecimal), to identify a secret in a log without giving it away.
std::string digestOf(std::string_view secret);
