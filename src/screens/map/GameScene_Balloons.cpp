// The balloons over buildings: when they show, what a tap on one does, and the effects of a harvest.
// Also the city of an ally being visited, and the watch over running buffs.
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/city/CityDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/map/MapLayer.h"
#include "screens/map/balloons/BalloonIcon.h"
#include "screens/map/balloons/GetResourceUILayer.h"
#include "screens/map/balloons/UI_BuildingGetResourceMenu.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/tutorial/TutorialDoor.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"

namespace {

constexpr char kHarvestParticle[] = "particle/00_Harvest.plist";
constexpr char kSpeedUpParticle[] = "particle/00_SpeedUp.plist";
constexpr double kHarvestParticleScale = 1.5;
constexpr double kVisitTickSeconds = 0.1;

// Gives null for a null city as well as for a missing building, so callers can pass the city on
// screen unchecked and test one result.
OM_BuildingOfCity* findBuilding(const OM_City* city, BuildingType type) {
    return city ? city->getBuilding(type) : nullptr;
}

void showBalloonIf(GameScene& scene, bool show, OM_BuildingOfCity& building) {
    if (show)
        scene.addGetResourceUI(&building);
    else
        scene.removeGetResourceUI(building.id);
}

// A young kingdom is also reminded when its best hero has left the tower's manager far behind.
bool isNeglected(const OM_BuildingOfCity& tower, const OM_City& city) {
    const OM_HeroOfCity* manager = tower.getManagedHero(0);
    // A missing manager or a magicFlyerCount of zero is neglect in itself, whatever the heroes'
    // levels.
    if (!manager || city.magicFlyerCount <= 0)
        return true;
    const int gap = setting(Setting::TowerManagerLevelGap);
    const int lastLevel = setting(Setting::TowerManagerCheckMaxLevel);
    // Either setting at 0 switches the level check off. With a gap of 10 and a last level of 30, a
    // best hero of level 25 makes a manager of level 15 neglected, since 25 - 10 >= 15, but not
    // one of level 16. Once the best hero reaches level 31 the check no longer applies.
    return gap > 0 && lastLevel > 0 && g_Country->maxHeroLevel <= lastLevel &&
           g_Country->maxHeroLevel - gap >= manager->getLevel();
}

// An ordinary building hands every tap to its balloon while busy. The alliance office and the
// defence towers can still be used during a job, so they do that only once the job is finished,
// and otherwise open what they offer when idle. A visitor's tap on those two does nothing.
void tapBusyBuilding(GameScene& scene, OM_BuildingOfCity& building, UI_BuildingGetResourceMenu& balloon) {
    const bool office = building.type == BuildingType::AllianceOffice;
    const bool keepsWorking = office || OM_BaseTable::isDefenseTower(building.type);
    if (keepsWorking && isVisiting())
        return;
    if (!keepsWorking || building.status == BuildingStatus::Finished)
        balloon.setGettingUI();
    else if (office)
        scene.requestCountryInfoTrap(MsgFlags::Busy);
    else
        scene.selectBuilding(building.display);
}

// The order of the cases matters: the first ones act even in a monster area or without a city, and
// the check in the middle stops all the rest there. What reaches the last branch is collected
// directly through its balloon.
void tapIdleBuilding(GameScene& scene, OM_BuildingOfCity& building, UI_BuildingGetResourceMenu& balloon) {
    const OM_City* city = cityOnScreen();
    if (building.type == BuildingType::AllianceStatue) {
        scene.requestCountryInfoPresent(MsgFlags::Busy);
    } else if (building.type == BuildingType::AllianceOffice) {
        scene.requestCountryInfoTrap(MsgFlags::Busy);
        // These open even in a monster area, the buildings collected in a popup below only outside one.
        // NOLINTNEXTLINE(bugprone-branch-clone)
    } else if (building.imageType == BuildingType::TimeDungeon || OM_BaseTable::isDefenseTower(building.type)) {
        scene.selectBuilding(building.display);
    } else if (building.imageType == BuildingType::ResearchCenter) {
        scene.showFullPopupResearchCenter(&building);
    } else if (building.inMonsterArea || !city) {
        return;
    } else if (building.type == BuildingType::HallOfHeroes) {
        scene.selectBuildingTutorialNextScript(building.display);
    } else if (isCollectedInPopup(building.type) ||
               (building.type == BuildingType::Hospital && !building.finishedFactory && !isHealing(building, *city) &&
                isHospitalFull(building, *city))) {
        // A hospital opens only when it is full, is not healing and has no finishedFactory. In any
        // other state it falls through to the last branch and is collected like the rest.
        scene.selectBuilding(building.display);
    } else {
        // Marks that a request is under way. If its answer never comes, resetProductBuildingStatus
        // turns Collecting back into Standby. Buildings that neither produce nor train keep their
        // status.
        if (building.producing || building.trains)
            building.status = BuildingStatus::Collecting;
        balloon.setGettingUI();
    }
}

} // namespace

