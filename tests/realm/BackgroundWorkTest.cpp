// The realm's background work on a world of its own, with the store played by a list of what it was given to keep.
#include "realm/BackgroundWork.h"
#include "realm/rules/CityRules.h"
#include "tests/support/paths/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace realm {
namespace {

constexpr Time kStart = 1'800'000'000;
constexpr Time kHour = 3600;
using When = BackgroundWork::When;
using Commits = BackgroundWork::Commits;

const Tables& shippedTables() {
    static const Tables tables = Tables::load(sourceDir() + "/content/tables");
    return tables;
}

// So many players' alliances, each with two hours of rivals' comings and goings due at the start, so that whether an
// alliance's time has passed shows in it.
struct Background {
    explicit Background(When when, int alliances = 600, Commits commits = Commits::LookAtEverything)
        : work({world, shippedTables(), drawKey},
               {.write = [this](const Look& look) -> std::optional<int> {
                    written.push_back(look);
                    placesWritten.push_back(world.allianceBook.passesNext);
                    if (failsToKeep)
                        return std::nullopt;
                    // As the realm's commit does, what it wrote makes the kept ranking stale.
                    ++world.rankings.changes;
                    world.rankings.noteChangedAlliances(std::span<const Id>(look.alliances));
                    return static_cast<int>(look.alliances.size());
                },
                .undo = [this](const Look& look) { givenBack.push_back(look); }},
               when, commits) {
        constexpr Id kFirstLeader = 900'000; // no rival: each is a player's alliance
        for (int number = 0; number < alliances; ++number)
            world.allianceBook.alliances.push_back({.id = 1'000 + number,
                                                    .zone = 1,
                                                    .name = "Due " + std::to_string(number),
                                                    .leader = kFirstLeader + number,
                                                    .founded = kStart - 2 * kHour,
                                                    .members = {{.kingdom = kFirstLeader + number, .manager = true}},
                                                    .stirredUntil = kStart - 2 * kHour});
        work.note(kStart);
    }

    bool passed(const Alliance& alliance) const { return alliance.stirredUntil == kStart; }
    std::size_t passedCount() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(world.allianceBook.alliances, [&](const Alliance& one) { return passed(one); }));
    }
    // The steps of what is owed at now, and the most alliances that one of them passed.
    std::pair<int, std::size_t> stepThrough(Time now) {
        int steps = 0;
        std::size_t most = 0;
        for (bool more = true; more; ++steps) {
            const std::size_t before = passedCount();
            more = work.step(now);
            most = std::max(most, passedCount() - before);
        }
        return {steps, most};
    }
    // The passed alliances stand together in the list, from its head, as a round from there passes them.
    bool passedFromTheHead() const {
        const auto& alliances = world.allianceBook.alliances;
        const auto firstWaiting = std::ranges::find_if(alliances, [&](const Alliance& one) { return !passed(one); });
        return std::all_of(firstWaiting, alliances.end(), [&](const Alliance& one) { return !passed(one); });
    }

    World world;
    const DrawKey drawKey = DrawKey::fromSetting(1);
    std::vector<Look> written;
    std::vector<std::int64_t> placesWritten; // the round's place in the world as each look was written
    std::vector<Look> givenBack;
    bool failsToKeep = false;
    BackgroundWork work;
};

TEST(BackgroundWork, BetweenCommandsASecondsShareIsDoneInBoundedStepsAndItsPlaceKeptAtItsEnd) {
    Background background(When::BetweenCommands);
    EXPECT_FALSE(background.work.step(kStart)) << "the first note only starts the clock";

    background.work.note(kStart + 1);
    EXPECT_TRUE(background.work.owed());
    EXPECT_EQ(background.passedCount(), 0u) << "a note between commands does none of it";
    ASSERT_TRUE(background.work.step(kStart + 1));
    EXPECT_EQ(background.world.allianceBook.passesNext, 0) << "a step within a share leaves the world's row alone";
    const auto [steps, most] = background.stepThrough(kStart + 1);
    const std::size_t share = background.passedCount();
    EXPECT_EQ(share, 600u / 60) << "a second's share: every alliance within the minute";
    EXPECT_GE(steps + 1, 3);
    EXPECT_LT(most, share) << "in steps of a part of it";
    EXPECT_TRUE(background.passedFromTheHead());
    EXPECT_EQ(background.world.allianceBook.passesNext, background.world.allianceBook.alliances[share].id)
        << "the round's place, at the share's end";
    EXPECT_FALSE(background.work.owed());
    EXPECT_FALSE(background.work.step(kStart + 1)) << "nothing more until a command notes another second";

    background.work.note(kStart + 1 + kHour);
    background.stepThrough(kStart + 1 + kHour);
    EXPECT_LE(background.passedCount(), 3 * share) << "a quiet hour leaves no more than a few seconds' shares";
    EXPECT_TRUE(background.passedFromTheHead());
}

