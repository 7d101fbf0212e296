// Which page of the web help explains the screen on view.
#include "core/Globals.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/reports/BattleKind.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/buildings/construction/UI_FullPopupConstruction.h"
#include "screens/equipment/UI_FullPopupBlacksmithIntensify.h"
#include "screens/market/UI_FullPopupMarketTradeEquipment.h"
#include "screens/targets/UI_FullPopupBattle.h"
#include "screens/troops/UI_FullPopupTrainingSoldier.h"

#include <algorithm>

namespace {

using Kind = FullPopupKind;

constexpr int kNoPage = 0;
constexpr int kUpgradePage = 34;
constexpr int kSixthLandTypePage = 57;
constexpr int kSixthLandPage = 59;

template <class Key>
int pageOf(Key key, std::initializer_list<std::pair<Key, int>> pages) {
    const auto found = std::ranges::find(pages, key, &std::pair<Key, int>::first);
    return found == pages.end() ? kNoPage : found->second;
}

int heroPage(GameScene& scene) {
    if (scene.isTroopMode())
        return 10;
    if (scene.isEquipMode())
        return 9;
    scene.hideHelpSimpleDesc();
    return g_nTimeDungeonMode == TimeDungeonMode::Closed ? 8 : 48;
}

// The popups that lie over the city whatever is being done to it.
int mainPopupPage(GameScene& scene, Kind kind) {
    UI_FullPopup* popup = scene.getUIFullPopup();
    switch (kind) {
    case Kind::Construction:
        return pageOf(callIf(popup, &UI_FullPopupConstruction::getCurrentPage), {{0, 2}, {1, 3}, {2, 4}});
    case Kind::ManageHero: return heroPage(scene);
    case Kind::TrainingSoldier: {
        const OM_BuildingOfCity* building = callIf(popup, &UI_FullPopupTrainingSoldier::getBuildingOfCity);
        return pageOf(building ? building->type : BuildingType::None,
                      {{BuildingType::Barrack, 11}, {BuildingType::MonsterTower, 12}, {BuildingType::Hospital, 13}});
    }
    case Kind::Blacksmith: return dynamic_cast<UI_FullPopupBlacksmithIntensify*>(popup) ? 18 : 17;
    case Kind::Battle:
        return pageOf(callIf(popup, &UI_FullPopupBattle::getCurrentPage),
                      {{BattlePage::Kingdoms, 6}, {BattlePage::Dungeons, 5}, {BattlePage::NewLands, 7}});
    case Kind::Report:
        return pageOf(
            g_Country && g_Country->report ? g_Country->report->kind : BattleKind::None,
            {{BattleKind::Dungeon, 35}, {BattleKind::Scout, 36}, {BattleKind::City, 36}, {BattleKind::NewLand, 37}});
    default:
        return pageOf(kind, {{Kind::RecruitHero, 16},
                             {Kind::Quest, 23},
                             {Kind::ManageTroops, 15},
                             {Kind::ManageEquipment, 14},
                             {Kind::BattleForRevenge, 6},
                             {Kind::SellPremiumHero, 52},
                             {Kind::SynthesisEquip, 53},
                             {Kind::HeroSynthesis, 58},
                             {Kind::HeroSynthesisSelectHero, 58}});
    }
}

int otherPopupPage(Kind kind, UI_FullPopup* popup) {
    if (kind == Kind::MarketTrade)
        return dynamic_cast<UI_FullPopupMarketTradeEquipment*>(popup) ? 19 : 20;
    if (kind >= Kind::TransferHeroes && kind <= Kind::TransferGoldNResources)
        return 29;
    if (kind >= Kind::Mail && kind <= Kind::NoticeDetail)
        return 22;
    return pageOf(kind, {{Kind::KingdomInformation, 1},
                         {Kind::ScrollsNItems, 31},
                         {Kind::MarketMySaleList, 21},
                         {Kind::CreateAlliance, 24},
                         {Kind::JoinAlliance, 24},
                         {Kind::AllianceInformation, 24},
                         {Kind::EditAllianceInformation, 24},
                         {Kind::InviteMembers, 26},
                         {Kind::AllianceMembers, 25},
                         {Kind::AllianceWaitingList, 27},
                         {Kind::BuffList, 39},
                         {Kind::Rank, 28},
                         {Kind::GiftList, 30},
                         {Kind::KingdomInformationGeneral, 38},
                         {Kind::Option, 40},
                         {Kind::ManageScouter, 49},
                         {Kind::TrapList, 50},
                         {Kind::InstallTrap, 50},
                         {Kind::ResearchCenter, 51},
                         {Kind::SelectFlag, 54},
                         {Kind::NewGiftBoxList, 55},
                         {Kind::ManageMagicFly, 56}});
}

} // namespace

void GameScene::selectorHelp() {
    const Kind kind = openFullPopupKind();
    int page = mainPopupPage(*this, kind);
    if (page == kNoPage && !hasGameStatus(GameStatus::Rearranging))
        page = otherPopupPage(kind, getUIFullPopup());
    if (page != kNoPage)
        showHelpForWebView(page);
}

void GameScene::selectorMoreUpgrade() {
    showHelpForWebView(kUpgradePage);
}

void GameScene::showWebViewHelpFor6thLand() {
    showHelpForWebView(kSixthLandPage);
}

void GameScene::selectorHelpFor6thLandType() {
    showHelpForWebView(kSixthLandTypePage);
}
