// What players type, as the realm counts and keeps it. The game cleans a text the same way before it counts it, so
// that what passes there passes here.
#pragma once

#include <string>
#include <string_view>

namespace realm {

// Without the blanks (spaces and tabs) at either end: a kingdom's or a city's name, a searched name.
std::string trimmedBlanks(std::string_view text);
// Without tabs and the two characters of a written line break, wherever they stand, nor the blanks at either end: an
// alliance's name or description, a searched alliance.
std::string cleanedText(std::string_view text);
// Printable UTF-8: no control characters, no broken sequences.
bool isPlainText(std::string_view text);
// Without control characters (NUL, escapes, line breaks and the like), which no text that others are shown may carry:
// a chat post, a letter.
std::string withoutControls(std::string_view text);

} // namespace realm
