// Spans of server time: a running job, and a refresh that comes round. Times are seconds; texts are "yyyyMMddHHmmss".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The start and end of a construction, training, buff or event.
class OM_RemainTimeInfo {
public:
    OM_RemainTimeInfo() = default;
    OM_RemainTimeInfo(std::string_view startText, std::string_view endText, int extraValue = 0);
    OM_RemainTimeInfo(std::int64_t startTime, std::int64_t endTime) : start(startTime), end(endTime) {}

    void setData(std::string_view startText, std::string_view endText, int extraValue = 0);
    void setData(std::int64_t startTime, std::int64_t endTime);

    std::int64_t getTotalTime() const;
    // Never more than the whole job. With tutorialFreeze it stands at three quarters while the tutorial stops time.
    std::int64_t getRemainTime(unsigned addSeconds = 0, bool tutorialFreeze = true) const;

    std::int64_t start = 0;
    std::int64_t end = 0;
    int extra = 0;
};

// For whoever outlives the record that holds the time.
inline std::optional<OM_RemainTimeInfo> copyOf(const OM_RemainTimeInfo* time) {
    return time ? std::optional(*time) : std::nullopt;
}

// The origin and the next moment of a periodic refresh.
class OM_RefreshTimeInfo {
public:
    OM_RefreshTimeInfo() = default;
    OM_RefreshTimeInfo(std::string_view baseText, std::string_view nextText) { setData(baseText, nextText); }

    void setData(std::string_view baseText, std::string_view nextText);

    // Seconds to the next refresh; a repeating one comes round every (next - base) seconds.
    std::int64_t getRefreshInTime(bool repeating) const;

    std::int64_t base = 0;
    std::int64_t next = 0;
};