// What the steps between commands changed of the alliances is ranked once they end, so that the next command only
// reads the ranks: after a day away, the returning ruler's first command found some 170 alliances to rank again.
TEST(BackgroundWork, BetweenCommandsTheAlliancesChangedAreRankedOnceTheStepsEnd) {
    Background background(When::BetweenCommands);
    background.work.note(kStart + 1);
    ASSERT_TRUE(background.work.step(kStart + 1));
    const Rankings& rankings = background.world.rankings;
    ASSERT_NE(rankings.alliancesRankedAt, rankings.changes) << "the step changed alliances";
    background.stepThrough(kStart + 1);
    EXPECT_EQ(rankings.alliancesRankedAt, rankings.changes);
    EXPECT_EQ(rankings.allianceStandings.size(), background.world.allianceBook.alliances.size());
}

// The world's list of alliances changes between two shares: the round goes on from the alliance it had come to,
// wherever that stands now.
TEST(BackgroundWork, TheRoundGoesOnFromTheAllianceItCameToWhenTheListChanges) {
    Background background(When::BetweenCommands);
    background.work.note(kStart + 1);
    background.stepThrough(kStart + 1);
    const std::size_t share = background.passedCount();
    const Id next = background.world.allianceBook.alliances[share].id;
    auto& alliances = background.world.allianceBook.alliances;
    alliances.erase(alliances.begin(), alliances.begin() + 5); // five that had passed

    background.work.note(kStart + 2);
    background.stepThrough(kStart + 2);
    EXPECT_TRUE(background.passedFromTheHead()) << "none skipped";
    EXPECT_EQ(background.passedCount(), 2 * share - 5);
    EXPECT_TRUE(background.passed(*std::ranges::find(alliances, next, &Alliance::id)));
}

// Where each command does what its seconds left, the note does it before the command, and a look that cannot be kept
// is given back.
TEST(BackgroundWork, BeforeEachCommandTheNoteDoesTheShareAndGivesBackWhatCannotBeKept) {
    Background background(When::BeforeEachCommand);
    background.failsToKeep = true;
    background.work.note(kStart + 1);
    const std::size_t share = background.passedCount();
    EXPECT_EQ(share, 600u / 60);
    EXPECT_FALSE(background.work.owed());
    EXPECT_FALSE(background.work.step(kStart + 1));
    ASSERT_EQ(background.givenBack.size(), 1u);
    std::vector<Id> givenBack = background.givenBack.front().alliances;
    std::ranges::sort(givenBack);
    givenBack.erase(std::ranges::unique(givenBack).begin(), givenBack.end());
    std::vector<Id> passed;
    for (const Alliance& alliance : background.world.allianceBook.alliances)
        if (background.passed(alliance))
            passed.push_back(alliance.id);
    EXPECT_EQ(givenBack, passed) << "the alliances that it changed";
}

// Before a command, the store's look finds the world as the last command's commit left it. Once it came after the
// alliances' time, and found the world's own row changed by the round's new place, which is the command's to keep:
// every second it logged a change that no command had shown the store.
TEST(BackgroundWork, BeforeEachCommandTheLookComesBeforeTheRoundMovesOn) {
    Background background(When::BeforeEachCommand, 600, Commits::LookAtWhatTheyReach);
    background.world.accounts.push_back({.name = "account"});
    background.work.note(kStart + 1);
    const auto look = std::ranges::find_if(background.written, [](const Look& one) { return !one.accounts.empty(); });
    ASSERT_NE(look, background.written.end());
    EXPECT_EQ(background.placesWritten[static_cast<std::size_t>(look - background.written.begin())], 0);
    EXPECT_NE(background.world.allianceBook.passesNext, 0) << "the round has moved on, for the command to keep";
    EXPECT_EQ(background.passedCount(), 600u / 60);
}

// A change that no command showed the store is looked at within the minute: each second in which commands came owes a
// share of every kind of record.
TEST(BackgroundWork, TheStoresLookComesToEveryRecordWithinTheMinute) {
    for (const Commits commits : {Commits::LookAtWhatTheyReach, Commits::LookAtEverything}) {
        const bool looksAtShares = commits == Commits::LookAtWhatTheyReach;
        Background background(When::BetweenCommands, 0, commits);
        for (int number = 0; number < 150; ++number) {
            background.world.accounts.push_back({.name = "account " + std::to_string(number)});
            background.world.rivals.push_back({.id = 500 + number});
        }
        std::vector<std::string> accounts;
        std::vector<Id> rivals;
        for (Time second = 1; second <= 60; ++second) {
            background.work.note(kStart + second);
            while (background.work.step(kStart + second)) {
            }
            for (const Look& look : background.written) {
                accounts.insert(accounts.end(), look.accounts.begin(), look.accounts.end());
                rivals.insert(rivals.end(), look.kingdoms.begin(), look.kingdoms.end());
            }
            background.written.clear();
        }
        std::ranges::sort(accounts);
        std::ranges::sort(rivals);
        EXPECT_EQ(std::ranges::unique(accounts).begin() - accounts.begin(), looksAtShares ? 150 : 0) << looksAtShares;
        EXPECT_EQ(std::ranges::unique(rivals).begin() - rivals.begin(), looksAtShares ? 150 : 0) << looksAtShares;
        EXPECT_LE(accounts.size(), 2 * 150u) << "each once or so, not once a step";
    }
}

} // namespace
} // namespace realm
