// When a tutorial chapter or a guide is due, and what ordinary actions owe to one that is running.
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/quests/OM_NewTutorial.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/help/NewGuides.h"
#include "screens/hud/UILayer.h"
#include "screens/troops/TroopDoor.h"
#include "screens/tutorial/ScriptTurn.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/QuestColumns.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

// These values are compared with the tutorial column of the trigger table, so they have to match
// the ids used there.
enum Chapter { Opening = 8100, Training = 8200, Equipment = 8400, PlayerBattle = 8600, Tower = 8601, NewLand = 8700 };

constexpr double kScriptPause = 0.2;
constexpr int kMilitia = 1;
constexpr int kEquipmentHeroLevel = 5;
// A quest row holds four rewards of three columns each: kind, item and count. The third reward
// therefore starts six columns after Reward0.
constexpr int kRewardsPerQuest = 4;
constexpr int kRewardColumns = 3;

constexpr int kJewelGuide = 5000;
constexpr int kJewelGuideUses = 5;
constexpr int kJewelGuideCastleLevel = 4;

// The marks of the equipment guide's preference.
constexpr int kEquipmentGuideOpen = 11;
// Once the preference holds this mark, checkEquipExperienceGuide no longer sets it back to open.
constexpr int kEquipmentGuideDone = 12;

// Idle means that no slot belonging to the barrack is filled. A barrack without any slots counts
// as idle too, but a missing barrack or slot list does not.
bool hasIdleBarrack(const OM_City& city) {
    const OM_BuildingOfCity* barrack = city.getBuilding(BuildingType::Barrack);
    return barrack && city.soldierFactories && !city.soldierFactories->findIf([&](const OM_SoldierFactoryOfCity& slot) {
        return slot.buildingId == barrack->id && !slot.isEmpty();
    });
}

// The training chapter ends by training Militia; in a city with no room for one, its Train would only be refused,
// and the chapter would hold the screen on that button for good.
bool hasRoomForMilitia(const OM_City& city) {
    const Row militia = baseTable().getSoldierTypeInfo(kMilitia);
    return militia && hasRoomToHouse(city, militia);
}

// Needs a hero of level 5 or more, at least one identified piece, and no piece worn by anyone. A
// single worn piece rules the chapter out.
bool isReadyForFirstEquipment(const OM_City& city) {
    return city.heroes && city.equipment &&
           city.heroes->findIf([](const OM_HeroOfCity& hero) { return hero.getLevel() >= kEquipmentHeroLevel; }) &&
           !city.equipment->findIf([](const OM_Equipment& piece) { return piece.isWorn(); }) &&
           city.equipment->findIf([](const OM_Equipment& piece) { return piece.identified; });
}

// The keys that the quest is about to give count too.
bool hasKeysForSecondLand(int questId) {
    const Row land = baseTable().getBaseCityTypeInfo(CityType::Land2);
    if (land.get<ItemId>(CityTypeCol::UnlockItem) != ItemId::SecondLandKey)
        return false;

    // Adds the quest's key rewards to the keys already held: with 1 held, 1 promised and 2
    // required, the answer is true. g_Country is used unchecked, so the caller must have tested
    // it.
    int64_t keys = g_Country->getItemCount(ItemId::SecondLandKey);
    const Row quest = baseTable().getBaseMissionQuestInfo(questId);
    for (int reward = 0; reward < kRewardsPerQuest; ++reward) {
        const int first = MissionQuestCol::Reward0 + reward * kRewardColumns;
        if (quest.get<RewardKind>(first) == RewardKind::Item && quest.get<ItemId>(first + 1) == ItemId::SecondLandKey)
            keys += quest.getInt(first + 2);
    }
    return keys >= land.getInt(CityTypeCol::UnlockItemCount);
}

// A chapter is due when nothing is recorded for it yet, its quest is achieved and its closing
// quest is still incomplete. A closing quest of -1 means that there is no such limit. It relies on
// mayStartChapter having checked g_Country and g_pNewTutorialHeader.
bool isTriggered(Row trigger) {
    const int chapter = trigger.getInt(TutorialTriggerCol::Tutorial);
    if (chapter == Opening || !GameScene::isValidTutorialID(chapter) || g_pNewTutorialHeader->getTutorialInfo(chapter))
        return false;
    const OM_Quest* quest = g_Country->getMissionQuest(trigger.getInt(TutorialTriggerCol::Quest));
    const int until = trigger.getInt(TutorialTriggerCol::UntilQuest);
    return quest && quest->isAchieved() && (until == -1 || g_Country->isMissionQuestIncomplete(until));
}

