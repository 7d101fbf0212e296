// When monsters grow back, in new lands and in the 6th land's dungeons alike.
#pragma once

#include "core/GameTime.h"
#include "model/TimeWindows.h"

#include <optional>

// One is due when the window ends, and one more each time a whole period has gone by after that.
inline int regenerationsDue(const std::optional<OM_RemainTimeInfo>& window, int period) {
    if (!window || period <= 0)
        return 0;
    const std::int64_t overdue = serverNow() - window->end;
    if (overdue < 0)
        return 0;
    return overdue == 0 ? 1 : static_cast<int>((overdue - 1) / period + 1);
}
