/*
 * Keeps the balloons over the buildings of the city on screen in step with what those buildings
 * have to offer. Each refresh passes through prepareBallon(), which finds the building's balloon
 * by its tag or makes one, and picks the current icon; applyMode() then hands over the drawing
 * mode, and the rules for that kind of building decide between showBallon() and hideBallon().
 * Children are tied to buildings by their tags alone, which is how the two adjust methods find the
 * building that a child has to follow.
 */
#include "screens/map/balloons/GetResourceUILayer.h"

#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "screens/map/MapDoor.h"
#include "screens/map/balloons/BalloonIcon.h"
#include "screens/shared/animation/ParticleLayer.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"

// Every tag of the highest id that a city's building may bear is a number.
static_assert(OM_BuildingOfCity::kMostId <= (INT32_MAX - 1) / GetResourceUILayer::kTagsPerBuilding - 1);

namespace {

using Holder = UI_BuildingCompleteProduction;

// A building that fills quickly still gives the player this long after a collection.
constexpr int kQuietSeconds = 60;

// Both tests must pass: 50 produced out of 400 makes 125 permill, and a standbyTime exactly 60
// seconds back is still too recent. A productionMax below 1 counts as 0 permill, which also avoids
// dividing by zero.
bool isWorthCollecting(const OM_BuildingOfCity& building) {
    const double permill = building.productionMax < 1 ? 0 : building.getProducedQty() * 1000.0 / building.productionMax;
    return permill >= setting(Setting::BalloonFillPermill) && getNowTime(0) - building.standbyTime > kQuietSeconds;
}

bool hasNoRoomFor(BuildingType type) {
    const Resource product = getProductionResourceType(type);
    return product != Resource::None && currentCity() && currentCity()->isWarehouseFull(product, false);
}

// Their balloons come and go with what they have to tell, so adding one also shows it.
bool hasChangingBalloon(const OM_BuildingOfCity& building) {
    using enum BuildingType;
    return building.trains || OM_BaseTable::isDefenseTower(building.type) ||
           IdOf(building.type).isOneOf(AllianceOffice, AllianceStatue) ||
           IdOf(building.imageType).isOneOf(TimeDungeon, ResearchCenter);
}

} // namespace

// A building's balloon, when it has one, and the icon that it should carry now.
struct GetResourceUILayer::Balloon {
    OM_BuildingOfCity* building = nullptr;
    // Null when there is no balloon and none could be made, which can happen with an icon set if
    // the building has no display.
    Holder* holder = nullptr;
    BalloonIcon icon;
    bool isNew = false;

    // True when the building's outline pulses along with the icon.
    bool applyMode() const {
        if (holder)
            holder->setNoBallonFrame(icon.mode, icon.scale());
        if (!icon || icon.mode != BalloonMode::Pulsing || hasGameStatus(GameStatus::Rearranging))
            return false;
        building->runHighlightActionForBuildingStatus();
        return true;
    }
};

GetResourceUILayer* GetResourceUILayer::create() {
    auto* layer = make<GetResourceUILayer>();
    setGetResourceUILayer(layer);
    return layer;
}

UI_BuildingCompleteProduction* GetResourceUILayer::getBallon(int buildingId) const {
    return childByTag<Holder>(getTag(buildingId));
}

GetResourceUILayer::Balloon GetResourceUILayer::prepareBallon(OM_BuildingOfCity* building) {
    const OM_City* city = cityOnScreen();
    if (!building || !city)
        return {};
    Balloon balloon{building, getBallon(building->id), getBuildingStatusIconSpriteFrameName(*building, *city)};
    if (balloon.holder) {
        // A refill of the city's buildings has left it without its record.
        balloon.holder->resetBuildingInformation(building);
    } else if (balloon.icon && building->display) {
        balloon.isNew = true;
        balloon.holder = Holder::allocUI_BuildingCompleteProduction(building, balloon.icon.frame, balloonTap());
        balloon.holder->setPosition(building->display->getBuildingPositionWindowSpace(true));
        addChild(balloon.holder, 0, getTag(building->id));
    }
    return balloon;
}

