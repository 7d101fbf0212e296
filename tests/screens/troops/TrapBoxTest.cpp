// A received trap box, opened from the tower's list. The test makes the kingdom a member on the client's side only
// and puts a box from a rival into the realm's office.
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "model/OM_Country.h"
#include "realm/state/SaveFile.h"
#include "scene/FullPopupKind.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Builds a saved world with a tower, an office and one waiting box, then launches the client again
// on it. The test opens the box by taps alone. The outcome is checked on both sides: the realm's
// kingdom loses the box and gains one item, and the client's country agrees.
constexpr int kGrade = 2;
// What a box of kGrade must yield, so the two constants change together.
constexpr int kTrapOfGrade2 = 202;

class TrapBox : public testing::Test {
protected:
    void SetUp() override {
        game.play("enter-city");
        realm::World& world = game.host().realm().world;
        const realm::Kingdom& rival = world.rivals.front();
        realm::Kingdom& own = ownKingdom();
        own.cities.front().buildings.push_back({.id = 900, .type = 11, .level = 4, .x = 20, .y = 20});
        // The office keeps the box.
        own.cities.front().buildings.push_back({.id = 901, .type = 18, .level = 1, .x = 25, .y = 20});
        own.traps.received = {{.giver = rival.id, .giverName = rival.name, .grade = kGrade}};
        // A copy, because the test needs the name after the restart, when references into the
        // earlier world may no longer hold.
        giverName = rival.name;
        // Saved before the restart, which plays on from this file; a failure here keeps the test
        // body from running.
        ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world));
        game.play("restart\nenter-city");
        g_Country->allianceId = 1;
    }

    // Looked up at each call, so checks after the restart read the current world.
    realm::Kingdom& ownKingdom() { return game.host().realm().world.accounts.front().kingdoms.front(); }

    HeadlessGame game;
    std::string giverName;
};

TEST_F(TrapBox, TheTowersListOpensTheBoxIntoATrapItem) {
    game.play("tap-building 11\ntap tButtonTextInstallTrap_ForDefenseTower\nuntil-sent def.info.trap\nwait 1\n"
              "tap tButtonTextTrapList_ForDefenseTower\nuntil-sent country.info.trap\nwait 1");
    ASSERT_TRUE(isFullPopupOpen(FullPopupKind::TrapList));
    game.play("expect tStringOpenTrapGuide\nexpect \"" + giverName + "\"");

    game.play("tap-picture \"item icon_102.png\"\nuntil-sent trap.open\nwait 1");
    EXPECT_THAT(ownKingdom().traps.received, IsEmpty());
    EXPECT_EQ(ownKingdom().items[kTrapOfGrade2], 1);
    EXPECT_FALSE(g_Country->isExistReceivedTrap());
    EXPECT_EQ(g_Country->getItemCount(kTrapOfGrade2), 1);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

} // namespace
