// The research list comes unasked, on entering the city and after a building reload, whatever is open; it empties and
// fills the country's records again.
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "scene/GameScene.h"
#include "tests/screens/research/OpenResearchCentre.h"

#include <gtest/gtest.h>

namespace {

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