void GetResourceUILayer::addUI(OM_BuildingOfCity* building) {
    const Balloon balloon = prepareBallon(building);
    // Without an icon, a balloon that already exists is left as it is; hiding it is up to the
    // refresh methods.
    if (!balloon.icon)
        return;
    if (!balloon.isNew)
        callIf(balloon.holder, &Holder::resetIcon, balloon.icon.frame);
    else if (!isVisiting() && building->producing)
        balloon.holder->showHelperBadge(!building->busy && building->helperId != -1);

    // applyMode() stands first so that it runs for every icon, pulsing or not; a pulsing one is
    // then shown even while the building is Collecting.
    if (balloon.applyMode() || (hasChangingBalloon(*building) && building->status != BuildingStatus::Collecting))
        showBallon(balloon);
}

void GetResourceUILayer::refreshGetResourceUI_ForProductionBuilding(OM_BuildingOfCity* building) {
    const Balloon balloon = prepareBallon(building);
    // A null building leaves the holder null as well, so this one test covers both.
    if (!balloon.holder)
        return;
    balloon.applyMode();

    if (isVisiting()) {
        if (!building->busy)
            showBallon(balloon);
    } else if (building->busy) {
        showBallonIf(building->status == BuildingStatus::Finished, balloon);
    } else if (building->status != BuildingStatus::Collecting) {
        const bool ripe = isWorthCollecting(*building);
        showBallonIf(ripe, balloon);
        if (ripe) {
            // isWorthCollecting() subtracts this from the current time, so with 0 the quiet wait
            // no longer holds the balloon back at the next refresh.
            building->standbyTime = 0;
            // showBallon() switches the badge off, so it has to be set afterwards.
            balloon.holder->showHelperBadge(building->helperId != -1);
        }
    }
}

void GetResourceUILayer::refreshGetResourceUI_ForTrainingBuilding(OM_BuildingOfCity* building) {
    const Balloon balloon = prepareBallon(building);
    if (!balloon.holder || isVisiting())
        return;
    balloon.applyMode();

    // Work in progress outranks the rules by type: a busy building shows its balloon only once it
    // is Finished. An idle one that fits no rule below keeps its balloon as it was.
    if (building->busy)
        showBallonIf(building->status == BuildingStatus::Finished, balloon);
    else if (building->type == BuildingType::AllianceStatue)
        showBallonIf(g_Country->isExistNotOpenedGift(), balloon);
    else if (building->type == BuildingType::AllianceOffice)
        showBallonIf(g_Country->isExistReceivedTrap(), balloon);
    else if (building->type == BuildingType::HallOfHeroes)
        showBallonIf(g_Country->isExistNewRecruitHero(RecruitList::Both), balloon);
    else if (building->trains && building->status != BuildingStatus::Collecting)
        showBallonIf(static_cast<bool>(balloon.icon), balloon);
}

void GetResourceUILayer::refreshGetResourceUI_ForTimeDungeon(OM_BuildingOfCity* building) {
    const Balloon balloon = prepareBallon(building);
    if (!balloon.holder || isVisiting())
        return;
    balloon.applyMode();
    // When the building is idle the icon alone decides, because productOf() leaves it empty until
    // a hero or a research is ready.
    showBallonIf(building->busy ? building->status == BuildingStatus::Finished : static_cast<bool>(balloon.icon),
                 balloon);
}

void GetResourceUILayer::refreshGetResourceUI_ForResearchCenter(OM_BuildingOfCity* building) {
    refreshGetResourceUI_ForTimeDungeon(building);
}

void GetResourceUILayer::showBallonIf(bool show, const Balloon& balloon) {
    if (show)
        showBallon(balloon);
    else
        hideBallon(balloon);
}

