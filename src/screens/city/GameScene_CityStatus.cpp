// While the city lies open, a round of checks shows one warning or notice at a time; a tap leads on to the next.
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_EquipmentRental.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/map/MapDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"

namespace {

// The steps' numbers also choose the warnings' icons.
enum Step {
    // The round walks these values upward, so renumbering a step changes both when its check runs
    // and what a caller's firstStep means.
    DefenseTower = 0,
    TowerGarrison = 1,
    // Has no check of its own; the garrison step moves the counter here while it runs.
    AfterTower = 2,
    Monsters = 3,
    Rental = 4,
    RecommendedQuest = 5,
    DiscountSale = 6,
    DungeonEvent = 7,
    PvpEvent = 8,
    SixthLand = 9,
    // The round is over once the counter passes this value, so a step added after SixthLand has to
    // become the new LastStep.
    LastStep = SixthLand
};

constexpr int kWarningColour = 0xFF7F00;
// Used only when the new tutorial cuts a round short; a round that reaches its end calls its
// callback at once.
constexpr double kCompletionDelay = 0.05;

// The missions that introduce the defense tower.
constexpr int kTowerQuest = 22;
constexpr int kLaterTowerQuest = 310;
constexpr int kTowerCastleLevel = 2;

constexpr int kLastMonsterStage = 80;
constexpr int kMonsterStageStep = 20;
// Three hours, or 10800 seconds. With exactly that much left there is no warning yet.
constexpr int kRentalWarningSeconds = 3 * 3600;

// Outside the home city the castle's level decides, from level 2 on. The home city ignores the
// castle and goes by the missions: it is enough that mission 22 is present and not closed, or that
// either 22 or 310 no longer counts as incomplete.
bool shouldHaveTower(const OM_City& city) {
    if (city.cityType != CityType::Home)
        return city.getCastleLevel() >= kTowerCastleLevel;
    const OM_Quest* quest = g_Country->getMissionQuest(kTowerQuest);
    return (quest && quest->status != QuestStatus::Closed) || !g_Country->isMissionQuestIncomplete(kTowerQuest) ||
           !g_Country->isMissionQuestIncomplete(kLaterTowerQuest);
}

std::string towerWarning(const OM_City& city) {
    if (!shouldHaveTower(city) || g_Country->getDefenseTower())
        return {};
    return getStringForIPhone("tCityStatusMessage_NoDefenseTower");
}

// Either setting at 0 or below turns the check off, and so does a best hero above the last checked
// level. With a gap of 10 and a last checked level of 50, a country whose best hero is level 40 is
// warned about a tower hero of level 30 or lower; once its best hero reaches 51 there is no such
// warning.
bool isTooWeakForTower(const OM_HeroOfCity& hero) {
    const int gap = setting(Setting::TowerManagerLevelGap);
    const int lastCheckedLevel = setting(Setting::TowerManagerCheckMaxLevel);
    const int level = g_Country->maxHeroLevel;
    return gap > 0 && lastCheckedLevel > 0 && level <= lastCheckedLevel && hero.getLevel() <= level - gap;
}

std::string garrisonWarning(const OM_City& city) {
    const OM_BuildingOfCity* tower = g_Country->getDefenseTower();
    // A tower at level 0 gets no garrison warning, though its existence already silences
    // towerWarning.
    if (!tower || tower->level == 0)
        return {};

    std::string text;
    if (const OM_HeroOfCity* hero = city.getManagedHero(tower->id, 0); !hero)
        text = getStringForIPhone("tCityStatusMessage_NoDefenseHero");
    else if (isTooWeakForTower(*hero))
        text = getStringForIPhone_DBFirst("tST_20150402_002");
    // The scouts' sentence joins the one about the hero instead of replacing it, so a tower with
    // neither gives one message with a blank line between the two.
    if (city.scoutsInTower <= 0)
        text += (text.empty() ? "" : "\n\n") + getStringForIPhone("tCityStatusMessage_NotEnoughScouterForAntiScouting");
    return text;
}

// Decides from the land's score and the row of its monster stage. There is no threat in the home
// city, on cleared land, without a row for the stage, or once the land's score has reached the
// stage's.
bool isThreatened(const OM_City& city) {
    using Col = CityMonsterCol;
    const NewLandState& land = city.land;
    const Row stage = baseTable().getBaseCityMonsterInfo(city.cityType, land.monsterStage);
    if (city.cityType == CityType::Home || land.cleared || !stage || stage.getInt(Col::Score) <= land.score)
        return false;

    int64_t missing = stage.getInt(Col::Line0Count);
    for (int line = 1; line < NewLandState::kLineCount; ++line)
        missing += stage.getInt(Col::Line1Count + (line - 1) * Col::LineStride);
    for (const int count : land.monsterCounts)
        missing -= count;
    if (missing != 0)
        return true;

    // With the full number of monsters present, the next stage decides. At stage 40 the row of
    // stage 60 is read: the land is threatened if that row is missing or asks for more than the
    // land's score. Stage 80 is the last, so there the answer is false.
    const Row next = baseTable().getBaseCityMonsterInfo(city.cityType, land.monsterStage + kMonsterStageStep);
    return land.monsterStage != kLastMonsterStage && (!next || next.getInt(Col::Score) > land.score);
}

std::string monsterWarning(const OM_City& city) {
    if (!isThreatened(city))
        return {};
    return isMapInvadedByMonster() ? getStringForIPhone("tCityStatusMessage_Invaded")
                                   : getStringForIPhone_DBFirst("tST_20151016_002");
}

// Left to chance, so that it does not nag; likelier while a hero wears the set.
std::string rentalWarning() {
    if (g_Country->getEquipmentRentalStatus() != RentalStatus::Running ||
        g_Country->getRemainTimeForEquipExperience() >= kRentalWarningSeconds)
        return {};
    const OM_EquipmentRental* rental = g_Country->equipmentRental.get();
    // Remainders 0 to 4 out of ten show the notice while the rental's hero wears the set, which is
    // half the rounds; otherwise only 0 to 2 do.
    const int chanceInTen = rental && rental->isWornBy(rental->heroId) ? 5 : 3;
    return nextRandom() % 10 < chanceInTen ? getStringForIPhone("tExpireNoticeEquipExperience") : "";
}

// A true result halts the round, and the caller shows nothing itself, so putting up the notice is
// left to these HUD checks.
bool showEventNotice(UILayer& hud, int step) {
    switch (step) {
    case RecommendedQuest: return hud.checkExistNewRecommendQuest();
    case DiscountSale: return hud.checkOnDiscountSaleEvent(true);
    case DungeonEvent: return hud.checkOnDungeonEvent(true);
    case PvpEvent: return hud.checkOnPvpEvent(true);
    case SixthLand: return hud.checkOn6thLand();
    default: return false;
    }
}

} // namespace

