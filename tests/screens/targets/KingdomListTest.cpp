/*
 * Lays out the battle popup's kingdom list from hand-written rows and checks what its node tree
 * draws. Every test enters the city first; the two about rows then load kingdoms into the current
 * city before building the list, while the sort mark test sets the preferred key and builds the
 * filter strip alone. Nodes are found by walking descendants and matching their type and picture
 * name, so a renamed picture makes a search come back empty. Positions are compared as world
 * boxes, whose y grows upwards.
 */
#include "core/Slots.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/country/OM_CountryHeader.h"
#include "screens/shared/rows/UI_KingdomCityUnit.h"
#include "screens/targets/UI_KingdomListForBattle.h"
#include "screens/targets/UI_KingdomListSearch.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using testing::ElementsAre;

// The kingdoms marked with fire in the list: those whose war-medal class is more than two above the player's, and
// only while targets are searched by war medals.
std::vector<std::string> markedKingdoms() {
    // Builds a new list on every call, so a setting changed between two calls is seen by the
    // second.
    const Node* list = UI_KingdomListForBattle::allocUI_KingdomListForBattle({886, 600}, kNoScrollPosition);
    std::vector<std::string> marked;
    for (Node* node : list->descendants()) {
        const auto* row = dynamic_cast<UI_KingdomUnit*>(node);
        if (!row)
            continue;
        for (const Node* part : row->descendants())
            if (const auto* sprite = dynamic_cast<const Sprite*>(part);
                sprite && sprite->pictureName() == "ui_pvplist_warmedal_fire.png")
                marked.push_back(row->getCountry()->name);
    }
    // Sorted by name, so callers need not know the list's own order. A row bearing the mark twice
    // would appear twice here and fail the exact match.
    std::ranges::sort(marked);
    return marked;
}

TEST(KingdomList, AKingdomThreeClassesAboveThePlayersBearsTheFireMark) {
    HeadlessGame game;
    game.play("enter-city");
    g_Country->warMedals = 150; // 100 medals and more are a class of their own
    // The player's class is read back from the table, and the other kingdoms' medals are derived
    // from it, so the test doesn't depend on where the classes begin.
    const int own = baseTable().getBaseWarMedalClassFromQtyNotationWM(g_Country->warMedals);
    ASSERT_GE(own, 1);
    const auto band = [](int medalClass) { return baseTable().getBaseQtyNotationWMWithWarMedalClass(medalClass); };
    // The highest class used must be in the table, or there would be no row to read the medals of
    // "Four up" from.
    ASSERT_TRUE(band(own + 4));
    const auto kingdom = [](int id, const char* name, int medals) {
        return sparse({{0, id}, {1, name}, {12, -1}, {16, medals}});
    };
    // "Two up" takes its medals from column 1 of its class and "Three up" from column 0 of the
    // next, so the two stand on either side of the limit for the mark.
    const SFSArray rows =
        toRows({kingdom(5001, "Lower", 0), kingdom(5002, "Two up", band(own + 2).getInt(1)),
                kingdom(5003, "Three up", band(own + 3).getInt(0)), kingdom(5004, "Four up", band(own + 4).getInt(0))});
    currentCity()->setKingdomArrayOfCity(rows, {}, CountryForm::Listed, CityRowForm::Listed, true, false);
    // Without this count an empty list would also satisfy the first expectation below, which wants
    // no marks at all.
    ASSERT_EQ(currentCity()->kingdoms->count(), 4);

    setSetting(Setting::TargetSearchByWarMedal, 0);
    EXPECT_THAT(markedKingdoms(), ElementsAre());
    setSetting(Setting::TargetSearchByWarMedal, 1);
    EXPECT_THAT(markedKingdoms(), ElementsAre("Four up", "Three up"));
}

