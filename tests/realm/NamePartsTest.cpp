// A search by part of a name through the runs and tails of the names, against a look at every name.
#include "realm/state/NameParts.h"

#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using realm::NameParts;

using Names = std::map<std::int64_t, std::pair<int, std::string>>; // by key: its group and name

std::vector<std::int64_t> everyNameHolding(const Names& names, int group, const std::string& part, std::size_t most) {
    const std::string wanted = NameParts<std::int64_t>::folded(part);
    std::vector<std::int64_t> keys;
    for (const auto& [key, named] : names)
        if (keys.size() < most && named.first == group &&
            NameParts<std::int64_t>::folded(named.second).find(wanted) != std::string::npos)
            keys.push_back(key);
    return keys;
}

std::vector<std::int64_t> found(const NameParts<std::int64_t>& parts, int group, const std::string& part,
                                std::size_t most) {
    std::vector<std::int64_t> keys;
    parts.forEachHolding(group, part, [&](std::int64_t key) {
        keys.push_back(key);
        return keys.size() < most;
    });
    return keys;
}

// Every part of two to five letters of a small alphabet, and a few with a space or capitals.
std::vector<std::string> partsToLookFor() {
    std::vector<std::string> parts{"A a", "AAAA", "b a", "Ba B"};
    for (std::size_t length = 2; length <= 5; ++length)
        for (unsigned letters = 0; letters < (1U << length); ++letters) {
            std::string part;
            for (std::size_t at = 0; at < length; ++at)
                part += (letters >> at) & 1U ? 'b' : 'a';
            parts.push_back(part);
        }
    return parts;
}

void expectAsEveryNameWould(const NameParts<std::int64_t>& parts, const Names& names, const std::string& when) {
    for (const std::string& part : partsToLookFor())
        for (const int group : {1, 2})
            for (const std::size_t most : {std::size_t{1}, std::size_t{10}, std::size_t{1000}}) {
                SCOPED_TRACE(testing::Message() << when << ", \"" << part << "\" in " << group << ", at most " << most);
                EXPECT_EQ(found(parts, group, part, most), everyNameHolding(names, group, part, most));
            }
}

// Names of a few letters, mostly one, hold the runs of most parts many times over, and few of them hold those parts
// whole: the tails run out before the walk, and what the walk has not reached comes from them.
TEST(NameParts, FindsWhatALookAtEveryNameWouldWhereMostNamesHoldEveryRun) {
    std::mt19937 random(7);
    const auto someName = [&] {
        constexpr char kLetters[] = "aaaAb ";
        std::string name(std::uniform_int_distribution<std::size_t>(3, 10)(random), 'a');
        for (char& letter : name)
            letter = kLetters[std::uniform_int_distribution<std::size_t>(0, 5)(random)];
        return name;
    };
    Names names;
    NameParts<std::int64_t> parts;
    for (std::int64_t key = 1; key <= 400; ++key) {
        const auto& [group, name] = names[key * 3] = {key % 3 == 0 ? 2 : 1, someName()};
        parts.add(key * 3, group, name);
    }
    expectAsEveryNameWould(parts, names, "added");

    NameParts<std::int64_t> made;
    std::vector<NameParts<std::int64_t>::Record> records;
    for (const auto& [key, named] : names)
        records.push_back({key, named.first, named.second});
    made.makeFrom(records);
    expectAsEveryNameWould(made, names, "made at once");

    for (auto named = names.begin(); named != names.end();) {
        const std::int64_t key = named->first;
        if (key % 7 == 0) {
            parts.remove(key);
            named = names.erase(named);
            continue;
        }
        if (key % 5 == 0) {
            named->second = {named->second.first == 1 ? 2 : 1, someName()};
            parts.add(key, named->second.first, named->second.second);
        }
        ++named;
    }
    expectAsEveryNameWould(parts, names, "renamed and removed");

    NameParts<std::int64_t> copy = parts;
    const Names copied = names;
    parts.remove(names.begin()->first);
    names.erase(names.begin());
    parts.add(1, 1, "aaaaaaaaa");
    names[1] = {1, "aaaaaaaaa"};
    parts = NameParts<std::int64_t>(parts);
    expectAsEveryNameWould(copy, copied, "copied");
    expectAsEveryNameWould(parts, names, "after the copy");
}

// Removing the oldest names and adding new ones moves as few keys of the runs among twenty thousand names that share
// most of their runs as among two hundred: a removal leaves its key stale in each run, where it moved every key that
// followed it, and a sweep, once half a run is stale, is paid for by the removals that made it so. What is found is
// as a look at every name would find.
TEST(NameParts, ARemovalAndAnAdditionMoveAsFewKeysAmongFewNamesAsAmongMany) {
    std::map<std::int64_t, std::uint64_t> moved; // by how many names there were
    for (const std::int64_t count : {200, 20'000}) {
        Names names;
        std::vector<NameParts<std::int64_t>::Record> records;
        for (std::int64_t key = 0; key < count; ++key) {
            names[key] = {1, (key % 2 == 0 ? "Band of the Oak " : "Oath of the Band ") + std::to_string(key)};
            records.push_back({key, 1, names[key].second});
        }
        NameParts<std::int64_t> parts;
        parts.makeFrom(records);
        for (std::int64_t key = 0; key < 150; ++key) {
            parts.remove(key);
            names.erase(key);
            parts.add(count + key, 1, "Band of the new Oak " + std::to_string(key));
            names[count + key] = {1, "Band of the new Oak " + std::to_string(key)};
        }
        moved[count] = parts.keysMoved();
        for (const std::string part : {"band of the", "oak 1", "new oak 14", "oath", "the band 19"})
            for (const std::size_t most : {std::size_t{10}, std::size_t{100'000}}) {
                SCOPED_TRACE(part + " among " + std::to_string(count));
                EXPECT_EQ(found(parts, 1, part, most), everyNameHolding(names, 1, part, most));
            }
    }
    EXPECT_LE(moved.at(20'000), moved.at(200)) << "keys moved among 200 names: " << moved.at(200);
}

} // namespace