void GetResourceUILayer::showBallon(const Balloon& balloon) {
    balloon.building->balloonShown = true;
    resetBallon(balloon.building);
    if (!balloon.holder)
        return;
    balloon.holder->resetIcon(balloon.icon.frame);
    balloon.holder->setVisible(true);
    balloon.holder->showHelperBadge(false);
}

void GetResourceUILayer::hideBallon(const Balloon& balloon) {
    // The holder must not be null here, which the refresh methods ensure by returning early
    // without one.
    balloon.building->balloonShown = false;
    balloon.holder->resetNormalUI();
    balloon.holder->setVisible(false);
}

void GetResourceUILayer::resetBallon(OM_BuildingOfCity* building) {
    Holder* holder = building ? getBallon(building->id) : nullptr;
    if (!holder)
        return;
    holder->resetBallonFrameVisible();
    // Collecting and Completing keep the look they have. A full warehouse turns the balloon red
    // only in the default case, so finished work is not marked for lack of room.
    switch (building->status) {
    case BuildingStatus::Collecting:
    case BuildingStatus::Completing: break;
    case BuildingStatus::Finished: holder->resetNormalUIWhenOnlyRedUI(); break;
    default:
        if (hasNoRoomFor(building->type))
            holder->setRedUI();
        else
            holder->resetNormalUI();
    }
}

void GetResourceUILayer::removeUI(int buildingId) {
    removeChild(getBallon(buildingId));
    // The gauge belongs to one building, so removing the balloon of another leaves it running.
    if (marketTimer_ && marketTimer_->tag() == getMarketOpenTimerTag(buildingId))
        removeMarketTimer();
}

void GetResourceUILayer::removeAllChildren() {
    removeMarketTimer();
    Layer::removeAllChildren();
}

void GetResourceUILayer::initBallonType(OM_BuildingOfCity* building) {
    if (building)
        callIf(getBallon(building->id), &Holder::initBallonType);
}

void GetResourceUILayer::setGettingUI(int buildingId) {
    callIf(getBallon(buildingId), &Holder::setGettingUI);
}

void GetResourceUILayer::resetNormalUIWithBuildingID(int buildingId) {
    callIf(getBallon(buildingId), &Holder::resetNormalUI);
}

Point GetResourceUILayer::getDefenseTowerBallonPosition() const {
    const OM_BuildingOfCity* tower = callIf(g_Country, &OM_Country::getDefenseTower);
    return tower ? callIf(getBallon(tower->id), &Node::position) : Point();
}

// --- Following the map ---

OM_Building* GetResourceUILayer::buildingUnder(const Node& child) {
    // The sign is dropped and the division ignores the slot: for building 7, tags 43, -46 and 48
    // all give 7, while 49 is the first of building 8.
    const OM_BuildingOfCity* building =
        callIf(cityOnScreen(), &OM_City::getBuildingOfCity, getBuildingIDWithTag(child.tag()));
    return building ? building->display.get() : nullptr;
}

void GetResourceUILayer::adjustBuildingUIPosition() {
    for (Node* child : children()) {
        OM_Building* building = buildingUnder(*child);
        if (!building)
            continue;
        const Point position =
            child == marketTimer_ ? marketTimerPosition(*building) : building->getBuildingPositionWindowSpace(true);
        child->setPosition(position);
        // A rising reward runs its move under its own tag. The start is shifted too, so that the
        // rest of the rise is counted from the building's new place.
        if (auto* rise = dynamic_cast<MoveBy*>(child->actionByTag(child->tag())))
            rise->setStartPosition(position);
    }
}

void GetResourceUILayer::adjustBuildingUIScale() {
    const float zoom = getZoomScale();
    for (Node* child : children()) {
        // Only ParticleLayer children with a negative tag follow the zoom; balloons and the
        // market's gauge have positive tags and keep their size.
        if (child->tag() >= 0 || !dynamic_cast<ParticleLayer*>(child))
            continue;
        if (const OM_Building* building = buildingUnder(*child))
            child->setScale(static_cast<float>(building->getAnimationScaleByBuildingSize() * zoom));
    }
}
