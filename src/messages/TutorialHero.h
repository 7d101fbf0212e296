// The hero of the first tutorial: hired in its Hall of Heroes and sent to its battle, all without the server.
#pragma once

#include <cstdint>

inline constexpr std::int64_t kTutorialHeroId = 10000;
