#include "engine/AtlasLabel.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/world/TiledMap.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/GameScene.h"
#include "scene/SceneRefs.h"
#include "screens/city/menus/UI_Redesign.h"
#include "screens/map/BuildingLayer.h"
#include "screens/map/GridNode.h"
#include "screens/map/MapLayer.h"
#include "screens/map/PinchZoomLayer.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/Catalogues.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <ranges>
#include <string>
#include <vector>

using testing::IsEmpty;

namespace {

class CityMap : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }
    void TearDown() override { EXPECT_THAT(game.takeFaults(), IsEmpty()); }

    static MapLayer& map() { return *g_GameScene->getMapLayer(); }
    static PinchZoomLayer& view() { return *map().getPinchZoomLayer(); }
    static OM_BuildingOfCity& record(BuildingType type) { return *currentCity()->getBuilding(type); }
    static OM_Building& drawn(BuildingType type) { return *record(type).display; }

    // Where a player would put a finger to reach the building.
    static Point fingerOn(OM_Building& building) {
        return g_GameScene->getBuildingPositionWindowSpace(&building, true);
    }

    // The ground's corners in the window, which must lie beyond its edges whatever the view.
    static Rect groundInWindow() {
        const TileLayer& ground = *map().getGroundLayer();
        const Point low = ground.toWorld({});
        const Point high = ground.toWorld({ground.contentWidth(), ground.contentHeight()});
        return {low, Size{high.x - low.x, high.y - low.y}};
    }

    static void expectNoEdgeShows(const std::string& after) {
        const Size window = windowSize();
        const Rect ground = groundInWindow();
        EXPECT_LE(ground.x, 0) << after;
        EXPECT_LE(ground.y, 0) << after;
        EXPECT_GE(ground.right(), window.width) << after;
        EXPECT_GE(ground.top(), window.height) << after;
        EXPECT_GE(map().scale(), view().getMinScale() - 1e-4) << after;
        EXPECT_LE(map().scale(), view().getMaxScale() + 1e-4) << after;
    }

    // The list goes by the depth of each footprint's middle, and the layer draws in the list's order.
    static void expectDrawnInDepthOrder() {
        const Size tile = map().getTileSize();
        const std::vector<Node*>& children = map().getBuildingLayer()->children();
        ASSERT_EQ(std::ssize(children), g_BuildingHeader->count());
        int previous = std::numeric_limits<int>::min();
        int index = 0;
        for (const OM_Building& building : *g_BuildingHeader) {
            const Point middle = (building.getTileUpCornerPos() + building.getTileDownCornerPos()) / 2;
            const int depth = OM_BuildingHeader::getPositionValueForIso(middle, tile);
            EXPECT_GE(depth, previous) << "building " << static_cast<int>(building.getBuildingType());
            EXPECT_EQ(children[index++], building.node());
            previous = depth;
        }
    }

    HeadlessGame game;
};

} // namespace

// --- The monster band ---

// Within each fifth of the threat the monster-free side shrinks from one stage's size towards the one below; the
// threat reaches the area only above a mark that falls by a fifth with each stage, and a cleared land or the home
// land holds none.
TEST_F(CityMap, TheMonsterBandFollowsTheThreatWithinEachStage) {
    constexpr std::array kStageSizes{22, 27, 33, 39, 45};
    for (int stage = 0; stage < std::ssize(kStageSizes); ++stage)
        ASSERT_EQ(areaSizeOfStage(CityType::Land2, stage), kStageSizes[stage]) << "the land's sizes have changed";
    struct Case {
        int percent;
        bool cleared;
        CityType type;
        int step;
        int free; // the area's whole side when nothing is held
    };
    for (const Case& c : {
             Case{100, false, CityType::Land2, 4, 17}, // all of the innermost ring, five inside the first stage
             Case{85, false, CityType::Land2, 0, 21},  // a quarter into the first fifth
             Case{85, false, CityType::Land2, 1, 21},  // the first stage's size, not the area's
             Case{70, false, CityType::Land2, 1, 25},
             Case{50, false, CityType::Land2, 2, 30},
             Case{30, false, CityType::Land2, 4, 36},
             Case{60, false, CityType::Land2, 1, 27}, // at the mark, not above it
             Case{40, false, CityType::Land2, 2, 33},
             Case{0, false, CityType::Land2, 4, 45},
             Case{100, true, CityType::Land2, 4, 45}, // cleared
             Case{100, false, CityType::Home, 4, 45},
         }) {
        GridNode* grid = GridNode::allocGridNode({}, map().getTileSize());
        const int area = kStageSizes[c.step];
        grid->setAreaSize(area);
        grid->setMonsterRegeion(c.percent, c.cleared, c.type, c.step);
        const std::string at = std::to_string(c.percent) + "% at stage " + std::to_string(c.step);
        EXPECT_EQ(grid->getMonsterAreaSize(), c.free) << at;
        EXPECT_EQ(grid->IsInvadedByMonster(), c.free < area) << at;
    }
}

