// Counts at the ends of their range, in every element of every command: whatever the realm takes in, no count of
// the world wraps below zero or past what the game could hold.
#include "realm/Call.h"
#include "realm/Rules.h"
#include "tests/realm/Client.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

using namespace realm;

constexpr int kFootman = 1;
constexpr int kArcher = 2;
constexpr int kElements = 16;
constexpr std::int64_t kMost = 1'000'000'000; // more than any count a kingdom of this world comes to

// The first count of the world that is out of its range, or none.
std::optional<std::string> countOutOfRange(const World& world) {
    const auto out = [](std::int64_t count) { return count < 0 || count > kMost; };
    const auto amounts = [&](const Amounts& each) {
        return std::ranges::any_of(each, [&](const auto& entry) { return out(entry.second); });
    };
    for (const Account& account : world.accounts)
        for (const Kingdom& kingdom : account.kingdoms) {
            if (out(kingdom.jewels) || out(kingdom.warMedals) || amounts(kingdom.items))
                return kingdom.name + ": jewels, medals or items";
            for (const City& city : kingdom.cities) {
                if (amounts(city.resources) || amounts(city.soldiers) || amounts(city.wounded))
                    return city.name + ": resources or soldiers";
                for (const Hero& hero : city.heroes)
                    for (const std::vector<TroopLine>* lines : {&hero.troops, &hero.dungeonWounded})
                        for (const TroopLine& line : *lines)
                            if (out(line.count) || line.line < 0 || line.line > 4)
                                return hero.name + ": line " + std::to_string(line.line);
            }
        }
    return std::nullopt;
}

// A family of commands each, so that the families run side by side.
class EveryFamily : public testing::TestWithParam<std::size_t> {};

TEST_P(EveryFamily, NoCountWrapsWhateverARequestSends) {
    Time now = 1'800'000'000;
    Realm world{realmOptionsAt(now)};
    Client player{world};
    player.logIn();
    Client rival{world, "device-of-the-rival-0042"};
    rival.logIn();
    Hero& hero = player.city().heroes.front();
    const Id heroId = hero.id;
    hero.troops = {{.line = 0, .soldierType = kFootman, .count = 20}, {.line = 1, .soldierType = kArcher, .count = 2}};
    player.city().soldiers = {{kFootman, 50}, {kArcher, 50}};
    ASSERT_FALSE(countOutOfRange(world.world));

    for (const Command& command : commandFamilies()[GetParam()]) {
        if (command.access != Access::InZone)
            continue;
        for (const int extreme : {INT_MAX, INT_MIN})
            for (int element = 2; element < kElements; ++element) {
                // The kingdom, the city and its hero, then small counts, the extreme one among them.
                SFSArray body{Long(player.kingdomId), Long(player.cityId), Long(heroId)};
                for (int each = 3; each < kElements; ++each)
                    body.addInt(each == element ? extreme : 1);
                if (element == 2)
                    body.set(2, Int(extreme));
                player.send(command.name, body);
                const std::optional<std::string> out = countOutOfRange(world.world);
                ASSERT_FALSE(out) << command.name << " with " << extreme << " at " << element << ": " << *out;
            }
    }
}

// Each family by the name of its first command.
INSTANTIATE_TEST_SUITE_P(RealmCounts, EveryFamily, testing::Range<std::size_t>(0, commandFamilies().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name{commandFamilies()[info.param].front().name};
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// The realm's own run of a battle as a forger sends it back: every other count in it at the extreme, and a million
// between them, so that sums of two wrap.
SFSArray forged(const SFSArray& run, int extreme) {
    SFSArray copy;
    for (const SFSDataWrapper& value : run) {
        if (value.type() == SFSDataType::Array)
            copy.add(forged(*value.array(), extreme));
        else if (value.type() == SFSDataType::Int)
            copy.addInt(copy.size() % 2 == 0 ? extreme : 1'000'000);
        else
            copy.add(value);
    }
    return copy;
}

TEST(RealmCounts, NoCountOfAForgedBattleWraps) {
    Time now = 1'800'000'000;
    Realm world{realmOptionsAt(now)};
    Client player{world};
    player.logIn();
    Client rival{world, "device-of-the-rival-0042"};
    rival.logIn();
    const auto hero = [&]() -> Hero& { return player.city().heroes.front(); };
    const auto forgeTheRun = [&](std::string_view submit, int extreme) {
        const SFSArray& run = hero().battle.run;
        SFSArray body = forged(run, extreme);
        body.set(0, Long(player.kingdomId));
        body.set(1, Long(player.cityId));
        body.set(3, run.at(3)); // the target, which a forger keeps to be heard at all
        return player.send(submit, body);
    };
    for (const int extreme : {INT_MAX, INT_MIN}) {
        SCOPED_TRACE(extreme);
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 5},
                         {.line = 1, .soldierType = kArcher, .count = 2}};
        ASSERT_EQ(player
                      .sendForCity("attack.city.q31",
                                   {Long(hero().id), Long(rival.kingdomId), Long(rival.cityId), Int(0), Int(0)})
                      .error(),
                  0);
        EXPECT_EQ(forgeTheRun("attack.city.s3", extreme).error(), 0);
        EXPECT_FALSE(countOutOfRange(world.world)) << *countOutOfRange(world.world);

        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 5},
                         {.line = 1, .soldierType = kArcher, .count = 2}};
        player.city().resources[resource::Gold] = 100'000;
        ASSERT_EQ(player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(1)}).error(), 0);
        EXPECT_EQ(forgeTheRun("attack.dungeon.e.s3", extreme).error(), 0);
        EXPECT_FALSE(countOutOfRange(world.world)) << *countOutOfRange(world.world);
        player.kingdom().jewels = 1000;
        for (int line = 0; line < 5; ++line)
            player.sendForCity("attack.dungeon.heal", {Long(hero().id), Nested(SFSArray{}), Nested(SFSArray{}), Int(1),
                                                       Int(1), Int(line + 1), Int(3)});
        EXPECT_FALSE(countOutOfRange(world.world)) << *countOutOfRange(world.world);
        ASSERT_EQ(player.sendForCity("attack.dungeon.exit", {Long(hero().id)}).error(), 0);
    }
}

} // namespace
