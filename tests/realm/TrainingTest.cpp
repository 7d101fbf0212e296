/*
 * Sends the commands for training, healing, opening slots, dismissing, special production and item
 * slots through a logged-in client, then compares the error, the reply and the realm's own
 * records. The fixture holds the time in a field that the realm's clock reads, so a test ends a
 * job by adding seconds to it. Expected costs come mostly from the realm's tables, so they follow
 * a change of the content. Tests reach into the city or kingdom directly to set up stocks, items
 * and buildings before they send a command.
 */
#include "realm/Call.h"
#include "realm/rules/CityRules.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

// The values are keys of B_SoldierType and are also sent as the type in the commands.
enum Soldier { kMilitia = 1, kArcher = 2, kTrebuchet = 11 };
constexpr int kManaStone = 190;
constexpr int kDrillPermit = 42;
constexpr int kHealersPermit = 44;
// Columns of a slot's row in the training replies.
enum SlotCol { kSlotType = 2, kSlotCount = 3, kOpenForGood = 6 };

struct Training : testing::Test {
    Training() {
        // The lambda reads the field at each call, so a later change of now is seen by the realm.
        // It must be in the options before the realm is built from them.
        options.clock = [this] { return now; };
        realm = std::make_unique<Realm>(options);
        player.emplace(*realm);
        player->logIn();
    }

    // The city must have a building of this type, as the result is dereferenced without a test.
    // Tests that send refused commands copy what this returns, because a reference would not
    // outlive the refusal.
    Building& building(int type) { return *findBy(player->city().buildings, &Building::type, type); }

    // A copy: the realm puts the world back after a refusal, which moves its records.
    Building buildHospital() {
        City& city = player->city();
        // The id is taken from the city's own counter, so the new hospital cannot share one with a
        // building that already stands. Adding to the list may also move the other buildings.
        return city.buildings.emplace_back(
            Building{.id = city.nextBuildingId++, .type = building::Hospital, .level = 1, .x = 20, .y = 20});
    }

    // The time and food cuts that the client computes are sent as they are at level 1: none.
    Reply start(const Building& at, int slot, int type, int count, int jewels = 0, int timeCut = 0) {
        // The building is named by both its id and its type. The last value is the most jewels the
        // player agrees to pay for missing costs; with the default of 0 a shortage is refused.
        return player->sendForCity("training.start", {Int(at.id), Int(slot), Short(at.type), Byte(type), Int(count),
                                                      Int(timeCut), Int(0), Int(0), Int(0), Int(jewels)});
    }
    Reply collect(const Building& at, int slot, int type) {
        return player->sendForCity("training.get", {Int(at.id), Int(slot), Short(at.type), Byte(type), Int(0), Int(0)});
    }

    // The order of these fields matters: the realm is built from the options and the client from
    // the realm, and on destruction the client goes first, then the realm, while the clock's field
    // still exists.
    Time now = 1'800'000'000;
    Options options = realmOptions();
    std::unique_ptr<Realm> realm;
    std::optional<Client> player;
};

TEST_F(Training, ATrainedJobPaysItsCostsRunsItsTimeAndDeliversTheSoldiers) {
    const Building barracks = building(building::Barrack);
    const int gold = player->city().resources[resource::Gold];
    const int food = player->city().resources[resource::Food];

    const Reply started = start(barracks, 0, kArcher, 10);
    ASSERT_EQ(started.error(), 0);
    // The table gives costs for one soldier, so a job of 10 takes ten times the gold and food, at
    // once when it starts.
    const content::Record archer = realm->tables["B_SoldierType"].find(kArcher);
    EXPECT_EQ(player->city().resources[resource::Gold], gold - 10 * archer["gold"]);
    EXPECT_EQ(player->city().resources[resource::Food], food - 10 * archer["food"]);
    EXPECT_EQ(started.body().getRows(0)[0].getInt(kSlotType), kArcher);
    EXPECT_EQ(started.body().getRows(0)[0].getInt(kSlotCount), 10);

    // This and the next two refusals all answer 2, and they must leave the job as it is, since it
    // is collected below.
    EXPECT_EQ(start(barracks, 0, kArcher, 1).error(), 2) << "the slot is busy";
    EXPECT_EQ(collect(barracks, 0, kArcher).error(), 2) << "not done yet";
    // The job lasts the seconds of one soldier times the count. The clock stops exactly at the
    // end, which already counts as done.
    now += Time{10} * archer["trainSeconds"];
    EXPECT_EQ(collect(barracks, 0, kMilitia).error(), 2) << "another type than the slot holds";

    const Reply collected = collect(barracks, 0, kArcher);
    ASSERT_EQ(collected.error(), 0);
    // 10 archers stood in the new city and 10 come out of the slot.
    EXPECT_EQ(standingSoldiers(player->city(), kArcher), 20);
    EXPECT_TRUE(player->city().factorySlots.empty());
    // The emptied slot has no record in the city any more, yet the reply still has a row for it,
    // with 255 as the type.
    EXPECT_EQ(collected.body().getRows(0)[0].getInt(kSlotType), 255);
}

