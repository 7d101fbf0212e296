// The realm's figure of how long its players waited: each percentile within a sixty-fourth of the true one, never
// below it, and the line that the log and the load test read.
#include "realm/net/Pace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace realm {
namespace {

using namespace std::chrono_literals;
using Duration = Pace::Duration;

void expectNear(Duration figure, Duration truth) {
    EXPECT_GE(figure, truth);
    EXPECT_LE(figure.count(), truth.count() + truth.count() / 64) << "true " << truth.count();
}

TEST(PaceTest, OneTimeIsToldWithinASixtyFourthOfItself) {
    for (const Duration took : std::vector<Duration>{0ns, 1ns, 63ns, 64ns, 65ns, 127ns, 128ns, 129ns, 1000ns, 99'999ns,
                                                     123'456'789ns, 1h, Duration::max() / 2}) {
        Pace pace;
        pace.note("city.info.refresh", took);
        expectNear(pace.percentile(0.99), took);
        EXPECT_EQ(pace.slowest(), took);
    }
}

TEST(PaceTest, PercentilesOfManyTimesInAnyOrder) {
    std::vector<Duration> times;
    for (int micros = 1; micros <= 10'000; ++micros)
        times.emplace_back(std::chrono::microseconds(micros) + 7ns);
    std::shuffle(times.begin(), times.end(), std::mt19937(5));
    Pace pace;
    for (const Duration took : times)
        pace.note("mail.list", took);
    EXPECT_EQ(pace.count(), 10'000U);
    // The sorted times' entries 9,900 and 5,000, counting from none.
    expectNear(pace.percentile(0.99), 9901us + 7ns);
    expectNear(pace.percentile(0.5), 5001us + 7ns);
    EXPECT_EQ(pace.percentile(1.0), 10'000us + 7ns);
}

TEST(PaceTest, TheLineTellsTheMinuteAndTheFiguresBeginAgain) {
    Pace pace;
    EXPECT_FALSE(pace.takeLine());
    for (int i = 0; i < 99; ++i)
        pace.note("rank.guild", 2ms);
    pace.note("guild.info.member", 40ms);
    pace.note("rank.guild", 3ms);
    EXPECT_EQ(pace.takeLine(), "101 commands answered, the 99th percentile in 3.00 ms, the slowest in 40.00 ms "
                               "(guild.info.member)");
    EXPECT_FALSE(pace.takeLine());
    pace.note("mail.list", 1ms);
    EXPECT_EQ(pace.takeLine(),
              "1 commands answered, the 99th percentile in 1.00 ms, the slowest in 1.00 ms (mail.list)");
}

} // namespace
} // namespace realm
