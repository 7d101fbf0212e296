// What the store set aside: a record whose row was damaged, with what belonged to it (an account's kingdoms, a
// kingdom's mail, an alliance's room), so that the rest of the world goes on without it. Listed and put back by
// whoever keeps the realm, while it is stopped.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace realm {

// One line an entry: its number, when, what and why. None for a database without any.
std::vector<std::string> listSetAside(const std::filesystem::path& database);

// Puts the entry's rows back, the damaged one as it now reads, and says what came back; an alliance without the
// members who have joined or founded another since. Throws std::runtime_error, with the reason, when the entry cannot
// go back: the database or its folder cannot be written, there is no such entry, its record does not read back whole,
// the record is in the world again, its owner is gone, an alliance's leader has moved on, or another alliance bears its
// name.
std::string restoreSetAside(const std::filesystem::path& database, int entry);

} // namespace realm
