// The lines of every file in tests/messages/wire/, as they stood when the tests were built.
#pragma once

#include <string_view>

std::string_view wireLines();
