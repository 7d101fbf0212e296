/*
 * Moves resources, soldiers, heroes and equipment between two cities of a kingdom, and checks the
 * replies together with the realm's own records. The move.info commands describe both cities, and
 * the move.exec commands answer with lists in the same places, showing the pair after the move.
 * The fixture gives the player a second city, changed where a plain copy would clash with the
 * first. Two further tests build their own realm on altered tables, to cover storage that is not
 * kept by resource.
 */
#include "realm/Call.h"
#include "tests/realm/Client.h"

#include <climits>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace realm;

constexpr int kFootman = 1;
constexpr int kArcher = 2;
constexpr int kWildBoar = 21; // a monster
// Sent as the target when no city is chosen; ask() then sends -1 for the target's kingdom as well.
constexpr Id kNoCity = -1;

// The types of a body's elements, one letter each: I int, A list, N null, and so on.
std::string shapeOf(Row body) {
    std::string shape;
    for (int index = 0; index < body.size(); ++index)
        switch (body.at(index).type()) {
        case SFSDataType::Int: shape += 'I'; break;
        case SFSDataType::Array: shape += 'A'; break;
        case SFSDataType::Null: shape += 'N'; break;
        // No expected shape has a question mark, so an element of another type fails the
        // comparison and its place can be seen in the message.
        default: shape += '?';
        }
    return shape;
}

// The rows of an execute command; braces alone would take a single row for the list.
SFSArray chosen(std::initializer_list<SFSArray> rows) {
    SFSArray list;
    // Each row is added as one element, so a single row of wood and 40 gives a list with one row
    // in it and not a list of two numbers.
    for (const SFSArray& row : rows)
        list.add(row);
    return list;
}

// The shipped tables, with storage kept for all resources together, where gold has no warehouse.
std::filesystem::path tablesWithoutStorageByResource() {
    namespace fs = std::filesystem;
    fs::path folder = freshTestFolder() / "tables";
    fs::create_directories(folder);
    for (const auto& file : fs::directory_iterator(sourceDir() + "/content/tables"))
        if (file.is_regular_file())
            fs::copy_file(file.path(), folder / file.path().filename());
    std::stringstream settings;
    // The file is read whole and its stream closed within this statement, before the next one
    // opens the same file and truncates it.
    settings << std::ifstream(folder / "B_Setting.tsv").rdbuf();
    // Turns the value of setting 204 from 1 to 0. The line break in front ties the pattern to the
    // start of a row, so an id that merely ends in 204 is left alone. Without a match the file
    // would be written back unchanged.
    std::ofstream(folder / "B_Setting.tsv", std::ios::trunc)
        << std::regex_replace(settings.str(), std::regex("\n204\t1\t"), "\n204\t0\t");
    return folder;
}

struct RealmTransfers : testing::Test {
    RealmTransfers() {
        player.logIn();
        // The second city begins as a copy, which brings buildings and resources with it. Its id
        // must be new, and the heroes and equipment go, or their ids would exist twice in the
        // kingdom.
        City second = player.city();
        second.id = world.world.newId();
        second.name = "Thornwick";
        second.heroes.clear();
        second.equipment.clear();
        second.soldiers = {{kArcher, 4}};
        player.kingdom().cities.push_back(std::move(second));

        // Taken only after the second city was added, since growing the list may move the first.
        City& source = player.city();
        source.soldiers[kWildBoar] = 6;
        // The troops are set directly and not drawn from the city, so all 20 footmen, 10 archers
        // and 6 boars remain at home beside the 5 and 2 who march with the hero.
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 5},
                         {.line = 1, .soldierType = kWildBoar, .count = 2}};
    }

    // The target is the kingdom's last city and is looked up at each call, so that no reference is
    // kept while the list changes.
    City& target() { return player.kingdom().cities.back(); }
    Hero& hero() { return player.city().heroes.front(); }
    // A new hero wears nothing: he puts on the kingdom's sword as a player would.
    bool wearSword() {
        constexpr int kSword = 100;
        const auto sword = std::ranges::find(player.city().equipment, kSword, &Piece::type);
        // The first condition keeps the end of the list from being dereferenced: without a sword
        // in the city the answer is simply false.
        return sword != player.city().equipment.end() &&
               player.sendForCity("hero.equip", {Long(-1), Long(sword->id), Long(hero().id), Int(0), Int(0)}).error() ==
                   0;
    }

    // Puts the four ids that open a transfer command in front, source kingdom and city and then
    // the target's, and appends the command's own values one by one behind them.
    Reply ask(std::string_view command, Id targetCity, const SFSArray& rest = {}) {
        SFSArray body{Long(player.kingdomId), Long(player.cityId), Long(targetCity == kNoCity ? -1 : player.kingdomId),
                      Long(targetCity)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.send(command, body);
    }

    // Must stand before the client, which is built on it and is destroyed first.
    Realm world{realmOptions()};
    Client player{world};
};

