// Requests as a forging client sends them: other kingdoms' ids, rights it lacks, ids that are no ids, texts where
// numbers go, replays. Each is refused with the code the game knows, and the world is as it was.
#include "realm/Call.h"
#include "realm/rules/CityRules.h"
#include "realm/world/Alliances.h"
#include "tests/realm/Client.h"

#include <climits>

namespace {

using namespace realm;

constexpr int kAlreadyHelped = 1;
constexpr int kNoLongerAllied = 2;

// Sets the player beside one rival as an ally and finds another without an alliance, so that a
// test can mix ids that are real but do not belong together.
struct RealmForgeries : testing::Test {
    RealmForgeries() {
        player.logIn();
        Alliance& alliance = realm.world.allianceBook.alliances.front();
        // Added at the end, so the front is still a member who was there before, and that one
        // becomes the ally.
        alliance.members.push_back({.kingdom = player.kingdomId, .joined = now});
        allyId = alliance.members.front().kingdom;
        // The last match stays; with none, strangerId keeps its -1.
        for (const Kingdom& rival : realm.world.rivals)
            if (rival.zone == 1 && !allianceOf(realm.world, rival.id))
                strangerId = rival.id;
        const City& city = ally().cities.front();
        allyCityId = city.id;
        // The producer must be idle and yield something at this time, as a fair help needs it; the
        // castle is a building of type 0 that did not pass that check.
        for (const Building& building : city.buildings) {
            if (!building.busy && produceOf(realm.tables, building, now).perSecond > 0)
                producer = building.id;
            else if (building.type == 0)
                castle = building.id;
        }
    }

    Kingdom& ally() { return *findKingdom(realm.world, allyId); }
    Kingdom& stranger() { return *findKingdom(realm.world, strangerId); }

    struct Forgery {
        const char* what;
        std::string_view command;
        SFSArray body;
        int error;
    };
    // Each forgery alone against the world as it stands.
    void expectRefused(std::span<const Forgery> forgeries) {
        for (const Forgery& forgery : forgeries) {
            // A full copy, taken anew for each forgery, so a change anywhere in the world shows,
            // and shows at the forgery that made it.
            const World before = realm.world;
            EXPECT_EQ(player.send(forgery.command, forgery.body).error(), forgery.error) << forgery.what;
            EXPECT_TRUE(realm.world == before) << forgery.what;
        }
    }

    // Declared before the realm, whose options are made from it.
    Time now = 1'800'000'000;
    Realm realm{realmOptionsAt(now)};
    Client player{realm};
    Id allyId = -1;
    Id strangerId = -1;
    Id allyCityId = -1;
    int producer = -1;
    int castle = -1;
};

TEST_F(RealmForgeries, AHelpAtAnAllysBuilding) {
    // An id left at -1 would be refused too, and the forgeries below would pass for the wrong
    // reason.
    ASSERT_NE(strangerId, -1);
    ASSERT_NE(producer, -1);
    ASSERT_NE(castle, -1);
    const Id own = player.kingdomId;
    // Takes wrapped values instead of numbers, so that a text can stand where an id belongs.
    const auto help = [&](SFSDataWrapper kingdom, SFSDataWrapper ally, SFSDataWrapper city, SFSDataWrapper building) {
        return SFSArray{std::move(kingdom), std::move(ally), std::move(city), std::move(building)};
    };
    // The length is given because of the zero byte in the middle: without it the string would end
    // after one byte instead of three.
    const std::string binary("\xff\x00\xfe", 3);
    // Apart from the first and the cut-off one, each body has the player's own id in front and
    // goes wrong further on. A wrong ally gives kNoLongerAllied, a wrong city or building
    // kGeneralError.
    const Forgery forgeries[] = {
        {"as the ally itself", "product.help2", help(Long(allyId), Long(allyId), Long(allyCityId), Int(producer)),
         kGeneralError},
        {"at a kingdom of no alliance of its own", "product.help2",
         help(Long(own), Long(strangerId), Long(stranger().cities.front().id), Int(producer)), kNoLongerAllied},
        {"at its own kingdom", "product.help2",
         help(Long(own), Long(own), Long(player.cityId), Int(player.city().buildings.front().id)), kNoLongerAllied},
        {"in a city that is not the ally's", "product.help2",
         help(Long(own), Long(allyId), Long(stranger().cities.front().id), Int(producer)), kGeneralError},
        {"at a building that produces nothing", "product.help2",
         help(Long(own), Long(allyId), Long(allyCityId), Int(castle)), kGeneralError},
        {"at no building", "product.help2", help(Long(own), Long(allyId), Long(allyCityId), Int(INT_MAX)),
         kGeneralError},
        {"at a negative building", "product.help2", help(Long(own), Long(allyId), Long(allyCityId), Int(INT_MIN)),
         kGeneralError},
        {"with a long text for the ally", "product.help2",
         help(Long(own), Utf(std::string(30'000, '7')), Long(allyCityId), Int(producer)), kNoLongerAllied},
        {"with bytes for the city", "product.help2", help(Long(own), Long(allyId), Utf(binary), Int(producer)),
         kGeneralError},
        {"with nothing after the ally", "product.help2", SFSArray{Long(own), Long(allyId)}, kGeneralError},
    };
    expectRefused(forgeries);

    // The same fields, all of them right, are accepted: the refusals above came from what was
    // forged, not from the setting.
    const SFSArray fair = help(Long(own), Long(allyId), Long(allyCityId), Int(producer));
    ASSERT_EQ(player.send("product.help2", fair).error(), 0);
    const Forgery replayed[] = {{"the same help again", "product.help2", fair, kAlreadyHelped}};
    // The world is copied after the fair help, so the replay must leave that help's effects as
    // they are and add none.
    expectRefused(replayed);
}

// Whatever the city already holds, the helper's pay stops at the most a count holds.
TEST_F(RealmForgeries, AHelpsPayDoesNotWrapTheHelpersStock) {
    // Room for just one more: a pay of 100, say, would run past the largest int, and the stock
    // must end at INT_MAX, neither negative nor unchanged.
    player.city().resources[0] = INT_MAX - 1;
    ASSERT_EQ(
        player.send("product.help2", {Long(player.kingdomId), Long(allyId), Long(allyCityId), Int(producer)}).error(),
        0);
    EXPECT_EQ(player.city().resources[0], INT_MAX);
}

} // namespace