// --- Balloons ---

void GameScene::setGetResourceUILayer(GetResourceUILayer* layer) {
    balloons_ = layer;
}

GetResourceUILayer* GameScene::getGetResourceUILayer() const {
    return balloons_;
}

void GameScene::addGetResourceUI(OM_BuildingOfCity* building) {
    callIf(balloons_, &GetResourceUILayer::addUI, building);
}

void GameScene::removeGetResourceUI(int buildingId) {
    callIf(balloons_, &GetResourceUILayer::removeUI, buildingId);
}

void GameScene::removeGetResourceUIAll() {
    callIf(balloons_, &GetResourceUILayer::removeAllChildren);
}

void GameScene::setGettingUI(int buildingId) {
    callIf(balloons_, &GetResourceUILayer::setGettingUI, buildingId);
}

void GameScene::initBallonType(OM_BuildingOfCity* building) {
    callIf(balloons_, &GetResourceUILayer::initBallonType, building);
}

void GameScene::resetBallon(OM_BuildingOfCity* building) {
    callIf(balloons_, &GetResourceUILayer::resetBallon, building);
}

void GameScene::clearRewardAnimation(OM_BuildingOfCity* building) {
    callIf(balloons_, &GetResourceUILayer::clearRewardAnimation, building);
}

void GameScene::resetNormalUI(int buildingId) {
    callIf(balloons_, &GetResourceUILayer::resetNormalUIWithBuildingID, buildingId);
}

// Goes to the map and not to the balloon layer, because the kind of balloon is first chosen there
// from the building's state. The variants below that name a kind go straight to the balloon layer,
// the choice having been made.
void GameScene::refreshGetResourceUI() {
    if (map_)
        map_->refreshGetResourceUI();
}

void GameScene::refreshGetResourceUI(OM_BuildingOfCity* building) {
    if (map_)
        map_->refreshGetResourceUI(building);
}

void GameScene::refreshGetResourceUI_ForProductionBuilding(OM_BuildingOfCity* building) {
    callIf(balloons_, &GetResourceUILayer::refreshGetResourceUI_ForProductionBuilding, building);
}

void GameScene::refreshGetResourceUI_ForTrainingBuilding(OM_BuildingOfCity* building) {
    callIf(balloons_, &GetResourceUILayer::refreshGetResourceUI_ForTrainingBuilding, building);
}

void GameScene::refreshGetResourceUI_ForResearchCenter(OM_BuildingOfCity* building) {
    callIf(balloons_, &GetResourceUILayer::refreshGetResourceUI_ForResearchCenter, building);
}

void GameScene::refreshGetResourceUI_ForTimeDungeon(OM_BuildingOfCity* building) {
    callIf(balloons_, &GetResourceUILayer::refreshGetResourceUI_ForTimeDungeon, building);
}

void GameScene::refreshGetResourceUIForVisitingGuild(OM_City* city) {
    // The city only has to exist; the map is not told which one it is, so its buildings must
    // already be in place.
    if (map_ && city)
        map_->refreshGetResourceUIForVisitingGuild();
}

