/*
 * Turns a server row into a building's record and drives what the map shows of it as time passes.
 * setData fills the record; monitoring then moves the status on when a job's time runs out, and
 * animating chooses the pictures for one tick. Both work from the same busy, jobTime, producing
 * and imageType fields, so a fresh row redirects them without further calls. Balloons, animations
 * and tints go through the model listener, and a building without a map object is passed over.
 */
#include "model/city/OM_BuildingOfCity.h"

#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "core/Texts.h"
#include "engine/Color.h"
#include "model/ModelListener.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/BuildingDisplay.h"
#include "model/city/OM_ResourceOfCity.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Color3B kInvadedColour{255, 0, 0};

// Looked up anew for each use and not kept, so callers must test for null every time.
BuildingDisplay* displayOf(const OM_BuildingOfCity& building) {
    return modelListener().getBuildingDisplay(building);
}

} // namespace

// The values are compared as 64-bit numbers, so one too large for an int is refused instead of
// being cut down to something that passes. The order of the && chain matters: X1 and Y1 are known
// to lie in 0..255 before getInt reads them as the lower bounds of X2 and Y2. X corners 3 and 3
// pass as a building one tile wide, while 3 and 2 are refused.
bool OM_BuildingOfCity::accepts(Row row) {
    const auto within = [&](Col column, int least, int most) {
        const std::int64_t value = row.getLong(column);
        return value >= least && value <= most;
    };
    return within(Col::Id, kPlacingId, kMostId) && within(Col::X1, 0, kMostTile) && within(Col::Y1, 0, kMostTile) &&
           within(Col::X2, row.getInt(Col::X1), kMostTile) && within(Col::Y2, row.getInt(Col::Y1), kMostTile);
}

void OM_BuildingOfCity::setData(Row row) {
    // Cleared before the row is looked at, because the readers below can leave these fields alone:
    // the name when there is no helper, the limits when no city is on screen, the image type when
    // there is no design row. An empty row clears them too, but keeps the id, level, tiles and the
    // rest as they were.
    helperName.clear();
    maxLevel = lockedManagerSlots = managerUnlockCost = 0;
    imageType = BuildingType::None;
    if (!row)
        return;

    id = row.getInt(Col::Id);
    type = BuildingType{row.getShort(Col::Type)};
    level = row.getUnsignedByte(Col::Level);
    tiles = {row.getInt(Col::X1), row.getInt(Col::Y1), row.getInt(Col::X2), row.getInt(Col::Y2)};
    // Both corner tiles belong to the building, hence the + 1: x from 4 to 6 gives 3. Only the x
    // side is measured.
    size = tiles.x2 - tiles.x1 + 1;
    flipped = row.getBool(Col::Flipped);
    busy = row.getBool(Col::Busy);
    jobTime.emplace(row.getUtfString(Col::JobStart), row.getUtfString(Col::JobEnd));

    // A busy row sets the status directly and leaves previousStatus alone; an idle one goes
    // through setStatus, which puts both at Standby. A busy row also replaces Finished, so if the
    // job's time is already over, monitoring can announce its end once more.
    if (busy)
        status = level == 0 ? BuildingStatus::Constructing : BuildingStatus::Upgrading;
    else
        setStatus(BuildingStatus::Standby);

    // Type and level must be set by now, since the readers below look up their tables with them.
    trains = isTrainingBuilding(type);
    producing = isProductionBuilding(type);
    if (producing)
        readProduction(row);
    readDesignValues();
}

void OM_BuildingOfCity::readProduction(Row row) {
    productionStart = convert2TimeSec(row.getUtfString(Col::ProductionStart));
    // At level 0 the store is 0 and the table is not asked.
    productionMax = level == 0 ? 0 : baseTable().getProductionMax(type, level);
    helperId = row.isNumber(Col::HelperId) ? row.getLong(Col::HelperId) : -1;
    if (helperId != -1)
        helperName = row.getUtfString(Col::HelperName);
}

// The limits have two sources. Without rows in the table per city type they come from the building
// type's own row; otherwise they depend on the type of the city on screen, and stay at the zeros
// from setData if there is none. managerSlots comes from the building type in both cases.
void OM_BuildingOfCity::readDesignValues() {
    const Row design = baseTable().getBuildingInfo(type);
    managerSlots = design.getUnsignedByte(BuildingTypeCol::ManagerSlots);
    if (design)
        imageType = design.get<BuildingType>(BuildingTypeCol::ImageType);

    if (!baseTable().hasRows(Table::BaseBuildingCityType)) {
        maxLevel = design.getUnsignedByte(BuildingTypeCol::MaxLevel);
        lockedManagerSlots = design.getUnsignedByte(BuildingTypeCol::LockedManagerSlots);
        managerUnlockCost = design.getInt(BuildingTypeCol::ManagerSlotCost);
    } else if (const OM_City* city = cityOnScreen()) {
        const Row inCity = baseTable().getBaseBuildingCityType(type, city->cityType);
        maxLevel = inCity.getUnsignedByte(BuildingCityTypeCol::MaxLevel);
        lockedManagerSlots = inCity.getUnsignedByte(BuildingCityTypeCol::LockedManagerSlots);
        managerUnlockCost = inCity.getInt(BuildingCityTypeCol::ManagerSlotCost);
    }
}

