// A visit to an ally's city and back, and a visit that the realm refuses, on the practice realm's seeded alliances.
#include "core/GameStatus.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "realm/state/SaveFile.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "scene/GameScene.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Plays a visit through its confirmation popup, once to an ally and once to a stranger, and
// compares the game's state with the realm's world. For the ally, joinAnAlliance() changes the
// world, saves it and restarts. world() and player() look their objects up at each call, so a
// reference taken before a restart must not be used after it.
class AllyVisit : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    realm::World& world() { return game.host().realm().world; }
    realm::Kingdom& player() { return world().accounts.front().kingdoms.front(); }

    // Makes the player a member of the zone's first alliance of rivals and plays on from a new start, in a realm
    // started again from its save; gives the alliance's leader.
    const realm::Kingdom& joinAnAlliance() {
        for (realm::Alliance& alliance : world().allianceBook.alliances)
            if (alliance.zone == player().zone) {
                alliance.members.push_back({.kingdom = player().id, .joined = 0});
                // The id is copied out because the restart replaces the world that the alliance
                // belongs to; the leader is then looked up by it in the new one.
                const realm::Id leader = alliance.leader;
                // Saving has to come before the restart, which would otherwise bring back a world
                // without the new member. EXPECT is used since ASSERT cannot stand in a function
                // that returns a value.
                EXPECT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world()));
                game.play("restart\nenter-city");
                return *realm::findRival(world(), leader);
            }
        // There is no leader to return, so the exception ends the test as failed.
        throw std::runtime_error("the zone has no alliance");
    }

    HeadlessGame game;
};

TEST_F(AllyVisit, AnAllysCityShowsWithItsStatueAndOfficeAndReturnLeavesIt) {
    const realm::Kingdom& ally = joinAnAlliance();
    ASSERT_TRUE(g_Country->hasAlliance());
    g_GameScene->showConfirmVisitOtherCountry(ally.id, ally.name);
    game.play("tap tButtonTextYes\nuntil-sent country.visit\nwait 1");

    ASSERT_TRUE(hasGameStatus(GameStatus::Visiting));
    const OM_City* shown = g_Country->getCurrentVisitCity();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->id, ally.cities.front().id);
    EXPECT_EQ(shown->getBuildingCountWithBuildingType(BuildingType::AllianceStatue), 1);
    EXPECT_EQ(shown->getBuildingCountWithBuildingType(BuildingType::AllianceOffice), 1);
    EXPECT_TRUE(g_Country->isPossibleToGiveAPresent());
    // Going back asks the realm for the player's own city again; the visit's state is checked only
    // after that request and a second for its answer.
    game.play("expect \"" + ally.name +
              "\"\ntap-picture ui_basic_menu_1D_return\nuntil-sent city.info.general\nwait 1");
    EXPECT_FALSE(hasGameStatus(GameStatus::Visiting));
    EXPECT_EQ(g_Country->visitedCountry, nullptr);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(AllyVisit, AKingdomOfNoAllianceOfOnesOwnIsNotVisited) {
    const realm::Kingdom& stranger = world().rivals.back();
    g_GameScene->showConfirmVisitOtherCountry(stranger.id, stranger.name);
    // The request is sent all the same: the refusal comes as the realm's answer, and the player's
    // own city must still be the current one.
    game.play("tap tButtonTextYes\nuntil-sent country.visit\nuntil tErrorMsg_NotSameAlliance_CantVisit");
    EXPECT_FALSE(hasGameStatus(GameStatus::Visiting));
    EXPECT_EQ(currentCity()->id, player().cities.front().id);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

} // namespace