TEST_F(RealmTransfers, EachAnswerHasItsFiguresAndEveryListForBothSidesAndForNone) {
    const struct {
        const char* command;
        SFSArray rest;
        const char* shape;
    } cases[] = {
        {"move.info.res", {}, "IIAAAA"},
        {"move.info.soldier", {Byte(0)}, "IIIIAA"},
        {"move.info.soldier", {Byte(1)}, "IIIIAA"},
        {"move.info.equip", {}, "IIIIAA"},
        {"move.info.hero", {}, "IIIIAAAA"},
    };
    // Each command is asked with a target and without one, and the shape must be the same: the
    // target's lists are still there as lists, not as nulls.
    for (const auto& c : cases)
        for (const Id targetCity : {target().id, kNoCity}) {
            const Reply reply = ask(c.command, targetCity, c.rest);
            ASSERT_EQ(reply.error(), 0) << c.command;
            EXPECT_EQ(shapeOf(reply.body()), c.shape) << c.command << " to " << targetCity;
        }
}

TEST_F(RealmTransfers, TheResourceAnswerCarriesBothCitiesStocksAndLimits) {
    // An odd little stock that marks the target's row, so that an answer with the two sides
    // swapped would be noticed.
    target().resources[resource::Wood] = 17;
    const Reply reply = ask("move.info.res", target().id);
    ASSERT_EQ(reply.error(), 0);
    const Row body = reply.body();
    EXPECT_EQ(body.getInt(0), storageOf(world.tables, player.city(), StorageGroup::Stone));
    EXPECT_EQ(body.getRows(2).size(), static_cast<int>(player.city().resources.size()));
    EXPECT_EQ(body.getRows(3).find(0, resource::Wood).getInt(1), 17);
    // The source's limits by storage group, with gold at 0 and the special resources at 2.
    const Row limits = body.getRow(4);
    EXPECT_EQ(limits.getInt(0), storageOf(world.tables, player.city(), StorageGroup::Gold));
    EXPECT_EQ(limits.getInt(2), storageOf(world.tables, player.city(), StorageGroup::Special));
}

TEST_F(RealmTransfers, TheSoldierAnswerCountsOneGroupWithTheTroopsOfTheHeroes) {
    const Reply humanReply = ask("move.info.soldier", target().id, {Byte(0)});
    const Row humans = humanReply.body();
    EXPECT_EQ(humans.getInt(0), supplyCapacity(world.tables, player.city()).humans);
    // 35 in all: 20 footmen and 10 archers at home and 5 footmen in the troop. The boars belong to
    // the other group and are left out.
    EXPECT_EQ(humans.getInt(2), 20 + 10 + 5) << "those at home and those in the hero's troop";
    EXPECT_EQ(humans.getInt(3), 4);
    const Rows footmen = humans.getRows(4);
    for (const Row row : footmen)
        EXPECT_FALSE(isMonster(world.tables, row.getUnsignedByte(0))) << "no monsters among the humans";
    EXPECT_EQ(footmen.find(0, kFootman).getInt(1), 20);
    EXPECT_EQ(footmen.find(0, kFootman).getInt(5), 5) << "deployed";
    EXPECT_EQ(humans.getRows(5).find(0, kArcher).getInt(1), 4);

    const Reply monsterReply = ask("move.info.soldier", target().id, {Byte(1)});
    const Row monsters = monsterReply.body();
    // 6 boars at home and 2 in the hero's troop; the rows below keep the two figures in separate
    // columns.
    EXPECT_EQ(monsters.getInt(2), 6 + 2);
    EXPECT_EQ(monsters.getRows(4).find(0, kWildBoar).getInt(1), 6);
    EXPECT_EQ(monsters.getRows(4).find(0, kWildBoar).getInt(5), 2);
    // The target may have rows for monsters, but their counts must be 0.
    for (const Row row : monsters.getRows(5))
        EXPECT_EQ(row.getInt(1), 0) << "the target keeps none";
}

