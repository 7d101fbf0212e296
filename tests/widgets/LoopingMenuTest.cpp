/*
 * Drags and turns two looping menus, a flat strip and an ellipse, and checks where the items end
 * up and which handlers ran. The items are tagged by index and note their names when activated.
 * The carousel answers a swipe once a front item has been selected, and its turn takes time, so
 * the tests wait before they look.
 */
#include "tests/widgets/WidgetTest.h"
#include "widgets/menus/ExEllipseLoopingMenu.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LoopingMenuTest : public WidgetTest {
protected:
    std::vector<MenuItem*> makeItems(int count) {
        std::vector<MenuItem*> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(make<MenuItem>(note("item " + std::to_string(i))));
            items[i]->setTag(i);
            items[i]->setAnchor(kAnchorCentre);
            items[i]->setContentSize({100, 100});
            items[i]->setPosition({60 + 120 * i, 100});
        }
        return items;
    }

    // Drags that begin right of x = 800 count as being on an item of the owner.
    ExEllipseLoopingMenu* addCarousel(int count) {
        auto* menu = ExEllipseLoopingMenu::menuWithItems(makeItems(count));
        std::vector<int> angles;
        angles.reserve(count);
        // The front of the ellipse is at 180 degrees, where item 0 begins. The step is a whole
        // number, so the count should divide 360: 6 gives 180, 240, 300, 0, 60, 120, while 7 would
        // give steps of 51 and leave a gap.
        for (int i = 0; i < count; ++i)
            angles.push_back((180 + i * (360 / count)) % 360);
        menu->setEllipseInfo({480, 300}, 360, 100);
        menu->setInitPosition(angles);
        menu->setElipseScaleLevel(1, 0.6, 0.4, 0.2);
        menu->setMoveActionInvoke(note("start"), note("end"), [](const Touch& t) { return t.startLocation.x > 800; });
        menu->setLoopingSpeed(0.04);
        scene->addChild(menu);
        return menu;
    }

    void swipe(Point from, Point by) {
        press(from);
        drag(from + by);
        lift(from + by);
    }
};

TEST_F(LoopingMenuTest, AStripWrapsAroundAndADragActivatesNothing) {
    const auto items = makeItems(4);
    auto* strip = make<LoopingMenu>();
    strip->initWithPriority(TouchPriority::Default, items);
    strip->setStrip(20, 100, 50);
    scene->addChild(strip);

    swipe({300, 100}, {-180, 0});
    // 60 - 180 = -120 is off the strip, and a round of 4 x 120 = 480 brings the item back in at
    // 360.
    EXPECT_FLOAT_EQ(items[0]->position().x, 360);
    EXPECT_FLOAT_EQ(items[3]->scale(), 1);
    EXPECT_FLOAT_EQ(items[1]->scale(), 0.36f);
    swipe({300, 500}, {180, 0});
    EXPECT_FLOAT_EQ(items[0]->position().x, 60);
    EXPECT_THAT(takeEvents(), IsEmpty());
    tap(items[2]);
    EXPECT_THAT(takeEvents(), ElementsAre("item 2"));
}

TEST_F(LoopingMenuTest, ASwipeTurnsTheCarouselByOneItem) {
    ExEllipseLoopingMenu* menu = addCarousel(6);
    swipe({500, 500}, {-40, 0});
    cancel({500, 500});
    EXPECT_THAT(takeEvents(), IsEmpty()) << "no front item yet";

    menu->setSelectedItemWithLandType(0);
    swipe({500, 500}, {-19, 0});
    swipe({500, 500}, {-40, 50});
    swipe({900, 500}, {-40, 0});
    EXPECT_THAT(takeEvents(), IsEmpty()) << "too short, too steep, on the owner's item";
    // 180 is still the place from makeItems, 60 + 120 x 1: selecting a front item does not yet lay
    // the items out on the ellipse.
    EXPECT_EQ(menu->childByTag(1)->position().x, 180);

    swipe({500, 500}, {40, 0});
    // No wait separates the two swipes, and the second adds no turn: one start, one end, and item
    // 1 in front instead of item 2.
    swipe({500, 500}, {40, 0});
    wait(1);
    EXPECT_THAT(takeEvents(), ElementsAre("start", "end"));
    ASSERT_EQ(menu->getSelectedItem(), menu->childByTag(1));
    EXPECT_THAT(menu->getSelectedItem()->position(), IsAt(Point(480, 200)));
    EXPECT_FLOAT_EQ(menu->childByTag(4)->scale(), 0.4f);
    EXPECT_FLOAT_EQ(menu->childByTag(0)->scale(), 0.7f);
    EXPECT_FLOAT_EQ(menu->childByTag(3)->scale(), menu->childByTag(5)->scale());

    menu->setMoveActionInvokeFor6thLand(note("start"), note("end"));
    swipe({500, 500}, {40, 0});
    EXPECT_FALSE(menu->isMovingMenu());
}

TEST_F(LoopingMenuTest, ATurnThatOvershootsLeavesNoFrontItem) {
    ExEllipseLoopingMenu* menu = addCarousel(9);
    menu->setSelectedItemWithLandType(0);
    menu->moveItemsLeftBy(menu->getUnitDegreeForMoveItem());
    wait(1);
    // One unit is 360 / 9 = 40 degrees, but the turn stops at 54. Item 8, which began at 140, is
    // then at 194, so no item is at 180 to be the front one.
    EXPECT_EQ(menu->getPositionByDegree(0), 180 + 54);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

TEST_F(LoopingMenuTest, ItemsBeyondTheTenthStayWhereTheyAre) {
    ExEllipseLoopingMenu* menu = addCarousel(12);
    menu->setSelectedItemWithLandType(0);
    menu->moveItemsRightBy(30);
    wait(1);
    EXPECT_THAT(menu->childByTag(11)->position(), IsAt(Point(60 + 120 * 11, 100)));
    // Item 11 was given (180 + 11 x 30) % 360 = 150, so this 0 is the answer for an index out of
    // range, not an angle.
    EXPECT_EQ(menu->getPositionByDegree(11), 0);
    EXPECT_EQ(menu->getPositionByDegree(-1), 0);
}

} // namespace
