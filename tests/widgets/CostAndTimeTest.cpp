#include "core/GameTime.h"
#include "tests/widgets/SmallKingdom.h"
#include "tests/widgets/WidgetTest.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/time/UI_RefreshTime.h"
#include "widgets/time/UI_RemainTime.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CostTest : public WidgetTest {
protected:
    CostTest() {
        UI_Common::loadMainUI();
        foundKingdom();
    }
};

TEST_F(CostTest, ACostTurnsRedWhenTheCountOutgrowsTheStock) {
    const std::tuple<CostWidget*, int> costs[] = {
        {UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Gold, 300), 3},
        {UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, 125), 2},
        {UI_ProductionCostItem::allocUI_ProductionCostItem(ItemId::MedalOfValor, 1), 3},
    };
    for (const auto& [cost, affordable] : costs) {
        EXPECT_EQ(cost->getMaxProductionQty(), affordable);
        for (int count : {affordable + 1, affordable, INT_MAX}) {
            cost->setCostLabelWithCount(count);
            const Node* amount = nodeSaying(cost, std::to_string(std::int64_t{count} * cost->getUnitValue()));
            EXPECT_EQ(cost->isNotEnoughResource(), count > affordable);
            EXPECT_EQ(amount->color(), count > affordable ? kShortageRed : kWhite);
            EXPECT_FLOAT_EQ(amount->scale(), count == INT_MAX ? 0.8f : 1);
        }
    }
}

TEST_F(CostTest, SomeCostsAreNotJudged) {
    auto* unchecked = UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Gold, 5000, {.check = false});
    EXPECT_FALSE(unchecked->isNotEnoughResource());
    unchecked->setCostLabelWithCount(2, false);
    EXPECT_FALSE(unchecked->isNotEnoughResource());
    unchecked->setCostLabelWithCount(1);
    EXPECT_TRUE(unchecked->isNotEnoughResource());

    auto* supply = UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::HumanSupply, 0);
    supply->setCostLabelWithCost(99);
    EXPECT_FALSE(supply->isNotEnoughResource());
}

TEST_F(CostTest, PremiumPointsMakeUpMissingJewels) {
    for (const auto& [price, colour] : {std::pair{250, kWhite}, {310, kYellow}, {311, kShortageRed}}) {
        auto* cost = UI_ProductionCostResource::allocUI_ProductionCostResourceWithPremiumPoint(price);
        EXPECT_EQ(nodeSaying(cost, std::to_string(price))->color(), colour) << price;
        EXPECT_EQ(cost->isNotEnoughResource(), price == 311);
    }
}

std::string reading(const Node* time) {
    const auto numbers = textsIn(time);
    const auto units = picturesIn(time);
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += numbers[i] + units.at(i).substr(std::size("ui_time"), 1);
    return text;
}

using TimeTest = WidgetTest;

TEST_F(TimeTest, ADurationShowsItsTwoLargestUnits) {
    UI_RemainTime* time = UI_RemainTime::allocUI_RemainTime(0);
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, " 0s"},          {61, " 1m 1s"},   {60, "60s"},       {3599, "59m59s"},
        {100 * 86400, "99d"}, {3600, " 1h 0m"}, {86400, " 1d 0h"}, {100 * 86400 - 1, "99d23h"},
    };
    for (const auto& [seconds, shown] : cases) {
        time->setTime(seconds);
        EXPECT_EQ(reading(time), shown);
    }
    EXPECT_EQ(reading(UI_RemainTime_HHMMSS::allocUI_RemainTime(1200 * 3600 + 125)), "999h 2m 5s");
}

TEST_F(TimeTest, TheRefreshCountdownReportsItsEndOnceUnlessItIsPeriodic) {
    OM_RefreshTimeInfo timing;
    timing.base = serverNow() - 70;
    timing.next = serverNow() + 30;
    const auto add = [&](bool periodic, const char* name) {
        return place(scene,
                     UI_RefreshTime::allocUI_RefreshTime(
                         300, false, periodic, [&] { return timing; }, note(name)),
                     {}, {});
    };
    UI_RefreshTime* early = add(false, "early");
    foundKingdom();
    const Node* periodic = add(true, "periodic");
    add(false, "once");

    host.now += 40;
    wait(2);
    EXPECT_THAT(takeEvents(), ElementsAre("once")) << "one made without a country rests";
    EXPECT_THAT(textsIn(periodic), ElementsAre(" 1", "29"));
    early->registAction();
    EXPECT_THAT(takeEvents(), ElementsAre("early"));
}

} // namespace