void OM_BuildingOfCity::setStatus(IdOf<BuildingStatus> newStatus) {
    // Must run before status is overwritten, as it keeps the old value. Upgrading to Finished
    // leaves Upgrading here, while going to Standby forgets the past.
    previousStatus = newStatus.is(BuildingStatus::Standby) ? BuildingStatus::Standby : status;
    status = newStatus.named();
}

ProgressCategory OM_BuildingOfCity::getProgressCategoryType() const {
    return level == 0 ? ProgressCategory::Construction : ProgressCategory::Upgrade;
}

std::string OM_BuildingOfCity::getProgressCategory() const {
    return getStringForIPhone(level == 0 ? "tUnderConstruction" : "tUpgrading");
}

std::int64_t OM_BuildingOfCity::getManagedHeroID(int slot) const {
    const OM_City* city = currentCity();
    return city ? city->getManagedHeroID(id, slot) : -1;
}

OM_HeroOfCity* OM_BuildingOfCity::getManagedHero(int slot) const {
    const OM_City* city = currentCity();
    return city ? city->getManagedHero(id, slot) : nullptr;
}

// The yield is worked out from the elapsed time at each call and stored nowhere. At 0.5 a second,
// 100 seconds give 50, or 40 if productionMax is 40. During a job the count ends at the job's
// start, so what was produced before it still shows.
int OM_BuildingOfCity::getProducedQty() const {
    const double perSecond = level == 0 ? 0 : baseTable().getProductionRatePerSec(type, level);
    // Nothing is produced while the builders are in.
    const std::int64_t until = busy && jobTime ? jobTime->start : serverNow();
    // A productionStart later than the end counts as no time at all, not as a negative yield.
    const double produced = static_cast<double>(std::max<std::int64_t>(0, until - productionStart)) * perSecond;
    // The limit is compared as a double before the cast, since converting a value beyond the range
    // of int is undefined.
    return produced > productionMax ? productionMax : static_cast<int>(produced);
}

// A quantity of 0 credits and animates nothing, but the balloon still goes back to standby.
// Without a city the animation plays and no stock changes.
void OM_BuildingOfCity::processResourceGet(Row row, OM_City* city) {
    const Resource resource = OM_ResourceOfCity::keyOf(row);
    if (const int quantity = row.getInt(OM_ResourceOfCity::Col::Quantity); quantity != 0) {
        if (city)
            city->addResourceQty(resource, quantity);
        modelListener().startGetResourceAnimation(this, {Int(RewardKind::Resource), Int(resource), Int(quantity)});
    }
    resetBuildingBallonToStandby(false);
}

void OM_BuildingOfCity::resetBuildingBallonToStandby(bool collected) {
    // Set ahead of the scene test, so the status is right even when there is nothing to draw.
    setStatus(BuildingStatus::Standby);
    if (!modelListener().hasGameScene())
        return;
    standbyTime = collected ? 0 : getNowTime(0);
    refreshBalloon();
}

// The first match wins, so a production building is handled as such whatever its imageType.
// Everything left over is treated as a training building.
void OM_BuildingOfCity::refreshBalloon() {
    if (producing)
        modelListener().refreshGetResourceUI_ForProductionBuilding(this);
    else if (imageType == BuildingType::TimeDungeon)
        modelListener().refreshGetResourceUI_ForTimeDungeon(this);
    else if (imageType == BuildingType::ResearchCenter)
        modelListener().refreshGetResourceUI_ForResearchCenter(this);
    else
        modelListener().refreshGetResourceUI_ForTrainingBuilding(this);
}

bool OM_BuildingOfCity::hasJobTimeLeft() const {
    return jobTime && jobTime->getRemainTime() > 0;
}

// Announces the end of a job once: the first call after the time runs out sets Finished and adds
// the popup, and later calls just refresh it. busy stays true throughout, until a new row clears
// it.
void OM_BuildingOfCity::monitoring(bool refreshProduction) {
    if (hasGameStatus(GameStatus::Visiting | GameStatus::SixthLand))
        return;

    if (!busy) {
        const bool worksOnItsOwn = imageType == BuildingType::TimeDungeon || imageType == BuildingType::ResearchCenter;
        // Production buildings are refreshed when the caller asks for it, the two special kinds on
        // each call, and training buildings not at all.
        if (producing ? refreshProduction : worksOnItsOwn)
            refreshBalloon();
        return;
    }

    if (hasJobTimeLeft())
        return;
    if (status == BuildingStatus::Finished) {
        modelListener().refreshGetResourceUI_ForProductionBuilding(this);
    } else {
        setStatus(BuildingStatus::Finished);
        modelListener().addGetResourceUI(this);
        modelListener().refreshQueueInfo(0, true);
    }
}

