/*
 * Tells whether an item goes at its sale price and builds the rows for the day's sale and the
 * offers' quests. Nothing is stored: both the weekly day and an offer's end are reckoned from the
 * kingdom's founding and the time given, so isSoldCheaply just asks the two tests in turn.
 */
#include "realm/world/Sales.h"

#include "realm/rules/Rows.h"

namespace realm {

namespace {

constexpr int kWeek = 7;
constexpr int kSaleDay = 1; // the day after the kingdom was founded, and a week after each
constexpr int kDiscountSale = 0;
constexpr int kWholeDay = 2400; // HHMM
constexpr int kSaleRate = 100;

// Days are counted from the kingdom's founding, so that each kingdom has its own week.
Time dayStart(const Kingdom& kingdom, Time now) {
    // A time before the founding counts as the founding itself, so the day found is the first.
    const Time since = std::max<Time>(now - kingdom.founded, 0);
    return kingdom.founded + since / kDay * kDay;
}

} // namespace

bool isDiscountSaleOn(const Kingdom& kingdom, Time now) {
    // Days count from 0, so the sale falls on days 1, 8, 15 and so on: 8 % 7 is 1.
    return now >= kingdom.founded && (now - kingdom.founded) / kDay % kWeek == kSaleDay;
}

SFSArray dailyEventRows(const Kingdom& kingdom, Time now) {
    if (!isDiscountSaleOn(kingdom, now))
        return {};
    const Time start = dayStart(kingdom, now);
    return {Nested(SFSArray{Byte(kDiscountSale), Short(0), Short(kWholeDay), Short(kSaleRate), Byte(1), timeText(start),
                            timeText(start + kDay)})};
}

SFSArray offerQuestRows(const content::Tables& tables, const Kingdom& kingdom) {
    constexpr int kCleared = 2;
    SFSArray rows;
    for (const content::Record& offer : tables["B_SpecialOffer"].records())
        rows.add(SFSArray{Long(kingdom.id), Int(offer["quest"]), Int(0), Int(kCleared), timeText(kingdom.founded)});
    return rows;
}

bool isOnSpecialOffer(const content::Tables& tables, const Kingdom& kingdom, int item, Time now) {
    for (const content::Record& offer : tables["B_SpecialOffer"].records()) {
        // An offer is over at the very second its minutes run out; the later offers are still
        // looked at.
        if (now >= kingdom.founded + Time{offer["minutes"]} * kMinute)
            continue;
        for (const char* slot : {"item1", "item2", "item3", "item4", "item5"})
            if (offer[slot] == item)
                return true;
    }
    return false;
}

bool isSoldCheaply(const content::Tables& tables, const Kingdom& kingdom, int item, Time now) {
    return isDiscountSaleOn(kingdom, now) || isOnSpecialOffer(tables, kingdom, item, now);
}

} // namespace realm