Point GameScene::getDefenseTowerBallonPosition() {
    return callIf(balloons_, &GetResourceUILayer::getDefenseTowerBallonPosition);
}

void GameScene::stopAllActions() {
    Node::stopAllActions();
    // Balloons go together with the scene's actions, so they have to be refreshed before any shows
    // again.
    removeGetResourceUIAll();
}

void GameScene::refreshAllanceOfficeBallon() {
    // At home the balloon announces a received trap, even while the office is busy. On a visit it
    // offers to give one, and then the office must be idle.
    if (OM_BuildingOfCity* office = findBuilding(cityOnScreen(), BuildingType::AllianceOffice))
        showBalloonIf(*this,
                      isVisiting() ? !office->busy && g_Country->isPossibleToGiveATrap()
                                   : g_Country->isExistReceivedTrap(),
                      *office);
}

void GameScene::refreshAllanceStatueBallon() {
    // On a visit any idle statue gets a balloon; at home there must also be a gift not yet opened.
    if (OM_BuildingOfCity* statue = findBuilding(cityOnScreen(), BuildingType::AllianceStatue))
        showBalloonIf(*this, !statue->busy && (isVisiting() || g_Country->isExistNotOpenedGift()), *statue);
}

void GameScene::refreshDefenseTowerBallon() {
    const OM_City* city = cityOnScreen();
    if (!city || !city->buildings)
        return;
    OM_BuildingOfCity* tower = city->buildings->findIf(
        [](const OM_BuildingOfCity& building) { return OM_BaseTable::isDefenseTower(building.type); });
    // A tower at level 0 or with a finished job is skipped altogether, neither shown nor hidden.
    // Otherwise the reminder about the manager would take away the balloon that announces the
    // finished job. On a visit the reminder is always removed.
    if (tower && tower->level > 0 && tower->status != BuildingStatus::Finished)
        showBalloonIf(*this, !isVisiting() && isNeglected(*tower, *city), *tower);
}

void GameScene::refreshHallOfHeroesBallonStatus() {
    refreshGetResourceUI(findBuilding(currentCity(), BuildingType::HallOfHeroes));
}

void GameScene::showMarketOpenTimer() {
    // A NewMarket setting of 0 or less keeps the timer off.
    if (setting(Setting::NewMarket) > 0 && !hasGameStatus(GameStatus::Visiting | GameStatus::SixthLand))
        callIf(balloons_, &GetResourceUILayer::showMarketOpenTimer, findBuilding(currentCity(), BuildingType::Market));
}

// Forgets the requests that were out, whose answers will not come.
void GameScene::resetProductBuildingStatus() {
    const OM_City* city = cityOnScreen();
    if (!city || !city->buildings)
        return;
    for (OM_BuildingOfCity& building : *city->buildings) {
        // The status of a busy building is worked out afresh from its job: with 30 seconds left it
        // is Constructing at level 0 and Upgrading at level 3, and with none left it is Finished.
        if (building.busy && building.jobTime) {
            const BuildingStatus running =
                building.level > 0 ? BuildingStatus::Upgrading : BuildingStatus::Constructing;
            building.status = building.jobTime->getRemainTime() > 0 ? running : BuildingStatus::Finished;
        } else if ((building.producing || building.trains) && building.status == BuildingStatus::Collecting) {
            building.status = BuildingStatus::Standby;
        }
    }
    // Has to follow the loop, since the balloons are chosen from the statuses just corrected.
    refreshGetResourceUI();
}

bool GameScene::isFinishedHeroForTimeDungeon(int buildingId) const {
    return callIf(cityOnScreen(), &OM_City::isExistHeroTrainingCompleted, buildingId);
}

// --- Collecting ---