// A chapter tells the server of its start and locks the screen: with the connection gone, it would lock the player out
// of the alert that offers to reconnect, and the chapter starts again once the server is back.
bool mayStartChapter() {
    // The order of the tests matters, as each pointer is checked before it is used. The player
    // must be in the home city, with the opening chapter completed and no other chapter under way.
    const OM_City* city = currentCity();
    return g_Country && g_Country->connected && city && city->cityType == CityType::Home &&
           isOn(Setting::NewTutorial) && g_pNewTutorialHeader && g_pNewTutorialHeader->isCompletedTutorial(Opening) &&
           !g_pNewTutorialHeader->getOnGoingTutorialInfo();
}

bool isJewelGuideDue() {
    if (getPreferenceConfig(Preference::JewelUses) >= kJewelGuideUses)
        return true;
    // The castle has to be at exactly level 4 and not busy. At any other level, only the count of
    // jewel uses can make the guide due.
    const OM_City* home = g_Country->getCityByCityType(CityType::Home);
    const OM_BuildingOfCity* castle = home ? home->getBuilding(BuildingType::Castle) : nullptr;
    return castle && !castle->busy && castle->level == kJewelGuideCastleLevel;
}

} // namespace

// --- Starting a chapter ---

bool GameScene::checkStartNewTutorial(bool checkScreen, bool testOnly) {
    // g_bCheckStartNewTutorial is a request for one check. These early exits leave it standing, so
    // a call on the wrong screen does not use it up.
    if (hasGameStatus(GameStatus::Visiting) || g_bNewTutorial || !g_bCheckStartNewTutorial)
        return false;
    if (checkScreen && !checkQuestGuideCondition(true))
        return false;
    // From here on the request is spent, even if a later condition refuses the chapter.
    if (!testOnly)
        g_bCheckStartNewTutorial = false;
    if (!mayStartChapter())
        return false;

    const RowList triggers = baseTable().getTutorialTriggerQuest();
    // Only the first due row is considered. If its detailed conditions fail, later rows are not
    // tried in this call, so the row order sets the priority.
    const auto due = std::ranges::find_if(triggers, isTriggered);
    if (due == triggers.end())
        return false;
    const int chapter = due->getInt(TutorialTriggerCol::Tutorial);
    if (!checkDetailConditionForNewTutorialStart(chapter, due->getInt(TutorialTriggerCol::Quest)) || testOnly)
        return false;

    startNewTutorial(chapter);
    // The flag is read again because it, and not the call itself, tells whether the chapter is now
    // running. The server hears of the start only in that case.
    if (g_bNewTutorial)
        sendTutoStart();
    return g_bNewTutorial;
}

// Adds the conditions that the trigger table does not express, chapter by chapter. A chapter
// without a case here needs nothing beyond its trigger.
bool GameScene::checkDetailConditionForNewTutorialStart(int tutorialId, int questId) {
    if (!g_Country)
        return false;
    const OM_City* city = currentCity();
    switch (tutorialId) {
    case Training: return city && hasIdleBarrack(*city) && hasRoomForMilitia(*city);
    case Equipment: return city && isReadyForFirstEquipment(*city);
    case PlayerBattle:
        return g_Country->maxHeroLevel >= setting(Setting::PvpMinHeroLevel) &&
               g_Country->score >= setting(Setting::PvpMinScore);
    case Tower: return !g_Country->getDefenseTower();
    case NewLand:
        if (const OM_City* land = g_Country->getCityByCityType(CityType::Land2); !land || !land->isValid())
            return hasKeysForSecondLand(questId);
        // The second land is already owned, so the chapter is reported as ended without being
        // played. sendTutoEnd takes no id, so the current chapter is set just for the call and
        // then put back to -1.
        g_nCurrentTutorialID = NewLand;
        sendTutoEnd();
        g_nCurrentTutorialID = -1;
        return false;
    default: return true;
    }
}

