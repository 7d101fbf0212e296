// What the realm finds by id through its indexes: an id that no kingdom bears must not have them built again from the
// whole world.
#include "realm/world/Alliances.h"
#include "tests/realm/Client.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;
constexpr int kNotAnAlly = 1;
constexpr int kCannotBeInvited = 3;
constexpr int kFoundingPrice = 108; // the setting

// As orrimund-realm keeps it: each commit looks at what its command reached.
Options servedRealm(const Time& now) {
    Options options = realmOptionsAt(now);
    options.lookAtEverything = false;
    options.seed = 7;
    return options;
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

} // namespace
