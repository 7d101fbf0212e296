// Counts at the ends of their range, in every element of every command: whatever the realm takes in, no count of
// the world wraps below zero or past what the game could hold.
#include "realm/Call.h"
#include "realm/rules/CityRules.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/Rows.h"
#include "tests/realm/Client.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>

namespace {

using namespace realm;

constexpr int kFootman = 1;
constexpr int kArcher = 2;
constexpr int kKnight = 4; // of two supply each
constexpr int kScout = 5;
constexpr int kFlyer = 61;
constexpr int kNoSoldier = 255;
constexpr int kStone = 67;       // what an identified piece's sale gives back
constexpr int kMinuteGlass = 76; // one jewel in the shop
constexpr int kPerResourceStorage = 204;
constexpr int kTowerId = 901;
constexpr int kTower = 11;
constexpr int kElements = 16;
// Far enough below INT_MAX that a count left close to the largest is reported too, not only one
// that has wrapped to a negative.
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
                // A hero's lines run from 0 to 4, so a line number outside them is reported as
                // well as a bad count.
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
    // The id is copied because the reference to the hero may not outlive the commands sent below,
    // while the id is wanted in each request.
    const Id heroId = hero.id;
    hero.troops = {{.line = 0, .soldierType = kFootman, .count = 20}, {.line = 1, .soldierType = kArcher, .count = 2}};
    player.city().soldiers = {{kFootman, 50}, {kArcher, 50}};
    // The world must start in range, or the first command would be blamed for a count it never
    // touched.
    ASSERT_FALSE(countOutOfRange(world.world));

    for (const Command& command : commandFamilies()[GetParam()]) {
        if (command.access != Access::InZone)
            continue;
        // Two extremes at each of the elements 2 to 15 make 28 requests for a command. The world
        // is not built anew between them, so what one request leaves behind is there for the next.
        for (const int extreme : {INT_MAX, INT_MIN})
            for (int element = 2; element < kElements; ++element) {
                // The kingdom, the city and its hero, then small counts, the extreme one among them.
                SFSArray body{Long(player.kingdomId), Long(player.cityId), Long(heroId)};
                // The body comes to kElements elements: three ids, then thirteen counts of 1, with
                // the extreme in the place of one. For element 5, the elements 3 and 4 are 1, 5 is
                // the extreme, and 6 to 15 are 1 again.
                for (int each = 3; each < kElements; ++each)
                    body.addInt(each == element ? extreme : 1);
                // At element 2 no count matches in the loop, and the extreme takes the place of
                // the hero's id instead.
                if (element == 2)
                    body.set(2, Int(extreme));
                // The reply is not looked at: the realm may refuse or accept, as long as the
                // world's counts stay in range. Checking after each request names the very one
                // that broke them.
                player.send(command.name, body);
                const std::optional<std::string> out = countOutOfRange(world.world);
                ASSERT_FALSE(out) << command.name << " with " << extreme << " at " << element << ": " << *out;
            }
    }
}

