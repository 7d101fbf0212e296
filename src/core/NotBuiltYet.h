// What the operations in src/pending/ call in place of their work.
#pragma once

#include <source_location>

// Logs the operation's name, once.
void notBuiltYet(const std::source_location& where = std::source_location::current());

// For a screen that the player asked for: the scene also ends the spinner and says that it is not available yet.
void screenNotBuiltYet(const std::source_location& where = std::source_location::current());
