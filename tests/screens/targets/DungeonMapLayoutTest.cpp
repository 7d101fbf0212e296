// Where the dungeons stand on the monster map: a selected dungeon's buttons and price keep clear of its neighbours and
// of each other, and every dungeon's level shows in the map's window as the page opens.
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/GameScene.h"
#include "scene/OrrimundLayer.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/targets/UI_MonsterInfoInMonsterMap.h"
#include "screens/targets/UI_MonsterMapForBattle.h"
#include "tables/OM_BaseTable.h"
#include "tables/RowList.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

constexpr float kClearance = 4;

Rect inflated(Rect box) {
    return {box.x - kClearance, box.y - kClearance, box.width + 2 * kClearance, box.height + 2 * kClearance};
}

// What a dungeon shows while another is selected: its shield and its contest's trophy.
std::vector<Rect> standingParts(const UI_MonsterInfoInMonsterMap& frame) {
    std::vector<Rect> parts;
    for (const Node* child : frame.children())
        if (const auto* sprite = dynamic_cast<const Sprite*>(child);
            sprite && sprite->isVisible() && !sprite->pictureName().starts_with("Map_Frame_halo"))
            parts.push_back(sprite->worldBox());
    return parts;
}

// What a dungeon adds once it is selected: its advice and enter buttons and its price, with a little room round them.
std::vector<Rect> selectedParts(const UI_MonsterInfoInMonsterMap& frame) {
    std::vector<Rect> parts;
    for (const Node* node : frame.descendants())
        if (dynamic_cast<const UI_Button*>(node) || dynamic_cast<const UI_ProductionCostResource*>(node))
            parts.push_back(inflated(node->worldBox()));
    return parts;
}

} // namespace