TEST_F(Training, WhatTheClientClaimsIsCheckedAgainstTheRealmsOwnRules) {
    const Building barracks = building(building::Barrack);
    // A copy of the whole world, so that each refusal is checked for changes anywhere and not only
    // in the resources.
    const World before = realm->world;
    const struct {
        // Slots count from 0. Refusals about the slot answer 2, and those about the soldiers,
        // their count or the time cut answer 3.
        int slot, type, count, timeCut, error;
        const char* why;
    } cases[] = {
        {1, kMilitia, 1, 0, 2, "the second slot needs a supervisor"},
        {2, kMilitia, 1, 0, 2, "the third slot has not been opened"},
        {0, kMilitia, 0, 0, 3, "no soldiers"},
        {0, kMilitia, 10'000, 0, 3, "more than a job holds"},
        {0, kMilitia, 1, 50, 3, "a time cut the barracks does not give"},
        {0, 21, 1, 0, 3, "a monster in the barracks"},
        {0, 8, 1, 0, 3, "the knight's barracks level is missing"},
        {0, kMilitia, 200, 0, 3, "more than the villages house"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(start(barracks, c.slot, c.type, c.count, 0, c.timeCut).error(), c.error) << c.why;
        EXPECT_TRUE(realm->world == before) << c.why;
    }
}

TEST_F(Training, MissingCostsAreBoughtOnlyForTheJewelsAgreed) {
    const Building barracks = building(building::Barrack);
    // With no iron and no jewels agreed the job is refused with 5, and the stock stays at 0
    // instead of going below it.
    player->city().resources[resource::Iron] = 0;
    EXPECT_EQ(start(barracks, 0, kMilitia, 10).error(), 5);
    EXPECT_EQ(player->city().resources[resource::Iron], 0);

    const int jewels = player->kingdom().jewels;
    // The 1000 jewels are a ceiling and not the price: the two checks below want something to be
    // charged, but less than the whole offer.
    ASSERT_EQ(start(barracks, 0, kMilitia, 10, 1000).error(), 0);
    EXPECT_LT(player->kingdom().jewels, jewels);
    EXPECT_GT(player->kingdom().jewels, jewels - 1000);
}

TEST_F(Training, ATrebuchetTakesAManaStoneThatCannotBeBought) {
    // A reference this time, since the level has to change in the city itself. It is used for one
    // command only, whose refusal may move the building.
    Building& barracks = building(building::Barrack);
    barracks.level = 9;
    player->city().resources[resource::Steel] = 100;
    player->kingdom().items[kManaStone] = 1;
    // Two trebuchets are asked for with one stone in stock, and even 100,000 jewels do not make up
    // for the other. The time cut is read for level 9, because a cut that the barracks does not
    // give would be refused for that reason.
    EXPECT_EQ(start(barracks, 0, kTrebuchet, 2, 100'000,
                    realm->tables["B_BuildingLevelAbility"].find({{"type", 9}, {"index", 0}, {"level", 9}})["value"])
                  .error(),
              5);
    EXPECT_EQ(player->kingdom().items[kManaStone], 1);
}

TEST_F(Training, HealingTakesTheWoundedIntoTheSlotAndSendsThemHome) {
    const Building hospital = buildHospital();
    // The new city starts with 6 wounded militia, so 7 are too many, and healing 4 leaves 2.
    ASSERT_EQ(woundedSoldiers(player->city(), kMilitia), 6);
    EXPECT_EQ(start(hospital, 0, kMilitia, 7).error(), 4) << "more than are wounded";

    const int food = player->city().resources[resource::Food];
    ASSERT_EQ(start(hospital, 0, kMilitia, 4).error(), 0);
    EXPECT_EQ(woundedSoldiers(player->city(), kMilitia), 2);
    EXPECT_EQ(player->city().resources[resource::Food],
              food - 4 * realm->tables["B_SoldierType"].find(kMilitia)["healFood"]);
    EXPECT_EQ(player->city().resources[resource::Gold], 5000) << "healing costs only food";

    // An hour is enough for four militia; the test does not pin the exact healing time.
    now += 3600;
    ASSERT_EQ(collect(hospital, 0, kMilitia).error(), 0);
    // The 20 that stood at home and the 4 healed; the 2 still wounded are not among them.
    EXPECT_EQ(standingSoldiers(player->city(), kMilitia), 24);
    const Reply soldiers = player->sendForCity("city.info.soldier");
    EXPECT_EQ(soldiers.body().getRows(0)[0].getInt(2), 2) << "the wounded column";
}

TEST_F(Training, AnItemOpensALockedSlotForItsTime) {
    const Building barracks = building(building::Barrack);
    const Building hospital = buildHospital();
    // One permit of each kind: a refusal that used it up would make the later opening fail.
    player->kingdom().items[kDrillPermit] = 1;
    player->kingdom().items[kHealersPermit] = 1;
    const auto open = [&](const Building& at, int slot, int item) {
        return player->sendForCity("training.slot", {Int(at.id), Int(slot), Short(at.type), Int(item), Int(0)});
    };

    EXPECT_EQ(open(barracks, 2, kHealersPermit).error(), kGeneralError) << "a hospital's item";
    EXPECT_EQ(open(barracks, 0, kDrillPermit).error(), kGeneralError) << "a slot that is always open";
    const Reply opened = open(barracks, 2, kDrillPermit);
    ASSERT_EQ(opened.error(), 0);
    EXPECT_EQ(player->kingdom().items[kDrillPermit], 0);
    // The slot is open, but not for good, as the permit gives it only for a time.
    EXPECT_EQ(opened.body().getRows(0)[2].getInt(kOpenForGood), 0);
    ASSERT_EQ(open(hospital, 3, kHealersPermit).error(), 0);

    ASSERT_EQ(start(barracks, 2, kMilitia, 1).error(), 0);
    // One second more than a day, which takes the clock past the time the permit gave.
    now += 86'400 + 1;
    // Slot 3 was opened in the hospital, not here, so an opening counts for one building only.
    EXPECT_EQ(start(barracks, 3, kMilitia, 1).error(), 2);
    // Collecting must not ask whether the slot is still open, or the soldiers of a job begun in
    // time would be stuck. Only the new start after it is refused.
    EXPECT_EQ(collect(barracks, 2, kMilitia).error(), 0) << "a job outlasts its slot's time";
    EXPECT_EQ(start(barracks, 2, kMilitia, 1).error(), 2) << "the time has run out";
}

TEST_F(Training, AJobIsFinishedWithJewelsOrShortenedWithAnItem) {
    const Building barracks = building(building::Barrack);
    // 65 militia take 65 seconds. That is longer than the minute the item takes off, so 5 seconds
    // are left for the jewels to finish.
    ASSERT_EQ(start(barracks, 0, kMilitia, 65).error(), 0);
    const auto speed = [&](int jewels) {
        return player->sendForCity("training.speed", {Int(barracks.id), Int(0), Int(jewels)});
    };
    EXPECT_EQ(speed(0).error(), 2) << "the price is above what the player agreed";
    const Reply item =
        player->sendForCity("training.speed.item", {Int(barracks.id), Int(0), Int(76), Int(0), Int(10), Int(0)});
    ASSERT_EQ(item.error(), 0);
    EXPECT_EQ(player->city().factorySlots[0].jobEnd, now + 65 - 60);
    ASSERT_EQ(speed(100).error(), 0);
    // Jewels bring the end to the present and leave the job in its slot, so the soldiers still
    // have to be collected. A second payment finds nothing to shorten and answers 3.
    EXPECT_EQ(player->city().factorySlots[0].jobEnd, now);
    EXPECT_EQ(speed(100).error(), 3) << "already done";
    EXPECT_EQ(collect(barracks, 0, kMilitia).error(), 0);
}

TEST_F(Training, DismissingTakesOnlyWhatStandsAtHome) {
    // 10 archers stand and 4 lie wounded. Asking for 11 would pass if the wounded were counted
    // too.
    EXPECT_EQ(player->sendForCity("soldier.dismiss", {Byte(kArcher), Int(11)}).error(), 2);
    const Reply reply = player->sendForCity("soldier.dismiss", {Byte(kArcher), Int(10)});
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(standingSoldiers(player->city(), kArcher), 0);
    EXPECT_EQ(woundedSoldiers(player->city(), kArcher), 4) << "the wounded stay";
}

// Works on a bare city without a realm. The last argument is the number of beds, 6 here, which all
// soldier types share: 4 militia and then only 2 of the 5 archers fill them.
TEST(RealmSoldiers, TheWoundedLieDownOnlyWhileThereAreBeds) {
    City city;
    addSoldiers(city, kMilitia, 10);
    EXPECT_EQ(woundSoldiers(city, kMilitia, 4, 6), 4);
    EXPECT_EQ(addWounded(city, kArcher, 5, 6), 2);
    EXPECT_EQ(woundSoldiers(city, kMilitia, 3, 6), 0) << "no bed left: the soldiers are lost";
    // The soldiers who find no bed still leave the standing ones: 10 - 4 - 3 = 3.
    EXPECT_EQ(standingSoldiers(city, kMilitia), 3);
    EXPECT_EQ(totalWounded(city), 6);
    // Removing more than there are takes what stands and returns that number. The type's entry
    // then goes altogether instead of staying at 0.
    EXPECT_EQ(removeSoldiers(city, kMilitia, 9), 3);
    EXPECT_FALSE(city.soldiers.contains(kMilitia));
}

// Adds an academy to the base fixture, which has already logged in when this constructor runs, so
// the city exists. The production began an hour before the clock's time, which gives the tests
// some uncollected produce.
struct Academy : Training {
    Academy() {
        player->kingdom().specialty = resource::Steel;
        City& city = player->city();
        // Tests keep the id and not a reference, because the building's place in memory can
        // change.
        academyId = city.nextBuildingId++;
        city.buildings.push_back(Building{
            .id = academyId, .type = building::Academy, .level = 1, .x = 20, .y = 20, .producingSince = now - 3600});
    }

    // Sends the kingdom's specialty, the resource wanted and its count. The remaining value is
    // what the client believes is left of the produce after paying; the realm refuses a claim that
    // is too large.
    Reply make(int resource, int count, int remaining, int jewels = 0) {
        return player->sendForCity("product.special", {Byte(resource::Steel), Byte(resource), Int(count), Byte(1),
                                                       Int(remaining), Int(academyId), Int(jewels)});
    }

    // Looks the academy up anew at each call and cuts the produce down to whole units.
    int produce() {
        const Building& academy = *findBy(player->city().buildings, &Building::id, academyId);
        return static_cast<int>(produceOf(realm->tables, academy, now).stock);
    }

    int academyId = 0;
};

TEST_F(Academy, TheOwnResourceIsPaidOutOfTheUncollectedProduce) {
    const int stock = produce();
    ASSERT_GT(stock, 3);
    const int perUnit = realm->tables["B_SpecialResourceProductionCost"].find(
        {{"specialty", 5}, {"resource", 6}, {"level", 1}})["steel"];
    // The division rounds down, so this is the most the produce can pay for: 10 steel at 3 each
    // would give 3, with 1 left over.
    const int count = stock / perUnit;
    const int gold = player->city().resources[resource::Gold];

    EXPECT_EQ(make(resource::Essence, count + 1, 0).error(), 2) << "more than the produce pays for";
    // Claims that the whole stock remains although the order spends some of it.
    EXPECT_EQ(make(resource::Essence, count, stock).error(), 2) << "the client's remainder is too large";
    EXPECT_EQ(make(resource::Steel, 1, 0).error(), kGeneralError) << "the kingdom's own resource";
    ASSERT_EQ(make(resource::Essence, count, stock - count * perUnit).error(), 0);
    EXPECT_EQ(player->city().resources[resource::Essence], count);
    EXPECT_LT(player->city().resources[resource::Gold], gold);
    // The clock stands still, so nothing new is produced; the extra 1 leaves room for the
    // fractions that produce() cuts off.
    EXPECT_LE(produce(), stock - count * perUnit + 1);
}

TEST_F(Academy, AFullWarehouseMakesNothing) {
    // Filled exactly to the limit of the special group, so a single crystal more is too many.
    player->city().resources[resource::Crystal] = storageOf(realm->tables, player->city(), StorageGroup::Special);
    EXPECT_EQ(make(resource::Crystal, 1, 0).error(), 3);
}

TEST_F(Training, MagicStoneSlotsGrowForJewelsUpToTheirLimit) {
    const content::Record stone = realm->tables["B_ItemSlot"].find(kManaStone);
    const Reply country = player->send("country.info.general", {Long(-1)});
    EXPECT_EQ(country.body().getRows(8)[0].getInt(1), stone["startSlots"]);

    // The client sends the number of slots it believes the kingdom has, and a number that differs
    // is refused. A repeated request with the old number would therefore not buy twice.
    const auto expand = [&](int seen) {
        return player->send("item.slot", {Long(player->kingdomId), Int(kManaStone), Int(seen)});
    };
    EXPECT_EQ(expand(stone["startSlots"] + 1).error(), kGeneralError) << "slots the kingdom does not have";
    const int jewels = player->kingdom().jewels;
    const Reply reply = expand(stone["startSlots"]);
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(reply.body().getRow(0).getInt(1), stone["startSlots"] + stone["expandSlots"]);
    EXPECT_EQ(player->kingdom().jewels, jewels - stone["expandJewels"]);

    // The slots are written directly, so the limit is reached without paying for each step.
    player->kingdom().itemSlots[kManaStone] = stone["maxSlots"];
    EXPECT_EQ(expand(stone["maxSlots"]).error(), kGeneralError) << "at the limit";
    // Back below the limit, so that the missing jewels are the only reason left to refuse.
    player->kingdom().itemSlots[kManaStone] = stone["startSlots"];
    player->kingdom().jewels = 0;
    EXPECT_EQ(expand(stone["startSlots"]).error(), 3);
}

} // namespace
