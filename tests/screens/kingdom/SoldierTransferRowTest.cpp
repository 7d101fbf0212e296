// The transfer form of a soldier row: how many standing soldiers may move is held to the other city's free supply.
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "realm/state/SaveFile.h"
#include "scene/GameScene.h"
#include "screens/shared/rows/UI_SoldierUnitForTransfer.h"
#include "tables/OM_BaseTable.h"

#include <gmock/gmock.h>

namespace {

constexpr int kFootman = 1; // twenty stand in the first city; each takes one supply

class SoldierTransferRow : public testing::Test {
protected:
    void SetUp() override {
        game.play("enter-city");
        realm::World& world = game.host().realm().world;
        realm::Kingdom& own = world.accounts.front().kingdoms.front();
        outpostId = world.newId();
        own.cities.push_back({.id = outpostId, .name = "Outpost"});
        ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world));
        game.play("restart\nenter-city");
        ASSERT_NE(g_Country->getCityByID(outpostId), nullptr);
        ASSERT_EQ(currentCity()->getStandingSoldierCount(kFootman), 20);
    }

    // What the row lets the player choose: a count beyond it comes back cut to it.
    int maximumOf(UI_SoldierUnitForTransfer* row) {
        row->setInitCount(9999);
        return row->getValue();
    }

    UI_SoldierUnitForTransfer* makeRow(std::int64_t from, std::int64_t to, int capacity, int used) {
        g_Country->transferFromCityId = from;
        g_Country->transferToCityId = to;
        CityOverview& target = g_Country->getCityByID(outpostId)->overview;
        target.soldierCapacity = capacity;
        target.soldierSupply = used;
        auto* row = UI_SoldierUnitForTransfer::allocUI_SoldierUnitForTransfer(
            true, baseTable().getSoldierTypeInfo(kFootman), kFootman, nullptr);
        g_GameScene->addChild(row);
        return row;
    }

    HeadlessGame game;
    std::int64_t outpostId = 0;
};

TEST_F(SoldierTransferRow, MovesNoMoreThanStandAndTheOtherCityHasRoomFor) {
    const std::int64_t home = currentCity()->id;
    const struct {
        const char* why;
        std::int64_t to;
        int capacity, used, maximum;
    } cases[] = {
        {"room for all twenty", outpostId, 300, 60, 20},
        {"room for ten", outpostId, 70, 60, 10},
        {"more used than it holds", outpostId, 50, 60, 0},
        {"no other city", -1, 300, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maximumOf(makeRow(home, c.to, c.capacity, c.used)), c.maximum) << c.why;
    EXPECT_EQ(maximumOf(makeRow(outpostId, outpostId, 300, 0)), 0) << "one city on both sides";
}

// The other rows' choices take from the same room.
TEST_F(SoldierTransferRow, TheOtherRowsChoicesLowerItsMaximum) {
    UI_SoldierUnitForTransfer* row = makeRow(currentCity()->id, outpostId, 70, 60);
    row->resetMax(4, true);
    EXPECT_EQ(maximumOf(row), 6);
    row->resetMax(40, true);
    EXPECT_EQ(maximumOf(row), 0);
    row->resetMax(0, true);
    EXPECT_EQ(maximumOf(row), 10);
}

} // namespace