// The game takes every count of a soldier row as the city's: the wounded, those in training and those being healed
// must be the city's own, or the transfer screen would wipe them from what the game knows.
TEST_F(RealmTransfers, TheSoldierRowsCountTheWoundedAndThoseInTheSlots) {
    constexpr int kBarracks = 9;
    constexpr int kHospital = 15;
    City& city = player.city();
    city.buildings.push_back({.id = 801, .type = kBarracks, .level = 1, .x = 60, .y = 60});
    city.buildings.push_back({.id = 802, .type = kHospital, .level = 1, .x = 64, .y = 60});
    city.wounded[kFootman] = 7;
    // Both jobs hold footmen in slot 0, so only the building tells them apart: the 3 in the
    // barracks count as in training, the 2 in the hospital as being healed.
    city.factorySlots = {{.building = 801, .slot = 0, .soldierType = kFootman, .count = 3, .jobEnd = 1},
                         {.building = 802, .slot = 0, .soldierType = kFootman, .count = 2, .jobEnd = 1}};
    const Reply reply = ask("move.info.soldier", target().id, {Byte(0)});
    ASSERT_EQ(reply.error(), 0);
    const Row footmen = reply.body().getRows(4).find(0, kFootman);
    // The five columns expect 20, 7, 3, 2 and 5, all different, so two columns exchanged by
    // mistake cannot pass.
    EXPECT_EQ(footmen.getInt(1), 20);
    EXPECT_EQ(footmen.getInt(2), 7) << "wounded";
    EXPECT_EQ(footmen.getInt(3), 3) << "in training";
    EXPECT_EQ(footmen.getInt(4), 2) << "being healed";
    EXPECT_EQ(footmen.getInt(5), 5) << "deployed";
}

TEST_F(RealmTransfers, TheHeroAnswerCarriesTheSourcesHeroesAndTheirTroops) {
    const Reply reply = ask("move.info.hero", target().id);
    const Row body = reply.body();
    // The numbers of heroes: one in the source, none in the target, whose copied heroes the
    // fixture removed.
    EXPECT_EQ(body.getInt(2), 1);
    EXPECT_EQ(body.getInt(3), 0);
    const Rows heroes = body.getRows(4);
    ASSERT_EQ(heroes.size(), 1);
    EXPECT_EQ(heroes[0].getLong(0), hero().id);
    EXPECT_EQ(heroes[0].getUtfString(3), hero().name);
    EXPECT_EQ(heroes[0].size(), 16);
    EXPECT_EQ(heroes[0].at(15).type(), SFSDataType::Short) << "the supervised building's type ends the row";
    EXPECT_EQ(heroes[0].getShort(15), -1) << "he supervises none";

    const Building& castle = player.city().buildings.front();
    // The hero keeps the building's id, whereas his row carries the building's type, or -1 when he
    // has none.
    hero().managedBuilding = castle.id;
    const Reply supervising = ask("move.info.hero", target().id);
    EXPECT_EQ(supervising.body().getRows(4)[0].getShort(15), castle.type);
    const Rows troops = body.getRows(6);
    ASSERT_EQ(troops.size(), 2);
    EXPECT_EQ(troops[0].getLong(0), hero().id);
    EXPECT_EQ(troops.find(1, 1).getInt(3), 2);
}

// The game rebuilds the source's heroes from the answer: their skills and the time dungeon's training must come with
// them, as the city's own answer has them, or the heroes would show none until the city was entered again.
TEST_F(RealmTransfers, TheHeroAnswerCarriesTheSourcesSkillsAndTrainingsAsTheCitysOwn) {
    // A skill and a training are put in, and the list sizes are checked below, because two empty
    // lists would be equal without proving anything.
    hero().skills = {{.type = 1, .value = 3, .grade = 1}};
    player.city().trainings.push_back({.buildingId = 1, .heroId = hero().id, .hours = 2, .start = 10, .end = 20});
    const Reply city = player.sendForCity("city.info.general");
    ASSERT_EQ(city.error(), 0);
    const Reply transfer = ask("move.info.hero", target().id);
    ASSERT_EQ(transfer.error(), 0);
    // The same lists stand at different places in the two replies.
    enum { CitySkills = 7, CityTrainings = 12, Skills = 5, Trainings = 7 };
    ASSERT_EQ(city.body().getRows(CitySkills).size(), 1);
    EXPECT_TRUE(transfer.body().at(Skills) == city.body().at(CitySkills));
    ASSERT_EQ(city.body().getRows(CityTrainings).size(), 1);
    EXPECT_TRUE(transfer.body().at(Trainings) == city.body().at(CityTrainings));
}

