/*
 * Feeds hand-made rows to the event and market models under a fake clock and compares what they
 * answer. Each test passes rows through a setter or a constructor, moves the host's time where it
 * matters, and reads the result from the country, a header built on the spot or a global header.
 * The setters fill those globals, so they have to run before the reads.
 */
#include "tests/model/country/PlayerStateTest.h"

#include "model/alliance/OM_Alliance.h"
#include "model/events/OM_Competition.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "model/market/OM_ResourceMarketSetting.h"

namespace {

using EventTest = PlayerStateTest;

TEST_F(EventTest, ADailyEventFollowsItsWindowOrElseItsHours) {
    host.setDate("20240304120000");
    // The clock stands at 12:00. Hours 1000 to 1200 give false, so the end is exclusive. A row
    // with its own dates goes by those alone: in(0) to in(1) is active although its hours ended at
    // 1100, and a window that starts in a second or ends right now is inactive although its hours
    // would fit.
    const std::pair<Cells, bool> cases[] = {
        {{2, 1000, 1300, 110, 1}, true},
        {{2, 1000, 1300, 109, 1}, false},
        {{2, 1000, 1300, 110, 0}, false},
        {{2, 1000, 1200, 110, 1}, false},
        {{2, 1000, 1100, 110, 1, in(0), in(1)}, true},
        {{2, 1000, 1300, 110, 1, in(1), in(9)}, false},
        {{2, 1000, 1300, 110, 1, in(-9), in(0)}, false},
    };
    for (const auto& [event, active] : cases) {
        country.setDailyEvent(toRows({event}));
        EXPECT_EQ(country.isOnPvpEvent(), active) << row(event).getDump();
    }
}

TEST_F(EventTest, ACompetitionIsAnnouncedThenRunsThenLingers) {
    // Shown from second 10 to 40 and running from 20 to 30, with starts inclusive and ends
    // exclusive. The row has to be built before the loop, because in() counts from host.now, which
    // the loop moves.
    setCompetition(toRows({{5, in(10), in(40), in(20), in(30), 1, 2, 100, 0, 0, 0, 0, 3, 0, 0, 0, 0}}));
    const OM_CompetitionHeader& list = *g_pCompetitionHeader;
    const std::int64_t origin = host.now;
    const std::tuple<int, bool, bool, bool> cases[] = {// second, only announced, running, shown
                                                       {9, false, false, false},
                                                       {10, true, false, true},
                                                       {20, false, true, true},
                                                       {30, false, false, true},
                                                       {40, false, false, false}};
    for (const auto& [second, announced, running, shown] : cases) {
        host.now = origin + second;
        EXPECT_EQ(std::tuple(list.isNextCompetitionOnly(), list.isCompetitionOn(), list.isCompetitionDisplayStarted()),
                  std::tuple(announced, running, shown))
            << second;
    }

    setCompetitionDungeon(toRows({{1, 3, 1000, 0, 5, 30, 0, 650, ""}, {2, 2, 1000, 0, 5, 20, 0, 100, ""}}));
    const OM_CompetitionDungeonHeader& dungeons = *g_pCompetitionDungeonHeader;
    EXPECT_EQ(dungeons.find(1)->getTargetType(list.find(5)), 2);
    EXPECT_EQ(dungeons.find(2)->getTargetType(list.find(5)), -1);
    EXPECT_EQ(dungeons.find(1)->adjustCount(200), 170);
    EXPECT_EQ(dungeons.find(2)->adjustCount(200), 160);
}

TEST_F(EventTest, ProgressInAnUnknownCompetitionAsksForTheList) {
    setCompetition(toRows({{5, in(0), in(9), in(0), in(9)}}));
    setCompetitionProgress(row({5, 12, -3, 0, 1}));
    EXPECT_THAT(g_nCompetitionProgress, ElementsAre(12, -3));
    EXPECT_THAT(g_bCompetitionClaimed, ElementsAre(false, true));
    // An id of -1 resets both counters to 0 whatever the row carries and requests nothing. Id 6
    // below is not in the list, and that is what triggers the request.
    setCompetitionProgress(row({-1, 12, -3, 0, 1}));
    EXPECT_THAT(g_nCompetitionProgress, ElementsAre(0, 0));
    EXPECT_THAT(scene.notes, IsEmpty());
    setCompetitionProgress(row({6, 1, 1, 0, 0}));
    EXPECT_THAT(scene.notes, ElementsAre("competitions"));

    setEnemyAllianceInfo(toRows({{7, "Foe"}}));
    EXPECT_EQ(std::pair(g_pEnemyAlliance[0]->id, g_pEnemyAlliance[1]->id), std::pair(7L, -1L));
    setEnemyAllianceInfo({});
    EXPECT_EQ(g_pEnemyAlliance[0]->id, -1);
}

class MarketTest : public PlayerStateTest {
protected:
    MarketTest() { setSetting(Setting::NewMarket, 1); }