// The rating is handed over as the round's callback, so it waits until the steps have run out and
// the notices have been tapped away.
void OrrimundLayer::checkCityStatusAndRating() {
    if (g_GameScene)
        g_GameScene->checkNewCityStatus(true, 0, {this, &OrrimundLayer::showRating});
}

// Replaces the step, the event flag and the callback of a round still under way; the earlier
// callback is then not called.
void GameScene::checkNewCityStatus(bool withEvents, int firstStep, NodeCallback done) {
    cityStatusChecked_ = true;
    cityStatusWithEvents_ = withEvents;
    cityStatusDone_ = std::move(done);
    // One below the wanted step, because checkCityStatus counts up before it runs a step: 0 is
    // stored as -1, and RecommendedQuest as 4.
    cityStatusStep_ = firstStep - 1;
    checkCityStatus();
}

// Starts at step 5, so the warnings about the city itself are passed over and only the event
// notices are checked.
void GameScene::restartQuestGuideMonitoring() {
    checkNewCityStatus(true, RecommendedQuest, {this, &GameScene::selectorForCheckCityStatusGoNext});
}

// Carries on from the stored step, so the message just closed is not checked again in this round.
void GameScene::hideAndNextCityStatus() {
    hideTappedWaringMessage();
    checkCityStatus();
}

void GameScene::checkCityStatus() {
    while (!g_bNewTutorial) {
        // Asked before the counter moves, so a round that stops here keeps its place and does not
        // call its callback.
        if (!checkQuestGuideCondition(false))
            return;
        if (++cityStatusStep_ > LastStep) {
            // A copy, because the callback may start another round.
            const NodeCallback done = cityStatusDone_;
            return done(this);
        }
        // Something is on the screen now; the round rests until hideAndNextCityStatus takes it up
        // again.
        if (runCityStatusStep())
            return;
    }
    // Reached only through the loop's condition, that is, when the new tutorial is running.
    if (cityStatusDone_)
        registOnceAction(this, cityStatusDone_, kCompletionDelay, SceneActionTag::kNone);
}

// True when the step has something to show.
bool GameScene::runCityStatusStep() {
    // Tested before the city is looked up, since the event notices need the HUD but no current
    // city. With events off, these steps report nothing and the loop runs on to the end.
    if (cityStatusStep_ >= RecommendedQuest)
        return cityStatusWithEvents_ && hud_ && showEventNotice(*hud_, cityStatusStep_);

    const OM_City* city = currentCity();
    if (!city)
        return false;
    std::string warning;
    switch (cityStatusStep_) {
    case DefenseTower: warning = towerWarning(*city); break;
    case TowerGarrison:
        // Set before the warning is shown, so that a garrison warning appears under number 2. The
        // next count then leads to Monsters, whether or not there was a warning.
        cityStatusStep_ = AfterTower;
        warning = garrisonWarning(*city);
        break;
    case Monsters: warning = monsterWarning(*city); break;
    case Rental: warning = rentalWarning(); break;
    default: break;
    }
    if (!warning.empty())
        showTappedWarningMessage(warning);
    return !warning.empty();
}

void GameScene::showTappedWarningMessage(const std::string& text) {
    if (g_bNewTutorial || !checkQuestGuideCondition(false))
        return;
    endQuestGuide();
    // Goes to the overload that takes a colour, so this is no recursion.
    showTappedWarningMessage(text, kWarningColour);
}

void GameScene::selectorForCheckCityStatusGoNext() {
    // The tutorial check stands last so that it is asked only for a loaded country in ordinary
    // play; when it returns true, nothing below runs.
    if (!g_Country || hasGameStatus(GameStatus::Visiting | GameStatus::SixthLand) || checkStartNewTutorial(true, false))
        return;

    resetCompetitionUI(false);
    // A guide number of -1 means there is nothing to guide to, and a guide already being monitored
    // does not get its timer set up again.
    if (g_Country->guideQuest && g_Country->guideQuest->guideNumber != -1 && !g_bMonitoringQuestGuide)
        initQuestGuideTimer();
    checkChangeWarMedalClass();

    // A lambda and not a stored result, because the Facebook checks between its two uses may
    // change the answer.
    const auto isUndisturbed = [this] { return !isPopupOpened() && !warMedalAnimationRuns_; };
    if (isUndisturbed() && !checkFacebookLoginTrigger())
        checkFacebookLikeTrigger();
    if (!g_bNewTutorial && isUndisturbed())
        startJewelEventGuide();
}
