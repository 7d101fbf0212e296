/*
 * Drives the market's popups in a headless game and checks what they show and which commands they
 * send. A test opens a popup through g_GameScene, waits with a play script for a text to appear,
 * then feeds in offers, taps buttons or calls a selector directly. What was sent is judged by
 * noting sentCount() first and counting one command from there on. The market opens in its old
 * form unless newMarket or the game's newMarket option has set up the other one, so that choice
 * has to come before the popup is shown.
 */
#include "core/Format.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/market/MarketRules.h"
#include "screens/market/UI_EquipmentUnitForTrade.h"
#include "screens/market/UI_FullPopupMarketMySaleList.h"
#include "screens/market/UI_FullPopupMarketTradeEquipment.h"
#include "screens/market/UI_FullPopupMarketTradeResource.h"
#include "screens/market/UI_MarketMySaleList.h"
#include "screens/market/UI_MarketRegistEquipment.h"
#include "screens/market/UI_MarketRegistResource.h"
#include "screens/shared/gear/UI_BlacksmithInvenListContents.h"
#include "screens/shared/gear/UI_EquipmentBoxes.h"
#include "screens/shared/popups/UI_EquipmentInfoPopup.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/popups/UI_CommonInfoPopup.h"
#include "widgets/popups/UI_CustomDropDownView.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using testing::IsEmpty;

// These three letters are the first cells of the rows that newMarket hands over, and tell the rows
// apart.
constexpr int kOpenDays = 'f';
constexpr int kHours = 'g';
constexpr int kCostItems = 'e';
constexpr int kLowestGradeOnSale = 2; // the old market deals in nothing below

// Counts one command among those sent since index from. Callers take sentCount() just before the
// action, so earlier traffic, such as that of opening the popup, is left out; with nothing sent
// since, the loop does not run and the count is 0.
std::size_t countSent(const HeadlessGame& game, std::size_t from, std::string_view command) {
    std::size_t count = 0;
    for (std::size_t index = from; index < game.sentCount(); ++index)
        count += game.sentCommand(index) == command;
    return count;
}

// Gives each test its own game, already in the city. There is no TearDown that looks for faults,
// so a test that must end without them asks takeFaults() itself.
struct MarketScreens : testing::Test {
    HeadlessGame game;
    void SetUp() override { game.play("enter-city"); }

    // The new market's settings with the days it opens on, from Sunday, from nine to nine.
    static void newMarket(std::array<int, 7> days) {
        setSetting(Setting::NewMarket, 1);
        setSetting(Setting::MarketTradeJewelCost, 5);
        Cells open{kOpenDays};
        Cells hours{kHours};
        for (const int day : days) {
            open.push_back(day);
            // Closed days get their hours too, so that both rows keep one cell for each day and
            // stay in step.
            hours.push_back(921);
        }
        // The closing 0 brings both rows to nine cells: the letter, seven days and this one, the
        // same length as the row of cost items.
        open.push_back(0);
        hours.push_back(0);
        setResourceMarketSetting(toRows({open, hours, {kCostItems, 0, 31, 32, -1, -1, -1, -1, 66}}));
    }

    // Reads the open popup afresh at each call and gives null when none is open. Callers cast it
    // with dynamic_cast, so a popup of another kind also ends as null and stops the test at its
    // ASSERT.
    UI_FullPopup* popup() const { return g_GameScene->getUIFullPopup(); }
};

