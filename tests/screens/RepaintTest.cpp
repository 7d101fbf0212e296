// Frames that are painted again only where they changed look, pixel for pixel, as if each were painted whole: the city
// as it idles, a building's popup and the construction list, on a phone's screen and on a tablet's.
#include "core/Globals.h"
#include "engine/Director.h"
#include "engine/render/Damage.h"
#include "engine/system/Stats.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/offscreen/OffscreenSurface.h"
#include "screens/hud/UILayer.h"
#include "tests/support/paths/TestPaths.h"
#include "widgets/sprites/UI_OMBadge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kFrames = 20;

struct Screen {
    const char* name;
    const char* script;
};

constexpr Screen kScreens[] = {
    {"city", "enter-city\n"},
    {"popup", "enter-city\ntap-building 0\n"},
    {"construction", "enter-city\ntap-picture ui_basic_menu_1D_build.png\ntap-picture ui_basic_menu_2D_buildings.png\n"
                     "expect \"Stone Cutter\"\n"},
};

struct Case {
    Screen screen;
    SurfaceSize size;
};

class Repaint : public testing::TestWithParam<Case> {};

// The pixels that differ in some channel by more than the tolerance.
int differingPixels(const Image& a, const Image& b, int tolerance) {
    EXPECT_EQ(a.bytes.size(), b.bytes.size());
    int differing = 0;
    for (std::size_t pixel = 0; pixel + 4 <= std::min(a.bytes.size(), b.bytes.size()); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            if (std::abs(a.bytes[channel] - b.bytes[channel]) > tolerance) {
                ++differing;
                break;
            }
    return differing;
}

TEST_P(Repaint, PaintingByPartsMatchesPaintingWhole) {
    const auto& [screen, size] = GetParam();
    HeadlessGame game({.size = size});
    game.play(screen.script);
    // The first shot makes the surface, and is painted whole; from then on the screen is taken as one that does not
    // keep its picture, whose frames go through the frame texture.
    game.saveScreenshot(outputDir() + "/repaint/" + screen.name + ".png");
    ASSERT_TRUE(director().setScreenKeepsPicture(false));

    const int pixels = size.width * size.height;
    int paintedByParts = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        game.wait(kFrame);
        director().drawFrame();
        if (director().frameChanged() && engineStats().pixelsPainted < pixels)
            ++paintedByParts;
    }
    const Image byParts = readDrawnPixels(size.width, size.height);
    // After frames painted by parts, a frame painted whole goes into the frame texture too, and is copied.
    director().redrawAll();
    director().drawFrame();
    EXPECT_EQ(engineStats().pixelsPainted, pixels);
    EXPECT_EQ(engineStats().drawCallsPlayed, engineStats().drawCalls + 1);
    const Image whole = readDrawnPixels(size.width, size.height);
    EXPECT_EQ(differingPixels(byParts, whole, 0), 0) << screen.name;
    // Something moves on each of these screens, and it is not painted whole.
    EXPECT_GT(paintedByParts, 0) << screen.name;

    // A second frame painted whole goes straight onto the screen. The frame texture's filtering may round a pixel
    // otherwise than the screen's, by one step at most, and seldom.
    director().redrawAll();
    director().drawFrame();
    EXPECT_EQ(engineStats().drawCallsPlayed, engineStats().drawCalls);
    const Image straight = readDrawnPixels(size.width, size.height);
    EXPECT_EQ(differingPixels(whole, straight, 1), 0) << screen.name;
    EXPECT_LE(differingPixels(whole, straight, 0), pixels / 500) << screen.name;
}

// A screen that keeps its picture, as a window's back buffer does when only its painted parts are shown, is painted
// by parts itself: the parts it names, put over the picture before, give the picture painted whole.
TEST_P(Repaint, PaintingByPartsOntoAKeptScreenMatchesPaintingWhole) {
    const auto& [screen, size] = GetParam();
    HeadlessGame game({.size = size});
    game.play(screen.script);
    // The shot makes the surface.
    game.saveScreenshot(outputDir() + "/repaint/kept_" + screen.name + ".png");
    ASSERT_TRUE(director().setScreenKeepsPicture(true));
    struct Undo {
        ~Undo() { director().setScreenKeepsPicture(false); }
    } undo;
    director().drawFrame();
    EXPECT_TRUE(director().paintedParts().whole);

    const int pixels = size.width * size.height;
    const Rect picture{Point(), Size(size.width, size.height)};
    int paintedByParts = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        game.wait(kFrame);
        director().drawFrame();
        const Damage& parts = director().paintedParts();
        if (!director().frameChanged() || parts.whole)
            continue;
        ++paintedByParts;
        int partPixels = 0;
        for (const Rect& part : parts.rects) {
            EXPECT_TRUE(picture.intersection(part) == part) << screen.name;
            partPixels += static_cast<int>(part.width * part.height);
        }
        EXPECT_EQ(partPixels, engineStats().pixelsPainted);
        EXPECT_LT(partPixels, pixels);
    }
    const Image byParts = readDrawnPixels(size.width, size.height);
    director().redrawAll();
    director().drawFrame();
    EXPECT_TRUE(director().paintedParts().whole);
    EXPECT_EQ(engineStats().drawCallsPlayed, engineStats().drawCalls);
    const Image whole = readDrawnPixels(size.width, size.height);
    EXPECT_EQ(differingPixels(byParts, whole, 0), 0) << screen.name;
    EXPECT_GT(paintedByParts, 0) << screen.name;
}

