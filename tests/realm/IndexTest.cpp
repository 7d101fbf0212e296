// What the realm finds by id through its indexes: a kingdom, an account, an alliance and its waiting lists. A command
// given back, or an id that no kingdom bears, must not have them built again from the whole world.
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/Referee.h"
#include "realm/rules/Rows.h"
#include "realm/world/Alliances.h"
#include "realm/world/Market.h"
#include "realm/world/ZoneKingdoms.h"
#include "tests/realm/Client.h"
#include "tests/support/FullDisk.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;
constexpr Time kDay = Time{24} * 3600;
constexpr int kFootman = 1;
constexpr int kNotAnAlly = 1;
constexpr int kCannotBeInvited = 3;
constexpr int kFoundingPrice = 108;   // the setting
constexpr int kAlliancePageSize = 83; // the setting

// As orrimund-realm keeps it: each commit looks at what its command reached.
Options servedRealm(const Time& now) {
    Options options = realmOptionsAt(now);
    options.lookAtEverything = false;
    options.seed = 7;
    return options;
}

// How often each index was built, and what it holds.
struct Indexed {
    std::uint64_t kingdomBuilds = 0;
    std::uint64_t accountBuilds = 0;
    std::uint64_t allianceBuilds = 0;
    std::size_t kingdoms = 0;
    std::size_t accounts = 0;
    std::size_t ranked = 0;

    explicit Indexed(const World& world)
        : kingdomBuilds(world.kingdomIndex.builds), accountBuilds(world.accountIndex.builds),
          allianceBuilds(world.allianceIndex.builds), kingdoms(world.kingdomIndex.places.size()),
          accounts(world.accountIndex.indexed), ranked(world.rankings.allianceStandings.size()) {}
    bool operator==(const Indexed&) const = default;
};

// A ruler back after days away, whose raids orrimund-realm has fought aside: the first command is refused for now and
// given back once a run, and each time the world's own row moved (the rivals regrew, the raids came). What the realm
// derives from its records comes through: no index is built again, the ranking moves only what changed, and when
// another ruler was last seen is still known.
TEST(RealmIndexes, AReturnWhoseRaidsAreFoughtAsideRebuildsNoIndex) {
    Time now = kStart;
    Realm realm(servedRealm(now));
    Client other{realm, "device-other-0123456789"};
    other.logIn();
    Client ruler{realm};
    ruler.logIn();
    ruler.city().heroes.front().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
    const auto rankingPage = [&] {
        return ruler.send("rank.guild", {Long(ruler.kingdomId), Int(realm.tables.setting(kAlliancePageSize)), Int(1)});
    };
    ASSERT_EQ(rankingPage().error(), 0);
    ASSERT_NE(findKingdom(std::as_const(realm.world), other.kingdomId), nullptr);
    ASSERT_NE(allianceOf(std::as_const(realm.world), realm.world.allianceBook.alliances.front().leader), nullptr);
    const Indexed before(realm.world);
    const std::uint64_t placed = realm.world.rankings.alliancesPlaced;
    ASSERT_TRUE(realm.world.sightings.lastCommands.contains(other.kingdomId));

    now += 2 * kDay;
    ruler.session.fightsAside = true;
    int givenBack = 0;
    Reply reply = ruler.sendForCity("city.info.refresh");
    while (ruler.session.runToFight && givenBack < 20) {
        EXPECT_TRUE(Indexed(realm.world) == before) << "given back, " << givenBack;
        RunAside run = std::move(*ruler.session.runToFight);
        fight(run);
        ruler.session.foughtAside.push_back(std::move(run));
        ++givenBack;
        reply = ruler.sendForCity("city.info.refresh");
    }
    ASSERT_EQ(reply.error(), 0);
    ASSERT_GE(givenBack, 2) << "a return that is given back more than once";
    ASSERT_TRUE(std::ranges::any_of(ruler.kingdom().mail, [](const Mail& mail) {
        return mail.type == mail::DefenseWon || mail.type == mail::DefenseLost;
    })) << "the rivals raided";
    ASSERT_EQ(rankingPage().error(), 0);

    const Indexed after(realm.world);
    EXPECT_EQ(after.kingdomBuilds, before.kingdomBuilds);
    EXPECT_EQ(after.accountBuilds, before.accountBuilds);
    EXPECT_EQ(after.allianceBuilds, before.allianceBuilds);
    EXPECT_GE(realm.world.rankings.alliancesPlaced, placed);
    EXPECT_LT(realm.world.rankings.alliancesPlaced - placed, realm.world.allianceBook.alliances.size())
        << "the ranking moved what changed, and was not made anew";
    EXPECT_TRUE(realm.world.sightings.lastCommands.contains(other.kingdomId));
}

// The zone's alliances by rank as the kept ranking holds them, and as the rule ranks them from nothing: the most war
// medals first, the older first among equals, then the lower id.
std::pair<std::vector<Id>, std::vector<Id>> keptAndRankedAnew(const World& world, int zone) {
    std::vector<Id> kept;
    for (const Alliance* alliance : rankedAlliances(world, zone))
        kept.push_back(alliance->id);
    std::vector<Rankings::AllianceStanding> standings;
    for (const Alliance& alliance : world.allianceBook.alliances)
        if (alliance.zone == zone)
            standings.push_back({pointsOf(world, alliance), alliance.founded, alliance.id});
    std::ranges::sort(standings, [](const auto& one, const auto& other) {
        return std::tuple(-one.points, one.founded, one.id) < std::tuple(-other.points, other.founded, other.id);
    });
    std::vector<Id> anew(standings.size());
    std::ranges::transform(standings, anew.begin(), &Rankings::AllianceStanding::id);
    return {kept, anew};
}