// --- While a tutorial runs ---

void GameScene::hideMenuInNewTutorial() {
    if (g_bNewTutorial)
        hideMenu();
}

// Unlike hideMenuInNewTutorial, this also acts when g_bTutorial alone is set.
void GameScene::advanceTutorial() {
    if (g_bTutorial || g_bNewTutorial) {
        hideMenu();
        doNextScriptWithDelay(kScriptPause);
    }
}

void GameScene::abortNewTutorial() {
    if (g_bNewTutorial)
        exceptionTuto();
}

void GameScene::exceptionTuto() {
    if (g_bNewTutorial) {
        // The end is reported before the current id is cleared, the same order as for the skipped
        // land chapter. endScript below runs whether or not a new tutorial was active.
        sendTutoEnd();
        g_nCurrentTutorialID = -1;
    }
    endScript();
}

void GameScene::checkConstructCompleteForNewTutorial() {
    const OM_City* city = currentCity();
    const OM_BuildingOfCity* building = city ? city->getBuilding(g_nDForNewTutorial) : nullptr;
    const OM_RemainTimeInfo* job = building ? building->getProgressRemainInfo() : nullptr;
    // A wait with nothing to watch is over, like one whose job is done.
    tutorialConstructionDone_ = !job || job->getRemainTime() <= 0;
    // While time remains, only the flag is updated and the wait goes on. Once the job is done, the
    // wait action is stopped and its message hidden before the next script step is scheduled.
    if (tutorialConstructionDone_) {
        stopActionByTag(SceneActionTag::kTutorialWait);
        hideWaitMessageForNewTutorial();
        doNextScriptWithDelay(kScriptPause);
    }
}

void GameScene::hideWaitMessageForNewTutorial() {
    callIf(hud_, &UILayer::hideWaitMessageForNewTutorial);
}

void GameScene::showNewTutorialMode(bool on) {
    callIf(hud_, &UILayer::showNewTutorialMode, on);
}

void GameScene::setDataForNewTutorial(int step) {
    callIf(hud_, &UILayer::setDataForNewTutorial, step);
}

void GameScene::goAheadAttackNewLand(int cityType) {
    callIf(hud_, &UILayer::goAheadAttackNewLand, cityType);
}

void GameScene::showChatUIForNewTutorial(bool show) {
    if (map_)
        callIf(hud_, &UILayer::showChatUIForNewTutorial, show);
}

// --- Guides ---

bool GameScene::checkEquipExperienceGuide() {
    const bool shown = showNewGuide(NewGuideId::EquipExperience);
    if ((shown || isUnlockEquipExperience()) && getPreferenceConfig(Preference::EquipmentGuide) != kEquipmentGuideDone)
        setPreferenceConfig(Preference::EquipmentGuide, kEquipmentGuideOpen);
    refreshNewHeroesBadge();
    return shown;
}

// Shows at most one of the three guides per call, in the order listed. The equipment guide gets
// its turn only when none of them was shown.
void GameScene::checkPvpStartGuide() {
    for (const int guide : {NewGuideId::AfterDungeon, NewGuideId::PlayerBattles, NewGuideId::GrowingHeroes})
        if (showNewGuide(guide))
            return;
    checkEquipExperienceGuide();
}

void GameScene::startJewelEventGuide() {
    if (g_bNewTutorial || !g_Country || g_Country->getIapSpecailProductType() < 1 ||
        getPreferenceConfig(Preference::JewelGuideShown) || !isJewelGuideDue())
        return;
    // Written before the shop opens, so that a later call stops at the check above and the guide
    // starts only once.
    setPreferenceConfig(Preference::JewelGuideShown, 1);
    showBuyJewel();
    // A quest guide may still occupy the focus layer. It is ended and its children are removed
    // before the layer is made visible for the jewel guide.
    if (tutorialFocus_) {
        tutorialFocus_->endQuestGuide();
        tutorialFocus_->removeAllChildren();
        tutorialFocus_->setVisible(true);
    }
    callIf(tutorialText_, &Tutorial_Text::startQuestGuide, kJewelGuide);
}
