// The scene's part of the competitions' road: most of its names stand for a step of CompetitionDoor.h; the
// dungeons' figures and the history of the equipment's dungeon bonus are the scene's own.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/events/OM_Competition.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Placement.h"
#include "scene/Requests.h"
#include "scene/SceneLayout.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/competition/UI_Competition.h"
#include "screens/hud/UILayer.h"
#include "tables/Settings.h"
#include "wire/Row.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kLastDungeonTarget = 5;

// Whether the running competition asks for something that dungeons drop.
bool isDungeonCompetitionOn() {
    const OM_Competition* competition = currentCompetition();
    return isOn(Setting::Competitions) && competition && std::ranges::any_of(competition->parts, [](const auto& part) {
               return part.enabled && part.targetType >= 1 && part.targetType <= kLastDungeonTarget;
           });
}

} // namespace

// --- Requests ---

// The shares arrive in the answer's form, one row a member: country, reward type, reward value, count.
void GameScene::requestCompRewardGuild(OM_Competition* competition, Rows rewards) {
    enum { Country, Type, Value, Count };
    std::vector<RewardShare> shares;
    for (const Row row : rewards)
        shares.push_back({row.getLong(Country), row.getInt(Type), row.getInt(Value), row.getInt(Count)});
    shareAllianceReward(competition, shares);
}

void GameScene::requestCompRewardCountry(OM_Competition* competition) {
    ::requestCompRewardCountry(competition);
}

void GameScene::requestCompGuild(int64_t allianceId, int value, MsgFlags flags) {
    ::requestCompGuild(allianceId, value, flags);
}

void GameScene::requestCompRefreshWithOption(MsgFlags flags) {
    refreshCompetition(flags);
}

void GameScene::requestCompRefresh() {
    refreshCompetition();
}

void GameScene::requestCompInfo(bool reset) {
    ::requestCompInfo(reset);
}

// The answer opens the dungeons.
void GameScene::requestCompInfoDungeon1() {
    if (const OM_City* city = currentCity(); city && isDungeonCompetitionOn())
        sendForCity("comp.info.dungeon1", MsgFlags::Busy, {Int(city->cityType)});
    else
        selectorMenu_MyCity_Battle(BattlePage::Dungeons);
}

bool GameScene::requestCompInfoDungeon2(int dungeonNo) {
    return isDungeonCompetitionOn() && g_pCompetitionDungeonHeader &&
           g_pCompetitionDungeonHeader->getCompetitionDungeon(dungeonNo) &&
           sendForCity("comp.info.dungeon2", MsgFlags::Silent, {Int(dungeonNo)});
}

// --- The HUD's panels ---

void GameScene::refreshCompetitionRemainTime() {
    callIf(hud_, &UILayer::refreshCompetitionRemainTime);
}

void GameScene::resetCurrentCompetition() {
    callIf(hud_, &UILayer::resetCurrentCompetition);
}

void GameScene::refreshCompetitionProgress() {
    callIf(hud_, &UILayer::refreshCompetitionProgress);
}

void GameScene::registRequestCompRefreshAction() {
    callIf(hud_, &UILayer::registRequestCompRefreshAction);
}

void GameScene::stopRequestCompRefreshAction() {
    callIf(hud_, &UILayer::stopRequestComPrefreshAction);
}

void GameScene::stopActionToggleAniCompetitionUI() {
    callIf(hud_, &UILayer::stopActionToggleAniCompetitionUI);
}

void GameScene::showCompetitionUI(bool resetSides) {
    callIf(hud_, &UILayer::showCompetitionUI, resetSides);
}

void GameScene::resetCompetitionUI(bool resetSides) {
    callIf(hud_, &UILayer::resetCompetitionUI, resetSides);
}

void GameScene::refreshDungeonCompetitionInfoWithDungeonType(int dungeonType) {
    callIf(hud_, &UILayer::refreshDungeonCompetitionInfoWithDungeonType, dungeonType);
}

// --- The equipment's dungeon bonus ---

void GameScene::showDungeonEquipBonusHistory() {
    hideDungeonEquipBonusHistory();
    dungeonBonusHistory_.show(this, atOrigin(UI_Competition::allocUI_DungeonEquipBonusHistory()), SceneZ::kPopup);
}
