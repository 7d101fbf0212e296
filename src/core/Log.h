// The developer's log, on the standard error stream unless a host takes it. Never log a password or credential key.
#pragma once

#include "core/Format.h"

#include <functional>

void logLine(std::string_view line);

template <class... Args>
void logText(std::string_view format, const Args&... args) {
    logLine(formatText(format, args...));
}

// An empty sink brings the standard error stream back.
using LogSink = std::function<void(std::string_view line)>;
void setLogSink(LogSink sink);
