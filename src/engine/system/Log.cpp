/*
 * Passes each line with its severity to the sink or, while none is set, writes it to standard
 * error behind a prefix.
 */
#include "engine/system/Log.h"

#include "engine/Immortal.h"

#include <iostream>
#include <string>

namespace {

struct Log {
    LogSink sink;
};

// Debug and Info lines get no prefix.
std::string_view prefixOf(LogSeverity severity) {
    switch (severity) {
    case LogSeverity::Warning: return "warning: ";
    case LogSeverity::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void setLogSink(LogSink sink) {
    immortal<Log>().sink = std::move(sink);
}

void logLine(LogSeverity severity, std::string_view line) {
    if (const LogSink& sink = immortal<Log>().sink)
        sink(severity, line);
    else
        std::cerr << std::string(prefixOf(severity)).append(line).append("\n");
}

void logInfo(std::string_view line) {
    logLine(LogSeverity::Info, line);
}

void logWarning(std::string_view line) {
    logLine(LogSeverity::Warning, line);
}

void logError(std::string_view line) {
    logLine(LogSeverity::Error, line);
}

// ("a.plist", "malformed property list") is logged as "a.plist: malformed property list", a
// warning, since the caller can go on without the file.
void logBadFile(std::string_view name, std::string_view problem) {
    logWarning(std::string(name).append(": ").append(problem));
}