// Each family by the name of its first command.
INSTANTIATE_TEST_SUITE_P(RealmCounts, EveryFamily, testing::Range<std::size_t>(0, commandFamilies().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name, so the dots of a command become underscores:
                             // "attack.city.q31" would give "attack_city_q31".
                             std::string name{commandFamilies()[info.param].front().name};
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// A count that stands at the largest the game holds keeps it through whatever adds to it, and a check of room is
// reckoned without wrapping.
TEST(RealmCounts, ACountAtTheLargestStaysThereWhatAddsToIt) {
    // One way of adding to a count: where the count stands, the command that adds to it, and
    // whether the realm takes the command. A null send stands for the sale of a piece, which the
    // loop below makes itself. A refused case must leave the count at the largest just as an
    // accepted one does.
    struct Case {
        const char* why;
        bool perResourceStorage;
        std::function<int&(Client&)> count;
        std::function<Reply(Client&)> send;
        bool accepted;
    };
    const auto gold = [](Client& player) -> int& { return player.city().resources[resource::Gold]; };
    // Puts the tower's id and type in front of the command's own values. The building with that id
    // is added to the city in the loop below.
    const auto forTower = [](Client& player, std::string_view command, const SFSArray& rest) {
        SFSArray body{Int(kTowerId), Short(kTower)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.sendForCity(command, body);
    };
    // The first two cases differ in the storage setting alone: without it the sale goes through
    // and the gold stays at the largest, with it the sale is refused since the gold is past its
    // store.
    const Case cases[] = {
        {"a piece sold without a warehouse's limit", false, gold, nullptr, true},
        {"a piece sold with gold beyond the vaults", true, gold, nullptr, false},
        {"the stones that an identified piece's sale gives back", true,
         [](Client& player) -> int& { return player.kingdom().items[kStone]; }, nullptr, true},
        {"items bought in the shop", true, [](Client& player) -> int& { return player.kingdom().items[kMinuteGlass]; },
         [](Client& player) {
             // Two glasses at one jewel each are covered by ten jewels, so the purchase cannot
             // fail for want of jewels.
             player.kingdom().jewels = 10;
             return player.send("item.buy", {Long(player.kingdomId), Int(kMinuteGlass), Int(2), Int(0)});
         },
         true},
        {"a trap box opened", true, [](Client& player) -> int& { return player.kingdom().items[203]; },
         [](Client& player) {
             player.kingdom().traps.received = {{.giver = 77, .giverName = "Ally", .grade = 3}};
             return player.sendForCity("trap.open", {Long(77)});
         },
         true},
        {"scouts called home from the tower", true,
         [](Client& player) -> int& { return player.city().soldiers[kScout]; },
         [&](Client& player) {
             // Eight scouts must be out for eight to come home; added to INT_MAX soldiers they
             // would wrap.
             player.city().scouts.assigned = 8;
             return forTower(player, "def.scout.troop", {Int(8), Int(0)});
         },
         true},
        {"magic flyers called home from the tower", true,
         [](Client& player) -> int& { return player.city().soldiers[kFlyer]; },
         [&](Client& player) {
             player.city().magicFlyers.soldierType = kFlyer;
             player.city().magicFlyers.count = 20;
             return forTower(player, "def.magic.troop", {Byte(MagicFlyers::kNone), Int(0)});
         },
         true},
        {"soldiers a hero gives back to the city", true,
         [](Client& player) -> int& { return player.city().soldiers[kFootman]; },
         [](Client& player) {
             Hero& hero = player.city().heroes.front();
             hero.troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
             SFSArray types, counts, newTypes, newCounts;
             for (int line = 0; line < 5; ++line) {
                 types.add(Byte(line == 0 ? kFootman : kNoSoldier));
                 counts.addInt(line == 0 ? 20 : 0);
                 newTypes.add(Byte(line == 0 ? kFootman : kNoSoldier));
                 newCounts.addInt(line == 0 ? 10 : 0);
             }
             return player.sendForCity("hero.troop", {Long(hero.id), Nested(types), Nested(counts), Nested(newTypes),
                                                      Nested(newCounts), Int(0), Int(0)});
         },
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        Realm world{realmOptions()};
        Client player{world};
        // The kingdom exists once the player has logged in, so the setting, the tower and the
        // count are put in place after it.
        player.logIn();
        changeSettings(world, {{kPerResourceStorage, each.perResourceStorage ? 1 : 0}});
        player.city().buildings.push_back({.id = kTowerId, .type = kTower, .level = 4, .x = 40, .y = 40});
        int& count = each.count(player);
        count = INT_MAX;
        Reply reply;
        if (each.send) {
            reply = each.send(player);
        } else {
            // The piece is identified, as the case of the stones needs, and the price sent is the
            // one the realm's own rules reckon for it.
            Piece& piece = player.city().equipment.emplace_back(
                Piece{.id = world.world.newId(), .type = 200, .grade = 2, .step = 6, .identified = true});
            reply = player.sendForCity("equip.sell", {Long(piece.id), Int(salePrice(world.tables, piece))});
        }
        EXPECT_EQ(reply.error() == 0, each.accepted) << reply.error();
        // The count is looked up anew, because a command may have put the world back and left the
        // earlier reference behind.
        EXPECT_EQ(each.count(player), INT_MAX);
    }
}

// A count at the largest times its supply passes 32 bits: the room it takes up is reckoned in full, and a figure of
// it is the largest, never a wrapped one.
TEST(RealmCounts, TheSupplyOfTheLargestCountIsReckonedInFull) {
    // The two refusals differ, so that a check shows which rule spoke: 4 for the soldiers sent, 5
    // for the troops a hero brings.
    enum { kNoRoom = 4, kNoRoomForTroops = 5 };
    enum { kSupplyUsed = 21 }; // of a city's row in the kingdom's overview
    struct Case {
        const char* why;
        // hold puts the largest count in one of the two cities or with the hero, and check then
        // sends the commands that have to reckon its supply.
        std::function<void(City& home, City& other, Hero& hero)> hold;
        std::function<void(Client&, Id other, Id hero)> check;
    };
    // Moves from the home city to the other city of the same kingdom, so the kingdom's id stands
    // twice, ahead of the command's own values.
    const auto toOther = [](Client& player, Id other, std::string_view command, const SFSArray& rest) {
        SFSArray body{Long(player.kingdomId), Long(player.cityId), Long(player.kingdomId), Long(other)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.send(command, body);
    };
    const Case cases[] = {
        {"soldiers sent to a city that holds the largest count of knights",
         [](City&, City& other, Hero&) { other.soldiers[kKnight] = INT_MAX; },
         [&](Client& player, Id other, Id) {
             SFSArray chosen;
             chosen.add(SFSArray{Byte(kFootman), Int(1)});
             EXPECT_EQ(toOther(player, other, "move.exec.soldier", {Byte(0), Nested(chosen)}).error(), kNoRoom);
         }},
        {"a hero who leads the largest count of knights",
         [](City&, City&, Hero& hero) { hero.troops = {{.line = 0, .soldierType = kKnight, .count = INT_MAX}}; },
         [&](Client& player, Id other, Id hero) {
             EXPECT_EQ(toOther(player, other, "move.exec.hero", {Nested(SFSArray{Long(hero)})}).error(),
                       kNoRoomForTroops);
         }},
        {"the figures of a city that holds the largest count of knights",
         [](City& home, City&, Hero&) { home.soldiers[kKnight] = INT_MAX; },
         [&](Client& player, Id other, Id) {
             const Reply transfer = toOther(player, other, "move.info.soldier", {Byte(0)});
             ASSERT_EQ(transfer.error(), 0);
             // The true supply does not fit the 32-bit field of the reply, so the field holds
             // INT_MAX.
             EXPECT_EQ(transfer.body().getInt(2), INT_MAX);
             const Reply overview = player.send("country.info.general2", {Long(player.kingdomId)});
             ASSERT_EQ(overview.error(), 0);
             EXPECT_EQ(overview.body().getRows(1).find(0, player.cityId).getInt(kSupplyUsed), INT_MAX);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        Realm world{realmOptions()};
        Client player{world};
        player.logIn();
        // The second city is a copy of the first with an id of its own. Its heroes, pieces and
        // soldiers are cleared, so that no hero or piece stands in two cities and the supply comes
        // from hold alone.
        City other = player.city();
        other.id = world.world.newId();
        other.heroes.clear();
        other.equipment.clear();
        other.soldiers.clear();
        player.kingdom().cities.push_back(std::move(other));
        // Taken only after the city was added, since adding one may move the others and leave an
        // earlier reference dangling.
        City& home = player.kingdom().cities.front();
        Hero& hero = home.heroes.front();
        hero.troops.clear();
        each.hold(home, player.kingdom().cities.back(), hero);
        each.check(player, player.kingdom().cities.back().id, hero.id);
    }
}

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
    // Looked up at each use, because the commands between may replace what an earlier reference
    // pointed to.
    const auto hero = [&]() -> Hero& { return player.city().heroes.front(); };
    // Works only after a command has begun the battle, since it forges the run the hero then
    // holds. The ids at 0 and 1 are written anew after the forging, so that the request still
    // names the sender's own kingdom and city.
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
        // The forged run is accepted, not refused, so the next line shows what the realm made of
        // its numbers.
        EXPECT_EQ(forgeTheRun("attack.city.s3", extreme).error(), 0);
        EXPECT_FALSE(countOutOfRange(world.world)) << *countOutOfRange(world.world);

        // The battle before may have cost him soldiers, so he gets the same lines again.
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 5},
                         {.line = 1, .soldierType = kArcher, .count = 2}};
        player.city().resources[resource::Gold] = 100'000;
        ASSERT_EQ(player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(1)}).error(), 0);
        EXPECT_EQ(forgeTheRun("attack.dungeon.e.s3", extreme).error(), 0);
        EXPECT_FALSE(countOutOfRange(world.world)) << *countOutOfRange(world.world);
        player.kingdom().jewels = 1000;
        // The healing is asked for each of the five lines, numbered from 1 here. The replies are
        // not looked at, as a line may have nobody to heal; only the counts afterwards matter.
        for (int line = 0; line < 5; ++line)
            player.sendForCity("attack.dungeon.heal", {Long(hero().id), Nested(SFSArray{}), Nested(SFSArray{}), Int(1),
                                                       Int(1), Int(line + 1), Int(3)});
        EXPECT_FALSE(countOutOfRange(world.world)) << *countOutOfRange(world.world);
        // He has to be out of the dungeon before the next extreme sends him to attack the city
        // again.
        ASSERT_EQ(player.sendForCity("attack.dungeon.exit", {Long(hero().id)}).error(), 0);
    }
}

} // namespace

