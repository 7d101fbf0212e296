// Formatted lines for the engine's log. Never log a password or a credential key.
#pragma once

#include "core/Format.h"
#include "engine/system/Log.h"

template <class... Args>
void logText(std::string_view format, const Args&... args) {
    logInfo(formatText(format, args...));
}