void GameScene::getResource(Node* sender) {
    if (hasGameStatus(GameStatus::SixthLand))
        return;
    // The selection is dropped before the sender is looked at, so even a tap that leads nowhere
    // further clears it.
    deselectBuilding();
    // Any sender other than a balloon casts to null and yields no building, so the balloon is
    // dereferenced below only when it gave one.
    auto* balloon = dynamic_cast<UI_BuildingGetResourceMenu*>(sender);
    OM_BuildingOfCity* building = callIf(balloon, &UI_BuildingGetResourceMenu::getBuilding);
    if (!building)
        return;
    if (building->busy)
        tapBusyBuilding(*this, *building, *balloon);
    else
        tapIdleBuilding(*this, *building, *balloon);
}

void GameScene::getResourceOrGetSoldier(OM_BuildingOfCity* building) {
    constexpr int kEveryReadySlot = -1;
    if (!building || !g_Country)
        return;
    // Comes before any look at the status: on a visit the tap gives help, and never collects from
    // or completes the ally's building.
    if (isVisiting()) {
        giveAHelpToSomeone(building);
    } else if (building->status != BuildingStatus::Finished) {
        if (building->trains)
            getSoldierWithBuildingOfCity(building, kEveryReadySlot);
        else
            getResourceWithBuildingOfCity(building);
    } else if (building->type == BuildingType::Academy && g_Country->specialty == OM_Country::kNotChosen) {
        // The job is not completed by this tap. The specialty has to be chosen first, and once it
        // is no longer kNotChosen the next tap on the finished academy reaches the completion
        // below.
        showSelectSpecialResource();
        deselectBuilding();
    } else {
        // A chapter that points at this building still does once its job is taken over: the next tap opens it.
        if (g_bNewTutorial && !tutorialAwaitsBuilding())
            hideMenu();
        completeConstructionWithBuildingOfCity(building, MsgFlags::None);
    }
}

void GameScene::showSelectSpecialResource() {
    const auto [choice, info] = allocUI_SelectSpecialResource();
    showConfirmWithTitle(getStringForIPhone("tConfirmTitleForSelectSpecialty"), choice,
                         {this, &GameScene::selectorCountrySpecialty},
                         {this, &GameScene::selectorCloseSpecialResourceConfirm}, {.info = info});
}

void GameScene::selectorCountrySpecialty(Node* sender) {
    // Without a selection nothing is sent, and as the flag to close the confirm popup travels with
    // the request, the popup is not closed from here either.
    if (const std::optional<int> type = getSelectedSpecialResourceType(sender))
        send("country.type.r", MsgFlags::Busy | MsgFlags::CloseConfirm, {Byte(*type)});
}

void GameScene::selectorCloseSpecialResourceConfirm() {
    // A pulsing balloon ignores the normal look, so it is made anew.
    if (OM_BuildingOfCity* academy = findBuilding(currentCity(), BuildingType::Academy)) {
        // The removal must come first, or the refresh would meet the old balloon. The refresh then
        // picks the kind anew from the academy's current state.
        removeGetResourceUI(academy->id);
        refreshGetResourceUI(academy);
    }
    hideConfirmWithTitle();
}

// --- Effects ---

void GameScene::startGetResourceAnimation(OM_BuildingOfCity* building, Rows rewards) {
    // The sound and the particle come once per harvest, the reward animation once per row: three
    // rewards give one sound, one particle and three animations.
    playEffect(SoundEffect::Collect);
    startHarvestParticle(building);
    for (Row reward : rewards)
        callIf(balloons_, &GetResourceUILayer::startGetResourceAnimation, building, reward);
}

void GameScene::startHarvestParticle(OM_BuildingOfCity* building) {
    // The position comes from the building's display, so a building without one gets no particle.
    if (building && building->display)
        showParticle(kHarvestParticle, balloons_, SceneZ::kParticle, GetResourceUILayer::getParticleTag(building->id),
                     gfScaleForClipping * kHarvestParticleScale, kAnchorBottom,
                     building->display->getBuildingPositionWindowSpace(true));
}