// --- Coordinates ---

TEST_F(CityMap, EveryTileContainsThePointsJustInsideItsCorners) {
    const Size tile = map().getTileSize();
    for (const Point at : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{7, 12}, Point{20, 3}}) {
        const Point top = map().positionAt(at);
        for (const Point inside : {Point{0, -2}, Point{tile.width / 2 - 3, -tile.height / 2},
                                   Point{-tile.width / 2 + 3, -tile.height / 2}, Point{0, -tile.height + 2}})
            EXPECT_EQ(map().isoCoordsForPoint(top + inside, 0), at)
                << at.x << "," << at.y << " at " << inside.x << "," << inside.y;
    }
}

TEST_F(CityMap, TilesBeyondTheTopCornerAreCountedTowardZero) {
    const Size tile = map().getTileSize();
    const Point top = map().positionAt({0, 0});
    const Point first = map().isoCoordsForPoint(top + Point{0, -2}, 0);
    // A quarter of a tile above the map's top corner is still row and column 0, not -1.
    EXPECT_EQ(map().isoCoordsForPoint(top + Point{0, tile.height / 4}, 0), first);
    // Snapping goes to the top corner of the tile below the one that holds the point.
    EXPECT_EQ(map().adjustPosition2MapCoord(top + Point{0, -tile.height / 2}), map().positionAt(first + Point{1, 1}));
}

// --- Depth order ---

TEST_F(CityMap, BuildingsAreDrawnFromTheBackOfTheCityToItsFront) {
    expectDrawnInDepthOrder();
    EXPECT_GT(g_BuildingHeader->count(), 5);
}

// Tapping where two footprints meet picks the one nearer the back, as its picture is drawn under the other.
TEST_F(CityMap, TheRearmostOfOverlappingRegionsIsFound) {
    const OM_Building& castle = drawn(BuildingType::Castle);
    const Point middle = castle.getSpritePosition() + Point{0, castle.getHalfFootprintHeight()};
    EXPECT_EQ(g_BuildingHeader->getBuildingInArea(middle, false), &castle);
}

// --- Pan and zoom ---

TEST_F(CityMap, NoEdgeOfTheWorldShowsAfterPanningAndPinchingToTheLimits) {
    const Point centre = windowSize().centre();
    expectNoEdgeShows("at the start");
    for (const Point way : {Point{0, 300}, Point{400, 0}, Point{0, -300}, Point{-400, 0}, Point{350, 350}}) {
        for (int drag = 0; drag < 6; ++drag)
            game.drag(centre, centre + way);
        expectNoEdgeShows("after dragging by " + std::to_string(way.x) + "," + std::to_string(way.y));
    }
    for (const float factor : {0.1f, 0.1f, 10.0f, 10.0f, 0.5f}) {
        game.pinch(factor);
        expectNoEdgeShows("after a pinch by " + std::to_string(factor));
        game.drag(centre, centre + Point{500, -500});
        expectNoEdgeShows("after a pinch by " + std::to_string(factor) + " and a drag");
    }
}

