// Seeds of the draws that a player must not foresee, a battle's or a merge's: the realm's secret mixed with what the
// draw is about, so that no request can be timed to a draw, while a realm given its secret draws the same again.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace realm {

std::uint64_t secretSeed(std::uint64_t secret, std::initializer_list<std::uint64_t> about);

} // namespace realm
