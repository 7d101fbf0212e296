// Every full popup that the HUD shows, opened and closed in turn on a new kingdom's city: each shows, goes with the
// home button, and a second round gives back every node and texture that the first one left, at both sizes.
#include "engine/system/Stats.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/GameScene.h"
#include "scene/ScreenModes.h"
#include "scene/SystemMenu.h"
#include "screens/hud/UILayer.h"
#include "screens/options/OptionMode.h"
#include "tables/Catalogues.h"
#include "widgets/popups/UI_FullPopup.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

using testing::IsEmpty;

namespace {

struct Shown {
    std::string name;
    std::function<void()> open;
};

UILayer& hud() {
    return *g_GameScene->getuiLayer();
}

OM_City& city() {
    return *g_Country->selectedCity;
}

OM_BuildingOfCity* building(BuildingType type) {
    return city().getBuilding(type);
}

OM_HeroOfCity* firstHero() {
    return city().heroes ? city().heroes->getFirstHeroOfCity() : nullptr;
}

std::vector<Shown> everyFullPopup() {
    const std::int64_t here = city().id;
    const auto transfer = [here](void (UILayer::*show)(TransferOrigin, std::int64_t, std::int64_t)) {
        return [show, here] { (hud().*show)(TransferOrigin::Hud, here, -1); };
    };
    return {
        {"buildings", [] { hud().showFullPopupConstruction(static_cast<int>(ConstructionPage::Structures)); }},
        {"decorations", [] { hud().showFullPopupConstruction(static_cast<int>(ConstructionPage::Decorations)); }},
        {"expansion", [] { hud().showFullPopupConstruction(static_cast<int>(ConstructionPage::Expansion)); }},
        {"recruiting", [] { hud().showFullPopupRecruitHero(0); }},
        {"hero list", [] { hud().showFullPopupManageHero(HeroPopupMode::List, 0, firstHero()); }},
        {"training", [] { hud().showFullPopupTrainingSoldier(building(BuildingType::Barrack)); }},
        {"blacksmith shop", [] { hud().showFullPopupBlacksmith(BlacksmithPage::Shop); }},
        {"blacksmith sale", [] { hud().showFullPopupBlacksmith(BlacksmithPage::Sell); }},
        {"kingdoms to attack", [] { hud().showFullPopupBattle(BattlePage::Kingdoms, false); }},
        {"dungeons", [] { hud().showFullPopupBattle(BattlePage::Dungeons, false); }},
        {"new lands", [] { hud().showFullPopupBattle(BattlePage::NewLands, false); }},
        {"kingdom information", [] { hud().showFullPopupKingdomInformation(); }},
        {"scrolls and items", [] { hud().showFullPopupScrollsNItems(0); }},
        {"transfer of heroes", transfer(&UILayer::showFullPopupTransferHeroes)},
        {"transfer of equipment", transfer(&UILayer::showFullPopupTransferEquipment)},
        {"transfer of soldiers", transfer(&UILayer::showFullPopupTransferHumanSoldiers)},
        {"transfer of monsters", transfer(&UILayer::showFullPopupTransferMonsterSoldiers)},
        {"transfer of resources", transfer(&UILayer::showFullPopupTransferGoldNResources)},
        {"market of equipment", [] { hud().showFullPopupMarketTrade(MarketPage::Equipment); }},
        {"market of resources", [] { hud().showFullPopupMarketTrade(MarketPage::Resources); }},
        {"founding an alliance", [] { hud().showFullPopupCreateAlliance(); }},
        {"joining an alliance", [] { hud().showFullPopupJoinAlliance(); }},
        {"quests", [] { hud().showFullPopupQuest(); }},
        {"mail", [] { hud().showFullPopupMail(); }},
        {"a new letter", [] { hud().showFullPopupComposeMail("", -1); }},
        {"troops", [] { hud().showFullPopupManageTroops(); }},
        {"equipment", [] { hud().showFullPopupManageEquipment(); }},
        {"buffs", [] { hud().showFullPopupBuffList(0); }},
        {"rankings", [] { hud().showFullPopupRank(0); }},
        {"gifts", [] { hud().showFullPopupGiftList(); }},
        {"kingdom at large", [] { hud().showFullPopupKingdomInformationGeneral(0); }},
        {"options", [] { hud().showFullPopupOption(OptionMode::FromKingdom); }},
        {"revenge", [] { hud().showFullPopupBattle_ForRevenge(); }},
        {"traps", [] { hud().showFullPopupTrapList(0); }},
        {"installing traps", [] { hud().showFullPopupInstallTrap(); }},
        {"premium heroes for sale",
         [] {
             firstHero()->premiumPoints = 1; // the list is of the premium heroes that the city has
             hud().showFullPopupSellPremiumHero(0);
         }},
        {"flags", [] { hud().showFullPopupSelectFlag(0); }},
        {"hero synthesis", [] { hud().showFullPopupHeroSynthesis(-1, -1); }},
        {"heroes to merge", [] { hud().showFullPopupHeroSynthesisSelectHero(); }},
    };
}

class EveryFullPopup : public testing::TestWithParam<SurfaceSize> {
protected:
    // Whether the popup showed, and went with the home button.
    bool openAndClose(const Shown& popup) {
        const int nodesBefore = engineStats().liveNodes;
        popup.open();
        game.wait(1);
        const bool shown = hud().getUIFullPopup() != nullptr && engineStats().liveNodes > nodesBefore;
        g_GameScene->selectorHome(false);
        game.wait(1);
        return shown && hud().getUIFullPopup() == nullptr;
    }

    HeadlessGame game{{.size = GetParam()}};
};

} // namespace

TEST_P(EveryFullPopup, ShowsGoesAndGivesBackItsNodesAndTextures) {
    game.play("enter-city");
    ASSERT_NE(firstHero(), nullptr);
    for (const Shown& popup : everyFullPopup()) {
        SCOPED_TRACE(popup.name);
        // The first round fills the picture caches and the lists that the realm sends.
        ASSERT_TRUE(openAndClose(popup));
        const EngineStats before = engineStats();
        ASSERT_TRUE(openAndClose(popup));
        EXPECT_EQ(engineStats().liveNodes, before.liveNodes);
        EXPECT_EQ(engineStats().liveTextures, before.liveTextures);
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryFullPopup, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));
