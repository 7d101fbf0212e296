#include "realm/Call.h"
#include "realm/state/RowBody.h"
#include "realm/state/SaveFile.h"
#include "realm/world/AllianceCalls.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "tests/realm/Client.h"
#include "tests/support/FullDisk.h"

#include <array>
#include <deque>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <tuple>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;

Options seeded(std::uint64_t seed, const std::filesystem::path& saveFile = {}) {
    Options options = realmOptions(saveFile);
    options.seed = seed;
    options.clock = [] { return kStart; };
    return options;
}

TEST(RealmAlliances, TheRivalsKeepAFewAlliancesGrownFromTheSeed) {
    const Realm first(seeded(7));
    const Realm again(seeded(7));
    const Realm other(seeded(8));
    EXPECT_TRUE(first.world.allianceBook == again.world.allianceBook);
    EXPECT_FALSE(first.world.allianceBook == other.world.allianceBook);

    const auto& alliances = first.world.allianceBook.alliances;
    ASSERT_EQ(alliances.size(), first.tables["R_Alliance"].records().size());
    std::set<Id> members;
    std::set<std::string> names;
    for (const Alliance& alliance : alliances) {
        names.insert(alliance.name);
        ASSERT_FALSE(alliance.members.empty());
        EXPECT_EQ(alliance.members.front().kingdom, alliance.leader);
        EXPECT_TRUE(alliance.members.front().manager) << "the leader manages";
        for (const AllianceMember& member : alliance.members) {
            EXPECT_TRUE(members.insert(member.kingdom).second) << "no kingdom in two alliances";
            ASSERT_NE(findRival(const_cast<World&>(first.world), member.kingdom), nullptr);
            EXPECT_EQ(allianceIdOf(first.world, member.kingdom), alliance.id);
        }
    }
    EXPECT_EQ(names.size(), alliances.size()) << "no two share a name";
}

TEST(RealmAlliances, ASavedWorldKeepsItsAlliancesAndAnOlderSaveGrowsThem) {
    const ScratchFile file("alliances-save");
    AllianceBook book;
    {
        Realm realm(seeded(7, file));
        book = realm.world.allianceBook;
        realm.world.allianceBook.alliances.front().description = "Ours";
        book.alliances.front().description = "Ours";
        ASSERT_TRUE(saveWorld(file, realm.world));
    }
    EXPECT_TRUE(Realm(seeded(99, file)).world.allianceBook == book) << "whatever the seed";

    World older = loadWorld(file);
    older.allianceBook = {};
    ASSERT_TRUE(saveWorld(file, older));
    const Realm grown(seeded(99, file));
    EXPECT_TRUE(grown.world.allianceBook == Realm(seeded(7)).world.allianceBook) << "from the rivals' seed";
    EXPECT_TRUE(loadWorld(file).allianceBook.seeded) << "and saved at once";
}

// The player stands in the first seeded alliance, beside its rivals.
struct RealmAlliance : testing::Test {
    RealmAlliance() { player.logIn(); }

    Alliance& first() { return realm.world.allianceBook.alliances.front(); }
    void join(Alliance& alliance) { alliance.members.push_back({.kingdom = player.kingdomId, .joined = kStart}); }
    Reply ownAlliance(Id believed) {
        return player.send("country.info.guild", {Long(player.kingdomId), Long(believed)});
    }

    Realm realm{seeded(7)};
    Client player{realm};
};

TEST_F(RealmAlliance, TheKingdomsOwnAllianceIsToldWithItsDetail) {
    const Reply none = ownAlliance(-1);
    ASSERT_EQ(none.error(), 0);
    EXPECT_FALSE(none.body().getRow(0)) << "no alliance";

    join(first());
    const Reply own = ownAlliance(first().id);
    ASSERT_EQ(own.error(), 0);
    const Row membership = own.body().getRow(0);
    EXPECT_EQ(membership.getLong(0), first().id);
    EXPECT_EQ(membership.getLong(1), player.kingdomId);
    EXPECT_EQ(membership.getInt(2), 0) << "not the leader";
    EXPECT_EQ(membership.getInt(3), 0) << "nor a manager";
    const Row detail = own.body().getRow(1);
    EXPECT_EQ(detail.getUtfString(1), first().name);
    EXPECT_EQ(detail.getInt(7), static_cast<int>(first().members.size()));
    EXPECT_EQ(detail.getLong(8), first().leader);
    EXPECT_EQ(detail.getUtfString(9), findRival(realm.world, first().leader)->name);
    EXPECT_EQ(detail.getInt(10), rankOf(realm.world, first()));

    const Reply stale = ownAlliance(-1);
    EXPECT_EQ(stale.error(), 1) << "the game believed it had none";
    EXPECT_EQ(stale.body().getRow(0).getLong(0), first().id) << "the true membership all the same";
}

TEST_F(RealmAlliance, TheKingdomsRowsCarryItsAlliance) {
    const auto general = [&] { return player.send("country.info.general", {Long(-1)}); };
    const auto refresh = [&] { return player.send("country.info.refresh", {Long(player.kingdomId)}); };
    EXPECT_EQ(general().body().getRow(0).getLong(12), -1);
    EXPECT_EQ(refresh().body().getRow(0).getLong(4), -1);

    join(first());
    const Reply country = general();
    const Row row = country.body().getRow(0);
    EXPECT_EQ(row.getLong(12), first().id);
    EXPECT_EQ(row.getUtfString(13), first().name);
    EXPECT_EQ(row.getInt(14), pointsOf(realm.world, first()));
    EXPECT_EQ(row.getInt(17), rankOf(realm.world, first()));
    const Reply refreshed = refresh();
    EXPECT_EQ(refreshed.body().getRow(0).getLong(4), first().id) << "a refresh keeps the game's alliance";
    EXPECT_EQ(refreshed.body().getRow(0).getInt(5), rankOf(realm.world, first()));
}

TEST_F(RealmAlliance, TheRankingGoesByTheMembersWarMedals) {
    auto& alliances = realm.world.allianceBook.alliances;
    std::vector<int> ranks;
    for (const Alliance& alliance : alliances)
        ranks.push_back(rankOf(realm.world, alliance));
    std::ranges::sort(ranks);
    for (int n = 0; n < std::ssize(ranks); ++n)
        EXPECT_EQ(ranks[n], n + 1) << "one rank each";

    Alliance& last = *std::ranges::max_element(alliances, {},
                                               [&](const Alliance& alliance) { return rankOf(realm.world, alliance); });
    join(last);
    player.kingdom().warMedals = 1'000'000;
    EXPECT_EQ(rankOf(realm.world, last), 1);
}