// A ruler founds an alliance among many, reads it and the zone's ranking, ends it by leaving it alone and reads them
// again: the alliance is taken into the index, its places and the kept ranking alone, and dropped from them alone,
// and none of them is built again from every alliance. What they tell is true all along: the founded alliance the
// last of its zone, then none, its name free again.
TEST(RealmIndexes, AFoundingAndAnEndingAreTakenInAlone) {
    Time now = kStart;
    Realm realm(servedRealm(now));
    const int price = realm.tables.setting(kFoundingPrice);
    constexpr int kFounders = 40;
    std::vector<std::unique_ptr<Client>> founders;
    for (int number = 0; number < kFounders; ++number) {
        Client& founder = *founders.emplace_back(
            std::make_unique<Client>(realm, "device-founder-" + std::to_string(number) + "-0123456789"));
        founder.logIn();
        founder.city().resources[resource::Gold] = price;
        ASSERT_EQ(
            founder.send("guild.create", {Long(founder.kingdomId), Utf("Oath " + std::to_string(number)), Utf("")})
                .error(),
            0);
        now += 1;
    }
    Client ruler{realm};
    ruler.logIn();
    const auto ownAlliance = [&](Id believed) {
        return ruler.send("country.info.guild", {Long(ruler.kingdomId), Long(believed)});
    };
    const auto rankingPage = [&] {
        return ruler.send("rank.guild", {Long(ruler.kingdomId), Int(realm.tables.setting(kAlliancePageSize)), Int(1)});
    };
    ASSERT_EQ(ownAlliance(-1).error(), 0);
    ASSERT_EQ(rankingPage().error(), 0);
    const std::uint64_t builds = realm.world.allianceIndex.builds;
    const std::uint64_t placings = realm.world.allianceIndex.places.placings();
    const std::uint64_t placed = realm.world.rankings.alliancesPlaced;
    const std::size_t alliances = realm.world.allianceBook.alliances.size();

    ruler.city().resources[resource::Gold] = 2 * price;
    EXPECT_EQ(ruler.send("guild.create", {Long(ruler.kingdomId), Utf("OATH 7"), Utf("")}).error(), 2)
        << "a name borne in other letters";
    const Reply founded = ruler.send("guild.create", {Long(ruler.kingdomId), Utf("Lantern Hold"), Utf("")});
    ASSERT_EQ(founded.error(), 0);
    const Id own = founded.body().getRow(0).getLong(0);
    const Reply read = ownAlliance(own);
    ASSERT_EQ(read.error(), 0);
    EXPECT_EQ(read.body().getRow(0).getLong(0), own);
    EXPECT_EQ(allianceIdOf(realm.world, ruler.kingdomId), own);
    ASSERT_EQ(rankingPage().error(), 0);
    EXPECT_EQ(keptRankOf(realm.world, own), static_cast<int>(rankedCount(realm.world, 1)))
        << "no medals, and founded last";
    const auto [keptAfterFounding, rankedAfterFounding] = keptAndRankedAnew(realm.world, 1);
    EXPECT_EQ(keptAfterFounding, rankedAfterFounding);

    ASSERT_EQ(ruler.send("guild.leave", {Long(ruler.kingdomId), Long(own)}).error(), 0);
    ASSERT_EQ(ownAlliance(-1).error(), 0);
    ASSERT_EQ(rankingPage().error(), 0);
    EXPECT_EQ(allianceIdOf(realm.world, ruler.kingdomId), kNoAlliance);
    EXPECT_EQ(findAlliance(std::as_const(realm.world), own), nullptr);
    EXPECT_EQ(keptRankOf(realm.world, own), 0);
    EXPECT_EQ(realm.world.allianceBook.alliances.size(), alliances);
    const auto [keptAfterEnding, rankedAfterEnding] = keptAndRankedAnew(realm.world, 1);
    EXPECT_EQ(keptAfterEnding, rankedAfterEnding);
    EXPECT_EQ(ruler.send("guild.create", {Long(ruler.kingdomId), Utf("lantern hold"), Utf("")}).error(), 0)
        << "the name is free again";

    EXPECT_EQ(realm.world.allianceIndex.builds, builds) << "the alliance index was built anew";
    EXPECT_EQ(realm.world.allianceIndex.places.placings(), placings) << "every alliance was placed anew";
    EXPECT_LE(realm.world.rankings.alliancesPlaced - placed, 2U) << "the ranking was made anew";
}

// The alliances' time writes every alliance of its share, most with their members and name as they were: the look-up
// after it indexes again only those that changed, and finds each member's alliance as a walk would.
TEST(RealmIndexes, AnAllianceWrittenAsItWasIsNotIndexedAgain) {
    constexpr Time kHour = 3600;
    constexpr int kDue = 100;
    constexpr Id kFirstLeader = 900'000; // no kingdom of the world
    Time now = kStart;
    Realm realm(servedRealm(now));
    Client ruler{realm};
    ruler.logIn();
    World& world = realm.world;
    for (int number = 0; number < kDue; ++number)
        world.allianceBook.alliances.push_back({.id = world.newId(),
                                                .zone = 1,
                                                .name = "Due " + std::to_string(number),
                                                .leader = kFirstLeader + number,
                                                .founded = now - 2 * kHour,
                                                .members = {{.kingdom = kFirstLeader + number, .manager = true}},
                                                .stirredUntil = now - 2 * kHour});
    now += 1;
    ASSERT_EQ(ruler.sendForCity("city.info.refresh").error(), 0);
    ASSERT_NE(allianceOf(std::as_const(world), kFirstLeader), nullptr);
    const std::uint64_t builds = world.allianceIndex.builds;
    const std::uint64_t indexedAlone = world.allianceIndex.indexedAlone;
    std::map<Id, std::vector<Id>> membersBefore;
    for (const Alliance& alliance : world.allianceBook.alliances)
        for (const AllianceMember& member : alliance.members)
            membersBefore[alliance.id].push_back(member.kingdom);

    now += 61;
    ASSERT_EQ(ruler.sendForCity("city.info.refresh").error(), 0);
    std::size_t passed = 0;
    std::size_t changed = world.allianceBook.alliances.size() != membersBefore.size() ? 1 : 0;
    for (const Alliance& alliance : world.allianceBook.alliances) {
        passed += alliance.leader >= kFirstLeader && alliance.stirredUntil > kStart - 2 * kHour ? 1 : 0;
        std::vector<Id> members;
        members.reserve(alliance.members.size());
        for (const AllianceMember& member : alliance.members)
            members.push_back(member.kingdom);
        changed += membersBefore[alliance.id] != members ? 1 : 0;
    }
    ASSERT_GE(passed, 10U) << "the alliances' time wrote its share";
    ASSERT_LT(changed, passed);
    for (const Alliance& alliance : world.allianceBook.alliances)
        for (const AllianceMember& member : alliance.members) {
            const Alliance* found = allianceOf(std::as_const(world), member.kingdom);
            ASSERT_NE(found, nullptr) << member.kingdom;
            EXPECT_EQ(found->id, alliance.id) << member.kingdom;
        }
    EXPECT_EQ(world.allianceIndex.builds, builds);
    EXPECT_LE(world.allianceIndex.indexedAlone - indexedAlone, changed) << "of " << passed << " written";
}