    static OM_ResourceMarketSettingHeader& market() { return *g_pResourceMarketSettingHeader; }
};

TEST_F(MarketTest, TheNextOpeningIsOnTheNextOpenDay) {
    constexpr int kHour = kSecondsPerHour;
    // The flags start with Sunday, so the second one is Monday.
    const Cells mondays{'f', 0, 1, 0, 0, 0, 0, 0};
    const Cells everyDay{'f', 1, 1, 1, 1, 1, 1, 1};
    const std::tuple<Cells, const char*, int, int> cases[] = {
        // open days, now (the 4th is a Monday), until it opens, until it closes
        {mondays, "20240304080000", kHour, 0},
        {mondays, "20240304200000", 0, kHour + 1},
        {mondays, "20240304220000", (6 * 24 + 11) * kHour, 0},
        {mondays, "20240303220000", 11 * kHour, 0},
        {everyDay, "20240304220000", 11 * kHour, 0},
        {{'f'}, "20240304120000", 0, 0},
    };
    for (const auto& [days, date, untilOpen, untilClose] : cases) {
        host.setDate(date);
        // Each 921 means open from 9 to 21. Monday 08:00 is thus one hour early, and at 20:00 the
        // close is 3601 seconds away, one more than the full hour. At 22:00 with Mondays only, the
        // next opening is 6 days and 11 hours off. A row without flags gives 0 for both.
        setResourceMarketSetting(toRows({days, {'g', 921, 921, 921, 921, 921, 921, 921}}));
        EXPECT_EQ(market().getRemainTimeNextOpen(), untilOpen) << date;
        EXPECT_EQ(market().getRemainTimeClose(), untilClose) << date;
    }
}

TEST_F(MarketTest, PricesInItemsDependOnThePiece) {
    setSetting(Setting::FreeMarketTrades, 5);
    setResourceMarketSetting(
        toRows({{'e', 2, 61, 62, -1, -1, -1, -1, 6}, {'h', 121'003, 300'005, 200'000, 100'001, 0, 0, 0, 4}}));
    // 5 free trades less the 2 in the 'e' row.
    EXPECT_EQ(market().getRemainTradeCount(), 3);

    ASSERT_TRUE(market().getCostItemQtyAry(2, 10, 3));
    const auto [item, minimum, maximum] = market().getCostItemWithIndex(0);
    EXPECT_EQ(std::tuple(item, minimum, maximum, market().feeQuantity), std::tuple(61, 3, 5, 4));
    for (int slot : {1, 2, 6})
        EXPECT_EQ(market().getCostItemWithIndex(slot).itemId, -1) << slot;

    // A refused piece also empties slot 0, so item 61 from the call before cannot pass for its
    // price.
    EXPECT_FALSE(market().getCostItemQtyAry(2, 10, 4));
    EXPECT_EQ(market().getCostItemWithIndex(0).itemId, -1);
}

TEST_F(MarketTest, AListingTakesItsPriceAndItsOwnBonuses) {
    const SFSArray rows = toRows({{1, 0, 40, 700'012, 101, 2, 5, 4, 3, 2, 1, 6, 31, "Far", 0}});
    // Bonuses are matched by their first cell: 40 is the piece on sale and 41 is not, hence a
    // count of 1. With NewMarket on, 700'012 splits into item 7 and price 12; with it off, the
    // whole number is the price.
    const OM_EquipmentMarketHeader page(rows, toRows({{40, 0, 1, 5}, {41, 0, 1, 5}}), 1, 1);
    const OM_EquipmentMarketForBuyer& listing = *page.at(0);
    EXPECT_EQ(std::tuple(listing.costItemId, listing.price, listing.stats.spd, listing.step,
                         listing.getEquipmentBonusCount()),
              std::tuple(7, 12, 1, 6, 1));

    setSetting(Setting::NewMarket, 0);
    EXPECT_EQ(OM_EquipmentMarketHeader(rows, {}, 1, 1).at(0)->price, 700'012);
}

TEST_F(MarketTest, SaleSlotsAreUsableWhenEnabledAndEmpty) {
    const OM_ResourceMarketForSellerHeader resources(
        SFSArray{row({0, 3, 100, 500, 0, 1}), Null(), row({1, 255, 0, 0, 0, 0})});
    // The null between the rows raises the one assert and makes no slot. Of the two real slots,
    // one is enabled but taken and the other is disabled, so none is usable.
    EXPECT_EQ(host.takeAssertCount(), 1);
    EXPECT_EQ(resources.getEnableSlotCount(), 1);
    EXPECT_FALSE(resources.isUsableSlot());

    // Slot 0 names piece 40, whose type and blessing come from the equipment row with that id.
    // Slot 1 names -1, so it is empty and, being enabled, usable.
    const OM_EquipmentMarketForSellerHeader equipment(toRows({{0, 40, 5, 0, 1}, {1, -1, 0, 0, 1}}),
                                                      toRows({{40, 101, -1, 2, 5, 4, 3, 2, 1, 6, 1, 9}}), {},
                                                      EquipmentRowForm::Blessed);
    EXPECT_TRUE(equipment.isUsableSlot());
    EXPECT_EQ(std::pair(equipment.getSlot(0)->type, equipment.getSlot(0)->blessing), std::pair(101, 9));
    EXPECT_EQ(equipment.getSlot(1)->type, -1);
}

} // namespace
