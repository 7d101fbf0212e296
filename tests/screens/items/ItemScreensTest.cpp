// The item shop, the buff list and the jewel shop given stored slots, sales and products that the code must not trust.
#include "core/FontMetrics.h"
#include "core/GameTime.h"
#include "core/Slots.h"
#include "engine/AtlasLabel.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/market/OM_IAP.h"
#include "screens/items/UI_BriefAllianceBuff.h"
#include "screens/items/UI_BuyJewel.h"
#include "screens/items/UI_ConfirmBuyOrBuyNUseItem.h"
#include "screens/items/UI_ConfirmRewardPopup.h"
#include "screens/items/UI_FullPopupBuffList.h"
#include "screens/items/UI_FullPopupScrollsNItems.h"
#include "screens/items/UI_ItemUnit.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Builds item, jewel, reward and buff screens from stored settings and wire rows, then checks the
// values they report and where their parts stand. Most tests create a screen directly through its
// alloc function and read it at once, while the city's buff list is opened by a played script.
// Model data such as the sale, the products or the stored page is set before the screen that reads
// it is made. The fixture's game has to be in the city first, since the global country and the
// tables are used from there on.
constexpr int kHourglass = 79; // price 22, sale price 18

class ItemScreens : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    // Collects matches in the order of the walk. The pointers are borrowed from the tree, so they
    // hold only while the root keeps its nodes.
    template <class T>
    static std::vector<T*> found(const Node* root) {
        std::vector<T*> matches;
        for (Node* node : root->descendants())
            if (auto* match = dynamic_cast<T*>(node))
                matches.push_back(match);
        return matches;
    }

    // A sale that runs all day, every day.
    static void startSale() {
        g_Country->setDailyEvent(SFSArray{Nested(SFSArray{Byte(0), Short(0), Short(2400), Short(100), Byte(1)})});
    }

    HeadlessGame game;
};

// The purchase question stands centred over its check box, as the game's other questions do, on each of its lines.
TEST_F(ItemScreens, TheBuyAndUseQuestionIsCentred) {
    const std::string question = "Buy and use Royal Caravan? Jewels: 150";
    Ref<UI_ConfirmBuyOrBuyNUseItem> content{UI_ConfirmBuyOrBuyNUseItem::allocUI_ConfirmBuyOrBuyNUseItem(question)};
    const auto labels = found<TextLabel>(content.get());
    const auto shown = std::ranges::find(labels, question, &TextLabel::text);
    ASSERT_NE(shown, labels.end());
    // Both checks are needed: centred text in a label that stands off centre would still look
    // wrong, and so would a centred label whose lines align to one side.
    EXPECT_EQ((*shown)->alignment(), TextAlignment::Centre);
    EXPECT_FLOAT_EQ((*shown)->worldBox().centre().x, content->worldBox().centre().x);
}

