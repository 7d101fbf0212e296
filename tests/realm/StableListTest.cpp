// A list that holds each record on its own, against a vector of the same records: the same records in the same order
// after every change, none moved while it stays in the list, and each one made let go of exactly once.
#include "realm/state/StableList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using realm::StableList;

// Counts the records alive, so that one let go twice or never shows.
struct Record {
    static inline int alive = 0;

    std::int64_t id = 0;
    std::string name;

    // The two-argument constructor, the copy and the move each add one, because a moved-from
    // record is still an object whose destructor will take one away again.
    Record(std::int64_t id, std::string name) : id(id), name(std::move(name)) { ++alive; }
    Record(const Record& other) : id(other.id), name(other.name) { ++alive; }
    Record(Record&& other) noexcept : id(other.id), name(std::move(other.name)) { ++alive; }
    // Assignment makes and ends no record, so it leaves the count alone. It has to be defaulted by
    // name, since the declared move constructor would otherwise delete it, and the vector's erase
    // assigns records.
    Record& operator=(const Record&) = default;
    Record& operator=(Record&&) = default;
    ~Record() { --alive; }
    bool operator==(const Record& other) const { return id == other.id && name == other.name; }
};

// Takes either container, so that both are read through the same loop before they are compared.
std::vector<std::int64_t> idsOf(const auto& list) {
    std::vector<std::int64_t> ids;
    ids.reserve(list.size());
    for (const Record& record : list)
        ids.push_back(record.id);
    return ids;
}

TEST(StableList, KeepsAVectorsOrderAndMovesNoRecord) {
    {
        // The fixed seed gives the same run of changes each time, so a step named in a failure can
        // be reached again.
        std::mt19937 draw(11);
        StableList<Record> list;
        std::vector<Record> expected;
        std::map<std::int64_t, const Record*> at; // where each record lay when it came
        std::int64_t next = 1;
        const auto add = [&] {
            const Record& added = list.emplace_back(next, "record " + std::to_string(next));
            expected.emplace_back(next, added.name);
            // The address is filed under the id just used, and only then does next advance.
            at[next++] = &added;
        };
        for (int step = 0; step < 2'000; ++step) {
            const auto size = static_cast<std::ptrdiff_t>(list.size());
            switch (draw() % 6) {
            case 0:
            case 1: add(); break;
            case 2:
                if (size > 0) {
                    const std::ptrdiff_t place = static_cast<std::ptrdiff_t>(draw() % static_cast<unsigned>(size));
                    // The id is read out of the record, so its address must be forgotten before
                    // the erase ends it.
                    at.erase(list[static_cast<std::size_t>(place)].id);
                    // What followed the erased record now stands at its place. With the last of 5
                    // taken, place is 4 and the result is the new end, also 4.
                    EXPECT_EQ(list.erase(list.begin() + place) - list.begin(), place);
                    expected.erase(expected.begin() + place);
                }
                break;
            case 3: {
                const std::int64_t every = 5 + static_cast<std::int64_t>(draw() % 5);
                const auto leaves = [&](const Record& record) { return record.id % every == 0; };
                for (const Record& record : list)
                    if (leaves(record))
                        at.erase(record.id);
                EXPECT_EQ(erase_if(list, leaves), std::erase_if(expected, leaves));
                break;
            }
            case 4:
                // With 3 records, from is 1 and the range ends at 3, just the end of the list.
                if (size > 2) {
                    const std::ptrdiff_t from = size / 3;
                    for (auto record = list.begin() + from; record != list.begin() + from + 2; ++record)
                        at.erase(record->id);
                    list.erase(list.begin() + from, list.begin() + from + 2);
                    expected.erase(expected.begin() + from, expected.begin() + from + 2);
                }
                break;
            case 5: {
                const std::vector<Record> coming{{next, "came in"}, {next + 1, "came in too"}};
                // With 5 records the place is 2: the newcomers stand at 2 and 3, and the record
                // that was at 2 is now at 4.
                const std::ptrdiff_t place = size / 2;
                list.insert(list.begin() + place, coming.begin(), coming.end());
                expected.insert(expected.begin() + place, coming.begin(), coming.end());
                at[next] = &list[static_cast<std::size_t>(place)];
                at[next + 1] = &list[static_cast<std::size_t>(place) + 1];
                next += 2;
                break;
            }
            }
            ASSERT_EQ(idsOf(list), idsOf(expected)) << "at step " << step;
            // A record that at does not know makes at.at throw, which fails the test too.
            for (const Record& record : list)
                ASSERT_EQ(&record, at.at(record.id)) << "record " << record.id << " moved at step " << step;
            // Each record exists once in either container, so 7 in the list means 14 alive. The
            // vector coming has ended with its case and adds none.
            ASSERT_EQ(Record::alive, static_cast<int>(list.size() + expected.size()));
        }
        const StableList<Record> copy = list;
        EXPECT_TRUE(copy == list);
        EXPECT_NE(&copy.front(), &list.front()) << "a copy holds records of its own";
        StableList<Record> moved = std::move(list);
        EXPECT_EQ(&moved.front(), at.at(moved.front().id)) << "a move takes the records as they lie";
        EXPECT_EQ(idsOf(StableList<Record>(std::move(expected))), idsOf(moved));
    }
    // The inner block has ended the containers, the moved-from ones included. More than zero is a
    // record never let go, less is one let go twice.
    EXPECT_EQ(Record::alive, 0);
}

} // namespace
