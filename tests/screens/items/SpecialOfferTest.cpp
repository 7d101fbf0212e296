// The special offers as the realm runs them from a kingdom's founding, and item rows with and without an offer price.
#include "core/Texts.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/OrrimundLayer.h"
#include "screens/items/UI_ItemUnit_SpecialOffer.h"
#include "screens/items/UI_SpecialOfferList.h"
#include "screens/items/UI_SpecialOfferNode.h"
#include "tables/OM_BaseTable.h"
#include "widgets/layout/Layout.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::IsEmpty;

namespace {

// Checks the special offers at three levels: the quests and targets held by the country and the
// user, the price an item row takes, and the pages that show them. Most tests share a fixture that
// enters the city, while the last one builds its own game for each surface size. The pages are
// found by walking the running scene, after a wait that lets them open.
constexpr int kHourglass = 79; // price 22, sale price 18

class SpecialOffers : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    HeadlessGame game;
};

TEST_F(SpecialOffers, ANewKingdomHoldsTheQuestsOfTheOffers) {
    ASSERT_TRUE(g_Country->getSpecialOfferQuest(901));
    // Read before this test calls initSpecialOfferTarget itself. That later call must leave the
    // count at 4 and not add the same targets again, which would make 8.
    EXPECT_EQ(g_User->getSpecialOfferTargetCount(), 4) << "as the city opened";
    bool shown = false;
    for (Node* node : director().runningScene()->descendants())
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->pictureName() == "ui_specialoffericon.png") {
            // A sprite can be marked visible under a hidden parent, so every ancestor up to the
            // root has to be visible too. One such sprite is enough.
            bool visible = true;
            for (const Node* up = sprite; up; up = up->parent())
                visible = visible && up->isVisible();
            shown = shown || visible;
        }
    EXPECT_TRUE(shown) << "the merchant's button on the HUD";
    g_User->initSpecialOfferTarget();
    EXPECT_EQ(g_User->getSpecialOfferTargetCount(), 4);
    EXPECT_GT(g_User->getSpecialOfferRemainTime(0), 0);
    // With four targets the indices run from 0 to 3, so 5 lies past the end and must give 0.
    EXPECT_EQ(g_User->getSpecialOfferRemainTime(5), 0) << "no such target";
}

TEST_F(SpecialOffers, TheOfferPriceIsTheSalePriceWhereTheRowHasOne) {
    const Row design = baseTable().getBaseItemInfo(kHourglass);
    // Ends at column 7, so the row has the price in column 6 but no column 8 for a sale price.
    SFSArray shortRow;
    for (int column = 0; column < 8; ++column)
        shortRow.add(Int(design.getInt(column)));
    // A row whose sale price equals its price: the offer then costs the plain 22. The design row
    // must still give 18 afterwards, so the change is made on a copy.
    SFSArray samePrice = *design.array();
    samePrice.set(8, Int(design.getInt(6)));
    EXPECT_EQ(UI_ItemUnit_SpecialOffer::offerPriceOf(design), 18);
    EXPECT_EQ(UI_ItemUnit_SpecialOffer::offerPriceOf(Row(&shortRow)), 22);
    EXPECT_EQ(UI_ItemUnit_SpecialOffer::offerPriceOf(Row(&samePrice)), 22);

    const auto* row = UI_ItemUnit_SpecialOffer::allocUI_ItemUnit(kHourglass, 500);
    // The test starts no sale, yet the row costs 18 and counts as discounted: the row's own sale
    // price is enough for an offer.
    EXPECT_EQ(row->price(), 18);
    EXPECT_TRUE(row->isDiscounted());
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A page asked for an offer that is no longer a target gives way to the list of those that still run.
TEST_F(SpecialOffers, APageWithoutItsOfferOpensTheListInstead) {
    g_CurrentScene->showSpecialOfferNode(7);
    game.wait(1);
    // Both flags are gathered in one walk, so the test can tell a page replaced by the list from a
    // page with the list beside it.
    bool page = false;
    bool list = false;
    for (Node* node : director().runningScene()->descendants()) {
        page = page || dynamic_cast<UI_SpecialOfferNode*>(node);
        list = list || dynamic_cast<UI_SpecialOfferList*>(node);
    }
    EXPECT_FALSE(page);
    EXPECT_TRUE(list);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The list of offers takes the frame's height but its top 66 points, from 8 above the frame's foot, and shows its rows
// 10 inside that room at either end.
TEST_F(SpecialOffers, TheListsRoomIsTheFrameBelowItsTitle) {
    // The list is opened as a player would, by its button, and measured a second after its title
    // appears.
    game.play("tap-picture ui_specialoffericon.png\nuntil tTitleText_SpecialOffer\nwait 1");
    const UI_SpecialOfferList* offers = nullptr;
    for (const Node* node : director().runningScene()->descendants())
        if (const auto* list = dynamic_cast<const UI_SpecialOfferList*>(node))
            offers = list;
    ASSERT_TRUE(offers);
    const ExClippingScrollLayer* rows = nullptr;
    for (const Node* node : offers->descendants())
        if (const auto* list = dynamic_cast<const ExClippingScrollLayer*>(node))
            rows = list;
    ASSERT_TRUE(rows);
    const Rect room = rows->getBoundaryRect();
    // The list starts 8 above the frame's foot and its rows 10 further in, hence 18.
    EXPECT_FLOAT_EQ(room.y, 8 + 10);
    // The 20 is the inset of 10 at both ends. A frame 500 high would leave 500 - 66 - 20 = 414.
    EXPECT_FLOAT_EQ(room.height, heightOf(rows->parent()) - 66 - 20) << "in the frame that holds the list";
}

// The words under an offer's items start where the items do, not against the frame's inner edge.
TEST(SpecialOfferPage, TheTailTextLinesUpWithTheItems) {
    // A wide and a squarer surface are both tried, as the layout may differ between them. The size
    // is given when a game is built, so each pass makes its own, which ends with the pass.
    for (SurfaceSize size : {SurfaceSize{1280, 720}, SurfaceSize{1024, 768}}) {
        HeadlessGame sized({.size = size});
        // Goes from the city to the list and on to one offer's page. The last wait is for a text
        // of that page, so the walk below does not start on the list.
        sized.play("enter-city\ntap-picture ui_specialoffericon.png\nuntil tTitleText_SpecialOffer\nwait 1\n"
                   "tap tButtonTextDetail beside \"Builder's Kit\"\nuntil \"Builder's Bundle\"\nwait 1");
        const std::string tailText = getStringForIPhone("tTailText_SpecialOffer");
        const Node* tail = nullptr;
        std::vector<const Node*> items;
        for (const Node* node : director().runningScene()->descendants()) {
            if (const auto* label = dynamic_cast<const ExLabelTTF*>(node); label && label->text() == tailText)
                tail = label;
            if (dynamic_cast<const UI_ItemUnit_SpecialOffer*>(node))
                items.push_back(node);
        }
        ASSERT_TRUE(tail);
        ASSERT_FALSE(items.empty());
        // The tail text has to lie within the left and right edges of every item, with half a unit
        // allowed for rounding. It may be narrower than the items but may not stick out.
        for (const Node* item : items) {
            EXPECT_GE(tail->worldBox().x, item->worldBox().x - 0.5f) << size.width << "x" << size.height;
            EXPECT_LE(tail->worldBox().right(), item->worldBox().right() + 0.5f) << size.width << "x" << size.height;
        }
        EXPECT_THAT(sized.takeFaults(), IsEmpty());
    }
}

} // namespace