TEST_F(MarketScreens, AMarketWithNoComingOpeningWaitsForNothingAndSellsNothing) {
    newMarket({0, 0, 0, 0, 0, 0, 0});
    ASSERT_FALSE(isMarketOpenNow());
    // With no opening day in the week there is nothing to count down to, and 0 stands for that. It
    // must not be taken for a countdown that has just run out, which would ask for the market
    // again.
    EXPECT_EQ(g_pResourceMarketSettingHeader->getRemainTimeNextOpen(), 0);
    g_GameScene->showMarketTradeEquipment();
    game.play("until tST_20151019_001 \n wait 1");
    auto* trade = dynamic_cast<UI_FullPopupMarketTradeEquipment*>(popup());
    ASSERT_TRUE(trade);

    // Shut, without a countdown: the status says so, and nothing is asked again however long it stays so.
    const std::size_t before = game.sentCount();
    game.play("expect tST_20151019_003 \n wait 30");
    EXPECT_EQ(countSent(game, before, "city.info.market"), 0U);

    // An offer arriving now cannot be bought: its Buy button opens nothing.
    trade->refresh(std::make_unique<OM_EquipmentMarketHeader>(
        toRows({sparse({{0, 9001}, {2, 77}, {3, 3100003}, {4, 100}, {13, "Galmark"}})}), toRows({}), 1, 1));
    // The seller's name is expected before the tap, so the missing dialog below cannot come from a
    // list that was still empty.
    game.play("wait 0.5 \n expect \"Galmark\" \n tap tButtonTextBuy \n wait 0.5");
    EXPECT_FALSE(g_GameScene->getConfirmWithTitle());
    EXPECT_EQ(countSent(game, before, "market.buy.equip"), 0U);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(MarketScreens, AnOpeningCountdownAsksForTheMarketOnceWhenItRunsOut) {
    // Open every day but today's hours have passed or not come: the next opening is hours away.
    newMarket({1, 1, 1, 1, 1, 1, 1});
    // 36000 seconds are ten hours, which takes the clock past the closing at nine in the evening.
    // The next opening is then at nine in the morning, about eleven hours or 39600 seconds away.
    if (isMarketOpenNow())
        game.skip(36000); // from noon to ten at night
    ASSERT_FALSE(isMarketOpenNow());
    const std::int64_t untilOpening = g_pResourceMarketSettingHeader->getRemainTimeNextOpen();
    ASSERT_GT(untilOpening, 0);
    g_GameScene->showMarketTradeEquipment();
    game.play("until tST_20151019_003");
    const std::size_t before = game.sentCount();
    // A minute into the countdown nothing may be asked yet; only its end is the signal.
    game.skip(60);
    game.play("wait 1");
    EXPECT_EQ(countSent(game, before, "city.info.market"), 0U);
    // The whole wait is skipped on top of the minute already gone, so the clock surely stands past
    // the opening.
    game.skip(static_cast<double>(untilOpening));
    game.play("wait 2");
    // Exactly one: two more seconds have passed since the countdown ended, and a popup that asked
    // again at each update while the rest is zero would have sent more.
    EXPECT_EQ(countSent(game, before, "city.info.market"), 1U);
}

TEST_F(MarketScreens, ACategoryWithoutLevelsCannotBeSearched) {
    newMarket({1, 1, 1, 1, 1, 1, 1});
    // Only these two types exist now. Their second cells, 1 and 10, come back below as the lower
    // and upper level of the weapons.
    installTable(Table::BaseEquipmentType, {{100, 1, 300, 0}, {101, 10, 600, 0}});
    g_GameScene->showMarketTradeEquipment();
    game.play("until tST_20151019_013");
    auto* trade = dynamic_cast<UI_FullPopupMarketTradeEquipment*>(popup());
    ASSERT_TRUE(trade);
    EXPECT_TRUE(trade->isSearchEnabled());

    // Boots, the fifth category after "All", have no pieces at all.
    Node* boots = makeNode();
    // The selector reads the choice from its sender's tag, so a bare node can take the place of a
    // list entry. The condition is one less than the tag: 5 gives 4.
    boots->setTag(5);
    trade->selectorConditionForNewMarket(boots);
    EXPECT_EQ(trade->condition(0), 4);
    // range(0) is the lower level, 1 for the weapons below. A category in which no piece is found
    // shows 9999 here, and that turns the search off.
    EXPECT_EQ(trade->range(0), 9999);
    EXPECT_FALSE(trade->isSearchEnabled());
    const std::size_t before = game.sentCount();
    // Called directly, past the disabled button, so the selector has to refuse by itself.
    trade->selectorSearch();
    EXPECT_EQ(countSent(game, before, "market.info.equip"), 0U);

    Node* weapons = makeNode();
    weapons->setTag(1);
    trade->selectorConditionForNewMarket(weapons);
    EXPECT_EQ(trade->range(0), 1);
    EXPECT_EQ(trade->range(1), 10);
    trade->selectorSearch();
    // Counted from the same mark as before, so this one command is the weapons' search, and it
    // shows that the boots were refused for their missing levels and not for some other reason.
    EXPECT_EQ(countSent(game, before, "market.info.equip"), 1U);
}

// The back key closes the condition list that a button opened and leaves the market open; pressed again, it closes
// the market.
TEST_F(MarketScreens, TheBackKeyClosesAnOpenConditionListBeforeTheMarket) {
    newMarket({1, 1, 1, 1, 1, 1, 1});
    g_GameScene->showMarketTradeEquipment();
    game.play("until tST_20151019_013");
    // Looks for a list that can be seen, as one that merely exists among the popup's nodes may be
    // hidden. It goes through popup() without a check, so it may be called only while a popup is
    // open; the casts asserted before each call see to that.
    const auto openList = [this] {
        for (const Node* node : popup()->descendants())
            if (dynamic_cast<const UI_CustomDropDownView*>(node) && node->isVisibleInTree())
                return true;
        return false;
    };
    game.play("tap-picture ui_Full_inven_category_part.png \n wait 0.3");
    ASSERT_TRUE(dynamic_cast<UI_FullPopupMarketTradeEquipment*>(popup()));
    ASSERT_TRUE(openList());

    game.play("back \n wait 0.3");
    ASSERT_TRUE(dynamic_cast<UI_FullPopupMarketTradeEquipment*>(popup()));
    EXPECT_FALSE(openList());

    game.play("back \n wait 0.5");
    EXPECT_EQ(popup(), nullptr);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(MarketScreens, AListOfTheOtherKindIsDroppedNotShown) {
    g_GameScene->showMarketTradeEquipment();
    game.play("until tWarningMsg_NoSearchingCondition");
    auto lots = std::make_unique<OM_ResourceMarketHeader>(
        toRows({sparse({{0, 5}, {2, 1}, {3, 100}, {4, 100}, {5, 9}, {6, "Galmark"}})}), 1, 1);
    g_GameScene->refreshTradeResource(std::move(lots));
    // The text that stood there before the list came must still stand, and the seller's name must
    // not appear: together they show that the list was dropped rather than drawn late.
    game.play("wait 0.5 \n expect tWarningMsg_NoSearchingCondition \n expect-no \"Galmark\"");
    EXPECT_TRUE(dynamic_cast<UI_FullPopupMarketTradeEquipment*>(popup()));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The offers stand in the middle of the popup, as wide on the left as on the right, whatever the list's frame adds.
TEST_F(MarketScreens, TheOffersStandInTheMiddleOfThePopup) {
    // The row that shows the seller's name: the node that the scrolling list holds.
    const auto centreOfRow = [](const UI_FullPopup& popup, std::string_view seller) {
        // Climbs from the label until the parent is the scrolling list; the node just below the
        // list is the row. A label with the same text outside any list reaches the root without a
        // match, and the search goes on.
        for (const Node* node : popup.descendants())
            if (const auto* label = dynamic_cast<const ExLabelTTF*>(node); label && label->text() == seller)
                for (const Node* row = label; row->parent(); row = row->parent())
                    if (dynamic_cast<const ExClippingScrollLayer*>(row->parent()))
                        return row->worldBox().centre().x;
        // ADD_FAILURE rather than FAIL, since a fatal failure returns without a value and cannot
        // stand in a lambda that returns a float.
        ADD_FAILURE() << "no row of " << seller;
        return 0.0f;
    };
    const auto centreOfFrame = [](const UI_FullPopup& popup) { return popup.frameNode()->worldBox().centre().x; };

    g_GameScene->showMarketTradeResources();
    game.play("until tWarningMsg_NoSearchingCondition");
    auto* lots = dynamic_cast<UI_FullPopupMarketTradeResource*>(popup());
    ASSERT_TRUE(lots);
    // Each pair is a column and its value. The seller's name is in column 6 for a lot of
    // resources, but in column 13 for a piece of equipment.
    lots->refresh(std::make_unique<OM_ResourceMarketHeader>(
        toRows({sparse({{0, 5}, {2, 1}, {3, 100}, {4, 10}, {5, 9}, {6, "Galmark"}})}), 1, 1));
    game.play("until \"Galmark\"");
    EXPECT_NEAR(centreOfRow(*lots, "Galmark"), centreOfFrame(*lots), 1) << "a lot of resources";
    // The first popup is closed before the other opens, so that popup() gives the one for
    // equipment below.
    g_GameScene->selectorHome(false);

    g_GameScene->showMarketTradeEquipment();
    game.play("until tWarningMsg_NoSearchingCondition");
    auto* pieces = dynamic_cast<UI_FullPopupMarketTradeEquipment*>(popup());
    ASSERT_TRUE(pieces);
    pieces->refresh(std::make_unique<OM_EquipmentMarketHeader>(
        toRows({sparse({{0, 9001}, {2, 77}, {3, 10}, {4, 100}, {13, "Holmoor"}})}), toRows({}), 1, 1));
    game.play("until \"Holmoor\"");
    EXPECT_NEAR(centreOfRow(*pieces, "Holmoor"), centreOfFrame(*pieces), 1) << "a piece";
}

// The search button keeps its distance from the end of the bar of conditions: twenty points in the old bar, six in
// the new market's.
TEST_F(MarketScreens, TheSearchButtonStandsInFromTheEndOfItsBar) {
    const auto gapAtTheEnd = [](const UI_FullPopup& popup) {
        float barEnd = 0;
        float buttonEnd = 0;
        for (const Node* node : popup.descendants())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->isVisibleInTree()) {
                // More than one picture may begin with this name, so the end of the bar is the
                // rightmost edge among them.
                if (sprite->pictureName().starts_with("ui_1Dpop_Topbar_2"))
                    barEnd = std::max(barEnd, sprite->worldBox().right());
                if (sprite->pictureName() == "ui_Full_Btn_find.png")
                    buttonEnd = sprite->worldBox().right();
            }
        // A zero means that no such picture was seen, and the difference would then say nothing
        // about the gap.
        EXPECT_GT(barEnd, 0);
        EXPECT_GT(buttonEnd, 0);
        return barEnd - buttonEnd;
    };

    g_GameScene->showMarketTradeResources();
    game.play("until tWarningMsg_NoSearchingCondition");
    EXPECT_NEAR(gapAtTheEnd(*popup()), 20, 0.5) << "the old bar";
    g_GameScene->selectorHome(false);

    // Switched on only after the old bar has been measured, as the setting decides which bar the
    // next popup gets.
    newMarket({1, 1, 1, 1, 1, 1, 1});
    g_GameScene->showMarketTradeEquipment();
    game.play("until tST_20151019_001");
    EXPECT_NEAR(gapAtTheEnd(*popup()), 6, 0.5) << "the new market's bar";
}

TEST_F(MarketScreens, ALotThatWouldFillTheWarehouseOrAPieceWithoutRoomIsRefusedUnsent) {
    OM_City* city = currentCity();
    // The lot is made as large as the free space. With a capacity of 1000 and a stock of 400 it
    // would hold 600, and the sum would equal the capacity. That is already refused: a purchase
    // has to leave the warehouse short of full.
    const int room =
        static_cast<int>(storageFor(*city, static_cast<int>(Resource::Food))) - city->getResourceQty(Resource::Food);
    // In a warehouse that is already full the lot would be empty or negative, and the refusal
    // would not test the limit.
    ASSERT_GT(room, 0);
    g_GameScene->showMarketTradeResources();
    game.play("until tWarningMsg_NoSearchingCondition");
    auto* lots = dynamic_cast<UI_FullPopupMarketTradeResource*>(popup());
    ASSERT_TRUE(lots);
    lots->refresh(std::make_unique<OM_ResourceMarketHeader>(
        toRows({sparse({{0, 5}, {2, 1}, {3, room}, {4, 10}, {5, 9}, {6, "Galmark"}})}), 1, 1));
    const std::size_t before = game.sentCount();
    game.play("wait 0.5 \n tap-row \"Galmark\" tButtonTextBuy \n expect tErrorMsg_45 \n tap tButtonTextClose");
    EXPECT_EQ(countSent(game, before, "market.buy.res"), 0U) << "stock and lot exactly fill the warehouse";
    g_GameScene->selectorHome(false);

    // Capacity is set to the number of pieces held, which leaves no place free whatever the city
    // owns.
    city->equipmentCapacity = city->getInventoryEquipmentCount();
    g_GameScene->showMarketTradeEquipment();
    game.play("until tWarningMsg_NoSearchingCondition");
    auto* pieces = dynamic_cast<UI_FullPopupMarketTradeEquipment*>(popup());
    ASSERT_TRUE(pieces);
    pieces->refresh(std::make_unique<OM_EquipmentMarketHeader>(
        toRows({sparse({{0, 9001}, {2, 77}, {3, 10}, {4, 100}, {13, "Holmoor"}})}), toRows({}), 1, 1));
    game.play("wait 0.5 \n tap-row \"Holmoor\" tButtonTextBuy \n expect tErrorMsg_25 \n tap tButtonTextClose");
    EXPECT_EQ(countSent(game, before, "market.buy.equip"), 0U);
}

TEST_F(MarketScreens, AUnitPriceOfNoQuantityIsNoneAndTotalsBeyondAnIntAreSeen) {
    // A quantity of zero or less gives 0 instead of a division. Otherwise the fraction is cut off:
    // 500 / 3 is 166.
    EXPECT_EQ(unitPriceOf(500, 0), 0);
    EXPECT_EQ(unitPriceOf(500, -3), 0);
    EXPECT_EQ(unitPriceOf(500, 3), 166);
    EXPECT_TRUE(fitsAnInt(INT_MAX));
    // INT_MAX is widened before the 1 is added, as the sum would overflow in an int.
    EXPECT_FALSE(fitsAnInt(std::int64_t{INT_MAX} + 1));

    auto* view = UI_MarketRegistResource::allocUI_MarketRegistResource();
    place(g_GameScene, view, kAnchorBottomLeft, {});
    view->changeValue(100'000, UI_MarketRegistResourceUnit::Quantity);
    view->changeValue(50'000, UI_MarketRegistResourceUnit::UnitPrice);
    // 100000 times 50000 passes the int limit of 2147483647, so the product has to be formed in 64
    // bits. Cut to 32 bits it would be 705032704, which looks like a valid price and would get
    // through fitsAnInt.
    EXPECT_EQ(view->getPrice(), 5'000'000'000);
    EXPECT_FALSE(fitsAnInt(view->getPrice()));
}

TEST_F(MarketScreens, TheResourceFormSkipsSpecialTypesAndStopsWhenAllAreSpecial) {
    // A second cell of 1 marks a special type, so only 2 and 6 can be traded. The table has to be
    // in place before the form is made, because the form picks its first type then.
    installTable(Table::BaseResourceType, {{1, 1}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 0}, {7, 1}});
    auto* view = UI_MarketRegistResource::allocUI_MarketRegistResource();
    place(g_GameScene, view, kAnchorBottomLeft, {});
    EXPECT_EQ(view->getResourceType(), 2) << "it opens on the first type the market trades";
    Node* right = makeNode();
    // Tag 1 steps to the right and tag 0 to the left. Both ways wrap round: right from 6 passes 7
    // and 1 to reach 2, and left from 2 passes 1 and 7 to reach 6.
    right->setTag(1);
    view->selectorResourceType(right);
    EXPECT_EQ(view->getResourceType(), 6);
    view->selectorResourceType(right);
    EXPECT_EQ(view->getResourceType(), 2);
    Node* left = makeNode();
    left->setTag(0);
    view->selectorResourceType(left);
    EXPECT_EQ(view->getResourceType(), 6);

    // The table changes under the open form, which stands on 6. The step has to look at the new
    // rows and give up after one round, or it would never end.
    installTable(Table::BaseResourceType, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
    view->selectorResourceType(right);
    EXPECT_EQ(view->getResourceType(), 6) << "a whole round finds nothing, and the type stays";
}

// The form ends with its top row, the resource's caption and its pager: nothing stands above them.
TEST_F(MarketScreens, TheResourceFormEndsAtTheTopOfItsResourceRow) {
    auto* view = UI_MarketRegistResource::allocUI_MarketRegistResource();
    float top = 0;
    for (const Node* node : view->children())
        top = std::max(top, topOf(node));
    // A larger height would mean an empty strip above the top row, a smaller one that a child
    // sticks out of the form.
    EXPECT_FLOAT_EQ(view->contentSize().height, top);
}

TEST_F(MarketScreens, ANewInventoryClosesTheOfferOfAPieceAndTheOfferStopsWhenThePieceIsGone) {
    g_GameScene->sendRequestCityInfoMarket();
    game.play("until tTitleTextMarketMySaleList \n wait 0.5");
    auto* sale = dynamic_cast<UI_FullPopupMarketMySaleList*>(popup());
    ASSERT_TRUE(sale);
    OM_Equipment* piece = nullptr;
    // Takes the last piece that is neither worn nor unidentified; the pointer leads into the
    // city's own list, so changes through it reach the game.
    for (OM_Equipment& each : *currentCity()->equipment)
        if (!each.isWorn() && each.identified)
            piece = &each;
    ASSERT_TRUE(piece);
    // The piece may have any grade, so it gets one that the old market accepts before its picture
    // is tapped.
    piece->grade = kLowestGradeOnSale;
    game.play(formatText("tap-picture \"Equipment icon_%d.png\" \n wait 0.5 \n tap tButtonTextRegister \n wait 1",
                         piece->type));
    // Both must be open here, or their absence after refreshInventory() would prove nothing.
    ASSERT_TRUE(sale->contents()->equipmentView());
    ASSERT_TRUE(g_GameScene->getConfirmWithTitle());

    // The piece leaves the city while the form is open: the offer sends nothing.
    const std::size_t before = game.sentCount();
    // The last use of piece: its id goes in, and nothing below may read the record after it has
    // left the list.
    currentCity()->deleteEquipmentOfCity(piece->id);
    sale->contents()->selectorRegEquipment();
    EXPECT_EQ(countSent(game, before, "market.reg.equip"), 0U);

    // A new inventory closes whatever form is open.
    game.play(formatText("wait 0.5"));
    // The sale popup itself stays; what has to go is the form and the dialog around it, which were
    // opened for a piece of the former inventory.
    sale->refreshInventory();
    EXPECT_FALSE(g_GameScene->getConfirmWithTitle());
    EXPECT_FALSE(sale->contents()->equipmentView());
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(MarketScreens, TheOldMarketStartsAPieceAtItsSaleValueMultipliedFirst) {
    g_GameScene->sendRequestCityInfoMarket();
    game.play("until tTitleTextMarketMySaleList \n wait 0.5");
    OM_Equipment* piece = nullptr;
    for (OM_Equipment& each : *currentCity()->equipment)
        if (!each.isWorn() && each.identified)
            piece = &each;
    ASSERT_TRUE(piece);
    piece->grade = kLowestGradeOnSale;
    // A factor at which dividing it by 100 first would lose a gold piece.
    const int typePrice = baseTable().getEquipmentPriceWithType(piece->type);
    // Searches for the smallest factor at which the two orders of calculation differ. At a price
    // of 100, for example, factor 29 gives 0.29 * 100 = 28.99..., cut to 28, while 100 * 29 / 100
    // is exactly 29.
    int factor = 1;
    while (factor < 100 && static_cast<int>(factor / 100.0 * typePrice) == typePrice * factor / 100)
        ++factor;
    // Reaching 100 means that no factor tells the two orders apart for this price, and the check
    // at the end would pass either way.
    ASSERT_LT(factor, 100) << typePrice;
    // Installed before the form is opened by the taps below, because the price checked is the one
    // the form starts with.
    installTable(Table::BaseEquipmentGrade, {{piece->grade, factor}});

    auto* sale = dynamic_cast<UI_FullPopupMarketMySaleList*>(popup());
    ASSERT_TRUE(sale);
    game.play(formatText("tap-picture \"Equipment icon_%d.png\" \n wait 0.5 \n tap tButtonTextRegister \n wait 1",
                         piece->type));
    UI_MarketRegistEquipment* view = sale->contents()->equipmentView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getPrice(), typePrice * factor / 100);
}

TEST_F(MarketScreens, APiecesPriceRisesIntoTheFootOfItsBuyButton) {
    OM_EquipmentMarketHeader offers(toRows({sparse({{0, 9001}, {2, 77}, {3, 2930}, {4, 100}, {13, "Galmark"}})}),
                                    toRows({}), 1, 1);
    // The row below is given a pointer to the first offer, so there has to be one, and offers has
    // to live as long as the row is used.
    ASSERT_FALSE(offers.empty());
    auto* row = UI_EquipmentUnitForTrade::allocUI_EquipmentUnitForTrade(false, &*offers.begin());
    const UI_Button* buy = nullptr;
    const ExLabelTTF* price = nullptr;
    for (Node* node : row->descendants()) {
        if (auto* button = dynamic_cast<UI_Button*>(node))
            buy = button;
        // 2930 stands in no other cell of the offer, so a label with this text is the price.
        if (auto* label = dynamic_cast<ExLabelTTF*>(node); label && label->text() == "2930")
            price = label;
    }
    ASSERT_TRUE(buy);
    ASSERT_TRUE(price);
    // Heights grow upward: the top of the price lies six points above the lower edge of the
    // button, so the two boxes overlap. At 0 they would only touch.
    EXPECT_FLOAT_EQ(price->worldBox().top() - buy->worldBox().y, 6);
}

// Stands outside the fixture because its game has to be created with the new market on, and the
// clock has to be set before the city is entered.
TEST(NewMarketRegistration, RegisterWaitsForACostItemAndNeverOffersANegativePrice) {
    HeadlessGame game({.newMarket = true});
    game.play("clock monday 12:00 \n enter-city");
    g_GameScene->sendRequestCityInfoMarket();
    game.play("until-sent city.info.market \n wait 1 \n tap-picture \"Equipment icon_201.png\" \n wait 0.5 \n"
              "tap tButtonTextRegister \n wait 1");
    auto* sale = dynamic_cast<UI_FullPopupMarketMySaleList*>(g_GameScene->getUIFullPopup());
    ASSERT_TRUE(sale);
    UI_MarketRegistEquipment* view = sale->contents()->equipmentView();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isRegisterEnabled()) << "no cost item chosen yet";
    const std::size_t before = game.sentCount();
    // The button is off, but the selector is called anyway and has to hold back by itself.
    sale->contents()->selectorRegEquipmentForNewMarket();
    EXPECT_EQ(countSent(game, before, "market.reg.equip"), 0U);

    game.play("tap-picture ui_Full_inven_equipedBox_sel.png \n wait 1 \n tap-picture bg_gagetype.png \n wait 0.5 \n"
              "tap tButtonTextOK \n wait 0.5");
    EXPECT_TRUE(view->isRegisterEnabled());
    EXPECT_GT(view->getPriceForNewMarket(), 0);

    // A slot whose minimum is 0 offers nothing, and Register goes off again.
    g_pResourceMarketSettingHeader->costQuantities[0] = 5;
    // The settings were changed behind the open form, and this call makes it work out the slot's
    // offer again.
    view->refreshCostInfo(0);
    EXPECT_FALSE(view->isRegisterEnabled());
    sale->contents()->selectorRegEquipmentForNewMarket();
    // The mark was taken before the first attempt, so the 0 covers both refusals.
    EXPECT_EQ(countSent(game, before, "market.reg.equip"), 0U);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// At either size the information popup of a piece that could go on offer, and the close button on its corner, stay
// on the screen.
class MarketPieceInfo : public testing::TestWithParam<SurfaceSize> {
protected:
    // The size goes in when the game is constructed, ahead of any script. There is no SetUp here,
    // so each test enters the city itself.
    HeadlessGame game{{.size = GetParam()}};
};

TEST_P(MarketPieceInfo, StaysOnTheScreenWithItsCloseButton) {
    game.play("enter-city");
    g_GameScene->sendRequestCityInfoMarket();
    game.play("until tTitleTextMarketMySaleList \n wait 0.5");
    const OM_Equipment* piece = nullptr;
    for (const OM_Equipment& each : *currentCity()->equipment)
        if (!each.isWorn() && each.identified)
            piece = &each;
    ASSERT_TRUE(piece);
    game.play(formatText("tap-picture \"Equipment icon_%d.png\" \n wait 0.5", piece->type));
    const UI_EquipmentInfoPopup* info = nullptr;
    for (Node* node : g_GameScene->descendants())
        if (auto* found = dynamic_cast<UI_EquipmentInfoPopup*>(node); found && found->isVisible())
            info = found;
    ASSERT_TRUE(info);
    EXPECT_GE(info->toWorld({}).x, 0);
    // The close button sticks out beyond the popup's own width, so its overhang is added; the
    // width alone could fit while the button was cut off.
    EXPECT_LE(info->toWorld({info->contentWidth() + UI_EquipmentInfoPopup::kCloseOverhang, 0}).x, windowSize().width);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A stall's popup opens over the inventory and a piece's over the stalls: neither hides what was tapped.
TEST_P(MarketPieceInfo, OpensOverTheOtherHalfOfThePane) {
    game.play("enter-city");
    g_GameScene->sendRequestCityInfoMarket();
    game.play("until tTitleTextMarketMySaleList \n wait 0.5");
    auto* sale = dynamic_cast<UI_FullPopupMarketMySaleList*>(g_GameScene->getUIFullPopup());
    ASSERT_TRUE(sale);
    // One lot of resources and no equipment, so there is a single occupied stall to tap.
    sale->refreshList(
        std::make_unique<OM_EquipmentMarketForSellerHeader>(Rows{}, Rows{}, Rows{}, EquipmentRowForm::Blessed),
        std::make_unique<OM_ResourceMarketForSellerHeader>(toRows({{0, 1, 100, 100, 1, 1}})));
    game.play("wait 0.5 \n tap-picture \"1_resource icon_food.png\" \n wait 0.5");
    const UI_MarketMySaleList* stalls = sale->contents()->saleList();
    const UI_CommonInfoPopup* stall = nullptr;
    const UI_BlacksmithInvenListContents* inventory = nullptr;
    for (Node* node : g_GameScene->descendants()) {
        if (auto* found = dynamic_cast<UI_CommonInfoPopup*>(node); found && found->isVisible())
            stall = found;
        if (auto* found = dynamic_cast<UI_BlacksmithInvenListContents*>(node))
            inventory = found;
    }
    ASSERT_TRUE(stall);
    ASSERT_TRUE(inventory);
    const Node* tapped = stalls->resourceBox();
    // A sixth of the box's width counts as the first stall; the popup may begin only to the right
    // of it, so what was tapped stays in view.
    EXPECT_GE(stall->toWorld({}).x, tapped->toWorld({tapped->contentWidth() / 6, 0}).x) << "the first stall shows";
    EXPECT_LE(stall->toWorld({stall->contentWidth() + UI_CommonInfoPopup::kCloseOverhang, 0}).x, windowSize().width);

    const OM_Equipment* piece = nullptr;
    for (const OM_Equipment& each : *currentCity()->equipment)
        if (!each.isWorn() && each.identified)
            piece = &each;
    ASSERT_TRUE(piece);
    game.play(formatText("tap-picture \"Equipment icon_%d.png\" \n wait 0.5", piece->type));
    const UI_EquipmentInfoPopup* info = nullptr;
    for (Node* node : g_GameScene->descendants())
        if (auto* found = dynamic_cast<UI_EquipmentInfoPopup*>(node); found && found->isVisible())
            info = found;
    ASSERT_TRUE(info);
    // The popup's right edge must end where the inventory begins. Here the width is taken without
    // the close button's overhang, unlike the check against the edge of the screen.
    EXPECT_LE(info->toWorld({info->contentWidth(), 0}).x, inventory->toWorld({}).x) << "the inventory shows";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// One wide screen, 16:9, and one narrower, 4:3. Both tests run at each size, which makes four
// runs.
INSTANTIATE_TEST_SUITE_P(Screens, MarketPieceInfo, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