TEST_F(CityMap, APinchPastALimitLeavesTheScale) {
    game.pinch(0.01f);
    const float widest = map().scale();
    EXPECT_GE(widest, view().getMinScale());
    game.pinch(0.01f);
    EXPECT_FLOAT_EQ(map().scale(), widest);
    game.pinch(100);
    EXPECT_LE(map().scale(), view().getMaxScale());
    EXPECT_GT(map().scale(), widest);
}

TEST_F(CityMap, AQuickSwipeOnlyPansAndSelectsNothing) {
    const Point start = map().position();
    const Point on = fingerOn(drawn(BuildingType::Barrack));
    game.drag(on, on + Point{60, 40});
    EXPECT_NE(map().position(), start);
    EXPECT_FALSE(g_BuildingSelected);
}

// --- Selection and the records under it ---

TEST_F(CityMap, ATapSelectsABuildingAndATapBesideItLetsGo) {
    OM_Building& barracks = drawn(BuildingType::Barrack);
    game.tap(fingerOn(barracks));
    EXPECT_EQ(g_BuildingSelected.get(), &barracks);
    EXPECT_TRUE(hasGameStatus(GameStatus::BuildingPopup));

    game.tap(fingerOn(barracks) + Point{0, -250});
    EXPECT_FALSE(g_BuildingSelected);
    EXPECT_FALSE(hasGameStatus(GameStatus::BuildingPopup));
}

// The full reload deletes every record, and with them the map objects, while the popup still names one.
TEST_F(CityMap, AReloadOfTheBuildingsWhileOneIsSelectedLeavesNothingDangling) {
    game.tap(fingerOn(drawn(BuildingType::Barrack)));
    ASSERT_TRUE(g_BuildingSelected);
    const int count = g_BuildingHeader->count();

    g_GameScene->refreshCityInfoAllBldg();
    game.wait(1);

    EXPECT_FALSE(g_BuildingSelected);
    EXPECT_EQ(g_BuildingHeader->count(), count);
    for (const OM_Building& building : *g_BuildingHeader) {
        ASSERT_NE(building.getBuildingOfCity(), nullptr);
        EXPECT_EQ(building.getBuildingOfCity()->display.get(), &building);
    }
    game.tap(fingerOn(drawn(BuildingType::Barrack)));
    EXPECT_EQ(g_BuildingSelected.get(), &drawn(BuildingType::Barrack));
}

TEST_F(CityMap, RecordAndMapObjectForgetEachOtherWhicheverGoesFirst) {
    OM_BuildingOfCity& warehouse = record(BuildingType::Warehouse);
    Weak<OM_Building> shown = warehouse.display;
    ASSERT_TRUE(shown);
    g_BuildingSelected = shown;
    currentCity()->deleteBuildingOfCity(&warehouse);
    game.wait(0.2);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(g_BuildingSelected);

    OM_BuildingOfCity& barracks = record(BuildingType::Barrack);
    g_BuildingHeader->deleteNode(barracks.display.get());
    EXPECT_FALSE(barracks.display);
    game.wait(0.2);
}

// The path prices of the redesign bar take the colour of whether the city's gold pays for each, when the scene asks.
TEST_F(CityMap, ThePathPricesShowWhetherTheGoldPaysForThem) {
    UI_Redesign* bar = nullptr;
    for (Node* node : g_CurrentScene->descendants())
        if (auto* found = dynamic_cast<UI_Redesign*>(node))
            bar = found;
    ASSERT_NE(bar, nullptr);
    const auto colours = [bar] {
        std::vector<std::pair<int, bool>> shown; // price, red
        for (const Node* node : bar->descendants())
            if (const auto* price = dynamic_cast<const AtlasLabel*>(node))
                shown.emplace_back(std::stoi(price->text()), price->color() == kRed);
        std::ranges::sort(shown);
        return shown;
    };
    const auto before = colours();
    ASSERT_EQ(before.size(), 3U);
    const int cheapest = before.front().first;
    ASSERT_LT(cheapest, before.back().first);

    OM_City& city = *currentCity();
    city.addResourceQty(Resource::Gold, cheapest - city.getResourceQty(Resource::Gold));
    g_GameScene->refreshEditPathCostLabelColor();
    for (const auto& [price, red] : colours())
        EXPECT_EQ(red, price > cheapest) << price;

    city.addResourceQty(Resource::Gold, before.back().first);
    g_GameScene->refreshEditPathCostLabelColor();
    for (const auto& [price, red] : colours())
        EXPECT_FALSE(red) << price;
}

