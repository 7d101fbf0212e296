// The city as a player leaves it is drawn in few batches, as the headless host draws it, each sheet whole: the HUD's
// pictures, its digits and the balloons over the buildings share one sheet, so that overlapping pictures do not switch
// textures back and forth. A picture that moves to a sheet of its own, or a panel drawn from another, shows here.
#include "engine/Director.h"
#include "engine/system/Stats.h"
#include "hosts/headless/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

// The map's tiles, the four quarters of its background, the buildings and their animations, and the HUD over them.
constexpr int kMostBatches = 12;

class CityBatches : public testing::TestWithParam<SurfaceSize> {};

TEST_P(CityBatches, TheIdleCityIsDrawnInFewBatches) {
    HeadlessGame game({.size = GetParam()});
    game.play("enter-city\nwait 5");
    director().buildFrame();
    EXPECT_LE(engineStats().drawCalls, kMostBatches);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CityBatches, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}),
                         [](const testing::TestParamInfo<SurfaceSize>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

} // namespace