// The mark of the chosen sort item is drawn at half the size of its picture, centred on the chosen item's cell, and
// follows the choice when another item is tapped.
TEST(KingdomList, TheSortMarkIsHalfItsPictureCentredOnTheChosenCell) {
    HeadlessGame game;
    game.play("enter-city");
    const float height = 48;
    for (const int key : {0, 1, 2}) {
        SCOPED_TRACE(key);
        // Set before the filter is made, since the test expects the new filter to start with its
        // mark on this key.
        setPreferenceConfig(Preference::KingdomSortKey, key);
        auto* filter = UI_KingdomListSearch_Filter::allocUI_KingdomListSearch_Filter({878, height});
        const Sprite* mark = nullptr;
        std::map<int, Node*> items; // the sort items' taps, by tag; the Refresh button's lie inside the button
        for (Node* node : filter->descendants()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                sprite && sprite->pictureName() == "btn_sort.png")
                mark = sprite;
            // Only items exactly two levels below the filter are taken, which leaves out the tap
            // inside the Refresh button.
            if (dynamic_cast<const ExMenuItem*>(node) && node->parent()->parent() == filter)
                items[node->tag()] = node;
        }
        ASSERT_TRUE(mark);
        // Makes sure the tags gave three separate entries, as one shared by two items would
        // overwrite the first.
        ASSERT_EQ(items.size(), 3u);
        std::map<int, Rect> cells;
        for (const auto& [tag, item] : items)
            cells[tag] = item->worldBox();
        const Size picture = mark->contentSize();
        const Rect drawn = mark->worldBox();
        EXPECT_FLOAT_EQ(drawn.width, picture.width / 2);
        EXPECT_FLOAT_EQ(drawn.height, picture.height / 2);
        EXPECT_FLOAT_EQ(cells[key].width, 1.75f * picture.width);
        EXPECT_FLOAT_EQ(drawn.centre().x, cells[key].centre().x);
        // The strip is 48 high, so the mark's centre belongs at 24.
        EXPECT_FLOAT_EQ(drawn.centre().y, height / 2);

        // Steps to the next key and wraps round: 0 to 1, 1 to 2, 2 to 0.
        const int other = (key + 1) % 3;
        filter->selChangeForSortBy(items[other]);
        // Reads the same sprite again, so the change of choice has to move the existing mark and
        // not put a new one in its place.
        EXPECT_FLOAT_EQ(mark->worldBox().centre().x, cells[other].centre().x);
    }
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// Two kingdoms' rows as the list makes them, one of four cities and one of two: every row stands on a gap of 8 below
// its box but the lowest, whose 80 leave room for the hanging pair; the cities stand side by side from the name
// plate's start, 8 below the gap, and with a city chosen Scout and Attack hang under it, their top 8 above the gap,
// and its name and banner keep clear of the kingdom's icon.
class KingdomRowLayout : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game{{.size = GetParam()}};
};