// --- Placing ---

class Rearranging : public CityMap {
protected:
    void SetUp() override {
        CityMap::SetUp();
        g_GameScene->selectorMenu_MyCity_Build(kRearrangeEntry);
        game.wait(0.5);
        ASSERT_TRUE(hasGameStatus(GameStatus::MovingBuildings));
    }

    static constexpr int kRearrangeEntry = 3; // the construction menu's entry for moving buildings

    static Rect tilesOf(const OM_BuildingOfCity& building) {
        return {static_cast<float>(building.tiles.x1), static_cast<float>(building.tiles.y1),
                static_cast<float>(building.tiles.x2 - building.tiles.x1),
                static_cast<float>(building.tiles.y2 - building.tiles.y1)};
    }
};

TEST_F(Rearranging, AFootprintMayNotOverlapABuildingButMayCoverAPath) {
    const OM_Building& barracks = drawn(BuildingType::Barrack);
    const OM_BuildingOfCity& castle = record(BuildingType::Castle);
    EXPECT_TRUE(barracks.checkOverlapWithTilePos(tilesOf(castle)));
    EXPECT_FALSE(barracks.checkOverlapWithTilePos(tilesOf(record(BuildingType::Barrack))));

    const OM_BuildingOfCity* path = nullptr;
    for (const OM_BuildingOfCity& building : *currentCity()->buildings)
        if (building.display && building.display->isPath())
            path = &building;
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(barracks.checkOverlapWithTilePos(tilesOf(*path)));
    EXPECT_FALSE(OM_Building::checkBuildingInAreaWithTilePos({-3, -3, 1, 1}));
}

// Home, Back or a tap elsewhere put a building that was dragged back in its place, and in its place in the order.
TEST_F(Rearranging, ADraggedBuildingThatIsLetGoReturnsWithItsDepth) {
    OM_Building& barracks = drawn(BuildingType::Barrack);
    const Point placed = barracks.getSpritePosition();

    game.tap(fingerOn(barracks));
    ASSERT_EQ(g_BuildingSelected.get(), &barracks);
    game.drag(fingerOn(barracks), fingerOn(barracks) + Point{-150, -160});
    EXPECT_NE(barracks.getMovingPosition(), placed);

    game.pressBack();
    EXPECT_FALSE(g_BuildingSelected);
    EXPECT_EQ(barracks.getSpritePosition(), placed);
    expectDrawnInDepthOrder();
}

// A finger that takes the held building keeps where on it it took hold, from the footprint's top corner.
TEST_F(Rearranging, TheBuildingKeepsWhereTheFingerTookIt) {
    OM_Building& barracks = drawn(BuildingType::Barrack);
    game.tap(fingerOn(barracks));
    ASSERT_EQ(g_BuildingSelected.get(), &barracks);
    const Point top = barracks.getSpritePosition() + Point(0, barracks.getSide() * map().getTileSize().height);
    for (const Point nudge : {Point{0, 0}, Point{6, -4}}) {
        const Point finger = fingerOn(barracks) + nudge;
        game.tap(finger);
        const Point expected = map().toLocal(finger) - top;
        EXPECT_NEAR(barracks.getTouchedOffset().x, expected.x, 0.01) << nudge.x;
        EXPECT_NEAR(barracks.getTouchedOffset().y, expected.y, 0.01) << nudge.x;
    }
}

