// The transfer form of a soldier row: how many standing soldiers may move is held to the other city's free supply.
#include "core/Texts.h"
#include "engine/AtlasLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "realm/state/SaveFile.h"
#include "scene/GameScene.h"
#include "screens/shared/rows/UI_SoldierUnitForTransfer.h"
#include "tables/OM_BaseTable.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

#include <functional>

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

namespace {

template <class Kind>
Kind* childOf(
    const Node& row, const std::function<bool(const Kind&)>& wanted = [](const Kind&) { return true; }) {
    for (Node* child : row.children())
        if (auto* one = dynamic_cast<Kind*>(child); one && wanted(*one))
            return one;
    return nullptr;
}

} // namespace

// Both forms end the count's box 202 points from the row's right edge, with the slider 24 before it, and put the counts
// at the row's left edge; the type's icon begins 32 before the slider, its name hangs 4 under the icon's top, and the
// Dismiss button stands 2 under the box's middle.
TEST_F(SoldierTransferRow, BothFormsPlaceTheCountsBoxWhereTheRowSays) {
    constexpr float kRowWidth = 886;
    const Row soldier = baseTable().getSoldierTypeInfo(kFootman);
    auto* manage = UI_SoldierUnitForTransfer::allocUI_SoldierUnitForManage(true, soldier, kFootman, nullptr);
    for (UI_SoldierUnitForTransfer* row : {manage, makeRow(currentCity()->id, outpostId, 300, 60)}) {
        SCOPED_TRACE(row == manage ? "manage" : "transfer");
        ASSERT_FLOAT_EQ(row->contentWidth(), kRowWidth);
        const CountControl* control = childOf<CountControl>(*row);
        ASSERT_TRUE(control && control->entryBox());
        const Node* box = control->entryBox();
        const Point boxRight = row->toLocal(box->toWorld({box->contentWidth(), box->contentHeight() / 2}));
        EXPECT_NEAR(boxRight.x, kRowWidth - 202, 0.01f);
        const Node* slider = control->slider();
        ASSERT_TRUE(slider);
        const Point boxLeft = row->toLocal(box->toWorld({0, 0}));
        const float sliderLeft = row->toLocal(slider->toWorld({0, 0})).x;
        const float sliderRight = row->toLocal(slider->toWorld({slider->contentWidth(), 0})).x;
        EXPECT_NEAR(boxLeft.x - sliderRight, 24, 0.01f);

        const Node* counts = childOf<Node>(*row, [](const Node& child) { return child.contentWidth() == 186; });
        ASSERT_TRUE(counts);
        EXPECT_NEAR(leftOf(counts), 0, 0.01f);

        const UI_SoldierIcon* icon = childOf<UI_SoldierIcon>(*row);
        const std::string name = baseTable().getSoldierTypeText(kFootman);
        const ExLabelTTF* label = childOf<ExLabelTTF>(*row, [&](const ExLabelTTF& one) { return one.text() == name; });
        ASSERT_TRUE(icon && label);
        EXPECT_NEAR(topOf(label), topOf(icon) - 4, 0.01f);
        EXPECT_NEAR(leftOf(icon), sliderLeft - 32, 0.01f);

        if (row == manage) {
            const UI_Button* dismiss = childOf<UI_Button>(*row);
            ASSERT_TRUE(dismiss);
            EXPECT_NEAR((topOf(dismiss) + bottomOf(dismiss)) / 2, boxRight.y - 2, 0.01f);
            EXPECT_NEAR(rightOf(dismiss), kRowWidth - 8, 0.01f);
        }
    }
}

// The soldier help's counts are the current city's, in five white lines under their title, the numbers ending at the
// block's right edge 250 points along; the block is 8 taller than the lines and the title.
TEST_F(SoldierTransferRow, TheHelpsCountsStandUnderTheirTitle) {
    Node* info = UI_SoldierUnitForTransfer::makeSoldierCountInfo(kFootman, 0);
    ASSERT_TRUE(info);
    EXPECT_FLOAT_EQ(info->contentWidth(), 250);
    const std::string titleText = getStringForIPhoneWithColon("tStringHelp_Soldier_CountInfo");
    ASSERT_EQ(titleText.find("tString"), std::string::npos) << "the title has its text: " << titleText;
    const ExLabelTTF* title =
        childOf<ExLabelTTF>(*info, [&](const ExLabelTTF& one) { return one.text() == titleText; });
    const ExLabelTTF* standby = childOf<ExLabelTTF>(
        *info, [](const ExLabelTTF& one) { return one.text() == getStringForIPhone("tStringStandbySoldier"); });
    ASSERT_TRUE(title && standby);
    EXPECT_FLOAT_EQ(bottomOf(title), topOf(standby));
    EXPECT_FLOAT_EQ(info->contentHeight(), topOf(title) + 8);
    EXPECT_EQ(standby->color(), kWhite);
    const AtlasLabel* count = childOf<AtlasLabel>(*info, [](const AtlasLabel& one) { return one.text() == "20"; });
    ASSERT_TRUE(count) << "the twenty footmen standing by";
    EXPECT_NEAR(rightOf(count), 250, 0.01f);
}
