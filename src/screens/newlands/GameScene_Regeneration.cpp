// The scene's part of the new lands' road: the monsters that return to a land. The client works out how many, and
// reports it.
#include "core/GameTime.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"

#include <numeric>

namespace {

// Stages are numbered in steps of 20, so a land that starts at 0 can pass through 20, 40 and 60 up
// to 80.
constexpr int kStageStep = 20;
constexpr int kLastStage = 80;

using Lines = std::array<int, NewLandState::kLineCount>;

// The working state of the calculation: a stage and the number of monsters standing in each line
// at that stage.
struct Monsters {
    int stage = 0;
    Lines counts{};
};

int sumOf(const Lines& lines) {
    return std::accumulate(lines.begin(), lines.end(), 0);
}

// The first line's columns lie apart from the others, which are evenly spaced.
Lines readLines(Row row, int firstLineColumn, int secondLineColumn) {
    Lines lines{row.getInt(firstLineColumn)};
    for (int line = 1; line < NewLandState::kLineCount; ++line)
        lines[line] = row.getInt(secondLineColumn + (line - 1) * CityMonsterCol::LineStride);
    return lines;
}

// Monsters hold a stage only while the city's score is below that stage's.
Row stageWithinReach(const OM_City& city, int stage) {
    // An empty row stands for both a stage missing from the table and one whose score the city has
    // reached: with a stage score of 500, a city at 499 gets the row and a city at 500 does not.
    const Row row = baseTable().getBaseCityMonsterInfo(city.cityType, stage);
    return row && row.getInt(CityMonsterCol::Score) > city.land.score ? row : Row();
}

// One regeneration; false when further ones would change nothing.
bool regenerate(const OM_City& city, Monsters& monsters) {
    const Row row = stageWithinReach(city, monsters.stage);
    if (!row)
        return false;
    const Lines most = readLines(row, CityMonsterCol::Line0Count, CityMonsterCol::Line1Count);
    const Lines gains = readLines(row, CityMonsterCol::Line0Regen, CityMonsterCol::Line1Regen);

    // Fullness is judged on the sum of all lines, not line by line. More monsters than the row
    // allows in total also ends the regeneration.
    const int room = sumOf(most) - sumOf(monsters.counts);
    if (room < 0)
        return false;
    // A full stage gives way to the next one, with the counts back at zero, but only if that stage
    // exists and the city's score is still below its score. Otherwise the land stays full at its
    // present stage.
    if (room == 0) {
        const int nextStage = monsters.stage + kStageStep;
        if (nextStage > kLastStage || !stageWithinReach(city, nextStage))
            return false;
        monsters = {nextStage, {}};
    }
    // Each line is capped separately: 90 monsters with a gain of 20 and a limit of 100 become 100,
    // and the surplus of 10 is not given to another line.
    for (int line = 0; line < NewLandState::kLineCount; ++line)
        monsters.counts[line] = std::min(monsters.counts[line] + gains[line], most[line]);
    return true;
}

} // namespace

// Replays the regenerations that have fallen due since the land's start time and reports the
// result. Cleared lands, the home city and the 6th land are left out; the last has its own
// request, requestC6Regen.
void GameScene::requestCityNewRegen(int cityType) {
    const OM_City* city = callIf(g_Country, &OM_Country::getCityByCityType, cityType);
    if (!city || city->land.cleared || city->cityType == CityType::Home || city->cityType == CityType::Land6)
        return;
    const int due = city->getRegenCountOfNewLand();
    if (due <= 0)
        return;

    // The passes change this copy alone; the city's stored stage and counts stay as they were.
    Monsters monsters{city->land.monsterStage, city->land.monsterCounts};
    // Stops at the first pass that changes nothing, as later ones would not either. The message
    // still carries the full number due.
    for (int pass = 0; pass < due; ++pass)
        if (!regenerate(*city, monsters))
            break;

    // The order is fixed: land, start time, number due, present server time and stage, followed by
    // one count for each line.
    SFSArray values{Int(cityType), Utf(city->land.regenStartText), Int(due), Utf(getServerDateString(serverNow())),
                    Int(monsters.stage)};
    for (int count : monsters.counts)
        values.addInt(count);
    sendForCountry("city.new.regen", MsgFlags::Silent, values);
}

// Does not restart a timer itself but sends a request for the territory's monsters.
void GameScene::restartRefreshTimeForRegen() {
    requestNewTerritoryForRegenMonster(MsgFlags::SecondPath | MsgFlags::Silent);
}

// The battle popup is redrawn only while it is open at its new lands page; the HUD's country panel
// is refreshed in either case.
void GameScene::refreshNewLandThreatGage(int cityType) {
    auto* battle = dynamic_cast<UI_FullPopupBattle*>(getUIFullPopup());
    if (battle && battle->getCurrentPage() == BattlePage::NewLands)
        battle->refreshNewLandThreatGage(cityType);
    callIf(hud_, &UILayer::refreshRemainTimeInfoUIOfCountryPannel);
}

// This and the functions below hand the work to the HUD, which may not exist, hence callIf in
// place of a direct call.
void GameScene::startRefreshTimeForRegen() {
    callIf(hud_, &UILayer::startRefreshTimeForRegen);
}

void GameScene::stopRefreshTimeForRegen() {
    callIf(hud_, &UILayer::stopRefreshTimeForRegen);
}

void GameScene::refreshRemainTimeForRegenOfCountryPannel() {
    callIf(hud_, &UILayer::refreshRemainTimeForRegenOfCountryPannel);
}

void GameScene::showRedAlarmForRegenCity() {
    callIf(hud_, &UILayer::showRedAlarmForRegenCity);
}

void GameScene::hideRedAlarmForRegenCity() {
    callIf(hud_, &UILayer::hideRedAlarmForRegenCity);
}