TEST_F(ItemScreens, AStoredPageOutOfRangeOpensTheNearestPage) {
    // The pages run from 0 to 5: 99 comes down to 5, -4 comes up to 0, and 3 is in range and stays
    // as stored.
    for (const auto& [stored, page] : {std::pair{99, 5}, {-4, 0}, {3, 3}}) {
        setPreferenceConfig(Preference::ItemTab, stored);
        const auto* popup = UI_FullPopupScrollsNItems::allocUI_FullPopupScrollsNItems(1, {});
        EXPECT_EQ(popup->getCurrentPage(), page) << stored;
        // This popup's node indices start six above its page numbers, so page 0 is node 6 and page
        // 5 is node 11.
        EXPECT_EQ(popup->getPageNodeIndex(popup->getCurrentPage()), page + 6) << stored;
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(ItemScreens, DuringASaleOnlyARowWithASalePriceBelowItsPriceIsDiscounted) {
    // The sale is on for all the rows below, so the row alone decides between 18 and 22.
    startSale();
    const Row design = baseTable().getBaseItemInfo(kHourglass);
    // Copies columns 0 to 7 and stops just before column 8, which holds the sale price. The price
    // in column 6 is still there.
    SFSArray shortRow;
    for (int column = 0; column < 8; ++column)
        shortRow.add(Int(design.getInt(column)));
    // Changed on a copy: the first case below still expects the design row to give 18 after column
    // 8 is set here.
    SFSArray samePrice = *design.array();
    samePrice.set(8, Int(design.getInt(6)));

    // The short and changed rows are built from the addresses of local arrays, which live until
    // the test ends and so outlast the item rows made from them.
    const struct {
        const char* why;
        Row row;
        int price;
        bool discounted;
    } cases[] = {
        {"sale price", design, 18, true},
        {"no sale price column", Row(&shortRow), 22, false},
        {"sale price equal to the price", Row(&samePrice), 22, false},
    };
    for (const auto& c : cases) {
        const UI_ItemUnit* row = UI_ItemUnit::allocUI_ItemUnit(true, c.row, ItemCategory::Shop);
        EXPECT_EQ(row->price(), c.price) << c.why;
        EXPECT_EQ(row->isDiscounted(), c.discounted) << c.why;
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(ItemScreens, JewelPricesReadAsTheStoreStatesThem) {
    // Cents are padded to two digits, so 5 reads as $0.05 and not $0.5. A negative price gives a
    // single space instead of an amount.
    const std::pair<int, const char*> cases[] = {{499, "$4.99"}, {500, "$5.00"}, {5, "$0.05"}, {-1, " "}};
    for (const auto& [cents, text] : cases)
        EXPECT_EQ(UI_BuyJewelUnit::priceText(cents, 0), text) << cents;
}

TEST_F(ItemScreens, AJewelEventBonusIsAShareOfTheJewelsAndNeedsSome) {
    // Only the id, the jewels and the bonus differ between the products, so a difference in the
    // banners comes from them.
    const auto product = [](int id, int jewels, int bonus) {
        return Nested(SFSArray{Int(id), Int(999), Int(jewels), Int(bonus), Int(0), Utf(""), Utf(""), Utf("code"),
                               Int(id), Int(0), Byte(1)});
    };
    // The banner shows bonus * 100 / jewels: 250 of 1000 gives 25. Without jewels there is nothing
    // to divide by. For the third product the multiplication reaches 200,000,000,000, far past the
    // 2,147,483,647 of a 32-bit int, yet the share must come out as 100.
    g_Country->setIAPInfoArray(
        SFSArray{product(31, 1000, 250), product(32, 0, 250), product(33, 2'000'000'000, 2'000'000'000)});
    g_Country->specialProductType = 3;
    g_Country->specialOfferEnd = serverNow() + 3600;
    // Checked before any row is built, so that an event that does not count as running fails here
    // and not as a missing banner.
    ASSERT_EQ(g_Country->getIapSpecailProductType(), 3);

    const auto banners = [](int id) {
        const UI_BuyJewelUnit* row = UI_BuyJewelUnit::allocUI_BuyJewelUnit(true, *g_Country->getIAPInfo(id));
        std::vector<std::string> digits;
        // Takes the text of every atlas label in the row, not just the banner's. The tests with a
        // bonus therefore ask whether the share is among them, while the one without jewels
        // demands that there be none at all.
        for (const AtlasLabel* label : found<AtlasLabel>(row))
            digits.push_back(label->text());
        return digits;
    };
    EXPECT_THAT(banners(31), testing::Contains("25"));
    EXPECT_THAT(banners(32), IsEmpty()) << "no jewels, no banner";
    EXPECT_THAT(banners(33), testing::Contains("100")) << "no overflow";
}

// A package's row is as tall as its taller part and a margin above it: both parts hang 8 below its top.
TEST_F(ItemScreens, AJewelPackagesRowIsItsTallerPartAndOneMarginHigh) {
    // The product list is held by pointer, so it has to be both present and filled before its
    // first element is read below.
    ASSERT_TRUE(g_Country->products && !g_Country->products->empty());
    const UI_BuyJewelUnit* row = UI_BuyJewelUnit::allocUI_BuyJewelUnit(true, *g_Country->products->begin());
    ASSERT_EQ(row->children().size(), 2u) << "the package and its price, without a divider";
    float tallest = 0;
    for (const Node* part : row->children()) {
        tallest = std::max(tallest, part->contentHeight());
        // Tops are compared rather than feet, since the two parts may differ in height. With a
        // tallest part of 100 the row is 108 high: that part's top is at 100 and its foot at 0.
        EXPECT_FLOAT_EQ(topOf(part), row->contentHeight() - 8);
    }
    EXPECT_FLOAT_EQ(row->contentHeight(), tallest + 8);
}

TEST_F(ItemScreens, TheRewardBoxHoldsItsListUnderATitleAsTallAsItsLine) {
    // What every titled box adds above its own height for the ribbon of its title.
    const float ribbon = UI_Common::addBoxWithTitle(makeNode(), "Rewards", 100, std::nullopt)->contentHeight() - 100;
    // The counts cover both limits of the list's height and the range between: 1 reward needs 50
    // and is raised to 150, 6 need 300 and keep it, and 8 need 400 and are cut to 350.
    for (const int rewards : {1, 6, 8}) {
        SFSArray rows;
        for (int index = 0; index < rewards; ++index)
            rows.add(SFSArray{Int(0), Int(1), Int(100)});
        UI_ConfirmRewardPopup* popup = UI_ConfirmRewardPopup::allocUI_ConfirmRewardPopup(Rows(rows), 0, "Rewards");
        float tallest = 0;
        // The titled box is taken to be the tallest child of the popup, so its height is read
        // without knowing its place among the children.
        for (const Node* child : popup->children())
            tallest = std::max(tallest, child->contentHeight());
        const float list = std::clamp(50.0f * static_cast<float>(rewards), 150.0f, 350.0f);
        // Six rewards give 300 + 40 + 20 + 56 = 416 and the height of the title's line. The ribbon
        // measured above is taken off first because it lies outside the box's own height.
        EXPECT_FLOAT_EQ(tallest - ribbon, list + 40 + static_cast<float>(g_nFontHeight_24) + 20 + 56) << rewards;
    }
}

TEST_F(ItemScreens, TheAllianceHeaderStandsAMarginAboveTheBuffStrip) {
    const UI_BriefAllianceBuff* band = UI_BriefAllianceBuff::allocUI_BriefAllianceBuff(false, -1, -1);
    const Node* strip = nullptr;
    const TextLabel* header = nullptr;
    for (Node* node : band->descendants()) {
        // The strip has no mark of its own here, so it is reached as the parent of the node tagged
        // 3000. The header is known by its text.
        if (node->tag() == 3000)
            strip = node->parent();
        if (const auto* label = dynamic_cast<const TextLabel*>(node); label && label->text() == "Alliance:")
            header = label;
    }
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(header, nullptr);
    // Heights grow upwards: the header's foot lies 8 above the strip's top, and the band ends 8
    // above the header.
    EXPECT_FLOAT_EQ(bottomOf(header) - topOf(strip), 8);
    EXPECT_FLOAT_EQ(band->contentHeight(), bottomOf(header) + header->contentHeight() + 8);
}

// The city's list shows its rows up to the top of its background, from a margin above its foot.
TEST_F(ItemScreens, TheCitysBuffListReachesTheTopOfItsBackground) {
    // The script waits for the title to appear and then one second more, so the boxes are measured
    // after the popup has opened.
    game.play("tap-picture ui_basic_buff.png\nuntil tTitleText_BuffList\nwait 1");
    const std::vector<UI_FullPopupBuffList*> popups = found<UI_FullPopupBuffList>(director().runningScene());
    ASSERT_EQ(popups.size(), 1U);
    const UI_FullPopupBuffList& popup = *popups.front();
    const std::vector<ExClippingScrollLayer*> lists = found<ExClippingScrollLayer>(&popup);
    ASSERT_EQ(lists.size(), 1U);
    // Starting from the opposite extremes lets the first piece set both edges. If no piece
    // matches, the bottom stays above the top and the assertion below fails.
    float backgroundBottom = std::numeric_limits<float>::max();
    float backgroundTop = std::numeric_limits<float>::lowest();
    for (const Sprite* piece : found<Sprite>(&popup))
        if (piece->pictureName().starts_with("ui_1Dpop_contentBox")) {
            backgroundBottom = std::min(backgroundBottom, piece->worldBox().y);
            backgroundTop = std::max(backgroundTop, piece->worldBox().y + piece->worldBox().height);
        }
    ASSERT_LT(backgroundBottom, backgroundTop);
    const Rect view = lists.front()->getBoundaryRect();
    // The view's rectangle is in the popup's coordinates and the background's edges are in the
    // world's, so it is converted before they are compared.
    EXPECT_NEAR(popup.toWorld({0, view.y + view.height}).y, backgroundTop, 0.01);
    EXPECT_NEAR(popup.toWorld({0, view.y}).y, backgroundBottom + 10, 0.01);
}

} // namespace
