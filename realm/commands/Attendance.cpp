// The attendance chart: each day of the month on which a kingdom comes by is stamped, and the stamp's reward is
// claimed once, or once an arrow for a day of bonus arrows.
#include "realm/Call.h"
#include "realm/rules/Rewards.h"
#include "realm/rules/Rows.h"

#include <ctime>

namespace realm {

namespace {

// Besides the rewards themselves, a day may give bonus arrows, of four kinds.
enum ArrowKind { kFirstArrow = 4, kLastArrow = 7 };
constexpr int kNextMonth = 100; // the keys of the next month's days
constexpr int kNothing = -1;    // an arrow that hit no prize

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    int monthKey() const { return year * 100 + month; }
    int dayKey() const { return monthKey() * 100 + day; }
};

Date dateOf(Time now) {
    const std::time_t seconds = now;
    std::tm date{};
    gmtime_r(&seconds, &date);
    return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday};
}

// A visit on a new day stamps it; a new month starts the chart again.
void stampToday(Attendance& attendance, Date today) {
    if (attendance.month != today.monthKey())
        attendance = {.month = today.monthKey()};
    if (attendance.lastDay == today.dayKey())
        return;
    attendance.lastDay = today.dayKey();
    attendance.stamps += 1;
    attendance.claims = 0;
}

// The reward of each day of the chart, for this month and for the next, which the chart also shows.
SFSArray dayRows(const Call& call) {
    SFSArray rows;
    for (const int offset : {0, kNextMonth})
        for (const content::Record& day : call.tables["R_AttendanceReward"].records())
            rows.add(
                SFSArray{Int(offset + day["day"]), Int(day["rewardKind"]), Int(day["rewardId"]), Int(day["amount"])});
    return rows;
}

// Parameters: the kingdom. The value packs the stamps before this month's own (none here) and the month's stamps.
SFSDataWrapper attendanceInfo(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const Date today = dateOf(call.now);
    stampToday(kingdom.attendance, today);
    return bodyOf(Int(kingdom.attendance.stamps), Int(today.year), Int(today.month), Int(today.day),
                  Int(kingdom.attendance.claims), dayRows(call));
}

// A bonus arrow wins one of its target's prizes; the client shows where it struck, so the realm accepts any prize of
// the target, at most as much as the target holds.
bool isPrizeOfTarget(const Call& call, int set, int kind, int id, int amount) {
    for (const content::Record& prize : call.tables["B_RewardSelection"].records({{"group", set}}))
        if (prize["rewardKind"] == kind && prize["rewardId"] == id && amount <= prize["amount"])
            return true;
    return false;
}

// Parameters: the kingdom, the city that receives it, the chart's year, month and day, and the reward claimed.
SFSDataWrapper attendanceReward(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    City& city = call.city();
    const Date today = dateOf(call.now);
    Attendance& attendance = kingdom.attendance;
    require(attendance.lastDay == today.dayKey());
    require(call.params.getInt(2) == today.year && call.params.getInt(3) == today.month &&
            call.params.getInt(4) == today.day);
    const content::Record day = call.tables["R_AttendanceReward"].find({{"day", attendance.stamps}});
    require(static_cast<bool>(day));

    const int kind = call.params.getInt(5);
    const int id = call.params.getInt(6);
    const int amount = call.params.getInt(7);
    require(amount >= 0);
    if (day["rewardKind"] >= kFirstArrow && day["rewardKind"] <= kLastArrow) {
        require(attendance.claims < day["amount"]);
        if (kind != kNothing) {
            require(isPrizeOfTarget(call, day["rewardKind"] - kFirstArrow, kind, id, amount));
            require(credit(kingdom, city, {kind, id, amount}));
        }
    } else {
        require(attendance.claims == 0);
        require(kind == day["rewardKind"] && id == day["rewardId"] && amount <= day["amount"]);
        require(credit(kingdom, city, {kind, id, amount}));
    }
    attendance.claims += 1;
    return bodyOf(refreshRow(call.realm.world, kingdom), itemRows(kingdom), resourceRows(city), soldierRows(city));
}

constexpr Command kCommands[] = {
    {"attend.info", attendanceInfo},
    {"attend.reward", attendanceReward},
};

} // namespace

Commands attendanceCommands() {
    return kCommands;
}

} // namespace realm
