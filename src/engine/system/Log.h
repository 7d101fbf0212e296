// The log: one line a call, to standard error unless a sink is set.
#pragma once

#include <functional>
#include <string_view>

enum class LogSeverity { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogSeverity, std::string_view line)>;
// An empty sink means standard error again.
void setLogSink(LogSink sink);

void logLine(LogSeverity severity, std::string_view line);
void logInfo(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);

// The one line that a missing or malformed file is worth.
void logBadFile(std::string_view name, std::string_view problem);
