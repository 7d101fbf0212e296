/*
 * Works out from the clock alone which rows of the event table are running, and keeps no state.
 * The client's event rows and the jewel offer both rest on the same reckoning of a run's start and
 * end.
 */
#include "realm/world/Events.h"

#include "realm/rules/Rows.h"

namespace realm {

namespace {

// 1970-01-05, the first Monday, so that weekly runs start on Mondays.
constexpr Time kFirstMonday = Time{4} * 24 * kHour;

struct Run {
    Time start = 0;
    Time end = 0;
};

std::optional<Run> runningNow(const content::Record& event, Time now) {
    const Time every = Time{event["every"]} * kHour;
    if (every <= 0 || now < kFirstMonday)
        return std::nullopt;
    // Rounds down to the latest start. With every 168 and hours 48, Wednesday 10:00 is 58 hours
    // into the week: the run began on Monday and ended 10 hours ago, so there is none.
    const Time start = now - (now - kFirstMonday) % every;
    const Time end = start + Time{event["hours"]} * kHour;
    if (now >= end)
        return std::nullopt;
    return Run{start, end};
}

} // namespace

SFSArray runningEventRows(const content::Tables& tables, Time now, std::string_view webAddress) {
    // The client puts the slash before the language.
    if (webAddress.ends_with('/'))
        webAddress.remove_suffix(1);
    SFSArray rows;
    if (webAddress.empty())
        return rows;
    for (const content::Record& event : tables["R_Event"].records())
        if (const std::optional<Run> run = runningNow(event, now))
            rows.add(SFSArray{Int(event["type"]), timeText(run->start), timeText(run->end), Utf(webAddress),
                              Int(event["interval"])});
    return rows;
}

// The first row in table order wins when several offers run at once.
std::optional<JewelOffer> runningJewelOffer(const content::Tables& tables, Time now) {
    for (const content::Record& event : tables["R_Event"].records()) {
        const int package = event["offer"];
        if (package < 0 || !tables["R_JewelPackage"].find(package))
            continue;
        if (const std::optional<Run> run = runningNow(event, now))
            return JewelOffer{package, run->end - now};
    }
    return std::nullopt;
}

} // namespace realm