// For a harvest shown outside the city: the caller gives parent, position and tag, and neither the
// clipping scale nor the 1.5 applies.
void GameScene::startHarvestParticle(Node* parent, Point position, int tag) {
    showParticle(kHarvestParticle, parent, SceneZ::kParticle, tag, 1, kAnchorBottom, position);
}

void GameScene::startSpeedupParticle(OM_BuildingOfCity* building) {
    if (building && building->display)
        showParticle(kSpeedUpParticle, balloons_, SceneZ::kParticle, -GetResourceUILayer::getParticleTag(building->id),
                     building->display->getAnimationScaleByBuildingSize() * getZoomScale(), kAnchorBottom,
                     building->display->getBuildingPositionWindowSpace(true));
}

// --- Visiting ---

void GameScene::showVisitGuildMode(bool on) {
    // The status changes before the HUD is told, so whatever asks isVisiting during the switch
    // already gets the new answer.
    if (on)
        setGameStatusOn(GameStatus::Visiting);
    else
        setGameStatusOff(GameStatus::Visiting);
    callIf(hud_, &UILayer::showVisitGuildMode, on);
}

// The visited city's buildings move, but the rest of the game's tick waits for the way home.
void GameScene::initCityConfigForVisitingGuild(OM_City* city, OM_Country* country) {
    stopTaggedActionForGame();
    // A null city keeps the ground that is already there.
    if (city)
        callIf(map_, &MapLayer::resetMapBG, static_cast<int>(city->cityType));
    setInitBuilding(city, country);
    // Takes the game tick's tag with the building animation alone, ten times a second.
    registRepeatAction(this, {this, &GameScene::animateBuilding}, kVisitTickSeconds, SceneActionTag::kGameTick);
}

void GameScene::refreshCityInfoForVisitingGuild(OM_City* city, OM_Country* country) {
    // The old city's balloons go first, while the new ones come as the very last step, once the
    // visited buildings have been set up. Refreshing earlier would choose balloons from the
    // buildings of the city just left.
    removeGetResourceUIAll();
    if (map_)
        map_->refreshCityInfoMapArea(city);
    if (hud_)
        hud_->refreshCountryPannel(city, country);
    initCityConfigForVisitingGuild(city, country);
    if (map_)
        map_->setMonsterRegeion(city);
    refreshGetResourceUIForVisitingGuild(city);
}

// --- Buffs ---

bool GameScene::CheckBuffStatus(std::array<bool, 2>& running) const {
    // Fills in both groups, city at index 0 and attack at index 1, and returns true when neither
    // runs. Without a city or its buffs both are false, so the result is true as well.
    const OM_City* city = currentCity();
    const auto runs = [city](BuffKind kind) {
        return city && city->buffs && city->buffs->findIf([kind](const OM_BuffOfCity& buff) {
            const Row design = baseTable().getBaseBuffType(buff.type);
            // A buff counts only with time left and a known design; a type without a row in the
            // base table is taken as not running.
            return buff.getRemainTime() > 0 && design && design.get<BuffKind>(BuffCol::Kind) == kind;
        });
    };
    running = {runs(BuffKind::City), runs(BuffKind::Attack)};
    return !running[0] && !running[1];
}

void GameScene::checkBuffFinish() {
    if (!g_Country)
        return;
    std::array<bool, 2> running{};
    const bool allOver = CheckBuffStatus(running);
    // The icons are redrawn only when they disagree with the buffs, for example when both are lit
    // but only the city buff still runs. The order of the pair must match the groups 0 and 1 of
    // the HUD. A scene that is not the current one leaves the icons alone.
    if (hud_ && g_CurrentScene == this && running != std::array{checkBuffOnWithGroup(0), checkBuffOnWithGroup(1)})
        hud_->refreshBuffIconOfTheMainUI();
    // Only ever raised here, and regardless of whether the HUD was refreshed; lowering it is left
    // to others.
    if (allOver)
        g_bCheckBuffFinish = true;
}

bool GameScene::checkBuffOnWithGroup(int group) {
    return callIf(hud_, &UILayer::checkBuffOnWithGroup, group);
}
