// The research list comes unasked, on entering the city and after a building reload, whatever is open; it empties and
// fills the country's records again.
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "scene/GameScene.h"

#include <gtest/gtest.h>

namespace {

// A castle raised and a research centre built and finished, its popup opened on the traps.
constexpr const char* kOpenResearchCentre = R"(enter-city
tap-building 0
tap tButtonTextUpgrade
tap tButtonTextConfirm
until-sent bldg.upgrade2
wait 1
tap-building 0
tap tButtonTextSpeedup
tap tButtonTextInstantFinish
until-sent bldg.complete
wait 1
tap-picture ui_basic_menu_1D_build.png
tap-picture ui_basic_menu_2D_buildings.png
scroll-to "Research Center"
tap-row "Research Center" tButtonTextConstruct
drag-building 6 6
tap-picture ui_minipop_ok.png
until-sent bldg.construct2
wait 1
tap-building 97 0
tap tButtonTextSpeedup
tap tButtonTextInstantFinish
until-sent bldg.complete
wait 1
tap-building 97
tap tButtonText_Research
wait 1
expect "Hair Triggers"
)";

TEST(ResearchList, ThatArrivesUnaskedIsShownByTheOpenResearchCentre) {
    HeadlessGame game;
    game.play(kOpenResearchCentre);
    game.play("expect \"Trap chance +2%\"\nexpect-no \"Trap chance +4%\"");

    // Elsewhere, the first level of the traps' research was completed.
    constexpr int kHairTriggers = 0;
    game.host().realm().world.accounts.front().kingdoms.front().research.push_back({.id = kHairTriggers, .level = 1});
    g_GameScene->requestCountryInfoResearch(MsgFlags::None);
    game.play("until-sent country.info.research\nwait 1");

    // The centre reads the new records: the level reached, and the next one on offer.
    game.play("expect \"Trap chance +2%\"\nexpect \"Trap chance +4%\"\nexpect \"Hair Triggers\"");
}

} // namespace
