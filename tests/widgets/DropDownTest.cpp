/*
 * Checks the drop-down list in its two forms, plain texts and cities with a countdown. The fixture
 * registers itself as the widget listener, so the list's requests for new monsters land in events
 * beside the tags of tapped rows, and the alarm state lands in a flag. Server time is moved
 * through host.now, while wait() lets the list refresh and notice the change.
 */
#include "core/GameStatus.h"
#include "model/lands/MonsterGrowth.h"
#include "tables/Settings.h"
#include "tables/columns/BattleColumns.h"
#include "tests/support/Tables.h"
#include "tests/widgets/SmallKingdom.h"
#include "tests/widgets/WidgetTest.h"
#include "widgets/popups/UI_CustomDropDownView.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class DropDownTest : public WidgetTest, public WidgetListener {
protected:
    DropDownTest() {
        setWidgetListener(this);
        foundKingdom();
        setSetting(Setting::MonsterRegen, 1);
        setSetting(Setting::MonsterRegenWarning, 30);
        // Three rows for Land2, each with a stage number, a monster count and a score. The growth
        // cases in the last test are chosen around these numbers.
        installTable(Table::BaseCityMonster, {stage(0, 10, 100), stage(20, 20, 50), stage(80, 30, 200)});
    }

    // The monster count goes into the third group of line columns, two strides after the first.
    static Cells stage(int number, int monsters, int score) {
        return sparse({{CityMonsterCol::CityType, CityType::Land2},
                       {CityMonsterCol::Stage, number},
                       {CityMonsterCol::Score, score},
                       {CityMonsterCol::Line1Count + 2 * CityMonsterCol::LineStride, monsters}});
    }

    // Keeps the last state only, so a test sees whether the alarm is on now and not how often it
    // was set.
    void setRegenAlarm(bool on) override { alarm = on; }
    void requestCityNewRegen(int cityType) override { events.push_back("regen " + std::to_string(cityType)); }

    UI_CustomDropDownView* dropTexts(int count, const DropDownOptions& options = {}) {
        std::vector<std::string> texts;
        texts.reserve(count);
        for (int i = 0; i < count; ++i)
            texts.push_back("Row " + std::to_string(i));
        return drop(UI_CustomDropDownView::allocUI_CustomDropDownView(texts, noteTag(), 200, options));
    }

    UI_CustomDropDownView* dropCities() {
        const DropDownCity cities[] = {{"Home", 0}, {"Forest", 1}, {"Desert", 2}, {"Isle", 5}};
        return drop(
            UI_CustomDropDownView::allocUI_CustomDropDownViewForCityList(cities, g_Country.get(), noteTag(), 200));
    }

    bool alarm = false;

private:
    UI_CustomDropDownView* drop(UI_CustomDropDownView* view) {
        view->setTouchEnabled(true);
        return place(scene, view, kAnchorTopLeft, {300, 600});
    }

    MenuHandler noteTag() {
        return {scene, [this](Node* sender) { events.push_back(std::to_string(tagOf(sender))); }};
    }
};

TEST_F(DropDownTest, ItsHeightIsLimited) {
    const float row = dropTexts(1)->contentHeight();
    EXPECT_EQ(dropTexts(0)->contentHeight(), 0);
    EXPECT_EQ(dropTexts(10)->contentHeight(), 10 * row);
    // Ten rows fit whole. From eleven on the list shows nine and a half, so it is half a row
    // shorter than with ten; a maximum height given by the caller replaces this limit.
    EXPECT_EQ(dropTexts(11)->contentHeight(), 9.5f * row);
    EXPECT_EQ(dropTexts(11, {.maxHeight = 100})->contentHeight(), 100);
}

TEST_F(DropDownTest, RowsAreTappedWhereTheyShow) {
    // A row's tag is the base times 100 plus its index, so base 3 gives 302 for row 2 and 311 for
    // row 11.
    const Node* view = dropTexts(12, {.tagBase = 3});
    tap(nodeSaying(view, "Row 2"));
    // Twelve rows are more than the list shows at once, so row 11 lies beyond the visible part and
    // a tap at its place must choose nothing.
    tap(nodeSaying(view, "Row 11"));
    EXPECT_THAT(takeEvents(), ElementsAre("302"));

    // Pulls the content up by 250 points in small steps, then waits for the list to come to rest,
    // so that row 11 is visible when its position is read for the next tap.
    press({400, 250});
    for (int y = 260; y <= 500; y += 20)
        drag({400, y});
    lift({400, 500});
    wait(2);
    tap(nodeSaying(view, "Row 11"));
    EXPECT_THAT(takeEvents(), ElementsAre("311")) << "the drag itself chooses nothing";
}

TEST_F(DropDownTest, TheCityListCountsDownAndAsksOnceForEachRegeneration) {
    addLand(CityType::Land2, 50);
    // With id -1 the land shows neither its name nor a time, so "Desert" is absent from the texts
    // below.
    addLand(CityType::Land3, 50).id = -1;
    UI_CustomDropDownView* view = dropCities();
    EXPECT_THAT(textsIn(view), UnorderedElementsAre("Home", "Forest", "50", "Isle"));
    tap(nodeSaying(view, "Isle"));
    EXPECT_THAT(takeEvents(), ElementsAre("5"));

    // A land that has been taken since the list was made has no widgets.
    g_Country->getCityByCityType(CityType::Land3)->id = 7;
    wait(0.6);
    EXPECT_FALSE(alarm);
    // 50 - 20 leaves 30 seconds, which is exactly the warning setting: the alarm goes on at the
    // limit and not just below it.
    host.now += 20;
    wait(0.6);
    EXPECT_TRUE(alarm);
    EXPECT_EQ(nodeSaying(view, "30")->color(), kRed);

    // Both times are now up. The wait spans several refreshes, so a request repeated on every
    // refresh would show as extra events. The desert asks too, although it has no widgets.
    host.now += 30;
    wait(3);
    EXPECT_THAT(takeEvents(), ElementsAre("regen 1", "regen 2"));
    // Both lands are still due, so only the visiting status can keep the restarted countdown from
    // asking again.
    setGameStatusOn(GameStatus::Visiting);
    view->startRefreshTimeForRegen();
    wait(1);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(DropDownTest, AFullLandShowsNoTime) {
    using enum MonsterGrowth;
    OM_City& forest = addLand(CityType::Land2, 50);
    const Node* view = dropCities();
    // At stage 0 with all 10 monsters, a score of 50, the figure in the row of stage 20, counts as
    // full and 49 as growing. Unknown covers more monsters than the row allows (11 of 10) and a
    // stage that has no row (40), among others.
    const std::tuple<int, int, int, MonsterGrowth> cases[] = {
        {0, 5, 100, Full}, {0, 5, 0, Growing},   {0, 10, 50, Full},   {0, 10, 49, Growing},
        {80, 30, 0, Full}, {20, 20, 0, Unknown}, {0, 11, 0, Unknown}, {40, 0, 0, Unknown},
    };
    for (const auto& [stage, monsters, score, growth] : cases) {
        forest.land.monsterStage = stage;
        forest.land.monsterCounts[1] = monsters;
        forest.land.score = score;
        EXPECT_EQ(monsterGrowthOf(forest), growth) << stage << ", " << monsters << ", " << score;
        wait(0.6);
        // The fourth text is the forest's time. It goes away only when the land is full; an
        // unknown growth keeps it just as a growing one does.
        EXPECT_EQ(textsIn(view).size(), growth == Full ? 3 : 4);
    }
}

} // namespace
