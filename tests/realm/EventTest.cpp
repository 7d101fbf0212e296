#include "tests/realm/Client.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace realm;

constexpr Time kMondayNoon = 1'772'452'800; // 2026-03-02 12:00 UTC

struct Event {
    int type = 0;
    std::string start;
    std::string end;
    std::string page;
    int interval = 0;
    bool operator==(const Event&) const = default;
};

struct Events {
    Time now = kMondayNoon;
    Realm world{withEvents(realmOptionsAt(now))};
    Client player{world};

    static Options withEvents(Options options) {
        options.events = true;
        options.webAddress = "http://127.0.0.1:4321/";
        return options;
    }

    Events() { player.logIn(); }

    std::vector<Event> running() {
        const Reply reply = player.send("login.zone", {Utf(player.key), Short(-999), Short(-999), Byte(0)});
        EXPECT_EQ(reply.error(), 0);
        std::vector<Event> events;
        for (Row row : reply.body().getRows(3))
            events.push_back({row.getInt(0), std::string(row.getUtfString(1)), std::string(row.getUtfString(2)),
                              std::string(row.getUtfString(3)), row.getInt(4)});
        return events;
    }
};

} // namespace

// The week's sale runs from Monday to Monday, the day's events from midnight to midnight, whatever the hour.
TEST(EventTest, TheRunningEventsComeWithTheEntryToAZone) {
    Events realm;
    const std::string page = "http://127.0.0.1:4321/events";
    for (const Time at : {kMondayNoon - 12 * kHour, kMondayNoon, kMondayNoon + 12 * kHour - 1})
        EXPECT_THAT((realm.now = at, realm.running()),
                    testing::ElementsAre(Event{0, "20260302000000", "20260309000000", page, 21600},
                                         Event{1, "20260302000000", "20260303000000", page, 21600},
                                         Event{2, "20260302000000", "20260303000000", page, 43200}))
            << at;

    realm.now = kMondayNoon + Time{6} * 24 * kHour + 12 * kHour; // the next Monday at midnight
    const std::vector<Event> next = realm.running();
    ASSERT_EQ(next.size(), 3U);
    EXPECT_EQ(next[0].start, "20260309000000");
    EXPECT_EQ(next[2].end, "20260310000000");
}

TEST(EventTest, ARealmWithoutEventsTellsOfNone) {
    Time now = kMondayNoon;
    Realm world{realmOptionsAt(now)};
    Client player{world};
    player.logIn();
    const Reply reply = player.send("login.zone", {Utf(player.key), Short(-999), Short(-999), Byte(0)});
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(reply.body().getRows(3).size(), 0U);
}

// The week's sale sells its jewel package at the special price: the city's refresh carries the seconds it has left and
// the package's kind in the digits above the count of new reports; an int while that fits one, a long beyond it.
TEST(EventTest, TheCitysRefreshCarriesTheWeeksJewelOffer) {
    const auto reportsColumn = [](bool events, Time now) {
        Options options = realmOptionsAt(now);
        options.events = events;
        Realm world{options};
        Client player{world};
        player.logIn();
        const SFSDataWrapper column = player.sendForCity("city.info.refresh").body().getRow(0).at(1);
        return std::pair(column.type(), column.toLong());
    };
    const Time sundayLastHour = kMondayNoon + Time{6} * 24 * kHour + 11 * kHour;
    using enum SFSDataType;
    EXPECT_EQ(reportsColumn(true, sundayLastHour), std::pair(Int, std::int64_t{3600 * 100 + 1} * 100));
    EXPECT_EQ(reportsColumn(true, sundayLastHour + kHour - 1), std::pair(Int, std::int64_t{1 * 100 + 1} * 100));
    // Six and a half days are left at noon on Monday.
    EXPECT_EQ(reportsColumn(true, kMondayNoon), std::pair(Long, (std::int64_t{6 * 24 + 12} * 3600 * 100 + 1) * 100));
    EXPECT_EQ(reportsColumn(false, sundayLastHour), std::pair(Int, std::int64_t{0}));
}

// Another calendar runs in place of the tables' own; one that lacks a column the realm reads is refused at the start.
TEST(EventTest, AnotherCalendarRunsInsteadOfTheTablesOwn) {
    const ScratchFile file("calendar.tsv");
    std::ofstream(file.path)
        << "id:int\ttype:int\tevery:int\thours:int\tinterval:int\toffer:int\n0\t7\t24\t24\t600\t-1\n";
    Time now = kMondayNoon;
    Options options = Events::withEvents(realmOptionsAt(now));
    options.eventCalendar = file;
    Realm world{options};
    Client player{world};
    player.logIn();
    const Reply reply = player.send("login.zone", {Utf(player.key), Short(-999), Short(-999), Byte(0)});
    ASSERT_EQ(reply.error(), 0);
    ASSERT_EQ(reply.body().getRows(3).size(), 1U);
    EXPECT_EQ(reply.body().getRows(3)[0].getInt(0), 7);
    EXPECT_EQ(reply.body().getRows(3)[0].getInt(4), 600);

    std::ofstream(file.path) << "id:int\ttype:int\tevery:int\n0\t7\t24\n";
    EXPECT_THROW(Realm{options}, std::invalid_argument);
    options.eventCalendar = file.path.string() + ".missing";
    EXPECT_THROW(Realm{options}, std::invalid_argument);
}