// The red ground is the refusal: a building confirmed where it does not fit stays on the finger in its mode, and
// nothing is said or sent.
TEST_F(CityMap, ABuildingConfirmedWhereItDoesNotFitStaysOnTheFingerAndNothingIsSaidOrSent) {
    const auto shownTexts = [] {
        std::vector<std::string> texts;
        for (const TextLabel* label : visibleLabels())
            texts.push_back(label->text());
        std::ranges::sort(texts);
        return texts;
    };
    struct Road {
        const char* name;
        const char* taps;
        GameStatus mode;
    };
    const Road roads[] = {
        {"a new farm",
         "tap-picture ui_basic_menu_1D_build.png\n tap-picture ui_basic_menu_2D_buildings.png\n"
         " tap-row \"Farm\" tButtonTextConstruct\n drag-building -2 -2",
         GameStatus::PlacingBuilding},
        {"the stone cutter moved",
         "tap-picture ui_basic_menu_1D_build.png\n tap-picture ui_basic_menu_2D_redesign.png\n tap-building 3\n"
         " drag-building 0 -3",
         GameStatus::MovingBuildings},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        game.play(road.taps);
        const OM_Building* held = g_BuildingSelected.get();
        ASSERT_NE(held, nullptr);
        const std::vector<std::string> before = shownTexts();
        const std::size_t sent = game.sentCount();

        game.play("tap-picture ui_minipop_ok.png");
        game.wait(1);
        EXPECT_EQ(g_BuildingSelected.get(), held);
        EXPECT_TRUE(hasGameStatus(road.mode));
        EXPECT_EQ(game.sentCount(), sent);
        EXPECT_EQ(shownTexts(), before);
        g_GameScene->selectorHome(false);
        game.wait(0.5);
    }
}

// --- Animation layers ---

namespace {

constexpr int kFirstLayerZ = 2; // over the footprint and the main picture

// The layer's sprite, or null while it has none.
const Node* layerOf(const OM_Building& building, int layer) {
    for (const Node* child : building.node()->children())
        if (child->zOrder() == kFirstLayerZ + layer)
            return child;
    return nullptr;
}

bool shows(const OM_Building& building, int layer) {
    const Node* sprite = layerOf(building, layer);
    return sprite && sprite->isVisible();
}

} // namespace

TEST_F(CityMap, TheLumberMillSawsOnlyWhileItWorks) {
    OM_Building& mill = drawn(BuildingType::LumberMill);
    mill.resetProducingAnimation(true);
    EXPECT_FALSE(shows(mill, 0));
    EXPECT_TRUE(shows(mill, 1));
    mill.stopProducingAnimation();
    EXPECT_TRUE(shows(mill, 0));
    EXPECT_FALSE(shows(mill, 1));
}

TEST_F(CityMap, ATrainingBuildingFollowsItsSlotsAndNotItsProduction) {
    OM_Building& barracks = drawn(BuildingType::Barrack);
    barracks.stopTrainingAnimation();
    barracks.resetProducingAnimation(true);
    EXPECT_FALSE(shows(barracks, 1));
    barracks.startTrainingAnimation();
    EXPECT_TRUE(shows(barracks, 1));
    barracks.stopTrainingAnimation();
    EXPECT_FALSE(shows(barracks, 1));
}

TEST_F(CityMap, ALayerBeyondTheThirdIsRefusedWithAReport) {
    OM_Building& mill = drawn(BuildingType::LumberMill);
    for (const auto& operation :
         {&OM_Building::startAnimationSprite, &OM_Building::stopAnimationSprite, &OM_Building::animatingBuilding}) {
        (mill.*operation)(3);
        EXPECT_THAT(game.takeFaults(), testing::Not(IsEmpty()));
    }
    // A layer that the building does not have is no mistake.
    mill.startAnimationSprite(2);
    EXPECT_EQ(layerOf(mill, 2), nullptr);
}

