#include "realm/Call.h"
#include "realm/state/SaveFile.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "tests/realm/Client.h"

#include <deque>
#include <set>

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
class RealmAlliance : public testing::Test {
protected:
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
class RealmAllianceCommands : public RealmAlliance {
protected:
    Reply send(std::string_view command, SFSArray rest = {}) {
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
class RealmWaitingLists : public testing::Test {
protected:
    RealmWaitingLists() {
        leader.logIn();
        own = realm.world.allianceBook.alliances
                  .emplace_back(Alliance{.id = realm.world.newId(),
                                         .zone = leader.kingdom().zone,
                                         .name = "Lantern Watch",
                                         .leader = leader.kingdomId,
                                         .members = {{.kingdom = leader.kingdomId, .manager = true}}})
                  .id;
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

    Time now = kStart;
    Realm realm{realmOptionsAt(now)};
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

    EXPECT_EQ(apply(newcomer, own), 5) << "nor, while its entries have not stood their time, any one";
    // They have stood it, without the hour in which the rivals' alliances would have answered them.
    for (AllianceCall& entry : findAlliance(realm.world, own)->applicants)
        entry.at -= Time{realm.tables["R_Application"].find({})["standsFor"]};
    ASSERT_EQ(apply(newcomer, own), 0) << "but then one that waits on no other";
    std::vector<Id> expected(manyKingdoms.begin() + 1, manyKingdoms.end());
    expected.push_back(newcomer.kingdomId);
    EXPECT_EQ(waitingOn(own), expected) << "the oldest entry gave way";
}

// A hundred push-offs flushed what the alliance kept of those it pushed off: twenty accounts filled a list, a hundred
// and one fresh ones pushed one off each, and the first was taken again 200 s after it was pushed off, where the wait
// is an hour. An entry gives way only once it has stood its time, so fresh accounts push off no more than the list
// held, and the record goes by the wait alone.
TEST_F(RealmWaitingLists, NoNumberOfAccountsBringsAPushedOffKingdomBackBeforeItsWait) {
    const content::Record rules = realm.tables["R_Application"].find({});
    const Time wait = rules["pushedOffWait"];
    const Time stands = rules["standsFor"];
    ASSERT_GT(wait, listSize);
    ASSERT_GT(stands, listSize);
    std::vector<Client*> many;
    for (int n = 0; n < listSize; ++n) {
        many.push_back(&newRuler("device-of-many-" + std::to_string(1000 + n)));
        ++now;
        ASSERT_EQ(apply(*many.back(), own), 0);
    }
    const auto isOn = [&](const Client& ruler) { return std::ranges::count(waitingOn(own), ruler.kingdomId) == 1; };
    now += stands;

    // A hundred and one fresh accounts, one a second.
    const Time firstPushedOff = now + 1;
    int taken = 0;
    std::vector<Client*> fresh;
    for (int n = 0; n < 5 * listSize + 1; ++n) {
        ++now;
        fresh.push_back(&newRuler("device-of-a-fresh-one-" + std::to_string(n)));
        taken += apply(*fresh.back(), own) == 0 ? 1 : 0;
    }
    EXPECT_EQ(taken, listSize) << "each of the list gave way once, and those that took its place stand their time";
    EXPECT_FALSE(isOn(*many.front()));
    EXPECT_EQ(std::ssize(findAlliance(realm.world, own)->pushedOff), listSize) << "all of them still wait";

    // The first of them asks every minute, and every one of the others every ten minutes.
    int refused = 0;
    int asked = 0;
    for (; now < firstPushedOff + wait - 60; now += 60) {
        ++asked;
        refused += apply(*many.front(), own) == 5 ? 1 : 0;
        if ((now - firstPushedOff) % 600 < 60)
            for (Client* ruler : many)
                if (ruler != many.front()) {
                    ++asked;
                    refused += apply(*ruler, own) == 5 ? 1 : 0;
                }
    }
    EXPECT_EQ(refused, asked) << "none came back within its wait";

    // Once its wait is over, it comes back as a kingdom that waits on no other, and the oldest gives way.
    now = firstPushedOff + wait;
    EXPECT_EQ(apply(*many.front(), own), 0);
    EXPECT_TRUE(isOn(*many.front()));
    const std::vector<AllianceCall>& kept = findAlliance(realm.world, own)->pushedOff;
    EXPECT_EQ(std::ranges::count(kept, many.front()->kingdomId, &AllianceCall::kingdom), 0) << "its wait went";
    ASSERT_EQ(std::ssize(kept), listSize);
    EXPECT_EQ(kept.back().kingdom, fresh.front()->kingdomId) << "the oldest gave way";
    EXPECT_EQ(apply(*fresh.front(), own), 5) << "and waits in turn";
}

// Twenty accounts filled a list, a newcomer was taken, and twenty fresh accounts pushed off everyone older, the
// newcomer last: it was refused sixty times and taken again after an hour, and the forty kept it off hour after hour.
// Its entry stands its time, as it would against a single account.
TEST_F(RealmWaitingLists, NoNumberOfAccountsKeepsAKingdomTakenOffTheListBeforeItsTime) {
    const Time stands = realm.tables["R_Application"].find({})["standsFor"];
    for (int n = 0; n < listSize; ++n) {
        ++now;
        ASSERT_EQ(apply(newRuler("device-of-many-" + std::to_string(1000 + n)), own), 0);
    }
    now += stands;
    Client& newcomer = newRuler("device-of-a-newcomer-0042");
    ASSERT_EQ(apply(newcomer, own), 0);
    const Time taken = now;
    const auto isOn = [&](const Client& ruler) { return std::ranges::count(waitingOn(own), ruler.kingdomId) == 1; };

    std::vector<Client*> fresh;
    for (int n = 0; n < listSize; ++n)
        fresh.push_back(&newRuler("device-of-a-fresh-one-" + std::to_string(n)));
    int pushedOff = 0;
    for (Client* ruler : fresh) {
        ++now;
        pushedOff += apply(*ruler, own) == 0 ? 1 : 0;
    }
    EXPECT_EQ(pushedOff, listSize - 1) << "everyone older gave way";
    EXPECT_TRUE(isOn(newcomer)) << "but not the newcomer";

    // Whoever of them is off the list asks again once a minute; the newcomer stays its time.
    int onAtEveryMinute = 0;
    int minutes = 0;
    for (now = taken + 60; now < taken + stands; now += 60) {
        for (Client* ruler : fresh)
            if (!isOn(*ruler))
                apply(*ruler, own);
        ++minutes;
        onAtEveryMinute += isOn(newcomer) ? 1 : 0;
    }
    EXPECT_EQ(onAtEveryMinute, minutes);

    // Then it gives way to one account as it would to many.
    now = taken + stands;
    const auto off = std::ranges::find_if(fresh, [&](const Client* ruler) { return !isOn(*ruler); });
    ASSERT_NE(off, fresh.end());
    EXPECT_EQ(apply(**off, own), 0);
    EXPECT_FALSE(isOn(newcomer));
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
