// Every full popup that the HUD shows, and its social popup, opened and closed in turn: each shows, goes with the
// home button, and a second round gives back every node and texture that the first one left, at both sizes. Each also
// goes with the back key, which then does not ask to leave; so do some that the scene lays over the HUD. The
// kingdom is a new one given what some popups need and a new one lacks: an alliance that it leads, a research centre,
// a tower and a time dungeon, a letter, a notice, a battle's report and its sale slots.
#include "core/GuideFlags.h"
#include "core/Texts.h"
#include "engine/system/Stats.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "realm/state/SaveFile.h"
#include "scene/GameScene.h"
#include "scene/ScreenModes.h"
#include "screens/heroes/UI_FullPopupManageHero.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/SystemMenu.h"
#include "screens/options/OptionMode.h"
#include "screens/research/UI_FullPopupResearchCenter.h"
#include "tables/Catalogues.h"
#include "tests/support/Tables.h"
#include "widgets/popups/UI_FullPopup.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

using testing::IsEmpty;

namespace {

struct Shown {
    std::string name;
    std::function<void()> open;
    std::function<bool()> inItsView = [] { return true; };
};

UILayer& hud() {
    return *g_GameScene->getuiLayer();
}

const UI_FullPopupManageHero* heroPopup() {
    return dynamic_cast<const UI_FullPopupManageHero*>(hud().getUIFullPopup());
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

OM_Equipment* firstPiece() {
    if (city().equipment)
        for (OM_Equipment& piece : *city().equipment)
            return &piece;
    return nullptr;
}

// What the popups below show that a new kingdom lacks, and the client's own records that a test may hand them.
struct Fixtures {
    OM_Mail letter;
    OM_Mail battle;
    OM_Notice notice;
    OM_Report report;
};

// The buildings that a new kingdom lacks, on free ground of its first city, and an alliance that it leads, in the
// realm's world; the game is then started again on it.
void giveTheKingdomWhatItLacks(HeadlessGame& game) {
    realm::Realm& realm = game.host().realm();
    realm::World& world = realm.world;
    realm::Kingdom& kingdom = world.accounts.front().kingdoms.front();
    realm::City& first = kingdom.cities.front();
    const struct {
        BuildingType type;
        int level;
        int x;
        int y;
    } plots[] = {
        {BuildingType::ResearchCenter, 1, 15, 12},
        {BuildingType::TowerOfDoom, 2, 19, 12},
        {BuildingType::TimeDungeon, 1, 16, 16},
        {BuildingType::AllianceOffice, 1, 19, 16},
    };
    for (const auto& plot : plots) {
        const int type = static_cast<int>(plot.type);
        first.buildings.push_back({.id = first.nextBuildingId++,
                                   .type = type,
                                   .level = plot.level,
                                   .x = realm::kAreaOrigin + plot.x,
                                   .y = realm::kAreaOrigin + plot.y,
                                   .size = realm.tables["B_BuildingType"].find(type)["size"]});
    }
    world.allianceBook.alliances.push_back({.id = world.newId(),
                                            .zone = kingdom.zone,
                                            .name = "Lantern Watch",
                                            .description = "Builders of the eastern shore.",
                                            .leader = kingdom.id,
                                            .members = {{.kingdom = kingdom.id, .manager = true}}});
    ASSERT_TRUE(realm::saveWorld(realm.options.saveFile, world));
    game.play("restart\nenter-city");
}

// A letter, a won city battle with its report, a notice and a report of the client's own making.
void fillIn(Fixtures& fixtures) {
    fixtures.letter.id = 1;
    fixtures.letter.type = MailType::Letter;
    fixtures.letter.title = "Terms of the truce";
    fixtures.letter.senderName = "Brightwater";
    fixtures.battle.id = 2;
    fixtures.battle.type = MailType::AttackWon;
    fixtures.battle.title = "Avenmoor|Morrowdale|Oakhaven|Rivertown|0";
    fixtures.battle.report = std::make_unique<OM_Report>();
    fixtures.battle.report->brief = std::make_unique<OM_BattleBrief>();
    fixtures.notice.timeText = "20270115080000";
    fixtures.notice.title = "The fair opens";
    fixtures.notice.body = "Come to the square at noon.";
    fixtures.report.kind = BattleKind::NewLand;
    fixtures.report.brief = std::make_unique<OM_BattleBrief>();
    fixtures.report.brief->kind = BriefKind::NewLand;
    fixtures.report.brief->valueBefore = 60;
    fixtures.report.brief->valueAfter = 40;
}

std::vector<Shown> everyFullPopup(Fixtures& fixtures) {
    const std::int64_t here = city().id;
    const auto transfer = [here](void (UILayer::*show)(TransferOrigin, std::int64_t, std::int64_t)) {
        return [show, here] { (hud().*show)(TransferOrigin::Hud, here, -1); };
    };
    return {
        {"buildings", [] { hud().showFullPopupConstruction(static_cast<int>(ConstructionPage::Structures)); }},
        {"decorations", [] { hud().showFullPopupConstruction(static_cast<int>(ConstructionPage::Decorations)); }},
        {"expansion", [] { hud().showFullPopupConstruction(static_cast<int>(ConstructionPage::Expansion)); }},
        {"recruiting", [] { hud().showFullPopupRecruitHero(0); }},
        {"recruiting premium heroes", [] { hud().refreshRecruitHeroForBuyHero(); }},
        {"premium heroes while recruiting",
         [] {
             hud().showFullPopupRecruitHero(0);
             hud().refreshRecruitHeroForBuyHero();
         }},
        {"hero list", [] { hud().showFullPopupManageHero(HeroPopupMode::List, 0, firstHero()); }},
        // The hero popup's own views, into which the HUD switches the popup it holds.
        {"a hero's troops",
         [] {
             hud().showFullPopupManageHero(HeroPopupMode::List, 0, firstHero());
             hud().showFullPopupSetTroops(firstHero(), 0);
         },
         [] { return heroPopup() && heroPopup()->isSetTroopMode(); }},
        {"a hero's equipment",
         [] {
             hud().showFullPopupManageHero(HeroPopupMode::List, 0, firstHero());
             hud().showFullPopupSetEquip(firstHero());
         },
         [] { return heroPopup() && heroPopup()->isSetEquipMode(); }},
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
        // What needs the state that the fixtures give.
        {"a supervisor for the iron works",
         [] {
             hud().showFullPopupManageHero(HeroPopupMode::Supervisor, 0, building(BuildingType::IronWorks), 0,
                                           firstHero());
         }},
        {"a hero to dispatch",
         [] { hud().showFullPopupManageHeroFromBattle(HeroPopupMode::Dispatch, BattlePage::Kingdoms, firstHero()); }},
        {"a hero to dispatch from a report",
         [] { hud().showFullPopupManageHeroFromReport(HeroPopupMode::DispatchFromReport, firstHero()); }},
        {"a hero for the time dungeon",
         [] {
             hud().showFullPopupManageHeroFromTimeDungeon(HeroPopupMode::TimeDungeon,
                                                          building(BuildingType::TimeDungeon), firstHero());
         }},
        {"intensifying a piece", [] { hud().showFullPopupBlacksmith(BlacksmithPage::Intensify, firstPiece()); }},
        {"synthesis of a piece", [] { hud().showFullPopupSynthesisEquip(firstPiece()); }},
        {"a battle's report", [&fixtures] { hud().showFullPopupReport(0, &fixtures.report); }},
        {"own stalls",
         [] {
             hud().showFullPopupMarketMySaleList(
                 std::make_unique<OM_EquipmentMarketForSellerHeader>(Rows{}, Rows{}, Rows{}, EquipmentRowForm::Blessed),
                 std::make_unique<OM_ResourceMarketForSellerHeader>(Rows{}));
         }},
        {"the alliance", [] { hud().showFullPopupAllianceInformation(0); }},
        {"the alliance's forum", [] { hud().showFullPopupAllianceForum(); }},
        {"inviting members", [] { hud().showFullPopupInviteMembers(); }},
        {"the alliance's members", [] { hud().showFullPopupAllianceMembers(0); }},
        {"the alliance's description", [] { hud().showFullPopupEditAllianceInformation(0, "Builders."); }},
        {"the waiting list", [] { hud().showFullPopupAllianceWaitingList(); }},
        {"the alliance's buffs", [] { hud().showFullPopupAllianceBuffList(); }},
        {"a letter", [&fixtures] { hud().showFullPopupMailDetail(&fixtures.letter); }},
        {"a shared battle", [&fixtures] { hud().showFullPopupMailDetailForShareBattle(&fixtures.battle, 1); }},
        {"a notice", [&fixtures] { hud().showFullPopupNoticeDetail(&fixtures.notice); }},
        {"scouts",
         [] {
             const OM_BuildingOfCity* tower = building(BuildingType::TowerOfDoom);
             hud().showFullPopupManageScouter(tower->level, static_cast<int>(tower->id), static_cast<int>(tower->type));
         }},
        {"magic flyers",
         [] {
             const OM_BuildingOfCity* tower = building(BuildingType::TowerOfDoom);
             hud().showFullPopupManageMagicFly(tower->level, static_cast<int>(tower->id),
                                               static_cast<int>(tower->type));
         }},
        {"research", [] { hud().showFullPopupResearchCenter(building(BuildingType::ResearchCenter)); }},
        // A centre whose researches are all of one category has no tabs: here the two trap researches alone.
        {"research of one category",
         [] {
             const int centre = static_cast<int>(BuildingType::ResearchCenter);
             installTable(Table::BaseResearch, {{0, centre, 5, 0, 0, 0, 0, 0}, {1, centre, 5, 0, 0, 1, 0, 1}});
             hud().showFullPopupResearchCenter(building(BuildingType::ResearchCenter));
         },
         [] { return dynamic_cast<const UI_FullPopupResearchCenter*>(hud().getUIFullPopup()) != nullptr; }},
        {"the new gift boxes", [] { hud().showNewGiftBoxList(); }},
    };
}

class EveryFullPopup : public testing::TestWithParam<SurfaceSize> {
protected:
    // Whether the popup showed, in its view, and went with the home button.
    bool openAndClose(const Shown& popup) {
        const int nodesBefore = engineStats().liveNodes;
        popup.open();
        game.wait(1);
        const bool shown =
            hud().getUIFullPopup() != nullptr && engineStats().liveNodes > nodesBefore && popup.inItsView();
        g_GameScene->selectorHome(false);
        game.wait(1);
        return shown && hud().getUIFullPopup() == nullptr;
    }

    // The social popup is held apart from the full popups, and goes with its own hide.
    bool openAndCloseTheSocialPopup() {
        const int nodesBefore = engineStats().liveNodes;
        hud().showNewFacebookPopup();
        game.wait(1);
        const bool shown = hud().isPopupOpened() && engineStats().liveNodes > nodesBefore;
        hud().hideNewFacebookPopup();
        game.wait(1);
        return shown && !hud().isPopupOpened();
    }

    static constexpr int kMostLaidOver = 3;

    // Whether the back key took the popup away, or the view of it that it was in, and left the game playing.
    bool goesWithTheBackKey(const Shown& popup) {
        popup.open();
        game.wait(1);
        const Weak<UI_FullPopup> shown = hud().getUIFullPopup();
        if (!shown || !popup.inItsView())
            return false;
        // What the game slid in over it, such as an offer to share a feat, goes first. Some go back to the popup
        // that they were opened from.
        bool closed = false;
        for (int presses = 0; presses < kMostLaidOver && !closed && !asksToLeave(); ++presses) {
            game.pressBack();
            game.wait(1);
            closed = !shown || hud().getUIFullPopup() != shown.get() || !popup.inItsView();
        }
        g_GameScene->selectorHome(false);
        game.wait(1);
        return closed && !asksToLeave();
    }

    static bool asksToLeave() {
        return findLabel(TextPattern::literal(getStringForIPhone("tHostText_LeaveGame"))) != nullptr;
    }

    HeadlessGame game{{.size = GetParam()}};
};

// What the scene lays over the HUD, apart from the full popups. The back key closes some; over the merchant's offers,
// and over the guide to a new land that no row of the back key names, it asks whether to leave, as over the city.
struct OverTheHud {
    std::string name;
    std::function<void()> open;
    std::function<bool()> shown;
    std::function<void()> close;
    bool backAsksToLeave = false;
};

std::vector<OverTheHud> everyPopupOverTheHud() {
    OrrimundLayer* scene = g_GameScene;
    return {
        {"the social popup", [] { hud().showNewFacebookPopup(); }, [] { return hud().isPopupOpened(); },
         [] { hud().hideNewFacebookPopup(); }},
        {"the special offers", [scene] { scene->showSpecialOfferList(); },
         [scene] { return scene->isSpecialOfferShown(); }, [scene] { scene->hideSpecialOfferNode(); }, true},
        {"a special offer", [scene] { scene->showSpecialOfferNode(0); },
         [scene] { return scene->isSpecialOfferShown(); }, [scene] { scene->hideSpecialOfferNode(); }, true},
        {"the guide to a new land", [scene] { scene->showGuideForNewLandAttack(1); },
         [scene] { return scene->isNewLandGuideShown(); }, [scene] { scene->hideNewLandGuide(); }, true},
    };
}

} // namespace

TEST_P(EveryFullPopup, ShowsGoesAndGivesBackItsNodesAndTextures) {
    game.play("enter-city");
    giveTheKingdomWhatItLacks(game);
    ASSERT_NE(firstHero(), nullptr);
    ASSERT_NE(firstPiece(), nullptr);
    ASSERT_TRUE(g_Country->hasAlliance());
    for (const BuildingType type : {BuildingType::ResearchCenter, BuildingType::TowerOfDoom, BuildingType::TimeDungeon})
        ASSERT_NE(building(type), nullptr) << static_cast<int>(type);
    Fixtures fixtures;
    fillIn(fixtures);
    for (const Shown& popup : everyFullPopup(fixtures)) {
        SCOPED_TRACE(popup.name);
        // The first round fills the picture caches and the lists that the realm sends; what it slid in to tell,
        // such as the alliance's new grade, is let go.
        ASSERT_TRUE(openAndClose(popup));
        game.wait(3);
        const EngineStats before = engineStats();
        ASSERT_TRUE(openAndClose(popup));
        EXPECT_EQ(engineStats().liveNodes, before.liveNodes);
        EXPECT_EQ(engineStats().liveTextures, before.liveTextures);
    }
    {
        SCOPED_TRACE("the social popup");
        ASSERT_TRUE(openAndCloseTheSocialPopup());
        const EngineStats before = engineStats();
        ASSERT_TRUE(openAndCloseTheSocialPopup());
        EXPECT_EQ(engineStats().liveNodes, before.liveNodes);
        EXPECT_EQ(engineStats().liveTextures, before.liveTextures);
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_P(EveryFullPopup, GoesWithTheBackKeyOrAsksToLeaveWhereNoneClosesIt) {
    constexpr int kQuestsGuide = 11;
    game.play("enter-city");
    giveTheKingdomWhatItLacks(game);
    // Seen: the quests' guide would begin a lesson, during which the back key asks to leave.
    setFirstGuideConfig(kQuestsGuide, 1);
    Fixtures fixtures;
    fillIn(fixtures);
    for (const Shown& popup : everyFullPopup(fixtures)) {
        SCOPED_TRACE(popup.name);
        EXPECT_TRUE(goesWithTheBackKey(popup));
    }
    for (const OverTheHud& popup : everyPopupOverTheHud()) {
        SCOPED_TRACE(popup.name);
        popup.open();
        game.wait(1);
        ASSERT_TRUE(popup.shown());
        game.pressBack();
        game.wait(1);
        EXPECT_EQ(popup.shown(), popup.backAsksToLeave);
        EXPECT_EQ(asksToLeave(), popup.backAsksToLeave);
        if (asksToLeave()) {
            game.play("tap tHostText_Stay");
            game.wait(1);
        }
        popup.close();
        game.wait(1);
    }
    game.pressBack();
    game.wait(1);
    EXPECT_TRUE(asksToLeave()) << "from the city itself";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryFullPopup, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));