TEST_P(KingdomRowLayout, ThePairHangsUnderTheChosenCityAndTheCitiesStandSideBySide) {
    game.play("enter-city");
    const auto city = [](int kingdom, int type) {
        // Ids are ten apart per kingdom, so they never collide: kingdom 5001 with type 2 gives 900
        // + 50010 + 2 = 50912, and 5002 begins at 50920.
        return sparse({{0, kingdom}, {1, 900 + 10 * kingdom + type}, {2, "Hold"}, {3, type}});
    };
    currentCity()->setKingdomArrayOfCity(
        toRows({sparse({{0, 5001}, {1, "Fourholds"}, {12, -1}}), sparse({{0, 5002}, {1, "Twoholds"}, {12, -1}})}),
        toRows({city(5001, 0), city(5001, 1), city(5001, 2), city(5001, 3), city(5002, 0), city(5002, 1)}),
        CountryForm::Listed, CityRowForm::Listed, true, false);
    Node* list = UI_KingdomListForBattle::allocUI_KingdomListForBattle({886, 900}, kNoScrollPosition);
    std::vector<UI_KingdomUnit*> rows;
    for (Node* node : list->descendants())
        if (auto* found = dynamic_cast<UI_KingdomUnit*>(node))
            rows.push_back(found);
    ASSERT_EQ(rows.size(), 2u);
    // The row with the smallest y is the bottom one, whichever kingdom the list puts there.
    const float lowest = std::ranges::min(rows, {}, [](const Node* row) { return row->worldBox().y; })->worldBox().y;

    for (UI_KingdomUnit* row : rows) {
        SCOPED_TRACE(row->getCountry()->name);
        const float origin = row->worldBox().y;
        const float gap = origin == lowest ? 80 : 8;
        Rect box;
        Rect icon;
        std::vector<UI_KingdomCityUnit*> units;
        std::vector<const UI_Button*> buttons;
        for (Node* node : row->descendants()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                sprite && sprite->pictureName().starts_with("ui_pvplist_contents_Btn"))
                box = sprite->parent()->worldBox();
            if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                sprite && sprite->pictureName() == "Icon_box_back.png")
                icon = sprite->worldBox();
            if (auto* unit = dynamic_cast<UI_KingdomCityUnit*>(node))
                units.push_back(unit);
            if (const auto* button = dynamic_cast<const UI_Button*>(node))
                buttons.push_back(button);
        }
        // The box starts 18 above the row's origin in an ordinary row and 90 in the lowest.
        EXPECT_FLOAT_EQ(box.y - origin, gap + 10);
        ASSERT_GE(units.size(), 2u);
        ASSERT_EQ(buttons.size(), 2u) << "scout and attack";
        // Descendants come in tree order; sorting by x makes the front unit the leftmost and each
        // pair below true neighbours.
        std::ranges::sort(units, {}, [](const Node* unit) { return unit->worldBox().x; });
        EXPECT_NEAR(units.front()->worldBox().x - row->worldBox().x, 110.4f, 0.01f) << "from the name plate's start";
        for (std::size_t i = 1; i < units.size(); ++i) {
            const Rect before = units[i - 1]->worldBox();
            EXPECT_NEAR(units[i]->worldBox().x - before.x, before.height, 0.01f) << "stepped by a city's height";
            EXPECT_GE(units[i]->worldBox().x, before.right() - 0.01f) << "side by side, none over another";
        }
        // Chooses each city in turn without clearing the last choice, so the check on the others
        // also proves that the city chosen before sinks back by 2.
        for (UI_KingdomCityUnit* chosen : units) {
            SCOPED_TRACE(chosen->getCity()->id);
            row->selectCityForPvpList(chosen->getCountry(), chosen->getCity());
            const Rect city = chosen->worldBox();
            EXPECT_FLOAT_EQ(city.y - origin, gap - 8 + 2) << "raised by 2";
            for (const UI_KingdomCityUnit* other : units)
                if (other != chosen)
                    EXPECT_FLOAT_EQ(other->worldBox().y - origin, gap - 8);
            const Rect scout = buttons[0]->worldBox();
            const Rect attack = buttons[1]->worldBox();
            ASSERT_TRUE(buttons[0]->isVisibleInTree());
            // The higher top of the two buttons counts: 16 above the origin in an ordinary row, 88
            // in the lowest.
            EXPECT_FLOAT_EQ(std::max(scout.top(), attack.top()) - origin, gap + 8);
            // Takes the middle of the span from the pair's left edge to its right edge, so it
            // holds whichever button stands first.
            EXPECT_NEAR((std::min(scout.x, attack.x) + std::max(scout.right(), attack.right())) / 2,
                        city.x + city.width / 2, 0.01f)
                << "under the chosen city";
            // An icon that was not found would leave an empty box, and the overlap checks below
            // would prove nothing.
            ASSERT_GT(icon.width, 0);
            for (const Node* part : chosen->descendants())
                if (const auto* sprite = dynamic_cast<const Sprite*>(part);
                    sprite && sprite->isVisibleInTree() &&
                    (sprite->pictureName().starts_with("ui_islandselect_Btn_banner_name") ||
                     dynamic_cast<const TextLabel*>(sprite)))
                    EXPECT_FALSE(sprite->worldBox().intersects(icon))
                        << sprite->pictureName() << " over the kingdom's icon";
        }
    }
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, KingdomRowLayout, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