// A journey's shot is the same picture whether or not another shot was taken before it, so that a shot added to a
// journey moves none of the later ones: the construction list, taken once with the city shot on the way and once
// without.
TEST(Shots, AShotIsTheSamePictureWhateverShotsCameBeforeIt) {
    const auto listShot = [](bool cityFirst) {
        HeadlessGame game({.size = {1280, 720}});
        game.play("enter-city\nwait 1\n");
        if (cityFirst)
            game.saveScreenshot(outputDir() + "/repaint/shots_city.png");
        game.play("tap-picture ui_basic_menu_1D_build.png\ntap-picture ui_basic_menu_2D_buildings.png\n"
                  "expect \"Stone Cutter\"\nwait 1\n");
        const std::string file = outputDir() + "/repaint/shots_list_" + (cityFirst ? "after_city" : "alone") + ".png";
        game.saveScreenshot(file);
        return readDrawnPixels(1280, 720);
    };
    const Image alone = listShot(false);
    const Image afterTheCity = listShot(true);
    EXPECT_EQ(differingPixels(alone, afterTheCity, 0), 0);
}

// Hides all but the HUD, and gives it.
UILayer* hideAllButTheHud() {
    UILayer* hud = nullptr;
    for (Node* node : director().runningScene()->descendants())
        if (auto* layer = dynamic_cast<UILayer*>(node); layer && layer->isVisibleInTree())
            hud = layer;
    for (Node* node = hud; node && node->parent(); node = node->parent())
        for (Node* sibling : node->parent()->children())
            if (sibling != node)
                sibling->setVisible(false);
    return hud;
}

// Left alone in the city with a building going up and the queue's countdown showing, the HUD is painted again only
// when a second ticks, and then only where its countdown changed. The map, whose balloons and buildings move all
// the time, is put out of sight.
TEST(IdleCity, TheHudIsPaintedOnlyWhenASecondTicks) {
    HeadlessGame game({.size = {1280, 720}});
    game.play("enter-city\ntap-building 3\nuntil-sent product.get2\nwait 1\ntap-building 3\ntap tButtonTextUpgrade\n"
              "tap tButtonTextConfirm\nuntil-sent bldg.upgrade2\nwait 1\nback\n"
              "tap-picture ui_basic_queue_tap_construct.png\nexpect \"Lv.2 Stone Cutter\"\nwait 0.5\n");
    game.saveScreenshot(outputDir() + "/repaint/idle_city.png");
    UILayer* hud = hideAllButTheHud();
    ASSERT_TRUE(hud);
    // The quest guide blinks and the quest badge pulses while a quest's reward waits, as it does for a new kingdom;
    // they are put out of sight too.
    g_bMonitoringQuestGuide = false;
    hud->hideQuickQuestGuide();
    for (Node* node : hud->descendants())
        if (auto* badge = dynamic_cast<UI_OMBadge*>(node)) {
            badge->stopAllActions();
            badge->setVisible(false);
        }
    ASSERT_TRUE(director().setScreenKeepsPicture(true));
    struct Undo {
        ~Undo() { director().setScreenKeepsPicture(false); }
    } undo;
    director().drawFrame();
    EXPECT_TRUE(director().paintedParts().whole);

    constexpr int kSeconds = 3;
    const int pixels = 1280 * 720;
    int painted = 0;
    for (int frame = 0; frame < kSeconds * std::lround(1 / kFrame); ++frame) {
        game.wait(kFrame);
        director().drawFrame();

        if (!director().frameChanged())
            continue;
        ++painted;
        EXPECT_FALSE(director().paintedParts().whole) << frame;
        EXPECT_LT(engineStats().pixelsPainted, pixels / 500) << frame;
    }
    // Once a second, at most once more for where the frames fall.
    EXPECT_GE(painted, kSeconds - 1);
    EXPECT_LE(painted, kSeconds + 1);
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Screen& screen : kScreens)
        for (const SurfaceSize size : {SurfaceSize{1280, 720}, SurfaceSize{1024, 768}})
            cases.push_back({screen, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, Repaint, testing::ValuesIn(allCases()), [](const auto& info) {
    return std::string(info.param.screen.name) + "_" + std::to_string(info.param.size.width) + "x" +
           std::to_string(info.param.size.height);
});

} // namespace