TEST_F(RealmTransfers, ACityThatIsNotTheCallersIsRefused) {
    // Another login on the same realm, which gives a second kingdom with a city of its own.
    Client other(world, "device-other-987654");
    other.logIn();
    // The kingdom's id and the city's id are also mixed, since each can be valid alone: the pair
    // has to belong together and to the caller.
    const struct {
        const char* why;
        Id targetKingdom, targetCity;
    } cases[] = {
        {"another kingdom's city", other.kingdomId, other.cityId},
        {"another kingdom's city under the caller's id", player.kingdomId, other.cityId},
        {"the caller's city under another kingdom's id", other.kingdomId, player.cityId},
        {"no such city", player.kingdomId, 999'999},
    };
    for (const auto& c : cases)
        for (const char* command : {"move.info.res", "move.info.equip", "move.info.hero"}) {
            const SFSArray body{Long(player.kingdomId), Long(player.cityId), Long(c.targetKingdom), Long(c.targetCity)};
            EXPECT_EQ(player.send(command, body).error(), kGeneralError) << command << ": " << c.why;
            // The same ids with source and target exchanged, so a check of the target alone would
            // not be enough.
            const SFSArray reversed{Long(c.targetKingdom), Long(c.targetCity), Long(player.kingdomId),
                                    Long(player.cityId)};
            EXPECT_EQ(player.send(command, reversed).error(), kGeneralError) << command << " from " << c.why;
        }
    EXPECT_EQ(ask("move.info.soldier", kNoCity, {Byte(2)}).error(), kGeneralError) << "no third group";
}

// --- Moving ---

TEST_F(RealmTransfers, ResourcesMoveWithinTheSourcesStockAndTheTargetsRoom) {
    const int goldRoom = storageOf(world.tables, target(), StorageGroup::Gold) - target().resources[resource::Gold];
    // The source gets 500 more than the target can take. One gold above the room is therefore
    // refused for the room and not for the stock, and 500 must be left when the room is filled
    // later.
    player.city().resources[resource::Gold] = goldRoom + 500;
    const int wood = player.city().resources[resource::Wood];
    // What the cities cannot provide or hold answers 3; rows that make no sense, such as a count
    // of 0 or a resource named twice, answer the general error.
    const struct {
        const char* why;
        SFSArray rows;
        int error;
    } refusals[] = {
        {"more wood than the source has", chosen({SFSArray{Byte(resource::Wood), Int(wood + 1)}}), 3},
        {"more gold than the target has room for", chosen({SFSArray{Byte(resource::Gold), Int(goldRoom + 1)}}), 3},
        {"nothing", chosen({SFSArray{Byte(resource::Wood), Int(0)}}), kGeneralError},
        {"the same resource twice",
         chosen({SFSArray{Byte(resource::Wood), Int(1)}, SFSArray{Byte(resource::Wood), Int(1)}}), kGeneralError},
        {"no such resource", chosen({SFSArray{Byte(9), Int(1)}}), kGeneralError},
        {"no rows", {}, kGeneralError},
    };
    // The copy covers both cities, so a refusal that had already taken from one or given to the
    // other would show.
    const Kingdom before = player.kingdom();
    for (const auto& c : refusals) {
        EXPECT_EQ(ask("move.exec.res", target().id, {Nested(c.rows), Int(0), Int(0)}).error(), c.error) << c.why;
        EXPECT_EQ(player.kingdom(), before) << c.why;
    }
    EXPECT_EQ(
        ask("move.exec.res", player.cityId, {Nested(chosen({SFSArray{Byte(resource::Wood), Int(1)}})), Int(0), Int(0)})
            .error(),
        kGeneralError)
        << "to the city it comes from";

    const int targetWood = target().resources[resource::Wood];
    // Two resources go in one command, and the gold fills the target's storage to the last unit.
    const SFSArray rows =
        chosen({SFSArray{Byte(resource::Wood), Int(40)}, SFSArray{Byte(resource::Gold), Int(goldRoom)}});
    const Reply reply = ask("move.exec.res", target().id, {Nested(rows), Int(0), Int(0)});
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(player.city().resources[resource::Wood], wood - 40);
    EXPECT_EQ(target().resources[resource::Wood], targetWood + 40);
    EXPECT_EQ(player.city().resources[resource::Gold], 500);
    EXPECT_EQ(reply.body().getRows(3).find(0, resource::Wood).getInt(1), targetWood + 40) << "the pair as it now is";
}

// Without a warehouse for gold, a city still takes no more than the game's counters hold, reckoned past 32 bits.
TEST(RealmGoldTransfers, GoldMovesInNoFurtherThanACityHolds) {
    Realm world{{.tablesFolder = tablesWithoutStorageByResource(), .skipFirstTutorial = true}};
    // Makes sure the rewritten table took effect; otherwise the ordinary gold warehouse would be
    // tested here.
    ASSERT_EQ(world.tables.setting(204), 0);
    Client player{world};
    player.logIn();
    City second = player.city();
    second.id = world.world.newId();
    player.kingdom().cities.push_back(std::move(second));
    const auto send = [&](int gold) {
        const SFSArray rows = chosen({SFSArray{Byte(resource::Gold), Int(gold)}});
        return player
            .send("move.exec.res", {Long(player.kingdomId), Long(player.cityId), Long(player.kingdomId),
                                    Long(player.kingdom().cities.back().id), Nested(rows), Int(0), Int(0)})
            .error();
    };
    constexpr int kMostGold = 999'999'999;
    // The source holds as much as an int can, so its stock is never the reason for a refusal.
    player.city().resources[resource::Gold] = INT_MAX;
    // Room for 1000 more: 1001 would give 1,000,000,000, one past the limit. Adding INT_MAX to
    // 999,998,999 does not fit in 32 bits, and a wrapped, negative sum would look as if it were
    // below the limit.
    player.kingdom().cities.back().resources[resource::Gold] = kMostGold - 1000;

    const Kingdom before = player.kingdom();
    EXPECT_EQ(send(INT_MAX), 3) << "it would wrap the target's gold";
    EXPECT_EQ(send(1001), 3) << "past what a city holds";
    EXPECT_EQ(player.kingdom(), before);
    ASSERT_EQ(send(1000), 0);
    EXPECT_EQ(player.kingdom().cities.back().resources[resource::Gold], kMostGold);
    EXPECT_EQ(player.city().resources[resource::Gold], INT_MAX - 1000);
}

// Where storage is kept for all resources together, a transfer's room is that one warehouse, as the game reckons it
// from the capacity the answer gives; it was the warehouse of the resource's group, which the game never sees.
TEST(RealmSharedStorageTransfers, TheRoomIsTheOneWarehouse) {
    Realm world{{.tablesFolder = tablesWithoutStorageByResource(), .skipFirstTutorial = true}};
    Client player{world};
    player.logIn();
    City second = player.city();
    second.id = world.world.newId();
    player.kingdom().cities.push_back(std::move(second));
    City& target = player.kingdom().cities.back();
    const int shared = sharedStorageOf(world.tables, target);
    // If the shared storage and that of the wood's group were equal, the test could not tell which
    // of them the realm used.
    ASSERT_NE(shared, storageOf(world.tables, target, storageGroupOf(resource::Wood)));
    // Leaves room for exactly 100 by the shared capacity, so 101 is refused and 100 fills it. The
    // 1000 in the source are more than enough for both.
    target.resources[resource::Wood] = shared - 100;
    player.city().resources[resource::Wood] = 1000;
    const auto ask = [&](std::string_view command, const SFSArray& rest) {
        SFSArray body{Long(player.kingdomId), Long(player.cityId), Long(player.kingdomId), Long(target.id)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.send(command, body);
    };
    const auto send = [&](int wood) {
        return ask("move.exec.res", {Nested(chosen({SFSArray{Byte(resource::Wood), Int(wood)}})), Int(0), Int(0)})
            .error();
    };

    EXPECT_EQ(ask("move.info.res", {}).body().getInt(1), shared) << "the target's capacity";
    const Kingdom before = player.kingdom();
    EXPECT_EQ(send(101), 3);
    EXPECT_EQ(player.kingdom(), before);
    EXPECT_EQ(send(100), 0);
    EXPECT_EQ(target.resources[resource::Wood], shared);
}

TEST_F(RealmTransfers, SoldiersMoveFromThoseStandingWithinTheTargetsFreeSupply) {
    const auto send = [&](int group, SFSArray rows) {
        return ask("move.exec.soldier", target().id, {Byte(group), Nested(std::move(rows))}).error();
    };
    // 21 would be covered if the 5 in the hero's troop were counted, but only those standing at
    // home can be sent.
    EXPECT_EQ(send(0, chosen({SFSArray{Byte(kFootman), Int(21)}})), 3)
        << "20 stand at home, 5 more march with the hero";
    EXPECT_EQ(send(0, chosen({SFSArray{Byte(kWildBoar), Int(1)}})), 2) << "a monster among the humans";
    EXPECT_EQ(send(1, chosen({SFSArray{Byte(kWildBoar), Int(1)}})), 4) << "the target keeps no monsters";
    constexpr int kKnight = 4; // of two supply each, so that a count past half the range wraps their sum in 32 bits
    // 1.5 billion knights need 3 billion supply, above the 2,147,483,647 an int holds. Wrapped to
    // 32 bits that is -1,294,967,296, which would seem to fit any city.
    player.city().soldiers[kKnight] = 1'500'000'000;
    EXPECT_EQ(send(0, chosen({SFSArray{Byte(kKnight), Int(1'500'000'000)}})), 4) << "their supply, past 32 bits";
    player.city().soldiers.erase(kKnight);

    const Supply capacity = supplyCapacity(world.tables, target());
    const int free = capacity.humans - supplyUsed(world.tables, target()).humans;
    const int footmanSupply = world.tables["B_SoldierType"].find(kFootman)["supply"];
    // Fills the target with archers until little supply is left, at least one archer's worth but
    // less than two. Without this the source's 20 footmen might all fit, and asking for more would
    // be refused for the stock with 3, not for the supply with 4.
    target().soldiers[kArcher] += free / world.tables["B_SoldierType"].find(kArcher)["supply"] - 1;
    const int left = capacity.humans - supplyUsed(world.tables, target()).humans;
    EXPECT_EQ(send(0, chosen({SFSArray{Byte(kFootman), Int(left / footmanSupply + 1)}})), 4)
        << "beyond the free supply";

    // The largest count that fits is accepted, where one more was refused just above.
    ASSERT_EQ(send(0, chosen({SFSArray{Byte(kFootman), Int(left / footmanSupply)}})), 0);
    EXPECT_EQ(player.city().soldiers[kFootman], 20 - left / footmanSupply);
    EXPECT_EQ(target().soldiers[kFootman], left / footmanSupply);
    EXPECT_EQ(hero().troops.front().count, 5) << "the hero's troop stays";

    // A type that has all gone comes back as nought, or the client would keep its old count.
    player.city().soldiers[kArcher] = 1;
    // Takes the filling archers away again, which makes room and lets the target's count come out
    // as exactly 1.
    target().soldiers.erase(kArcher);
    const Reply all =
        ask("move.exec.soldier", target().id, {Byte(0), Nested(chosen({SFSArray{Byte(kArcher), Int(1)}}))});
    ASSERT_EQ(all.error(), 0);
    // The row must still be in the source's list although its last archer has left.
    EXPECT_EQ(all.body().getRows(4).find(0, kArcher).getInt(1), 0);
    EXPECT_EQ(all.body().getRows(5).find(0, kArcher).getInt(1), 1);
}

TEST_F(RealmTransfers, AHeroMovesWithHisTroopsAndWhatHeWearsUnlessHeIsBusyOrTheTargetIsFull) {
    // Kept apart from the hero's record, because the source's list of heroes is empty once he has
    // moved.
    const Id heroId = hero().id;
    const SFSArray rows{Long(heroId)};
    const auto send = [&] { return ask("move.exec.hero", target().id, {Nested(rows)}).error(); };
    player.city().soldiers[kWildBoar] = 0;
    hero().troops.pop_back(); // no monster: the target keeps none

    // Each obstacle is set, tried and taken away again before the next, so every refusal has a
    // single cause.
    hero().managedBuilding = player.city().buildings.front().id;
    EXPECT_EQ(send(), 3) << "a supervisor";
    hero().managedBuilding = -1;
    hero().battle = {.kind = HeroBattle::Dungeon, .target = 1, .stage = 2};
    EXPECT_EQ(send(), 3) << "in a dungeon's run";
    hero().battle = {};
    player.city().trainings.push_back({.buildingId = 1, .heroId = heroId});
    EXPECT_EQ(send(), 3) << "in a time dungeon";
    player.city().trainings.clear();
    // As many slots are taken away as the target's limit allows, so it is full without having a
    // hero.
    target().extraHeroSlots = -heroLimit(world.tables, target());
    EXPECT_EQ(send(), 4) << "no room for another hero";
    target().extraHeroSlots = 0;

    // He dresses only after the refusals, and the count of worn pieces must be above 0, or the
    // comparisons after the move would hold even if his equipment were left behind.
    ASSERT_TRUE(wearSword());
    const auto worn = std::ranges::count(player.city().equipment, heroId, &Piece::wearer);
    ASSERT_GT(worn, 0);
    ASSERT_EQ(send(), 0);
    ASSERT_EQ(target().heroes.size(), 1u);
    EXPECT_EQ(target().heroes.front().id, heroId);
    // One troop, the footmen, since the boars were taken out above.
    EXPECT_EQ(target().heroes.front().troops.size(), 1u);
    EXPECT_TRUE(player.city().heroes.empty());
    EXPECT_EQ(std::ranges::count(target().equipment, heroId, &Piece::wearer), worn);
    EXPECT_EQ(std::ranges::count(player.city().equipment, heroId, &Piece::wearer), 0);
}

// The rented set goes with the hero who wears it, and the kingdom's rental then names the city he went to.
TEST_F(RealmTransfers, AHeroWhoWearsTheRentedSetTakesItToTheTarget) {
    player.city().soldiers[kWildBoar] = 0;
    // Takes out the boars, which the target could not keep and which might stop the move for that
    // reason.
    hero().troops.pop_back();
    player.kingdom().rental = {.start = 1, .end = 4'000'000'000, .heroId = hero().id, .cityId = player.cityId};
    ASSERT_EQ(ask("move.exec.hero", target().id, {Nested(SFSArray{Long(hero().id)})}).error(), 0);
    // The rental belongs to the kingdom and names its city separately from the hero, so moving him
    // has to change it too.
    EXPECT_EQ(player.kingdom().rental.cityId, target().id);
    const Reply rental = player.send("country.info.rentalequip", {Long(player.kingdomId)});
    ASSERT_EQ(rental.error(), 0);
    EXPECT_EQ(rental.body().getRow(0).getLong(6), target().id) << "the city whose name the game shows beside the set";
}

TEST_F(RealmTransfers, APieceMovesUnlessItIsWornOrTheTargetsInventoryIsFull) {
    target().equipment.clear();
    ASSERT_TRUE(wearSword());
    // Gives the first piece that is worn, or the first that is not. The source must have one of
    // that kind, as the result is dereferenced without a test.
    const auto idOf = [&](bool worn) { return std::ranges::find(player.city().equipment, worn, &Piece::isWorn)->id; };
    const auto send = [&](Id piece) {
        return ask("move.exec.equip", target().id, {Nested(SFSArray{Long(piece)})}).error();
    };
    EXPECT_EQ(send(idOf(true)), 3) << "worn";
    EXPECT_EQ(send(999'999), 3) << "not the source's";
    // With a capacity of 0 even an empty inventory is full. The usual capacity is put back before
    // the move that should succeed.
    target().equipmentCapacity = 0;
    EXPECT_EQ(send(idOf(false)), 4) << "no room";
    target().equipmentCapacity = kEquipmentCapacity;

    // The id is taken before the move; afterwards the same search would find a different piece.
    const Id piece = idOf(false);
    const Reply reply = ask("move.exec.equip", target().id, {Nested(SFSArray{Long(piece)})});
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(target().equipment.front().id, piece);
    EXPECT_EQ(reply.body().getInt(3), 1) << "the target's inventory";
    const Rows listed = reply.body().getRows(4);
    EXPECT_FALSE(listed.find(0, piece)) << "the source's list no longer has it";
    // The worn piece stays behind, and its row carries the name of the hero who wears it.
    const Row wornRow = listed.find(0, idOf(true));
    ASSERT_TRUE(wornRow);
    EXPECT_EQ(wornRow.getUtfString(10), hero().name) << "who wears it";
}

} // namespace