bool OM_BuildingOfCity::animating(const OM_City* city) {
    BuildingDisplay* view = displayOf(*this);
    if (!view)
        return false;
    return busy ? animateJob(*view) : animateIdle(*view, city);
}

bool OM_BuildingOfCity::animateIdle(BuildingDisplay& view, const OM_City* city) const {
    view.stopConstructingAnimation();

    bool working = false;
    if (producing) {
        if (isShowRainbow())
            view.animatingHelper();
        else
            view.hideHelperMark();
        // An Academy has nothing to make until the country has chosen its specialty, so it stands
        // still even with room in its store.
        const bool lacksProduct =
            type == BuildingType::Academy && (!g_Country || g_Country->specialty == OM_Country::kNotChosen);
        // A full store stops the animation. At level 0 both sides are 0, so the building counts as
        // idle.
        working = !lacksProduct && getProducedQty() < productionMax;
    } else if (imageType == BuildingType::TimeDungeon) {
        working = city && city->isExistHeroTrainingProgress(id);
    } else if (imageType == BuildingType::ResearchCenter) {
        working = g_Country && g_Country->getOnResearch(type);
    } else {
        return false; // the training buildings are animated by their slots
    }

    if (working)
        return view.animatingProducing();
    view.stopProducingAnimation();
    return false;
}

bool OM_BuildingOfCity::animateJob(BuildingDisplay& view) const {
    // Reports a change only while time is left. Once it has run out the building stays busy, but
    // its animation is stopped and the result is false.
    if (hasJobTimeLeft()) {
        const bool changed = view.animatingConstruct();
        if (producing || imageType == BuildingType::TimeDungeon)
            view.stopProducingAnimation();
        return changed;
    }
    if (imageType == BuildingType::ResearchCenter)
        view.stopProducingAnimation();
    else
        view.stopConstructingAnimation();
    return false;
}

void OM_BuildingOfCity::checkBuildingInMonsterArea(int boundary) {
    // The last tile decides, so touching the boundary is enough: with a boundary of 20, x from 18
    // to 20 is inside and 17 to 19 is not, unless y reaches it. Buildings that neither produce nor
    // train are left unmarked.
    inMonsterArea = (producing || trains) && (tiles.x2 >= boundary || tiles.y2 >= boundary);
    setSelectedSpriteColor(inMonsterArea ? kInvadedColour : kWhite);
    setSelectedSpriteVisible(inMonsterArea);
    if (inMonsterArea)
        setSelOpacity(kOpaque);
}

void OM_BuildingOfCity::setSelectedSpriteColor(Color3B colour) {
    if (BuildingDisplay* view = displayOf(*this))
        view->setSelectedSpriteColor(colour);
}

void OM_BuildingOfCity::setSelectedSpriteVisible(bool visible) {
    if (BuildingDisplay* view = displayOf(*this))
        view->setSelectedSpriteVisible(visible);
}

void OM_BuildingOfCity::setSelOpacity(int opacity) {
    if (BuildingDisplay* view = displayOf(*this))
        view->setSelOpacity(opacity);
}

void OM_BuildingOfCity::runHighlightAction() {
    if (BuildingDisplay* view = displayOf(*this))
        view->runHighlightAction();
}

void OM_BuildingOfCity::stopHighlightAction() {
    if (BuildingDisplay* view = displayOf(*this))
        view->stopHighlightAction();
}

bool OM_BuildingOfCity::runHighlightActionForBuildingStatus() {
    BuildingDisplay* view = displayOf(*this);
    return view && view->runHighlightActionForBuildingStatus();
}

void OM_BuildingOfCity::startHelperAnimation() {
    if (BuildingDisplay* view = displayOf(*this))
        view->startHelperAnimation();
}

void OM_BuildingOfCity::startAnimationForTraining() {
    // exchange hands back the old flag, so repeated calls start the animation once until it is
    // stopped. This lets animatingForTraining call it on every tick.
    if (std::exchange(trainingAnimationRuns, true))
        return;
    if (BuildingDisplay* view = displayOf(*this))
        view->startTrainingAnimation();
}

void OM_BuildingOfCity::stopAnimationForTraining() {
    if (!std::exchange(trainingAnimationRuns, false))
        return;
    if (BuildingDisplay* view = displayOf(*this))
        view->stopTrainingAnimation();
}

bool OM_BuildingOfCity::animatingForTraining() {
    startAnimationForTraining();
    BuildingDisplay* view = displayOf(*this);
    return view && view->animatingProducing();
}
