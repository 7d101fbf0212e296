// The versions of downloadable data: those that the client holds, and those that the server announced.
#pragma once

#include <cstdint>
#include <optional>

inline constexpr std::int16_t kNoVersion = -999;

struct VersionInfoRecord {
    std::int16_t contentsVersion = 0;
    std::int16_t eventVersion = 0;
    std::int16_t baseVersion = 0;
    std::int16_t textVersion = 0;
};

extern std::optional<VersionInfoRecord> g_pClientVersionInfo;
extern std::optional<VersionInfoRecord> g_pServerVersionInfo;
