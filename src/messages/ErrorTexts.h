// The texts of getErrorMsg that commands of several families show.
#pragma once

#include "messages/Request.h"

inline constexpr ErrorText kNoLongerAllied{86};
inline constexpr ErrorText kNoRoomForHeroes{61};
