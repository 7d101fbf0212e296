// What a name that a player types loses before it is counted: the game cleans it so, and the realm again, so that
// what passes in one passes in the other.
#pragma once

#include <string>
#include <string_view>

// Without any tab and any backslash-n pair, wherever they stand.
std::string withoutTabsAndLineEscapes(std::string_view text);
