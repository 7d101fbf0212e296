#include "realm/world/Events.h"

#include "realm/Rows.h"

namespace realm {

namespace {

constexpr Time kHour = 3600;
// 1970-01-05, the first Monday, so that weekly runs start on Mondays.
constexpr Time kFirstMonday = 4 * 24 * kHour;

} // namespace

SFSArray runningEventRows(const content::Tables& tables, Time now, std::string_view webAddress) {
    // The client puts the slash before the language.
    if (webAddress.ends_with('/'))
        webAddress.remove_suffix(1);
    SFSArray rows;
    if (webAddress.empty())
        return rows;
    for (const content::Record& event : tables["R_Event"].records()) {
        const Time every = Time{event["every"]} * kHour;
        if (every <= 0 || now < kFirstMonday)
            continue;
        const Time start = now - (now - kFirstMonday) % every;
        const Time end = start + Time{event["hours"]} * kHour;
        if (now < end)
            rows.add(
                SFSArray{Int(event["type"]), timeText(start), timeText(end), Utf(webAddress), Int(event["interval"])});
    }
    return rows;
}

} // namespace realm