TEST_F(RealmAlliance, PresentsAndTrapsGoOnlyToAnAlly) {
    const Id ally = first().members.back().kingdom;
    const Id stranger = realm.world.allianceBook.alliances.back().members.back().kingdom;
    const auto give = [&](std::string_view command, Id to) {
        return player.send(command, {Long(player.kingdomId), Long(to)}).error();
    };
    EXPECT_EQ(give("present.give", ally), 1) << "not yet an ally";
    join(first());
    EXPECT_EQ(give("present.give", ally), 0);
    EXPECT_EQ(findRival(realm.world, ally)->presents.back().giver, player.kingdomId);
    EXPECT_EQ(give("present.give", stranger), 1);
    EXPECT_EQ(give("trap.give", stranger), 1);
    EXPECT_NE(give("trap.give", ally), 1) << "an ally, whose office decides";
}

// The alliance commands, as a player of the first zone sends them.
struct RealmAllianceCommands : RealmAlliance {
    Reply send(std::string_view command, const SFSArray& rest = {}) {
        SFSArray body{Long(player.kingdomId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.send(command, body);
    }
    // A refusal puts the world back as it was, so records are looked up again after one.
    Alliance& byAdmission(bool freely) {
        return *std::ranges::find(realm.world.allianceBook.alliances, freely, &Alliance::admitsFreely);
    }
    Alliance& byId(Id id) { return *findAlliance(realm.world, id); }
    // Founds one from the city that the game has chosen, which the request's context names.
    Reply create(std::string_view name, std::string_view description = " ") {
        const SFSObject request{{"body", SFSArray{Long(player.kingdomId), Utf(name), Utf(description)}},
                                {"ps", SFSArray{Int(2), Int(-1), Int(49), Long(player.cityId)}}};
        return {SFSObject::newFromBinaryData(realm.answer(player.session, "guild.create", request.toBinary().bytes()))};
    }
    int gold() { return player.city().resources[resource::Gold]; }
};

TEST_F(RealmAllianceCommands, TheListPagesThroughTheZonesAlliancesByRank) {
    const int size = realm.tables.setting(71);
    const Reply first = send("guild.info.list", {Int(size), Int(1)});
    ASSERT_EQ(first.error(), 0);
    const auto& all = realm.world.allianceBook.alliances;
    EXPECT_EQ(first.body().getInt(0), static_cast<int>(all.size()));
    const Rows rows = first.body().getRows(1);
    ASSERT_EQ(rows.size(), static_cast<int>(all.size()));
    for (int n = 0; n < rows.size(); ++n)
        EXPECT_EQ(rows[n].getInt(8), n + 1) << "by rank";
    EXPECT_EQ(send("guild.info.list", {Int(size), Int(2)}).body().getRows(1).size(), 0) << "past the last page";
    EXPECT_EQ(send("guild.info.list", {Int(size + 1), Int(1)}).error(), kGeneralError) << "the realm's page size";

    const std::string part = all.front().name.substr(0, 4);
    const Reply found = send("guild.info.list2", {Utf(part), Int(0)});
    ASSERT_EQ(found.error(), 0);
    ASSERT_GE(found.body().getRows(0).size(), 1);
    EXPECT_NE(found.body().getRows(0)[0].getUtfString(1).find(part), std::string::npos);
    EXPECT_EQ(send("guild.info.list2", {Utf("ab"), Int(0)}).error(), kGeneralError) << "shorter than a name";
}

TEST_F(RealmAllianceCommands, EveryAllianceKeepsAnApplicationForItsManagers) {
    const Id waiting = byAdmission(false).id;
    ASSERT_EQ(send("guild.apply", {Long(waiting)}).error(), 0);
    EXPECT_EQ(byId(waiting).applicants.size(), 1u);
    EXPECT_EQ(allianceIdOf(realm.world, player.kingdomId), kNoAlliance);
    EXPECT_EQ(send("guild.apply", {Long(waiting)}).error(), 5) << "once";
    byId(waiting).members.push_back({.kingdom = player.kingdomId, .manager = true});
    const Reply applicants = send("guild.info.apply", {Long(waiting)});
    ASSERT_EQ(applicants.error(), 0);
    ASSERT_EQ(applicants.body().getRows(0).size(), 1);
    EXPECT_EQ(applicants.body().getRows(0)[0].getLong(0), player.kingdomId);
    byId(waiting).members.pop_back();

    EXPECT_EQ(send("guild.info.apply", {Long(waiting)}).error(), 2) << "for its managers";
    const Id free = byAdmission(true).id;
    ASSERT_EQ(send("guild.apply", {Long(free)}).error(), 0);
    EXPECT_EQ(allianceIdOf(realm.world, player.kingdomId), kNoAlliance) << "even one that admits freely";
    ASSERT_EQ(byId(free).applicants.size(), 1u);
    EXPECT_EQ(byId(free).applicants.front().kingdom, player.kingdomId);
    EXPECT_EQ(byId(waiting).applicants.size(), 1u) << "both applications stand";
    join(byId(free));
    EXPECT_EQ(send("guild.apply", {Long(waiting)}).error(), 3) << "no double membership";
    EXPECT_EQ(send("guild.apply", {Long(123)}).error(), 2);
}

TEST_F(RealmAllianceCommands, TheDetailAndTheMembersOfAnAlliance) {
    Alliance& alliance = byAdmission(true);
    const Reply before = send("guild.info.detail", {Long(alliance.id)});
    ASSERT_EQ(before.error(), 0);
    EXPECT_EQ(before.body().getRow(0).getUtfString(1), alliance.name);
    EXPECT_FALSE(before.body().getRow(1)) << "not a member";
    EXPECT_FALSE(send("guild.info.detail", {Long(42)}).body().getRow(0)) << "no such alliance";

    join(alliance);
    const Reply after = send("guild.info.detail", {Long(alliance.id)});
    EXPECT_EQ(after.body().getRow(1).getLong(1), player.kingdomId);
    const Reply list = send("guild.info.member", {Long(alliance.id)});
    const Rows members = list.body().getRows(0);
    ASSERT_EQ(members.size(), static_cast<int>(alliance.members.size()));
    EXPECT_EQ(members[0].getLong(1), alliance.leader);
    EXPECT_EQ(members[0].getInt(3), 1) << "the leader";
    EXPECT_EQ(members[members.size() - 1].getLong(1), player.kingdomId);

    const Id ally = alliance.members[1].kingdom;
    const Reply one = send("guild.info.member2", {Long(alliance.id), Long(ally)});
    ASSERT_EQ(one.error(), 0);
    EXPECT_EQ(one.body().getRow(0).getLong(0), ally);
    EXPECT_EQ(one.body().getRows(1).size(), static_cast<int>(findRival(realm.world, ally)->cities.size()));
    EXPECT_GT(one.body().getInt(7), 0) << "room at the statue";
    const Id stranger = realm.world.allianceBook.alliances.back().leader;
    EXPECT_EQ(send("guild.info.member2", {Long(alliance.id), Long(stranger)}).error(), kGeneralError);
}

TEST_F(RealmAllianceCommands, FoundingCostsTheTablesGoldAndNeedsAFreeBoundedName) {
    const int price = realm.tables.setting(108);
    player.city().resources[resource::Gold] = price - 1;
    EXPECT_EQ(create("Riverwatch").error(), 4) << "short of gold";
    player.city().resources[resource::Gold] = price;

    const std::string longest(static_cast<std::size_t>(realm.tables.setting(62)), 'x');
    struct Case {
        std::string name;
        int error;
    };
    for (const auto& [name, error] : {Case{"ab", 5}, Case{longest + "x", 5}, Case{"Bad\x01name", 5},
                                      Case{realm.world.allianceBook.alliances.front().name, 2}}) {
        EXPECT_EQ(create(name).error(), error) << name;
        EXPECT_EQ(gold(), price) << "nothing spent";
    }

    const Reply founded = create("\tRiver\\nwatch ", " ");
    ASSERT_EQ(founded.error(), 0);
    EXPECT_EQ(gold(), 0);
    const Alliance* own = allianceOf(realm.world, player.kingdomId);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name, "Riverwatch");
    EXPECT_EQ(own->description, "");
    EXPECT_EQ(own->leader, player.kingdomId);
    EXPECT_EQ(founded.body().getRow(0).getUtfString(1), "Riverwatch");
    EXPECT_EQ(create("riverwatch").error(), 3) << "already a member";
}

TEST_F(RealmAllianceCommands, LeavingWaitsBeforeAnotherAndALeaderHandsOverFirst) {
    const Id free = byAdmission(true).id;
    join(byId(free));
    EXPECT_EQ(send("guild.leave", {Long(free + 1)}).error(), 2) << "not that alliance";
    ASSERT_EQ(send("guild.leave", {Long(free)}).error(), 0);
    EXPECT_EQ(allianceIdOf(realm.world, player.kingdomId), kNoAlliance);
    EXPECT_EQ(send("guild.apply", {Long(free)}).error(), kGeneralError) << "within the wait, not a full waiting list";

    player.city().resources[resource::Gold] = realm.tables.setting(108);
    ASSERT_EQ(create("Riverwatch").error(), 0) << "founding one's own needs no wait";
    const Id own = allianceIdOf(realm.world, player.kingdomId);
    byId(own).members.push_back({.kingdom = byId(free).members.back().kingdom});
    byId(free).members.pop_back();
    EXPECT_EQ(send("guild.leave", {Long(own)}).error(), 3) << "a leader with members";
    byId(own).members.pop_back();
    realm.world.chat.alliances.push_back({.owner = own, .posts = {{.id = 1, .text = "farewell"}}});
    ASSERT_EQ(send("guild.leave", {Long(own)}).error(), 0);
    EXPECT_EQ(findAlliance(realm.world, own), nullptr) << "alone, the alliance ends";
    EXPECT_EQ(findBy(realm.world.chat.alliances, &ChatRoom::owner, own), nullptr) << "and its chat room with it";
}

// A player's alliance, and rulers who apply to it and to others.
struct RealmWaitingLists : testing::Test {
    explicit RealmWaitingLists(bool lookAtEverything = true) : realm{optionsAt(now, lookAtEverything)} {
        leader.logIn();
        own = addAlliance(realm.world, leader, "Lantern Watch").id;
    }
    static Options optionsAt(const Time& now, bool lookAtEverything) {
        Options options = realmOptionsAt(now);
        options.lookAtEverything = lookAtEverything;
        return options;
    }
    int apply(Client& ruler, Id alliance) {
        return ruler.send("guild.apply", {Long(ruler.kingdomId), Long(alliance)}).error();
    }
    std::vector<Id> waitingOn(Id alliance) {
        std::vector<Id> kingdoms;
        for (const AllianceCall& call : findAlliance(realm.world, alliance)->applicants)
            kingdoms.push_back(call.kingdom);
        return kingdoms;
    }
    Client& newRuler(const std::string& device) {
        Client& ruler = rulers.emplace_back(realm, device);
        ruler.logIn();
        return ruler;
    }
    // The waiting list as its managers see it, which passes its time.
    std::vector<Id> shown() {
        std::vector<Id> kingdoms;
        const Reply list = leader.send("guild.info.apply", {Long(leader.kingdomId), Long(own)});
        for (Row row : list.body().getRows(0))
            kingdoms.push_back(row.getLong(0));
        return kingdoms;
    }
    bool isShown(const Client& ruler) { return std::ranges::count(shown(), ruler.kingdomId) == 1; }
    bool isOn(const Client& ruler) { return std::ranges::count(waitingOn(own), ruler.kingdomId) == 1; }
    int reject(const Client& ruler) {
        return leader.send("guild.admin.reject", {Long(leader.kingdomId), Long(own), Long(ruler.kingdomId)}).error();
    }

