// The price a trap item is bought at from the install-trap list, during a discount sale and out of it.
#include "core/GameTime.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "model/OM_Country.h"
#include "model/events/OM_EventDaily.h"
#include "screens/troops/UI_TrapList.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"
#include "tests/support/Tables.h"
#include "widgets/layout/Layout.h"

#include <gmock/gmock.h>

namespace {

// Runs one trap item through four pairings of sale state and sale price in a single game. Each
// round sets the event's flag and the item's table row, then builds a list unit from them. The
// unit must report the right price and discount mark, and pressing its buy button must send the
// matching pay kind.
constexpr int kTrapItem = 950;
constexpr int kPrice = 30;

// Searches from the newest request back, since the requests of earlier rounds stay in the same
// list; -1 means that none was sent.
int lastPayKind(HeadlessGame& game) {
    const auto& sent = game.host().sent();
    for (auto request = sent.rbegin(); request != sent.rend(); ++request)
        if (request->command == "def.lay.trap")
            return Row(request->envelope.getSFSArray("body")).getInt(3);
    return -1;
}

TEST(TrapSale, OnlyASalePriceBelowTheNormalOneIsShownAndCharged) {
    HeadlessGame game;
    game.play("enter-city");
    g_Country->jewels = 1000;
    OM_EventDaily& sale = ensure(g_Country->dailyEvents).addNew();
    sale.type = DailyEventType::DiscountSale;
    // The window is open around the present for the whole test, so only the enabled flag turns the
    // sale on or off.
    sale.window = OM_RemainTimeInfo(serverNow() - 10, serverNow() + 3600);

    // A sale price must be strictly lower to count: 20 against 30 charges 20 with pay kind 2,
    // while 30 against 30 stays at the normal price with pay kind 1.
    const struct {
        bool onSale;
        int salePrice;
        int charged;
        bool discounted;
        int payKind;
    } cases[] = {
        {true, 20, 20, true, 2},
        {true, 40, kPrice, false, 1}, // dearer than the normal price: no sale at all
        {true, kPrice, kPrice, false, 1},
        {false, 20, kPrice, false, 1},
    };
    for (const auto& each : cases) {
        sale.enabled = each.onSale;
        // Installed before the unit is made, which takes its item info from this table.
        installTable(Table::BaseItem, {sparse({{ItemCol::Id, kTrapItem},
                                               {ItemCol::Group, 5},
                                               {ItemCol::Price, kPrice},
                                               {ItemCol::SalePrice, each.salePrice}})});
        UI_TrapListUnit* unit =
            UI_TrapListUnit::allocUI_TrapListUnit(baseTable().getBaseItemInfo(kTrapItem), Row(), true);
        EXPECT_EQ(unit->price(), each.charged) << each.salePrice;
        EXPECT_EQ(unit->isDiscounted(), each.discounted) << each.salePrice;

        Node* button = makeNode();
        button->setTag(kTrapItem);
        unit->selectorBuyNUse(button);
        EXPECT_EQ(lastPayKind(game), each.payKind) << each.salePrice;
    }
}

} // namespace