// The farm's field turns slowly: one frame a second, never back to the first, and the last one stays twice as long.
TEST_F(CityMap, TheFarmStepsOneFrameEveryTenTicks) {
    OM_Building& farm = drawn(BuildingType::Farm);
    farm.animatingProducing();
    const auto* field = dynamic_cast<const Sprite*>(layerOf(farm, 0));
    ASSERT_NE(field, nullptr);

    std::vector<int> pauses;
    std::vector<std::string> frames{field->pictureName()};
    int sinceChange = 0;
    for (int tick = 0; tick < 200; ++tick) {
        farm.animatingProducing();
        ++sinceChange;
        if (field->pictureName() != frames.back()) {
            frames.push_back(field->pictureName());
            pauses.push_back(sinceChange);
            sinceChange = 0;
        }
    }
    ASSERT_GT(pauses.size(), 10u);
    for (std::size_t change = 1; change < pauses.size(); ++change)
        EXPECT_TRUE(pauses[change] == 10 || pauses[change] == 20) << change << ": " << pauses[change];
    for (std::size_t frame = 1; frame < frames.size(); ++frame)
        EXPECT_THAT(frames[frame], testing::Not(testing::EndsWith("_0.png"))) << frame;
}

TEST_F(CityMap, TheIronWorksGlowRisesAndFalls) {
    OM_Building& ironWorks = drawn(BuildingType::IronWorks);
    ironWorks.animatingProducing();
    const Node* glow = layerOf(ironWorks, 1);
    ASSERT_NE(glow, nullptr);
    std::vector<int> seen;
    for (int tick = 0; tick < 16; ++tick) {
        ironWorks.animatingProducing();
        seen.push_back(glow->opacity());
    }
    const std::vector<int> cycle{255, 175, 125, 50, 0, 50, 125, 175};
    const auto followsFrom = [&](int start) {
        for (int tick = 0; tick < 16; ++tick)
            if (seen[tick] != cycle[(start + tick) % 8])
                return false;
        return true;
    };
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, 8), followsFrom)) << testing::PrintToString(seen);
}

// --- Paths ---

namespace {

std::map<int, std::string> pathPictures() {
    std::map<int, std::string> pictures;
    for (const OM_Building& building : *g_BuildingHeader)
        if (building.isPath() && building.getMainSprite())
            pictures[building.getBuildingID()] = building.getMainSprite()->pictureName();
    return pictures;
}

} // namespace

// A path's picture follows its neighbours, also after a reload has put the plain picture's type back on its record.
TEST_F(CityMap, PathsKeepTheirPicturesThroughAReloadAndChangeWhenARunIsCut) {
    const std::map<int, std::string> before = pathPictures();
    ASSERT_GT(before.size(), 4u);
    const auto straight =
        std::ranges::count_if(before, [&](const auto& path) { return path.second != before.begin()->second; });
    ASSERT_GT(straight, 0) << "the streets show more than one picture";

    g_GameScene->refreshCityInfoAllBldg();
    game.wait(1);
    EXPECT_EQ(pathPictures(), before);

    // A row update gives each path its record's picture type back, while the picture drawn stays. Cutting a street then
    // turns its new ends into junctions.
    for (OM_BuildingOfCity& building : *currentCity()->buildings)
        if (building.display && building.display->isPath())
            resetBuildingDisplay(building, g_Country.get());
    OM_BuildingOfCity* cut = nullptr;
    for (OM_BuildingOfCity& building : *currentCity()->buildings)
        if (building.display && building.display->isPath() && !cut)
            cut = &building;
    ASSERT_NE(cut, nullptr);
    const int cutId = cut->id;
    currentCity()->deleteBuildingOfCity(cut);
    g_BuildingHeader->refreshPathImage();
    const std::map<int, std::string> after = pathPictures();
    EXPECT_FALSE(after.contains(cutId));
    int changed = 0;
    for (const auto& [id, picture] : after)
        changed += picture != before.at(id);
    EXPECT_GT(changed, 0);
}
