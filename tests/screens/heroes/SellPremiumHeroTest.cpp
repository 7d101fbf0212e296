/*
 * Fills the city's model by hand, opens the premium hero sale and compares the ids in its rows
 * with the heroes that should be for sale. Heroes are added and deleted locally, so the sale is
 * told to refresh after each deletion before its state is read again.
 */
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/FullPopupKind.h"
#include "scene/GameScene.h"
#include "screens/heroes/UI_FullPopupSellPremiumHero.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/rows/UI_HeroUnitForTransfer.h"
#include "widgets/layout/NodeTree.h"

#include <gmock/gmock.h>

namespace {

using testing::UnorderedElementsAre;

void addHero(std::int64_t id, int premiumPoints) {
    auto hero = std::make_unique<OM_HeroOfCity>();
    hero->id = id;
    hero->premiumPoints = premiumPoints;
    hero->info.name = "Hero";
    currentCity()->heroes->addNode(std::move(hero));
}

// Empty both when the sale is not the open popup and when it has no rows, so the test checks
// separately that it is open.
std::vector<std::int64_t> listed() {
    std::vector<std::int64_t> ids;
    if (auto* sale = dynamic_cast<UI_FullPopupSellPremiumHero*>(g_GameScene->getUIFullPopup()))
        for (const UI_HeroUnitForTransfer* row : outermostBelow<UI_HeroUnitForTransfer>(sale))
            ids.push_back(row->getHero()->id);
    return ids;
}

struct SellPremiumHero : testing::Test {
    HeadlessGame game;
    void SetUp() override { game.play("enter-city"); }
};

TEST_F(SellPremiumHero, OnlyHeroesWithPremiumPointsAreListedAndTheListFollowsTheSales) {
    g_GameScene->selectorShowSellPremiumHeroFromMenu();
    EXPECT_FALSE(isFullPopupOpen(FullPopupKind::SellPremiumHero)) << "the city has no premium hero";
    game.play("expect tStringMsg_NoPremiumHeroToSell");

    addHero(801, 40);
    // Zero and negative points both keep a hero out of the list, which leaves 801 and 804.
    addHero(802, 0);
    addHero(803, -5);
    addHero(804, 12);
    g_GameScene->selectorShowSellPremiumHeroFromMenu();
    ASSERT_TRUE(isFullPopupOpen(FullPopupKind::SellPremiumHero));
    EXPECT_THAT(listed(), UnorderedElementsAre(801, 804));

    currentCity()->deleteHeroOfCity(801);
    g_GameScene->refreshFullPopupSellPremiumHero();
    EXPECT_THAT(listed(), UnorderedElementsAre(804));

    // Without a premium hero left the sale closes and the premium offers are asked for.
    currentCity()->deleteHeroOfCity(804);
    // Taken before the refresh, so a higher count shows that the refresh sent something; that
    // check also keeps the index of the last command from wrapping round at zero.
    const std::size_t before = game.sentCount();
    g_GameScene->refreshFullPopupSellPremiumHero();
    EXPECT_FALSE(isFullPopupOpen(FullPopupKind::SellPremiumHero));
    ASSERT_GT(game.sentCount(), before);
    EXPECT_EQ(game.sentCommand(game.sentCount() - 1), "hero.info.buy");
}

} // namespace