// The first of many alliances founded ends as its lone leader leaves it. The others, and their chat rooms, stay where
// they lie: not one of them is moved up a place, as a list of the records themselves moves every one after it. They
// keep their order all the same, in the world, in the ranking and in the save, which reads back as the world stands.
TEST(RealmIndexes, AnEndingMovesNoOtherAllianceNorItsRoom) {
    const ScratchFile file("an-ending-among-many");
    Time now = kStart;
    Options options = servedRealm(now);
    options.saveFile = file;
    Realm realm(options);
    const int price = realm.tables.setting(kFoundingPrice);
    constexpr int kFounders = 24;
    std::vector<std::unique_ptr<Client>> founders;
    for (int number = 0; number < kFounders; ++number) {
        Client& founder = *founders.emplace_back(
            std::make_unique<Client>(realm, "device-oath-" + std::to_string(number) + "-0123456789"));
        founder.logIn();
        founder.city().resources[resource::Gold] = price;
        const Reply founded =
            founder.send("guild.create", {Long(founder.kingdomId), Utf("Oath " + std::to_string(number)), Utf("")});
        ASSERT_EQ(founded.error(), 0);
        now += 1;
    }
    // Each with a room, as its first post opens it.
    for (const auto& founder : founders)
        realm.world.chat.alliances.push_back({.owner = allianceIdOf(realm.world, founder->kingdomId)});
    Client& first = *founders.front();
    const Id ended = allianceIdOf(realm.world, first.kingdomId);
    ASSERT_EQ(
        first.send("rank.guild", {Long(first.kingdomId), Int(realm.tables.setting(kAlliancePageSize)), Int(1)}).error(),
        0);
    const auto ids = [](const auto& list, auto key) {
        std::vector<Id> held;
        for (const auto& record : list)
            held.push_back(std::invoke(key, record));
        return held;
    };
    const auto ranked = [&] {
        std::vector<Id> order;
        for (const Alliance* alliance : rankedAlliances(realm.world, 1, 0, realm.world.allianceBook.alliances.size()))
            order.push_back(alliance->id);
        std::erase(order, ended);
        return order;
    };
    std::vector<Id> alliances = ids(realm.world.allianceBook.alliances, &Alliance::id);
    std::vector<Id> rooms = ids(realm.world.chat.alliances, &ChatRoom::owner);
    const std::vector<Id> rankedBefore = ranked();
    std::map<Id, const Alliance*> allianceAt;
    std::map<Id, const ChatRoom*> roomAt;
    for (const Alliance& alliance : realm.world.allianceBook.alliances)
        allianceAt[alliance.id] = &alliance;
    for (const ChatRoom& room : realm.world.chat.alliances)
        roomAt[room.owner] = &room;
    ASSERT_EQ(alliances.end() - std::ranges::find(alliances, ended), kFounders) << "the first of those founded";

    ASSERT_EQ(first.send("guild.leave", {Long(first.kingdomId), Long(ended)}).error(), 0);
    ASSERT_EQ(findAlliance(std::as_const(realm.world), ended), nullptr);
    ASSERT_EQ(allianceRoom(std::as_const(realm.world), ended), nullptr);
    std::erase(alliances, ended);
    std::erase(rooms, ended);
    int movedAlliances = 0;
    int movedRooms = 0;
    for (const Id id : alliances)
        movedAlliances += findAlliance(std::as_const(realm.world), id) != allianceAt.at(id) ? 1 : 0;
    for (const Id id : rooms)
        movedRooms += allianceRoom(std::as_const(realm.world), id) != roomAt.at(id) ? 1 : 0;
    EXPECT_EQ(movedAlliances, 0) << "of " << alliances.size() << " alliances";
    EXPECT_EQ(movedRooms, 0) << "of " << rooms.size() << " rooms";
    EXPECT_EQ(ids(realm.world.allianceBook.alliances, &Alliance::id), alliances);
    EXPECT_EQ(ids(realm.world.chat.alliances, &ChatRoom::owner), rooms);
    EXPECT_EQ(ranked(), rankedBefore);
    const std::optional<World> stored = Store::read(file);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(ids(stored->allianceBook.alliances, &Alliance::id), alliances);
    EXPECT_EQ(ids(stored->chat.alliances, &ChatRoom::owner), rooms);
    EXPECT_TRUE(stored->allianceBook.alliances == realm.world.allianceBook.alliances);
}

// A founding and an ending that could not be kept (the disk was full) are given back, and the indexes and the ranking
// tell the world as it was: no alliance for the founder, the name free, and then the ended alliance with its leader.
TEST(RealmIndexes, AFoundingOrAnEndingGivenBackLeavesTheIndexesTrue) {
    Time now = kStart;
    Options options = servedRealm(now);
    options.saveFile = freshTestFolder() / "realm.db";
    Realm realm(options);
    Client ruler{realm};
    ruler.logIn();
    ruler.city().resources[resource::Gold] = 2 * realm.tables.setting(kFoundingPrice);
    const auto found = [&] { return ruler.send("guild.create", {Long(ruler.kingdomId), Utf("Waymark"), Utf("")}); };
    const auto rankedIds = [&] { return keptAndRankedAnew(realm.world, 1); };
    {
        const FullDisk full;
        EXPECT_NE(found().error(), 0);
    }
    EXPECT_EQ(allianceIdOf(realm.world, ruler.kingdomId), kNoAlliance);
    const auto [keptRefused, rankedRefused] = rankedIds();
    EXPECT_EQ(keptRefused, rankedRefused);

    const Reply founded = found();
    ASSERT_EQ(founded.error(), 0) << "the name is free";
    const Id own = founded.body().getRow(0).getLong(0);
    {
        const FullDisk full;
        EXPECT_NE(ruler.send("guild.leave", {Long(ruler.kingdomId), Long(own)}).error(), 0);
    }
    ASSERT_NE(findAlliance(std::as_const(realm.world), own), nullptr);
    EXPECT_EQ(allianceIdOf(realm.world, ruler.kingdomId), own);
    EXPECT_EQ(ruler.send("country.info.guild", {Long(ruler.kingdomId), Long(own)}).body().getRow(0).getLong(0), own);
    const auto [keptKept, rankedKept] = rankedIds();
    EXPECT_EQ(keptKept, rankedKept);
    EXPECT_GT(keptRankOf(realm.world, own), 0);
    EXPECT_EQ(ruler.send("guild.create", {Long(ruler.kingdomId), Utf("waymark"), Utf("")}).error(), 3)
        << "a member still";
    ASSERT_EQ(ruler.send("guild.leave", {Long(ruler.kingdomId), Long(own)}).error(), 0);
    EXPECT_EQ(allianceIdOf(realm.world, ruler.kingdomId), kNoAlliance);
    EXPECT_EQ(keptRankOf(realm.world, own), 0);
}

