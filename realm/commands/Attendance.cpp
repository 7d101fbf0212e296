// The attendance chart: each day of the month on which a kingdom comes by is stamped, and the stamp's reward is
// claimed once, or once an arrow for a day of bonus arrows.
#include "realm/Call.h"
#include "realm/rules/Draws.h"
#include "realm/rules/Rewards.h"
#include "realm/rules/Rows.h"

#include <ctime>
#include <optional>

namespace realm {

namespace {

// Besides the rewards themselves, a day may give bonus arrows, of four kinds.
enum ArrowKind { kFirstArrow = 4, kLastArrow = 7 };
constexpr int kNextMonth = 100; // the keys of the next month's days
constexpr int kNothing = -1;    // an arrow that hit no prize
constexpr int kHighestRoll = 10'000;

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
    attendance.rolls.clear();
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

// Today's row of the chart, by the stamps of the month; none once the chart has no row for them.
content::Record todaysRow(const Call& call, const Attendance& attendance) {
    return call.tables["R_AttendanceReward"].find({{"day", attendance.stamps}});
}

bool isArrowDay(const content::Record& day) {
    return day && day["rewardKind"] >= kFirstArrow && day["rewardKind"] <= kLastArrow;
}

// What each arrow of the day strikes is the realm's draw, about the kingdom, the day and the arrow, so that no claim
// chooses its prize; it is kept as it is first drawn, so that no visit, nor a new key after a restart, draws again.
// From 1 to the highest roll, as the target's sectors share them; none on a day without arrows.
const std::vector<int>& todaysRolls(const Call& call, Kingdom& kingdom, Date today) {
    std::vector<int>& rolls = kingdom.attendance.rolls;
    const content::Record day = todaysRow(call, kingdom.attendance);
    if (rolls.empty() && isArrowDay(day))
        for (int arrow = 0; arrow < day["amount"]; ++arrow) {
            const std::uint64_t drawn = call.realm.drawKey.draw(DrawKind::Arrow, kingdom.id, today.dayKey(), arrow);
            rolls.push_back(static_cast<int>(drawn % kHighestRoll) + 1);
        }
    return rolls;
}

// The rolls of today's arrows, which the game's target shows as its own draw.
SFSArray rollRows(const Call& call, Kingdom& kingdom, Date today) {
    return rowsOf(todaysRolls(call, kingdom, today), [](int roll) { return Int(roll); });
}

// Parameters: the kingdom. The value packs the stamps before this month's own (none here) and the month's stamps.
SFSDataWrapper attendanceInfo(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const Date today = dateOf(call.now);
    stampToday(kingdom.attendance, today);
    return bodyOf(Int(kingdom.attendance.stamps), Int(today.year), Int(today.month), Int(today.day),
                  Int(kingdom.attendance.claims), dayRows(call), rollRows(call, kingdom, today));
}

// The prize of the target's sector whose range holds the roll: the first in the table's order, as the game finds it.
std::optional<content::Record> prizeOf(const Call& call, int set, int roll) {
    for (const content::Record& prize : call.tables["B_RewardSelection"].records({{"group", set}}))
        if (prize["rollLow"] <= roll && roll <= prize["rollHigh"])
            return prize;
    return std::nullopt;
}

// Parameters: the kingdom, the city that receives it, the chart's year, month and day, and the reward claimed, which
// must be the day's own or the prize that the arrow struck.
SFSDataWrapper attendanceReward(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    City& city = call.city();
    const Date today = dateOf(call.now);
    Attendance& attendance = kingdom.attendance;
    require(attendance.lastDay == today.dayKey());
    require(call.params.getInt(2) == today.year && call.params.getInt(3) == today.month &&
            call.params.getInt(4) == today.day);
    const content::Record day = todaysRow(call, attendance);
    require(static_cast<bool>(day));

    const Reward claimed{call.params.getInt(5), call.params.getInt(6), call.params.getInt(7)};
    if (isArrowDay(day)) {
        const std::vector<int>& rolls = todaysRolls(call, kingdom, today);
        require(attendance.claims < day["amount"] && attendance.claims < std::ssize(rolls));
        const std::optional<content::Record> prize =
            prizeOf(call, day["rewardKind"] - kFirstArrow, rolls[attendance.claims]);
        if (prize) {
            require(claimed.kind == (*prize)["rewardKind"] && claimed.id == (*prize)["rewardId"] &&
                    claimed.amount == (*prize)["amount"]);
            require(credit(kingdom, city, claimed));
        } else {
            require(claimed.kind == kNothing);
        }
    } else {
        require(attendance.claims == 0);
        require(claimed.kind == day["rewardKind"] && claimed.id == day["rewardId"] && claimed.amount == day["amount"]);
        require(credit(kingdom, city, claimed));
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