    Time now = kStart;
    Realm realm;
    Client leader{realm};
    Id own = 0;
    std::deque<Client> rulers;
    const int listSize = realm.tables.setting(72);
};

// Twenty accounts filled a player's waiting list, so that another ruler was refused, and sat on every other list of
// the zone as well.
TEST_F(RealmWaitingLists, AKingdomWaitsOnAFewAndAFullListStillTakesOneThatWaitsOnNoOther) {
    const int lists = realm.tables["R_Application"].find({})["lists"];
    ASSERT_GT(lists, 1);

    std::vector<Id> manyKingdoms;
    for (int n = 0; n < listSize; ++n) {
        Client& ruler = newRuler("device-of-many-" + std::to_string(1000 + n));
        manyKingdoms.push_back(ruler.kingdomId);
        ++now;
        ASSERT_EQ(apply(ruler, own), 0);
        int taken = 1;
        for (const Alliance* other : rankedAlliances(realm.world, leader.kingdom().zone))
            if (other->id != own) {
                const int refusal = apply(ruler, other->id);
                EXPECT_EQ(refusal, taken < lists ? 0 : kGeneralError) << "waits on a few lists at once";
                taken += refusal == 0 ? 1 : 0;
            }
        EXPECT_EQ(taken, lists);
    }
    EXPECT_EQ(waitingOn(own), manyKingdoms) << "the list is full";

    Client& newcomer = newRuler("device-of-a-newcomer-0042");
    Client& waiter = newRuler("device-of-a-waiter-0042");
    const Id elsewhere = std::ranges::find(realm.world.allianceBook.alliances, false, &Alliance::admitsFreely)->id;
    ASSERT_EQ(apply(waiter, elsewhere), 0);
    EXPECT_EQ(apply(waiter, own), 5) << "a full list takes no one who waits on another";

    ASSERT_EQ(apply(newcomer, own), 0) << "but one that waits on no other";
    EXPECT_TRUE(isOn(newcomer));
    EXPECT_EQ(shown(), manyKingdoms) << "which waits its turn while their entries have not stood their time";
    // They have stood it, without the hour in which the rivals' alliances would have answered them.
    for (AllianceCall& entry : findAlliance(realm.world, own)->applicants)
        if (entry.kingdom != newcomer.kingdomId)
            entry.at -= Time{realm.tables["R_Application"].find({})["standsFor"]};
    std::vector<Id> expected(manyKingdoms.begin() + 1, manyKingdoms.end());
    expected.push_back(newcomer.kingdomId);
    EXPECT_EQ(shown(), expected) << "the oldest entry gave way to it";
    expected.push_back(manyKingdoms.front());
    EXPECT_EQ(waitingOn(own), expected) << "and waits its turn again";
}

// Twenty accounts filled a list, a newcomer was taken, and twenty fresh accounts pushed off everyone older, the
// newcomer last: it was refused sixty times and taken again after an hour, and the forty kept it off hour after hour.
// Once shown, it stands its share of the time, however the others ask.
TEST_F(RealmWaitingLists, NoNumberOfAccountsKeepsAKingdomTakenOffTheListBeforeItsTime) {
    const Time stands = realm.tables["R_Application"].find({})["standsFor"];
    std::vector<Client*> many;
    for (int n = 0; n < listSize; ++n) {
        ++now;
        many.push_back(&newRuler("device-of-many-" + std::to_string(1000 + n)));
        ASSERT_EQ(apply(*many.back(), own), 0);
    }
    now += stands;
    Client& newcomer = newRuler("device-of-a-newcomer-0042");
    ASSERT_EQ(apply(newcomer, own), 0);
    EXPECT_TRUE(isShown(newcomer)) << "the oldest gave way to it at once";
    const Time taken = now;

    std::vector<Client*> fresh;
    fresh.reserve(listSize);
    for (int n = 0; n < listSize; ++n)
        fresh.push_back(&newRuler("device-of-a-fresh-one-" + std::to_string(n)));
    for (Client* ruler : fresh) {
        ++now;
        EXPECT_EQ(apply(*ruler, own), 0);
    }
    EXPECT_EQ(std::ranges::count_if(many, [&](const Client* ruler) { return isShown(*ruler); }), 0)
        << "everyone older gave way";
    EXPECT_TRUE(isShown(newcomer)) << "but not the newcomer";
    EXPECT_TRUE(isOn(*fresh.back()) && !isShown(*fresh.back())) << "the last waits its turn";

    // The newcomer stays its share of the time, however the others ask: forty-one share twenty places, which turn
    // sooner so that every one in turn is still shown within the time.
    const Time share = stands * listSize / (2 * listSize + 1);
    int shownAtEveryMinute = 0;
    int minutes = 0;
    for (now = taken + 60; now < taken + share; now += 60) {
        if ((now - taken) % 600 == 0)
            for (Client* ruler : many)
                EXPECT_EQ(apply(*ruler, own), 5) << "it waits its turn already";
        ++minutes;
        shownAtEveryMinute += isShown(newcomer) ? 1 : 0;
    }
    EXPECT_EQ(shownAtEveryMinute, minutes);

    // Then it gives way to the first in turn, the first that gave way to it, and waits its own turn again.
    while (isShown(newcomer) && now < taken + stands)
        now += 60;
    EXPECT_FALSE(isShown(newcomer));
    EXPECT_TRUE(isOn(newcomer));
    EXPECT_TRUE(isShown(*many.front()));
    EXPECT_FALSE(isShown(*fresh.back())) << "which came after those that gave way before it";
}

// Twenty accounts that filled a players' waiting list kept every newcomer off it for their hour: it was refused
// sixty times. It is taken at once, as against a single account, and comes first: when a manager answers one of the
// twenty, or when the first has stood its time.
TEST_F(RealmWaitingLists, TwentyAccountsKeepNoNewcomerOffAList) {
    const Time stands = realm.tables["R_Application"].find({})["standsFor"];
    const Time first = now + 1;
    std::vector<Client*> many;
    for (int n = 0; n < listSize; ++n) {
        ++now;
        many.push_back(&newRuler("device-of-many-" + std::to_string(1000 + n)));
        ASSERT_EQ(apply(*many.back(), own), 0);
    }
    Client& newcomer = newRuler("device-of-a-newcomer-0042");
    Client& next = newRuler("device-of-the-next-one-0043");
    ++now;
    ASSERT_EQ(apply(newcomer, own), 0) << "taken at once";
    ASSERT_EQ(apply(next, own), 0);
    EXPECT_TRUE(isOn(newcomer) && isOn(next));
    EXPECT_FALSE(isShown(newcomer));

    ++now;
    ASSERT_EQ(reject(*many[5]), 0);
    EXPECT_TRUE(isShown(newcomer)) << "first for the place an answer frees";
    EXPECT_FALSE(isShown(next));
    now = first + stands;
    EXPECT_TRUE(isShown(next)) << "and the next for the first's, once it has stood its time";
    EXPECT_TRUE(isOn(*many.front()) && !isShown(*many.front())) << "which waits its turn again";
}

// Forty accounts that act the second a place may give way kept a newcomer that asked once a minute off a list for
// good: not a second of six hours on it. A place goes to the first in turn, however many ask at that second.
TEST_F(RealmWaitingLists, FortyAccountsKeepNoKingdomOffAListForGood) {
    const Time stands = realm.tables["R_Application"].find({})["standsFor"];
    std::vector<Client*> many;
    many.reserve(2 * static_cast<std::size_t>(listSize));
    for (int n = 0; n < 2 * listSize; ++n)
        many.push_back(&newRuler("device-of-many-" + std::to_string(1000 + n)));
    Client& newcomer = newRuler("device-of-a-newcomer-0042");
    const Time wait = realm.tables["R_Application"].find({})["turnedAwayWait"];
    // Every puppet off the list and past its wait asks, the second it may.
    const auto puppetsAct = [&] {
        const std::vector<Id> on = waitingOn(own);
        const Alliance& alliance = *findAlliance(realm.world, own);
        for (Client* puppet : many)
            if (std::ranges::count(on, puppet->kingdomId) == 0 &&
                std::ranges::none_of(alliance.pushedOff, [&](const AllianceCall& off) {
                    return off.kingdom == puppet->kingdomId && now < off.at + wait;
                }))
                apply(*puppet, own);
    };
    // The next second at which the longest shown may give way, or a puppet's wait is over.
    const auto nextChance = [&](const std::vector<Id>& seen) {
        Time soonest = std::numeric_limits<Time>::max();
        const Alliance& alliance = *findAlliance(realm.world, own);
        for (const AllianceCall& call : alliance.applicants)
            if (std::ranges::count(seen, call.kingdom) == 1 && call.at + stands > now)
                soonest = std::min(soonest, call.at + stands);
        for (const AllianceCall& off : alliance.pushedOff)
            if (off.at + wait > now)
                soonest = std::min(soonest, off.at + wait);
        return soonest;
    };
    const Time end = now + Time{6} * 3600;
    Time onTheList = 0;
    Time shownFor = 0;
    Time nextAsk = now;
    int asks = 0;
    while (now < end) {
        puppetsAct();
        // It asks once a minute while it is off the list.
        if (nextAsk <= now && !isOn(newcomer)) {
            apply(newcomer, own);
            ++asks;
        }
        const std::vector<Id> seen = shown();
        const bool on = isOn(newcomer);
        if (nextAsk <= now)
            nextAsk = now + 60;
        const Time then = std::min({nextChance(seen), on ? end : nextAsk, end});
        onTheList += on ? then - now : 0;
        shownFor += std::ranges::count(seen, newcomer.kingdomId) == 1 ? then - now : 0;
        now = then;
        nextAsk = std::max(nextAsk, now);
    }
    EXPECT_EQ(onTheList, 6 * 3600) << "of six hours, after " << asks << " asks";
    EXPECT_GE(shownFor, 2 * stands) << "of six hours, after " << asks << " asks";
    std::cout << "on the list " << onTheList << " s, shown " << shownFor << " s of six hours, after " << asks
              << " asks\n";
}

// A puppet that a manager rejected applied again a second later and was taken: the manager's answer undone at once.
// One rejected waits before it applies to that alliance again, however many the managers reject after it.
TEST_F(RealmWaitingLists, ARejectedApplicantWaitsBeforeItAppliesAgain) {
    const Time wait = realm.tables["R_Application"].find({})["turnedAwayWait"];
    Client& puppet = newRuler("device-of-a-puppet-0042");
    ASSERT_EQ(apply(puppet, own), 0);
    ASSERT_EQ(reject(puppet), 0);
    const Time rejected = now;
    std::vector<Client*> others;
    for (int n = 0; n < 5 * listSize; ++n) {
        ++now;
        others.push_back(&newRuler("device-of-another-" + std::to_string(n)));
        ASSERT_EQ(apply(*others.back(), own), 0);
        ASSERT_EQ(reject(*others.back()), 0);
    }
    for (const Time after : {Time{1}, Time{60}, wait - 1}) {
        now = std::max(now, rejected + after);
        EXPECT_EQ(apply(puppet, own), 5) << after << " s after";
    }
    EXPECT_FALSE(isOn(puppet));
    const Id elsewhere = std::ranges::find(realm.world.allianceBook.alliances, false, &Alliance::admitsFreely)->id;
    EXPECT_EQ(apply(puppet, elsewhere), 0) << "another alliance takes it";
    now = rejected + wait;
    EXPECT_EQ(apply(puppet, own), 0) << "and this one once its wait is over";
    EXPECT_EQ(apply(*others.back(), own), 5) << "the last rejected still waits";
}

// A list with its whole turn, among the hundreds of kingdoms that fill it: the store looks only at what each command
// reached, as in a realm of many players.
struct RealmWholeTurns : RealmWaitingLists {
    RealmWholeTurns() : RealmWaitingLists(false) {}
};

// One client put a kingdom after another in one alliance's turn: past 32,767 every application to the list was refused
// as the command that could not be kept, and on the way the alliance's row, written at every change, grew to megabytes.
// Only so many wait their turn; past that, while none of them has had its time shown, the list is full.
TEST_F(RealmWholeTurns, AFloodPastTheTurnIsRefusedAsAFullListAndTheRowStaysItsSize) {
    const int inTurn = realm.tables["R_Application"].find({})["inTurn"];
    const Time stands = realm.tables["R_Application"].find({})["standsFor"];
    ASSERT_LT(60, stands * listSize / (listSize + inTurn)) << "none has stood its share of the time";
    for (int n = 0; n < listSize + inTurn; ++n)
        ASSERT_EQ(apply(newRuler("device-of-many-" + std::to_string(10000 + n)), own), 0);
    const auto rowSize = [&] { return store::bodyOf(*findAlliance(realm.world, own)).first.size(); };
    const std::size_t atTheBound = rowSize();
    const std::vector<Id> before = waitingOn(own);
    std::map<int, int> refusals;
    int waiting = 0;
    for (int n = 0; n < 60; ++n) {
        ++now;
        Client& ruler = newRuler("device-of-a-flood-" + std::to_string(n));
        ++refusals[apply(ruler, own)];
        waiting += waitingListsOf(realm.world, ruler.kingdomId);
    }
    EXPECT_EQ(refusals, (std::map<int, int>{{5, 60}})) << "the list is full, and says so";
    EXPECT_EQ(waiting, 0);
    EXPECT_EQ(waitingOn(own), before);
    EXPECT_EQ(rowSize(), atTheBound);
    EXPECT_LT(atTheBound, 64u * 1024) << "the row of a whole turn";
}

// Once as many wait their turn as may, a newcomer takes the place of the one that gave way longest ago, which has had
// its time shown; that one waits as a rejected one does before it applies there again, so that it cannot come straight
// back as one that never was.
TEST_F(RealmWholeTurns, ANewcomerPastTheTurnTakesThePlaceOfTheOneThatGaveWayLongestAgo) {
    const content::Record rules = realm.tables["R_Application"].find({});
    const int inTurn = rules["inTurn"];
    const Time stands = rules["standsFor"];
    const Time wait = rules["turnedAwayWait"];
    std::vector<Client*> many;
    for (int n = 0; n < listSize + inTurn; ++n) {
        many.push_back(&newRuler("device-of-many-" + std::to_string(10000 + n)));
        ASSERT_EQ(apply(*many.back(), own), 0);
    }
    // Which of them gave way longest ago, once the list's time has passed.
    const auto gaveWayLongestAgo = [&]() -> Client& {
        shown();
        const AllianceCall* first = nullptr;
        for (const AllianceCall& one : findAlliance(realm.world, own)->applicants)
            if (one.gaveWay && (!first || one.at < first->at))
                first = &one;
        EXPECT_NE(first, nullptr) << "those shown first have had their time and gave way";
        const Id kingdom = first ? first->kingdom : 0;
        return **std::ranges::find(many, kingdom, &Client::kingdomId);
    };
    now += stands;
    Client& first = gaveWayLongestAgo();
    Client& newcomer = newRuler("device-of-a-newcomer-0042");
    ASSERT_EQ(apply(newcomer, own), 0);
    EXPECT_TRUE(isOn(newcomer));
    EXPECT_FALSE(isOn(first)) << "the first to give way left the list";
    EXPECT_EQ(waitingListsOf(realm.world, first.kingdomId), 0);
    EXPECT_EQ(std::ssize(waitingOn(own)), listSize + inTurn) << "and no other";

    const Time left = now;
    for (const Time after : {Time{1}, wait - 1}) {
        now = left + after;
        EXPECT_EQ(apply(first, own), 5) << after << " s after it left";
    }
    now = left + wait;
    Client& next = gaveWayLongestAgo();
    EXPECT_EQ(apply(first, own), 0) << "once its wait is over";
    EXPECT_FALSE(isOn(next)) << "in the place of the next that gave way";
}

// A full list left for an hour turns its places hundreds of times at the next application, each turn asking the
// whole list who is first in turn, which place stood longest and what the pace allows: every question walked the list
// again, five or six walks a turn. What a turn changes of those answers is kept from turn to turn, so that a turn
// costs about one walk, the one that takes the place's kingdom out of the list.
TEST_F(RealmWholeTurns, AnHoursTurnsLookAtTheListAboutOnceEach) {
    const content::Record rules = realm.tables["R_Application"].find({});
    const std::uint64_t inTurn = rules["inTurn"];
    const std::uint64_t shownPlaces = listSize;
    for (std::uint64_t n = 0; n < shownPlaces + inTurn; ++n)
        ASSERT_EQ(apply(newRuler("device-of-many-" + std::to_string(10000 + n)), own), 0);
    now += Time{rules["standsFor"]} + 1;
    const WaitingListLooks before = waitingListLooks();
    Client& newcomer = newRuler("device-of-a-newcomer-0042");
    ASSERT_EQ(apply(newcomer, own), 0);
    const WaitingListLooks after = waitingListLooks();
    const std::uint64_t turns = after.turns - before.turns;
    const std::uint64_t entries = after.entries - before.entries;
    EXPECT_GE(turns, inTurn) << "in an hour every one in turn was shown";
    // And a first and a last look, before the newcomer joins the list and after.
    const std::uint64_t walks = turns + 2;
    const std::uint64_t size = shownPlaces + inTurn;
    EXPECT_LE(4 * entries, 5 * size * walks) << entries << " entries looked at in " << turns << " turns";
    EXPECT_TRUE(isOn(newcomer));
}

// Accounts that wait their turn ahead of a newcomer, and whether each leaves the list once it has given way, so that
// the turn grows shorter as the newcomer comes nearer its head.
struct Ahead {
    int accounts = 0;
    bool leaveOnceTheyGaveWay = false;
};

class RealmTurnsAhead : public RealmWholeTurns, public testing::WithParamInterface<Ahead> {};

// Twenty shown places that turned hourly kept a newcomer unseen for an hour behind every twenty accounts ahead of it:
// 21 hours behind 400. However many wait ahead, it is shown within the time one shown entry stands, as behind a
// single account, and again within that time whenever it gives way; more accounts only share the places among more.
TEST_P(RealmTurnsAhead, NoNumberOfAccountsKeepsANewcomerUnseenLongerThanOneCan) {
    const Time stands = realm.tables["R_Application"].find({})["standsFor"];
    const auto [accounts, leaveOnceTheyGaveWay] = GetParam();
    std::vector<Client*> many;
    for (int n = 0; n < listSize + accounts; ++n) {
        many.push_back(&newRuler("device-of-many-" + std::to_string(10000 + n)));
        ASSERT_EQ(apply(*many.back(), own), 0);
    }
    ++now;
    Client& newcomer = newRuler("device-of-a-newcomer-0042");
    ASSERT_EQ(apply(newcomer, own), 0);
    const Time applied = now;
    const Time end = applied + Time{6} * 3600;
    // Unseen from when it applied or last gave way until it is next shown, as its entry tells.
    std::optional<Time> unseenSince = applied;
    std::optional<Time> firstShown;
    Time longestUnseen = 0;
    Time shownFor = 0;
    std::optional<Time> shownSince;
    Time shortestShown = std::numeric_limits<Time>::max();
    constexpr Time kStep = 60;
    for (; now < end; now += kStep) {
        const bool seen = isShown(newcomer);
        const Alliance& alliance = *findAlliance(realm.world, own);
        const AllianceCall* entry = findBy(alliance.applicants, &AllianceCall::kingdom, newcomer.kingdomId);
        ASSERT_NE(entry, nullptr) << "it stays on the list";
        ASSERT_EQ(seen, !entry->waitsItsTurn);
        if (seen && unseenSince) {
            longestUnseen = std::max(longestUnseen, entry->at - *unseenSince);
            firstShown = firstShown.value_or(entry->at);
            unseenSince.reset();
            shownSince = entry->at;
        } else if (!seen && !unseenSince) {
            unseenSince = entry->at;
            shortestShown = std::min(shortestShown, entry->at - *shownSince);
        }
        shownFor += seen ? kStep : 0;
        if (leaveOnceTheyGaveWay) {
            std::vector<Client*> leaving;
            for (const AllianceCall& one : alliance.applicants)
                if (one.gaveWay)
                    for (Client* puppet : many)
                        if (puppet->kingdomId == one.kingdom)
                            leaving.push_back(puppet);
            for (Client* puppet : leaving) {
                puppet->city().resources[resource::Gold] = 2 * realm.tables.setting(108);
                const Reply founded =
                    puppet->send("guild.create",
                                 {Long(puppet->kingdomId), Utf("Haven " + std::to_string(puppet->kingdomId)), Utf("")});
                ASSERT_EQ(founded.error(), 0);
                const Id haven = founded.body().getRow(0).getLong(0);
                ASSERT_EQ(puppet->send("guild.leave", {Long(puppet->kingdomId), Long(haven)}).error(), 0);
                std::erase(many, puppet);
            }
        }
    }
    if (unseenSince)
        longestUnseen = std::max(longestUnseen, end - *unseenSince);
    ASSERT_TRUE(firstShown.has_value()) << "not shown in six hours";
    EXPECT_LE(*firstShown - applied, stands);
    EXPECT_LE(longestUnseen, stands);
    EXPECT_GE(shortestShown, stands * listSize / (listSize + accounts + 1)) << "its share of the places";
    std::cout << accounts << " ahead" << (leaveOnceTheyGaveWay ? ", leaving once they gave way" : "")
              << ": first shown after " << *firstShown - applied << " s, longest unseen " << longestUnseen
              << " s, shown " << shownFor << " s of six hours";
    if (shownSince && shortestShown < end - applied)
        std::cout << ", the shortest time shown " << shortestShown << " s";
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(RealmWaitingLists, RealmTurnsAhead,
                         testing::Values(Ahead{0}, Ahead{20}, Ahead{40}, Ahead{100}, Ahead{400}, Ahead{100, true},
                                         Ahead{400, true}),
                         [](const testing::TestParamInfo<Ahead>& info) {
                             return std::to_string(info.param.accounts) + "Ahead" +
                                    (info.param.leaveOnceTheyGaveWay ? "ThatLeave" : "");
                         });

// Tables whose rounds in turn outnumber the seconds that a shown place stands, or whose places stand no time at all,
// left each in turn a share of no time, and the places turned for ever within one second. Whatever the tables say, a
// place stands a second at least, every one waiting is shown in its turn, and looking again at the same second turns
// nothing.
TEST_F(RealmWholeTurns, AListTurnsInWholeSecondsWhateverItsTablesSay) {
    constexpr int kPlaces = 4;
    constexpr Time kSpan = 600;
    changeSettings(realm, {{72, kPlaces}});
    struct Rules {
        Time standsFor = 0;
        int waiting = 0;
    };
    for (const auto& [standsFor, waiting] : {Rules{3, 40}, Rules{1, 12}, Rules{0, 10}, Rules{-60, 10}}) {
        SCOPED_TRACE(standsFor);
        realm.tables.put(
            content::Table::parse("R_Application", "lists:int\tturnedAwayWait:int\tstandsFor:int\tinTurn:int\n"
                                                   "3\t3600\t" +
                                                       std::to_string(standsFor) + "\t480\n"));
        std::vector<AllianceCall>& list = findAlliance(realm.world, own)->applicants;
        list.clear();
        std::vector<Id> kingdoms;
        for (int n = 0; n < kPlaces + waiting; ++n) {
            kingdoms.push_back(90'000'000 + n);
            list.push_back({.kingdom = kingdoms.back(), .at = now, .waitsItsTurn = n >= kPlaces});
        }
        const auto turnsTo = [&](Time at) {
            const std::uint64_t before = waitingListLooks().turns;
            passWaitingListTime(realm.world, realm.tables, own, at);
            return waitingListLooks().turns - before;
        };
        const std::uint64_t turns = turnsTo(now + kSpan);
        EXPECT_GE(turns, static_cast<std::uint64_t>(waiting));
        EXPECT_LE(turns, static_cast<std::uint64_t>(kPlaces * kSpan)) << "each place stood a second at least";
        const std::vector<AllianceCall>& after = findAlliance(realm.world, own)->applicants;
        std::vector<Id> onTheList;
        onTheList.reserve(after.size());
        for (const AllianceCall& one : after)
            onTheList.push_back(one.kingdom);
        std::ranges::sort(onTheList);
        EXPECT_EQ(onTheList, kingdoms) << "each still on the list, once";
        EXPECT_EQ(std::ranges::count(after, false, &AllianceCall::waitsItsTurn), kPlaces);
        EXPECT_TRUE(std::ranges::none_of(after, [](const AllianceCall& one) {
            return one.waitsItsTurn && !one.gaveWay;
        })) << "every one waiting was shown";
        EXPECT_EQ(turnsTo(now + kSpan), 0U);
    }
}

// Two lists that take the same applications, rejects and leavings, at the same seconds, the one looked at every half
// minute and the other only as they come: their turns come out the same, so that how often the realm looks at a list
// decides nothing of who is shown.
TEST_F(RealmWholeTurns, HowOftenAListIsLookedAtDecidesNothingOfItsTurns) {
    Client& otherLeader = newRuler("device-of-another-leader-0001");
    const Id other = addAlliance(realm.world, otherLeader, "Ember Gate").id;
    // The same applicant of each list by its number.
    std::array<std::map<Id, int>, 2> numbers;
    int applied = 0;
    const auto applyToBoth = [&] {
        for (const auto& [side, alliance] : {std::pair(0, own), std::pair(1, other)}) {
            Client& ruler = newRuler("device-of-list-" + std::to_string(side) + "-" + std::to_string(applied));
            numbers[side][ruler.kingdomId] = applied;
            ASSERT_EQ(apply(ruler, alliance), 0);
        }
        ++applied;
    };
    const auto turns = [&](int side, Id alliance) {
        std::vector<std::tuple<int, Time, bool, bool>> calls;
        for (const AllianceCall& one : findAlliance(realm.world, alliance)->applicants)
            calls.emplace_back(numbers[side].at(one.kingdom), one.at, one.waitsItsTurn, one.gaveWay);
        return calls;
    };
    for (int n = 0; n < 5 * listSize; ++n)
        applyToBoth();
    std::mt19937 dice(7);
    const Time end = now + Time{4} * 3600;
    const auto rulerOf = [&](Id kingdom) -> Client& { return *std::ranges::find(rulers, kingdom, &Client::kingdomId); };
    const auto twinOf = [&](Id kingdom) -> Client& {
        const int number = numbers[0].at(kingdom);
        return rulerOf(std::ranges::find(numbers[1], number, &std::pair<const Id, int>::second)->first);
    };
    for (now += 30; now < end; now += 30) {
        const std::vector<Id> seen = shown();
        if (dice() % 8 == 0)
            applyToBoth();
        // The same place of each list, as the first list's managers see it, is rejected, or founds an alliance of its
        // own and so leaves the list.
        if (const auto act = dice() % 20; act < 2) {
            Client& one = rulerOf(seen.at(dice() % seen.size()));
            Client& twin = twinOf(one.kingdomId);
            if (act == 0) {
                ASSERT_EQ(reject(one), 0);
                ASSERT_EQ(
                    otherLeader
                        .send("guild.admin.reject", {Long(otherLeader.kingdomId), Long(other), Long(twin.kingdomId)})
                        .error(),
                    0);
            } else {
                for (Client* founder : {&one, &twin}) {
                    founder->city().resources[resource::Gold] = 2 * realm.tables.setting(108);
                    ASSERT_EQ(founder
                                  ->send("guild.create", {Long(founder->kingdomId),
                                                          Utf("Haven " + std::to_string(founder->kingdomId)), Utf("")})
                                  .error(),
                              0);
                }
            }
        }
    }
    ASSERT_EQ(otherLeader.send("guild.info.apply", {Long(otherLeader.kingdomId), Long(other)}).error(), 0);
    shown();
    EXPECT_EQ(turns(0, own), turns(1, other));
    EXPECT_GT(std::ranges::count(turns(0, own), true, [](const auto& call) { return std::get<3>(call); }), 0)
        << "some gave way";
}

// An application that would have moved a full list's turns, given back as it could not be kept, leaves the list, its
// turns and the kingdom's count of lists as they were; and a restart finds them as the last command left them.
TEST(RealmWaitingListsKept, TheTurnsHoldThroughAGiveBackAndARestart) {
    Time now = kStart;
    Options options = realmOptionsAt(now);
    options.lookAtEverything = false;
    options.saveFile = freshTestFolder() / "realm.db";
    auto realm = std::make_unique<Realm>(options);
    std::deque<Client> rulers;
    const auto ruler = [&](const std::string& device) -> Client& {
        Client& one = rulers.emplace_back(*realm, device);
        one.logIn();
        return one;
    };
    Client& leader = ruler("device-of-the-leader-0001");
    leader.city().resources[resource::Gold] = realm->tables.setting(108);
    const Reply founded = leader.send("guild.create", {Long(leader.kingdomId), Utf("Lantern Watch"), Utf("")});
    ASSERT_EQ(founded.error(), 0);
    const Id own = founded.body().getRow(0).getLong(0);
    const auto apply = [&](Client& one) { return one.send("guild.apply", {Long(one.kingdomId), Long(own)}).error(); };
    const auto shown = [&](Client& manager) {
        std::vector<Id> kingdoms;
        const Reply list = manager.send("guild.info.apply", {Long(manager.kingdomId), Long(own)});
        for (Row row : list.body().getRows(0))
            kingdoms.push_back(row.getLong(0));
        return kingdoms;
    };
    const auto calls = [&] { return findAlliance(std::as_const(realm->world), own)->applicants; };
    for (int n = 0; n < realm->tables.setting(72) + 3; ++n) {
        ++now;
        ASSERT_EQ(apply(ruler("device-of-many-" + std::to_string(1000 + n))), 0);
    }
    Client& newcomer = ruler("device-of-a-newcomer-0042");
    const Id newcomerId = newcomer.kingdomId;
    now += realm->tables["R_Application"].find({})["standsFor"];
    const std::vector<AllianceCall> before = calls();
    {
        const FullDisk full;
        EXPECT_NE(apply(newcomer), 0);
    }
    EXPECT_EQ(calls(), before) << "the turns as they were";
    EXPECT_EQ(waitingListsOf(realm->world, newcomerId), 0);

    ASSERT_EQ(apply(newcomer), 0);
    EXPECT_NE(calls(), before) << "those shown had stood their time, and gave way";
    EXPECT_EQ(waitingListsOf(realm->world, newcomerId), 1);
    const std::vector<Id> seen = shown(leader);
    const std::vector<AllianceCall> kept = calls();
    rulers.clear();
    realm = std::make_unique<Realm>(options);
    EXPECT_EQ(calls(), kept);
    EXPECT_EQ(waitingListsOf(realm->world, newcomerId), 1);
    EXPECT_EQ(shown(ruler("device-of-the-leader-0001")), seen);
}

// The leader may do everything to another member; a manager promotes and expels only plain members.
TEST_F(RealmAllianceCommands, TheMembersRightsDecideWhatTheyMayDo) {
    player.city().resources[resource::Gold] = realm.tables.setting(108);
    ASSERT_EQ(create("Riverwatch").error(), 0);
    const Id ownId = allianceIdOf(realm.world, player.kingdomId);
    const auto own = [&]() -> Alliance& { return byId(ownId); };
    const auto add = [&](std::size_t index) {
        Alliance& other = realm.world.allianceBook.alliances[index];
        const Id kingdom = other.members.back().kingdom;
        other.members.pop_back();
        own().members.push_back({.kingdom = kingdom});
        return kingdom;
    };
    // The heir is a player's kingdom; the other a rival's, which takes no players' alliance.
    Client heir(realm, "device-of-the-heir-0001");
    heir.logIn();
    const Id first = heir.kingdomId;
    own().members.push_back({.kingdom = first});
    const Id second = add(1);
    const SFSDataWrapper id = Long(ownId);
    EXPECT_EQ(send("guild.admin.owner", {id, Long(second)}).error(), kGeneralError);

    EXPECT_EQ(send("guild.admin.manager", {id, Long(first), Int(1)}).error(), 3) << "the game saw it wrongly";
    const Reply promoted = send("guild.admin.manager", {id, Long(first), Int(0)});
    ASSERT_EQ(promoted.error(), 0);
    EXPECT_EQ(promoted.body().getRow(0).getInt(4), 1);
    ASSERT_EQ(send("guild.admin.manager", {id, Long(first), Int(1)}).error(), 0) << "the leader demotes";
    EXPECT_FALSE(memberOf(own(), first)->manager);
    EXPECT_EQ(send("guild.admin.expel", {id, Long(player.kingdomId)}).error(), 3) << "not oneself";
    ASSERT_EQ(send("guild.admin.expel", {id, Long(second)}).error(), 0);
    EXPECT_EQ(memberOf(own(), second), nullptr);

    const Reply handed = send("guild.admin.owner", {id, Long(first)});
    ASSERT_EQ(handed.error(), 0);
    EXPECT_EQ(own().leader, first);
    EXPECT_EQ(handed.body().getRow(0).getInt(3), 1);
    EXPECT_EQ(send("guild.admin.owner", {id, Long(first)}).error(), 2) << "no longer the leader";
    EXPECT_EQ(send("guild.admin.manager", {id, Long(first), Int(1)}).error(), 2) << "nobody demotes the leader";
    own().members.push_back({.kingdom = second});
    EXPECT_EQ(send("guild.admin.expel", {id, Long(second)}).error(), 0) << "still a manager";
    findBy(own().members, &AllianceMember::kingdom, player.kingdomId)->manager = false;
    own().members.push_back({.kingdom = second});
    EXPECT_EQ(send("guild.admin.expel", {id, Long(second)}).error(), 2) << "a plain member may not";
}

} // namespace