// A kingdom founded in a second zone by an account that the index already covers, as the game signs in there.
Id foundInTheSecondZone(Realm& realm, Client& player) {
    player.session = {};
    const Reply entry = player.send("login.entry.j", player.entryBody(player.account, 7));
    player.send("zone.select", {Int(2)});
    player.session = {ServerKind::Game};
    player.send("login.zone", {Utf(entry.body().getUtfString(0)), Short(-999), Short(-999), Byte(0)});
    const Account* account = findBy(realm.world.accounts, &Account::name, player.account);
    const Kingdom* second = account ? findBy(account->kingdoms, &Kingdom::zone, 2) : nullptr;
    return second ? second->id : -1;
}

// An id that no kingdom bears is answered from the index as it stands, however often it comes; the kingdoms founded
// since it was built are found in it all the same, without a build.
TEST(RealmIndexes, AnIdThatNoKingdomBearsIsAnsweredWithoutABuild) {
    Time now = kStart;
    Options options = servedRealm(now);
    options.zoneCount = 2;
    Realm realm(options);
    Client player{realm};
    player.logIn();
    player.city().resources[resource::Gold] = realm.tables.setting(kFoundingPrice);
    const SFSObject found{{"body", SFSArray{Long(player.kingdomId), Utf("Waymark"), Utf(" ")}},
                          {"ps", SFSArray{Int(2), Int(-1), Int(49), Long(player.cityId)}}};
    const Reply founded{
        SFSObject::newFromBinaryData(realm.answer(player.session, "guild.create", found.toBinary().bytes()))};
    ASSERT_EQ(founded.error(), 0);
    const Id alliance = founded.body().getRow(0).getLong(0);
    ASSERT_EQ(player.send("present.give", {Long(player.kingdomId), Long(player.kingdomId + 7'777)}).error(),
              kNotAnAlly);
    const std::uint64_t builds = realm.world.kingdomIndex.builds;
    ASSERT_GT(builds, 0U);

    const std::vector<Id> madeUp = {player.kingdomId + 1, -1, 0, kLastComputerRunId, std::numeric_limits<Id>::max()};
    for (const Id id : madeUp) {
        SCOPED_TRACE(id);
        EXPECT_EQ(player.send("present.give", {Long(player.kingdomId), Long(id)}).error(), kNotAnAlly);
        EXPECT_EQ(player.send("guild.admin.invite", {Long(player.kingdomId), Long(alliance), Long(id)}).error(),
                  kCannotBeInvited);
        EXPECT_EQ(findKingdom(std::as_const(realm.world), id), nullptr);
    }
    EXPECT_EQ(realm.world.kingdomIndex.builds, builds);

    Client newcomer{realm, "device-newcomer-0123456789"};
    newcomer.logIn();
    const Id second = foundInTheSecondZone(realm, player);
    ASSERT_GT(second, 0);
    for (const Id founded : {newcomer.kingdomId, second}) {
        const Kingdom* kingdom = findKingdom(std::as_const(realm.world), founded);
        ASSERT_NE(kingdom, nullptr);
        EXPECT_EQ(kingdom->id, founded);
    }
    EXPECT_EQ(realm.world.kingdomIndex.builds, builds);
}

// A command that opened an account and was refused gives it back, as the realm then tells the index, and the next
// account opened takes its place in the list: the index, which had taken the first in, finds the kingdom of the second.
TEST(RealmIndexes, AnAccountGivenBackAndAnotherInItsPlaceAreToldApart) {
    World world;
    const auto open = [&](const std::string& name) {
        Account& account = world.accounts.emplace_back(Account{.name = name});
        return account.kingdoms.emplace_back(Kingdom{.id = world.newId(), .name = name}).id;
    };
    open("first");
    const Id givenBack = open("given back");
    ASSERT_NE(findKingdom(std::as_const(world), givenBack), nullptr);
    EXPECT_EQ(findKingdom(std::as_const(world), givenBack + 1'000), nullptr);
    world.accounts.pop_back();
    forgetAccountsGivenBack(world);
    const Id inItsPlace = open("in its place");
    const Kingdom* found = findKingdom(std::as_const(world), inItsPlace);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, inItsPlace);
    EXPECT_EQ(findKingdom(std::as_const(world), givenBack), nullptr);
}

// A command that opened an account, and looked up an id that no kingdom bears once it had, could not be kept (the disk
// was full) and gave the account back, and the world's row with it: the next account opened takes the place and the
// name of the one given back. Its kingdom is found, and an id that no kingdom bears still costs no build.
TEST(RealmIndexes, AnAccountThatACommandGaveBackIsNoLongerCovered) {
    constexpr Id kMadeUp = 900'000'000;
    Time now = kStart;
    Options options = servedRealm(now);
    options.saveFile = freshTestFolder() / "realm.db";
    const Realm* served = nullptr;
    std::size_t accounts = 0;
    std::string givenBack;
    // What the command looks up while the account it opened is there: here, as the realm reads its clock.
    options.clock = [&] {
        if (served && served->world.accounts.size() > accounts) {
            findKingdom(std::as_const(served->world), kMadeUp);
            givenBack = served->world.accounts.back().name;
        }
        return now;
    };
    Realm realm(options);
    Client player{realm};
    player.logIn();
    ASSERT_EQ(findKingdom(std::as_const(realm.world), kMadeUp), nullptr);
    const std::uint64_t builds = realm.world.kingdomIndex.builds;
    accounts = realm.world.accounts.size();
    served = &realm;

    Client refused{realm, "device-refused-0123456789"};
    {
        const FullDisk full;
        EXPECT_NE(refused.send("new.entry.j", refused.entryBody("undef", 8)).error(), 0);
    }
    ASSERT_EQ(realm.world.accounts.size(), accounts);

    // The newcomer added at the end with its kingdom, as the index takes in accounts it has not seen, and named as
    // the realm names a new account.
    Account& newcomer =
        realm.world.accounts.emplace_back(Account{.name = "player" + std::to_string(realm.world.newId())});
    ASSERT_EQ(newcomer.name, givenBack) << "the name of the account given back";
    const Id founded = newcomer.kingdoms.emplace_back(Kingdom{.id = realm.world.newId(), .zone = 1}).id;
    const Kingdom* kingdom = findKingdom(std::as_const(realm.world), founded);
    ASSERT_NE(kingdom, nullptr);
    EXPECT_EQ(kingdom->id, founded);
    EXPECT_EQ(player.send("present.give", {Long(player.kingdomId), Long(kMadeUp)}).error(), kNotAnAlly);
    EXPECT_EQ(realm.world.kingdomIndex.builds, builds);
}

// The thread's processor time of the cheapest of a few runs, which other work on the machine leaves alone.
template <class Run>
std::chrono::nanoseconds cheapestOf(int runs, const Run& run) {
    std::chrono::nanoseconds cheapest = std::chrono::nanoseconds::max();
    for (int n = 0; n < runs; ++n) {
        timespec start{};
        timespec end{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        run();
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        cheapest = std::min(cheapest, std::chrono::seconds(end.tv_sec - start.tv_sec) +
                                          std::chrono::nanoseconds(end.tv_nsec - start.tv_nsec));
    }
    return cheapest;
}

// What a ruler looks up among the other kingdoms and the market's lots costs about as much in a world of ten thousand
// accounts and five thousand alliances as in one of two: the target list by war medals, a kingdom by id, the kingdoms
// and the alliances whose names hold a part that one bears (of the kingdoms, also a part whose every run of letters the
// others' names hold though none holds it whole), the kingdoms' ranking with the ruler's place below them all, a page
// of the food lots among thousands of wood and one of wood far into them, and, refused, a lot that no one offers and a
// letter to an id or a name that no one bears. The accounts are added at the end, as new accounts are, before any of
// them is looked up.
TEST(RealmIndexes, ALookUpCostsWhatItFindsNotWhatTheWorldHolds) {
    enum class Size { Few, Many };
    constexpr int kManyAccounts = 10'000;
    constexpr int kFood = 2;
    constexpr int kResourcePageSize = 69; // the setting
    constexpr int kNoSuchKingdom = 2;
    constexpr int kOfferGone = 3;
    constexpr int kEquipmentPageSize = 68; // the setting
    constexpr int kAny = 255;
    const std::filesystem::path folder = freshTestFolder();
    std::map<std::string, std::map<Size, std::chrono::nanoseconds>> costs;
    for (const Size size : {Size::Few, Size::Many}) {
        Time now = kStart;
        Options options = servedRealm(now);
        options.saveFile = folder / (size == Size::Few ? "few.db" : "many.db");
        Realm realm(options);
        // Of a few kinds, grades and steps.
        const auto aWeapon = [&](int number) {
            constexpr int kFirstWeapon = 100;
            return EquipmentSale{.id = realm.world.newId(),
                                 .piece = {.id = realm.world.newId(),
                                           .type = kFirstWeapon + number % 6,
                                           .grade = 2 + number % 2,
                                           .step = number % 10},
                                 .price = 1'000};
        };
        Client other{realm, "device-other-0123456789"};
        other.logIn();
        Client ruler{realm};
        ruler.logIn();
        const int zone = ruler.kingdom().zone;
        if (size == Size::Many)
            for (int number = 0; number < kManyAccounts; ++number) {
                // Each above the ruler in the kingdoms' ranking.
                Kingdom& kingdom = addKingdom(realm.world, "bench" + std::to_string(number), zone,
                                              "Baaa " + std::to_string(number), 1);
                const Id id = kingdom.id;
                // Each puts up wood, which no page of food need look at, and a weapon.
                kingdom.cities.front().sales.resources.push_back(
                    {.id = realm.world.newId(), .type = resource::Wood, .quantity = 100, .price = 1'000});
                kingdom.cities.front().sales.equipment.push_back(aWeapon(number));
                // Half of them found an alliance.
                if (number % 2 == 0)
                    realm.world.allianceBook.alliances.push_back(Alliance{.id = realm.world.newId(),
                                                                          .zone = zone,
                                                                          .name = "Band " + std::to_string(number),
                                                                          .leader = id,
                                                                          .founder = id,
                                                                          .members = {{.kingdom = id}}});
            }
        // A page's worth of wood and of weapons before every other lot.
        for (int lot = 0; lot < realm.tables.setting(kResourcePageSize); ++lot)
            other.city().sales.resources.push_back(
                {.id = realm.world.newId(), .type = resource::Wood, .quantity = 100, .price = 1'000});
        for (int lot = 0; lot < realm.tables.setting(kEquipmentPageSize); ++lot)
            other.city().sales.equipment.push_back(aWeapon(lot));
        // Every run of its name's first word is in every other name, which none holds whole.
        ASSERT_EQ(other.send("country.name", {Long(other.kingdomId), Utf("Baaaa Tor"), Int(0)}).error(), 0);
        const std::string othersName = findKingdom(std::as_const(realm.world), other.kingdomId)->name;
        const std::string alliancesName = realm.world.allianceBook.alliances.front().name;
        // The first of each is not timed: the accounts added are written, and the kept orders made, once.
        const std::map<std::string, std::function<void()>> lookUps = {
            {"battle.info.target1",
             [&] {
                 EXPECT_EQ(
                     ruler.sendForCity("battle.info.target1", {Int(0), Int(1'000'000), Int(0), Int(9), Int(0)}).error(),
                     0);
             }},
            {"battle.info.target3",
             [&] { EXPECT_EQ(ruler.sendForCity("battle.info.target3", {Long(other.kingdomId)}).error(), 0); }},
            {"battle.info.target2",
             [&] {
                 const Reply found = ruler.sendForCity("battle.info.target2", {Utf(othersName), Int(0)});
                 ASSERT_EQ(found.error(), 0);
                 EXPECT_EQ(found.body().getRows(0).size(), 1);
             }},
            {"battle.info.target2 of a part whose every run is common",
             [&] {
                 const Reply found = ruler.sendForCity("battle.info.target2", {Utf("baaaa"), Int(0)});
                 ASSERT_EQ(found.error(), 0);
                 EXPECT_EQ(found.body().getRows(0).size(), 1);
             }},
            {"guild.info.list2",
             [&] {
                 const Reply found =
                     ruler.send("guild.info.list2", {Long(ruler.kingdomId), Utf(alliancesName), Int(0)});
                 ASSERT_EQ(found.error(), 0);
                 EXPECT_EQ(found.body().getRows(0).size(), 1);
             }},
            {"rank.country2",
             [&] {
                 const Reply ranking = ruler.send("rank.country2", {Long(ruler.kingdomId)});
                 ASSERT_EQ(ranking.error(), 0);
                 EXPECT_GT(ranking.body().getInt(1), 0);
             }},
            {"market.info.res",
             [&] {
                 EXPECT_EQ(ruler
                               .sendForCity("market.info.res",
                                            {Byte(kFood), Int(1), Int(realm.tables.setting(kResourcePageSize)), Int(1)})
                               .error(),
                           0);
             }},
            {"market.info.res, a page as far into the wood as there is",
             [&] {
                 const int pageSize = realm.tables.setting(kResourcePageSize);
                 const Reply page = ruler.sendForCity("market.info.res", {Byte(resource::Wood), Int(100), Int(pageSize),
                                                                          Int(size == Size::Few ? 1 : 50)});
                 ASSERT_EQ(page.error(), 0);
                 EXPECT_EQ(page.body().getRows(1).size(), pageSize);
             }},
            {"market.info.equip",
             [&] {
                 const int pageSize = realm.tables.setting(kEquipmentPageSize);
                 const Reply page = ruler.sendForCity(
                     "market.info.equip", {Byte(kAny), Byte(kAny), Byte(kAny), Int(0), Int(pageSize), Int(1)});
                 ASSERT_EQ(page.error(), 0);
                 EXPECT_EQ(page.body().getRows(1).size(), pageSize);
             }},
            {"market.info.equip, a page as far into the weapons as there is",
             [&] {
                 const int pageSize = realm.tables.setting(kEquipmentPageSize);
                 const Reply page =
                     ruler.sendForCity("market.info.equip", {Byte(kAny), Byte(kAny), Byte(kAny), Int(0), Int(pageSize),
                                                             Int(size == Size::Few ? 1 : 140)});
                 ASSERT_EQ(page.error(), 0);
                 EXPECT_EQ(page.body().getRows(1).size(), pageSize);
             }},
            {"market.info.equip of armour, which none of the others offer",
             [&] {
                 constexpr int kArmour = 1;
                 EXPECT_EQ(
                     ruler
                         .sendForCity("market.info.equip", {Byte(kArmour), Byte(kAny), Byte(kAny), Int(0),
                                                            Int(realm.tables.setting(kEquipmentPageSize)), Int(1)})
                         .error(),
                     0);
             }},
            {"market.buy.res of no one's lot",
             [&] {
                 EXPECT_EQ(
                     ruler.sendForCity("market.buy.res", {Long(900'000'000), Int(zone), Byte(kFood), Int(1), Int(1)})
                         .error(),
                     kOfferGone);
             }},
            {"mail.send to no one's id",
             [&] {
                 EXPECT_EQ(ruler
                               .send("mail.send", {Long(ruler.kingdomId), Int(0), Long(900'000'000), Utf(""),
                                                   Utf("A title"), Utf("A letter")})
                               .error(),
                           kNoSuchKingdom);
             }},
            {"mail.send to no one's name",
             [&] {
                 EXPECT_EQ(ruler
                               .send("mail.send", {Long(ruler.kingdomId), Int(1), Long(-1), Utf("Nobody"),
                                                   Utf("A title"), Utf("A letter")})
                               .error(),
                           kNoSuchKingdom);
             }},
        };
        for (const auto& [name, lookUp] : lookUps) {
            lookUp();
            costs[name][size] = cheapestOf(15, lookUp);
        }
    }
    for (const auto& [name, cost] : costs) {
        const double ratio = static_cast<double>(cost.at(Size::Many).count()) / cost.at(Size::Few).count();
        EXPECT_LT(ratio, 1.5) << name << ": " << cost.at(Size::Few).count() / 1000 << " us among few accounts, "
                              << cost.at(Size::Many).count() / 1000 << " us among many";
    }
}

} // namespace

// A search by part of a name answers what a look at every kingdom or alliance of the zone would, in any case of the
// letters and for a part as short as the rules let it be, after renames, a founding and an ending as before them: the
// kingdoms the lowest ids first, at most a list's worth, and the alliances in their ranks.
TEST(RealmIndexes, ASearchByPartOfANameFindsWhatALookAtEveryNameWould) {
    constexpr int kListSize = 10; // the setting
    Time now = kStart;
    Realm realm(servedRealm(now));
    Client searcher{realm};
    searcher.logIn();
    Client renamer{realm, "device-renamer-0123456789"};
    renamer.logIn();
    const int zone = searcher.kingdom().zone;
    const char* const firsts[] = {"Bare", "bARE", "Oak Hollow", "Tor", "\xc3\x89lan"};
    for (int number = 0; number < 300; ++number) {
        const Id id = addKingdom(realm.world, "search" + std::to_string(number), zone,
                                 std::string(firsts[number % 5]) + " " + std::to_string(number))
                          .id;
        if (number % 3 == 0)
            realm.world.allianceBook.alliances.push_back(
                Alliance{.id = realm.world.newId(),
                         .zone = zone,
                         .name = (number % 2 == 0 ? "Band " : "bAND of ") + std::to_string(number),
                         .leader = id,
                         .founder = id,
                         .members = {{.kingdom = id}}});
    }
    const auto folded = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
        return text;
    };
    const auto bytesOf = [](const SFSArray& row) {
        const NSData data = row.toBinary();
        return std::vector<std::uint8_t>(data.bytes().begin(), data.bytes().end());
    };
    const auto holds = [&](const std::string& name, const std::string& part) {
        return folded(name).find(folded(part)) != std::string::npos;
    };
    const auto expectAsEveryNameWould = [&](const std::string& when) {
        std::size_t kingdomsFound = 0;
        std::size_t alliancesFound = 0;
        for (const std::string part : {"Bare 1", "bare 1", "ar", "AR", "e 1", "oak", "Oak Hollow 12", "zz", "\xc3\x89l",
                                       "nd 1", "an", "9", "Band 12", "band of 3", "Kingdom", "Renamed"}) {
            SCOPED_TRACE(std::string(when).append(", ").append(part));
            std::vector<Id> kingdoms;
            for (const auto& [id, standing] : rankedKingdoms(realm.world, zone).standings)
                if (const Kingdom* kingdom = findKingdom(std::as_const(realm.world), id);
                    id != searcher.kingdomId && holds(kingdom->name, part))
                    kingdoms.push_back(id);
            std::ranges::sort(kingdoms);
            kingdoms.resize(std::min<std::size_t>(kingdoms.size(), kListSize));
            kingdomsFound += kingdoms.size();
            const Reply found = searcher.sendForCity("battle.info.target2", {Utf(part), Int(0)});
            if (part.size() < 2) {
                EXPECT_NE(found.error(), 0);
            } else {
                ASSERT_EQ(found.error(), 0);
                std::vector<Id> answered;
                for (const Row& row : found.body().getRows(0))
                    answered.push_back(row.getLong(0));
                EXPECT_EQ(answered, kingdoms) << "kingdoms";
            }

            std::vector<std::vector<std::uint8_t>> alliances;
            const std::vector<const Alliance*> ranked = rankedAlliances(realm.world, zone);
            for (std::size_t at = 0; at < ranked.size(); ++at)
                if (holds(ranked[at]->name, part))
                    alliances.push_back(bytesOf(allianceRow(realm.world, *ranked[at], static_cast<int>(at) + 1)));
            const Reply listed = searcher.send("guild.info.list2", {Long(searcher.kingdomId), Utf(part), Int(0)});
            if (part.size() < 3) {
                EXPECT_NE(listed.error(), 0);
                continue;
            }
            ASSERT_EQ(listed.error(), 0);
            alliancesFound += alliances.size();
            std::vector<std::vector<std::uint8_t>> answered;
            for (const Row& row : listed.body().getRows(0))
                answered.push_back(bytesOf(*row.array()));
            EXPECT_EQ(answered, alliances) << "alliances";
        }
        EXPECT_GT(kingdomsFound, 60U) << when;
        EXPECT_GT(alliancesFound, 20U) << when;
    };
    expectAsEveryNameWould("as seeded");
    ASSERT_EQ(renamer.send("country.name", {Long(renamer.kingdomId), Utf("Renamed Oak"), Int(0)}).error(), 0);
    renamer.city().resources[resource::Gold] = realm.tables.setting(kFoundingPrice);
    const Reply founded = renamer.send("guild.create", {Long(renamer.kingdomId), Utf("Band of Renamed"), Utf("")});
    ASSERT_EQ(founded.error(), 0);
    expectAsEveryNameWould("renamed and founded");
    ASSERT_EQ(renamer.send("guild.leave", {Long(renamer.kingdomId), Long(founded.body().getRow(0).getLong(0))}).error(),
              0);
    expectAsEveryNameWould("ended");
}

// A page of a resource's lots, at least so much in each, lists what a look at every lot of the zone would, in the
// market's order and with the same count: the players' lots by account, then the seeded sellers', the asker's own left
// out wherever they lie among the others; and so again once lots were bought, sold and put up.
TEST(RealmIndexes, APageOfResourcesListsWhatALookAtEveryLotWould) {
    constexpr int kResourcePageSize = 69; // the setting
    constexpr int kKingdoms = 1'400;
    Time now = kStart;
    Realm realm(servedRealm(now));
    Client buyer{realm};
    const int zone = 1;
    const auto putUp = [&](Kingdom& kingdom, int number) {
        for (int lot = 0; lot < 1 + number % 3; ++lot)
            kingdom.cities.front().sales.resources.push_back({.id = number % 97 == 0 ? 0 : realm.world.newId(),
                                                              .type = lot == 2 ? resource::Food : resource::Wood,
                                                              .quantity = 100 * (1 + (number * 7 + lot) % 9),
                                                              .price = 10,
                                                              .sold = number % 11 == 0});
    };
    for (int number = 0; number < kKingdoms; ++number) {
        if (number == kKingdoms / 2) {
            buyer.logIn();
            ASSERT_EQ(buyer.kingdom().zone, zone);
            for (int lot = 0; lot < 4; ++lot)
                buyer.city().sales.resources.push_back(
                    {.id = realm.world.newId(), .type = resource::Wood, .quantity = 100 * (lot * 2 + 1), .price = 10});
        }
        putUp(addKingdom(realm.world, "seller" + std::to_string(number), number % 13 == 0 ? 2 : zone,
                         "Seller " + std::to_string(number)),
              number);
    }
    const int pageSize = realm.tables.setting(kResourcePageSize);
    const auto expectAsEveryLotWould = [&](const std::string& when) {
        for (const int least : {0, 100, 500, 900, 1'000}) {
            std::vector<Id> every;
            for (const Account& account : realm.world.accounts)
                for (const Kingdom& kingdom : account.kingdoms)
                    if (kingdom.zone == zone && kingdom.id != buyer.kingdomId)
                        for (const City& city : kingdom.cities)
                            for (const ResourceSale& sale : city.sales.resources)
                                if (sale.id > 0 && !sale.sold && sale.type == resource::Wood && sale.quantity >= least)
                                    every.push_back(sale.id);
            for (const Offer& offer : realm.world.market.offers)
                if (offer.zone == zone && !offer.isPiece() && offer.resourceType == resource::Wood &&
                    offer.quantity >= least)
                    every.push_back(offer.id);
            const int last = static_cast<int>(every.size()) / pageSize + 1;
            for (const int page : {1, 2, 5, last - 1, last, last + 1}) {
                if (page < 1)
                    continue;
                SCOPED_TRACE(when + ": at least " + std::to_string(least) + ", page " + std::to_string(page));
                const Reply shown =
                    buyer.sendForCity("market.info.res", {Byte(resource::Wood), Int(least), Int(pageSize), Int(page)});
                ASSERT_EQ(shown.error(), 0);
                EXPECT_EQ(shown.body().getInt(0), static_cast<int>(every.size()));
                std::vector<Id> ids;
                for (const Row& row : shown.body().getRows(1))
                    ids.push_back(row.getLong(0));
                const std::size_t first = std::min(every.size(), static_cast<std::size_t>(page - 1) * pageSize);
                EXPECT_EQ(ids, std::vector<Id>(every.begin() + static_cast<std::ptrdiff_t>(first),
                                               every.begin() + static_cast<std::ptrdiff_t>(
                                                                   std::min(every.size(), first + pageSize))));
            }
        }
    };
    expectAsEveryLotWould("as put up");

    buyer.city().resources[resource::Gold] = 1'000'000;
    for (const int page : {1, 3, 9}) {
        const Reply shown =
            buyer.sendForCity("market.info.res", {Byte(resource::Wood), Int(300), Int(pageSize), Int(page)});
        ASSERT_EQ(shown.error(), 0);
        ASSERT_FALSE(shown.body().getRows(1).empty());
        const Row lot = shown.body().getRows(1)[shown.body().getRows(1).size() - 1];
        EXPECT_EQ(
            buyer
                .sendForCity("market.buy.res", {Long(lot.getLong(0)), Int(lot.getInt(1)), Byte(lot.getUnsignedByte(2)),
                                                Int(lot.getInt(3)), Int(lot.getInt(4))})
                .error(),
            0);
    }
    for (int number = 0; number < 40; ++number)
        putUp(addKingdom(realm.world, "late seller" + std::to_string(number), zone, "Late " + std::to_string(number)),
              number + 1);
    buyer.city().sales.resources.push_back(
        {.id = realm.world.newId(), .type = resource::Wood, .quantity = 900, .price = 10});
    // Accounts added by hand are taken in as a command writes them.
    ASSERT_EQ(buyer.sendForCity("market.info.res", {Byte(resource::Wood), Int(0), Int(pageSize), Int(1)}).error(), 0);
    expectAsEveryLotWould("bought and put up");
}

// A page of pieces lists what a look at every piece of the zone would, in both markets and for any category, level,
// grade and step asked: the players' pieces by account, then the seeded sellers', the asker's own left out wherever
// they lie, and only those priced as the market prices; with the same count, and so again once pieces were bought and
// put up.
TEST(RealmIndexes, APageOfPiecesListsWhatALookAtEveryPieceWould) {
    constexpr int kEquipmentPageSize = 68; // the setting
    constexpr int kAny = 255;
    constexpr int kKingdoms = 900;
    for (const bool newMarket : {false, true}) {
        SCOPED_TRACE(newMarket ? "the new market" : "the old market");
        Time now = kStart;
        Options options = servedRealm(now);
        options.newMarket = newMarket;
        Realm realm(options);
        const Tables& tables = realm.tables;
        Client buyer{realm};
        const int zone = 1;
        const auto putUp = [&](Kingdom& kingdom, int number) {
            for (int lot = 0; lot < 1 + number % 4; ++lot) {
                const int shape = number * 5 + lot;
                kingdom.cities.front().sales.equipment.push_back(
                    {.id = number % 89 == 0 ? 0 : realm.world.newId(),
                     .slot = lot,
                     .piece = {.id = number % 61 == 0 ? 0 : realm.world.newId(),
                               .type = 100 * (1 + shape % 5) + shape % 6,
                               .grade = shape % 4,
                               .step = shape % 7},
                     .price = 10 + shape % 50,
                     .costItem = shape % 9 == 0 ? (newMarket ? -1 : 3) : (newMarket ? 3 : -1),
                     .sold = number % 13 == 0});
            }
        };
        for (int number = 0; number < kKingdoms; ++number) {
            if (number == kKingdoms / 2) {
                buyer.logIn();
                ASSERT_EQ(buyer.kingdom().zone, zone);
                putUp(buyer.kingdom(), 3);
            }
            putUp(addKingdom(realm.world, "seller" + std::to_string(number), number % 11 == 0 ? 2 : zone,
                             "Seller " + std::to_string(number)),
                  number);
        }
        const int pageSize = tables.setting(kEquipmentPageSize);
        // As the market asked each piece before the pieces were kept apart.
        const auto asked = [&](const Piece& piece, int category, int level, int grade, int filter) {
            const int pieceLevel = levelOf(tables, piece.type);
            const bool categoryMatches = category == kAny || categoryOf(tables, piece.type) == category;
            const bool gradeMatches = grade == kAny || piece.grade == grade;
            if (newMarket)
                return categoryMatches && gradeMatches && level <= pieceLevel && pieceLevel <= filter / 10'000 &&
                       filter / 100 % 100 <= piece.step && piece.step <= filter % 100;
            return categoryMatches && gradeMatches && pieceLevel <= level && piece.step >= filter &&
                   (tables.setting(kOldMarketTopGrades) <= 0 || piece.grade >= 2);
        };
        const auto expectAsEveryPieceWould = [&](const std::string& when) {
            std::size_t listed = 0;
            for (const int category : {kAny, 0, 3})
                for (const int grade : {kAny, 2, 0})
                    for (const auto& [level, filter] :
                         newMarket ? std::vector<std::pair<int, int>>{{0, 990'099}, {20, 500'204}, {1, 10'000}}
                                   : std::vector<std::pair<int, int>>{{kAny, 0}, {50, 3}, {1, 0}}) {
                        std::vector<Id> every;
                        for (const Account& account : realm.world.accounts)
                            for (const Kingdom& kingdom : account.kingdoms)
                                if (kingdom.zone == zone && kingdom.id != buyer.kingdomId)
                                    for (const City& city : kingdom.cities)
                                        for (const EquipmentSale& sale : city.sales.equipment)
                                            if (sale.id > 0 && !sale.sold && sale.piece.id > 0 &&
                                                (sale.costItem != -1) == newMarket &&
                                                asked(sale.piece, category, level, grade, filter))
                                                every.push_back(sale.id);
                        for (const Offer& offer : realm.world.market.offers)
                            if (offer.zone == zone && offer.isPiece() &&
                                asked(offer.piece, category, level, grade, filter))
                                every.push_back(offer.id);
                        listed += every.size();
                        const int last = static_cast<int>(every.size()) / pageSize + 1;
                        for (const int page : {1, 2, last - 1, last, last + 1}) {
                            if (page < 1)
                                continue;
                            SCOPED_TRACE(when + ": category " + std::to_string(category) + ", level " +
                                         std::to_string(level) + ", grade " + std::to_string(grade) + ", filter " +
                                         std::to_string(filter) + ", page " + std::to_string(page));
                            const Reply shown =
                                buyer.sendForCity("market.info.equip", {Byte(category), Byte(level), Byte(grade),
                                                                        Int(filter), Int(pageSize), Int(page)});
                            ASSERT_EQ(shown.error(), 0);
                            EXPECT_EQ(shown.body().getInt(0), static_cast<int>(every.size()));
                            std::vector<Id> ids;
                            for (const Row& row : shown.body().getRows(1))
                                ids.push_back(row.getLong(0));
                            const std::size_t first =
                                std::min(every.size(), static_cast<std::size_t>(page - 1) * pageSize);
                            EXPECT_EQ(ids, std::vector<Id>(every.begin() + static_cast<std::ptrdiff_t>(first),
                                                           every.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                               every.size(), first + pageSize))));
                        }
                    }
            EXPECT_GT(listed, 1'000U) << when;
        };
        expectAsEveryPieceWould("as put up");

        // Bought from the second page (in the old market, which is always open), and put up by kingdoms that join
        // late and by the buyer.
        buyer.city().resources[resource::Gold] = 100'000'000;
        buyer.city().equipmentCapacity = 1'000;
        int bought = 0;
        if (!newMarket) {
            const Reply second = buyer.sendForCity("market.info.equip",
                                                   {Byte(kAny), Byte(kAny), Byte(kAny), Int(0), Int(pageSize), Int(2)});
            ASSERT_EQ(second.error(), 0);
            for (const Row& lot : second.body().getRows(1))
                bought += buyer.sendForCity("market.buy.equip", {Long(lot.getLong(0)), Int(lot.getInt(1)),
                                                                 Long(lot.getLong(2)), Int(lot.getInt(3))})
                                      .error() == 0
                              ? 1
                              : 0;
            EXPECT_EQ(bought, pageSize);
        }
        for (int number = 0; number < 40; ++number)
            putUp(
                addKingdom(realm.world, "late seller" + std::to_string(number), zone, "Late " + std::to_string(number)),
                number + 1);
        putUp(buyer.kingdom(), 2);
        // Accounts added by hand are taken in as a command writes them.
        ASSERT_EQ(
            buyer.sendForCity("market.info.equip", {Byte(kAny), Byte(0), Byte(kAny), Int(0), Int(pageSize), Int(1)})
                .error(),
            0);
        expectAsEveryPieceWould("bought and put up");
    }
}