TEST(DungeonMapLayout, ASelectedDungeonsButtonsAndPriceCoverNoOtherDungeon) {
    HeadlessGame game;
    game.play("enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_monster\n"
              "until \"Monster Dungeons\"\nwait 3");
    std::vector<const UI_MonsterInfoInMonsterMap*> frames;
    for (const Node* node : g_CurrentScene->descendants())
        if (const auto* frame = dynamic_cast<const UI_MonsterInfoInMonsterMap*>(node))
            frames.push_back(frame);
    ASSERT_GE(frames.size(), 8u);

    int checked = 0;
    for (const UI_MonsterInfoInMonsterMap* selected : frames) {
        const std::vector<Rect> added = selectedParts(*selected);
        checked += !added.empty();
        for (const UI_MonsterInfoInMonsterMap* other : frames) {
            if (other == selected)
                continue;
            for (const Rect& part : added)
                for (const Rect& standing : standingParts(*other))
                    EXPECT_FALSE(part.intersects(standing))
                        << "dungeon " << selected->getDungeonType() << " over dungeon " << other->getDungeonType();
        }
    }
    // The dungeons that the first quests have not yet opened have no buttons; the first has.
    EXPECT_GE(checked, 1);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// Whichever dungeon is selected, the map brings its enter button clear of the dungeon's information below it, on a
// phone's screen and on a tablet's, before the dungeon has been explored and after, when the information is taller.
class DungeonInformation : public testing::TestWithParam<SurfaceSize> {};

TEST_P(DungeonInformation, LeavesTheSelectedDungeonsEnterButtonClear) {
    HeadlessGame game({.size = GetParam()});
    game.play("enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_monster\n"
              "until \"Monster Dungeons\"\nwait 3");
    UI_MonsterMapForBattle* map = nullptr;
    std::vector<int> types;
    for (Node* node : g_CurrentScene->descendants()) {
        if (auto* found = dynamic_cast<UI_MonsterMapForBattle*>(node))
            map = found;
        if (const auto* frame = dynamic_cast<const UI_MonsterInfoInMonsterMap*>(node))
            types.push_back(frame->getDungeonType());
    }
    ASSERT_TRUE(map);
    ASSERT_GE(types.size(), 8u);

    for (const bool explored : {false, true}) {
        if (explored) {
            // What the realm tells of a dungeon once a hero has been in: its levels.
            SFSArray dungeons;
            for (const int type : types)
                dungeons.add(SFSArray{Int(type), Int(1), Int(5)});
            currentCity()->setDungeonInfo(SFSArray{}, dungeons, SFSArray{});
        }
        int checked = 0;
        for (int slot = 0; slot < static_cast<int>(types.size()); ++slot) {
            map->selectDungeon(slot, false);
            game.play("wait 3");
            const Size size = map->getFocusEnterDungeonButtonSize();
            const Point top = map->getFocusEnterDungeonButtonPosition();
            if (size.width <= 0)
                continue;
            const Rect button{top.x - size.width / 2, top.y - size.height, size.width, size.height};
            const UI_HelpSimpleDesc* information = nullptr;
            for (Node* node : g_CurrentScene->descendants())
                if (auto* help = dynamic_cast<UI_HelpSimpleDesc*>(node); help && help->isVisible() && help->boxNode())
                    information = help;
            ASSERT_TRUE(information) << "slot " << slot;
            EXPECT_GE(button.y, information->boxNode()->worldBox().top() + kClearance)
                << "dungeon " << types[static_cast<std::size_t>(slot)] << (explored ? ", explored" : "");
            ++checked;
        }
        EXPECT_GE(checked, 1);
    }
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothScreens, DungeonInformation,
                         testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The price of a selected dungeon stands above its enter button, not on it.
TEST(DungeonMapLayout, ASelectedDungeonsPriceStandsAboveItsEnterButton) {
    HeadlessGame game;
    game.play("enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_monster\n"
              "until \"Monster Dungeons\"\nwait 3");
    int checked = 0;
    for (const Node* node : g_CurrentScene->descendants()) {
        const auto* frame = dynamic_cast<const UI_MonsterInfoInMonsterMap*>(node);
        if (!frame)
            continue;
        const Node* price = nullptr;
        for (const Node* part : frame->descendants())
            if (dynamic_cast<const UI_ProductionCostResource*>(part))
                price = part;
        const Size size = frame->getFocusEnterDungeonButtonSize();
        if (!price || size.width <= 0)
            continue;
        const Point top = frame->getFocusEnterDungeonButtonPosition();
        const Rect enter{top.x - size.width / 2, top.y - size.height, size.width, size.height};
        EXPECT_FALSE(price->worldBox().intersects(enter)) << "dungeon " << frame->getDungeonType();
        EXPECT_GE(price->worldBox().y, enter.top()) << "dungeon " << frame->getDungeonType();
        ++checked;
    }
    EXPECT_GE(checked, 1);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// As the page opens, before the map has been dragged, every dungeon's level stands inside the map's window from top
// to bottom, on either screen; across, the map is wider than its window and is dragged sideways.
class DungeonLevels : public testing::TestWithParam<SurfaceSize> {};

TEST_P(DungeonLevels, AreInsideTheMapsWindowAsThePageOpens) {
    HeadlessGame game({.size = GetParam()});
    game.play("enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_monster\n"
              "until \"Monster Dungeons\"\nwait 3");
    const UI_MonsterMapForBattle* map = nullptr;
    for (Node* node : g_CurrentScene->descendants())
        if (auto* found = dynamic_cast<UI_MonsterMapForBattle*>(node))
            map = found;
    ASSERT_TRUE(map && map->parent());
    const Rect window = map->parent()->toWorldTransform().apply(map->getClippingRegion());
    int checked = 0;
    for (const Node* node : map->descendants()) {
        const auto* frame = dynamic_cast<const UI_MonsterInfoInMonsterMap*>(node);
        if (!frame)
            continue;
        for (const Node* part : frame->descendants()) {
            const auto* level = dynamic_cast<const AtlasLabel*>(part);
            bool shown = level != nullptr;
            for (const Node* up = part; shown && up != frame; up = up->parent())
                shown = up->isVisible();
            if (!shown)
                continue;
            const Rect box = level->worldBox();
            EXPECT_LE(box.top(), window.top()) << "dungeon " << frame->getDungeonType();
            EXPECT_GE(box.y, window.y) << "dungeon " << frame->getDungeonType();
            ++checked;
        }
    }
    EXPECT_GE(checked, 8);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothScreens, DungeonLevels, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Where the map stands once it has centred a dungeon, as the page opens and as each dungeon is chosen, lies within the
// bounds that a drag keeps it in: the window shows nothing beyond the map's picture, and a drag never has to jump it
// back.
class DungeonMapBounds : public testing::TestWithParam<SurfaceSize> {};

TEST_P(DungeonMapBounds, KeepTheMapWhereADragMayTakeIt) {
    HeadlessGame game({.size = GetParam()});
    game.play("enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_monster\n"
              "until \"Monster Dungeons\"\nwait 3");
    UI_MonsterMapForBattle* map = nullptr;
    for (Node* node : g_CurrentScene->descendants())
        if (auto* found = dynamic_cast<UI_MonsterMapForBattle*>(node))
            map = found;
    ASSERT_TRUE(map);
    const Sprite* picture = nullptr;
    for (const Node* child : map->children())
        if (const auto* sprite = dynamic_cast<const Sprite*>(child);
            sprite && sprite->pictureName().ends_with("map.jpg"))
            picture = sprite;
    ASSERT_TRUE(picture);
    const Size shown = picture->contentSize() * picture->scale();
    const Rect window = map->getClippingRegion();
    ASSERT_GT(shown.width, window.width);
    ASSERT_GT(shown.height, window.height);

    const auto expectInBounds = [&](const std::string& when) {
        const Point at = map->position();
        EXPECT_LE(at.x, window.x + 0.5f) << when;
        EXPECT_LE(at.y, window.y + 0.5f) << when;
        EXPECT_GE(at.x, window.right() - shown.width - 0.5f) << when;
        EXPECT_GE(at.y, window.top() - shown.height - 0.5f) << when;
    };
    expectInBounds("as the page opens");
    std::vector<int> slots;
    for (const Node* node : map->descendants())
        if (const auto* frame = dynamic_cast<const UI_MonsterInfoInMonsterMap*>(node))
            slots.push_back(frame->getSlotIndex());
    ASSERT_GE(slots.size(), 8u);
    for (const int slot : slots) {
        map->selectDungeon(slot, false);
        game.play("wait 2");
        expectInBounds("slot " + std::to_string(slot));
    }
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothScreens, DungeonMapBounds, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

namespace {

// Each frame of a map: its tag, its dungeon, where it stands and what it says.
std::vector<std::string> framesOf(const Node& map) {
    std::vector<std::string> frames;
    for (const Node* child : map.descendants())
        if (const auto* frame = dynamic_cast<const UI_MonsterInfoInMonsterMap*>(child)) {
            std::string seen = std::to_string(frame->tag()) + " " + std::to_string(frame->getDungeonType()) + " at " +
                               std::to_string(frame->position().x) + ", " + std::to_string(frame->position().y);
            for (const Node* node : frame->descendants())
                if (const auto* number = dynamic_cast<const AtlasLabel*>(node))
                    seen += " " + number->text();
            frames.push_back(seen);
        }
    return frames;
}

} // namespace

// The map, its spots and its frames made from the table's rows as they stand match what the dungeon page made.
TEST(DungeonMapLayout, TheMapOverTheCitysDungeonRowsIsThePagesMap) {
    HeadlessGame game;
    game.play("enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_monster\n"
              "until \"Monster Dungeons\"\nwait 3");
    const UI_MonsterMapForBattle* page = nullptr;
    for (const Node* node : g_CurrentScene->descendants())
        page = page ? page : dynamic_cast<const UI_MonsterMapForBattle*>(node);
    ASSERT_TRUE(page);
    const std::optional<SFSArray> rows = baseTable().getCityDungeonInfo(currentCity()->cityType).copy();
    ASSERT_TRUE(rows);
    ASSERT_GE(rows->size(), 2);

    Node* popup = g_GameScene->getUIFullPopup();
    UI_MonsterMapForBattle* map =
        UI_MonsterMapForBattle::allocUI_MonsterMapForBattle(popup, &*rows, page->contentSize());
    ASSERT_EQ(framesOf(*page).size(), static_cast<std::size_t>(rows->size()));
    EXPECT_EQ(framesOf(*map), framesOf(*page));
    for (int slot = 0; slot < rows->size(); ++slot)
        EXPECT_EQ(UI_MonsterMapForBattle::getSpotPoint(rows->getSFSArray(slot)),
                  map->childByTag(UI_MonsterMapForBattle::getTag(slot))->position());

    // A slot without a row has no frame, and the others keep their slots.
    SFSArray gap;
    gap.add(Nested(*rows->getSFSArray(0)));
    gap.add(Int(0));
    gap.add(Nested(*rows->getSFSArray(1)));
    map = UI_MonsterMapForBattle::allocUI_MonsterMapForBattle(popup, &gap, page->contentSize());
    EXPECT_TRUE(map->childByTag(UI_MonsterMapForBattle::getTag(0)));
    EXPECT_FALSE(map->childByTag(UI_MonsterMapForBattle::getTag(1)));
    EXPECT_TRUE(map->childByTag(UI_MonsterMapForBattle::getTag(2)));

    const int dungeon = Row(rows->getSFSArray(1)).getInt(CityDungeonCol::Dungeon);
    Node* byRow = UI_MonsterInfoInMonsterMap::allocUI_MonsterInfoInMonsterMapWithDungeonInfo(
        baseTable().getDungeonInfo(dungeon).array(), TouchPriority::ScrollList);
    Node* byType =
        UI_MonsterInfoInMonsterMap::allocUI_MonsterInfoInMonsterMapWithDungeonInfo(dungeon, TouchPriority::ScrollList);
    Node* holder = makeNode();
    holder->addChild(byRow);
    Node* other = makeNode();
    other->addChild(byType);
    EXPECT_EQ(framesOf(*holder), framesOf(*other));
    EXPECT_EQ(dynamic_cast<UI_MonsterInfoInMonsterMap*>(byRow)->getDungeonType(), dungeon);
}