// A time is shown at the nearest end of the years its text holds, whatever a record or the clock brings: a damaged
// save's building or shield of the 64 bits' ends took the whole realm down at the kingdom's next look at its city.
TEST(RealmTimes, ATimeBeyondTheCalendarIsShownAtItsNearestEnd) {
    // The text has four digits for the year, so it runs from the first second of year 1 to the
    // last of 9999. The third and fourth cases are those two seconds themselves, shown exactly;
    // the last two lie far beyond and are shown as the same texts.
    const std::pair<Time, const char*> cases[] = {
        {0, "19700101000000"},
        {1'800'000'000, "20270115080000"},
        {-62'135'596'800, "00010101000000"},
        {253'402'300'799, "99991231235959"},
        {std::numeric_limits<Time>::max(), "99991231235959"},
        {std::numeric_limits<Time>::min(), "00010101000000"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(timeText(time).toUtfString(), text) << time;

    Realm realm{realmOptions()};
    Client player{realm};
    player.logIn();
    // One time at each end of the 64 bits goes into the city, so that a single reply has to show
    // both.
    player.city().protectedUntil = std::numeric_limits<Time>::max();
    player.city().buildings.front().jobStart = std::numeric_limits<Time>::min();
    constexpr int kBuildingJobStart = 9;
    const Reply city = player.sendForCity("city.info.general");
    ASSERT_EQ(city.error(), 0);
    EXPECT_EQ(city.body().getRow(0).getUtfString(8), "99991231235959");
    EXPECT_EQ(city.body().getRows(2)[0].getUtfString(kBuildingJobStart), "00010101000000");
}
