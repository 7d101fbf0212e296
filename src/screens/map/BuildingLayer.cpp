/*
 * Keeps the nodes of the city's buildings as its children and picks, from the state of a building,
 * the balloon that should float above it. The balloons themselves live elsewhere: the choice ends
 * in a call that adds, removes or refreshes one. At home the choice splits on whether the building
 * is busy, while a visited city follows a narrower rule of its own. The methods that take no
 * building walk the shared g_BuildingHeader and do nothing while it is null.
 */
#include "screens/map/BuildingLayer.h"

#include "core/GameStatus.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "screens/map/MapDoor.h"
#include "screens/research/ResearchDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/troops/TroopDoor.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"

namespace {

bool isSeeThrough(const OM_Building& building) {
    // While paths are edited, only this rule counts: everything but the paths turns see-through,
    // busy or not.
    if (hasGameStatus(GameStatus::EditingPaths))
        return !building.isPath();
    const OM_BuildingOfCity* record = building.getBuildingOfCity();
    return building.isConstructingAnimationOn() || (record && record->busy);
}

void refreshBusyBalloon(OM_BuildingOfCity& building) {
    if (building.inMonsterArea || building.status == BuildingStatus::Finished)
        addGetResourceUI(&building);
    else if (OM_BaseTable::isDefenseTower(building.type))
        refreshDefenseTowerBallon();
    else
        removeGetResourceUI(building.id);
}

void refreshIdleBalloon(OM_BuildingOfCity& building) {
    using enum BuildingType;
    // The first match wins, so a monster area or a finished state outranks the kind of building.
    // The last branch removes the balloon, which clears one left over from an earlier state.
    if (building.inMonsterArea ||
        IdOf(building.status).isOneOf(BuildingStatus::Finished, BuildingStatus::SoldiersReady))
        addGetResourceUI(&building);
    else if (building.producing)
        refreshGetResourceUI_ForProductionBuilding(&building);
    else if (building.trains || IdOf(building.type).isOneOf(AllianceStatue, AllianceOffice, HallOfHeroes))
        refreshGetResourceUI_ForTrainingBuilding(&building);
    else if (OM_BaseTable::isDefenseTower(building.type))
        refreshDefenseTowerBallon();
    else if (building.imageType == TimeDungeon)
        refreshGetResourceUI_ForTimeDungeon(&building);
    else if (building.imageType == ResearchCenter)
        refreshGetResourceUI_ForResearchCenter(&building);
    else
        removeGetResourceUI(building.id);
}

} // namespace

BuildingLayer* BuildingLayer::allocBuildingLayer() {
    return make<BuildingLayer>();
}

void BuildingLayer::addChildWithBuilding(const OM_BuildingHeader* buildings, CleanUp cleanUp) {
    // Clearing comes before the null check, so a null list leaves the layer empty.
    removeAllChildren(cleanUp);
    if (!buildings)
        return;
    for (OM_Building& building : *buildings) {
        building.setSeeThrough(isSeeThrough(building));
        addChild(building.node());
    }
}

void BuildingLayer::refreshBuildings() {
    if (g_BuildingHeader)
        addChildWithBuilding(g_BuildingHeader.get(), CleanUp::No);
}

void BuildingLayer::refreshGetResourceUI() {
    if (g_BuildingHeader)
        for (OM_Building& building : *g_BuildingHeader)
            refreshGetResourceUI(building.getBuildingOfCity());
}

void BuildingLayer::refreshGetResourceUI(OM_BuildingOfCity* building) {
    if (!building || !g_GameScene || hasGameStatus(GameStatus::Visiting))
        return;
    if (building->busy)
        refreshBusyBalloon(*building);
    else
        refreshIdleBalloon(*building);
}

void BuildingLayer::refreshGetResourceUIForVisitingGuild() {
    if (g_BuildingHeader)
        for (OM_Building& building : *g_BuildingHeader)
            refreshGetResourceUIForVisitingGuild(building.getBuildingOfCity());
}

void BuildingLayer::refreshGetResourceUIForVisitingGuild(OM_BuildingOfCity* building) {
    // Buildings that produce nothing are left alone here, so a balloon they already have stays.
    if (!building || !g_GameScene || !isProductionBuilding(building->type))
        return;
    // A balloon offers help only on an idle building whose helperId is -1, and only while the
    // player's own country may still help.
    if (!building->busy && building->helperId == -1 && g_Country && g_Country->isPossibleToHelp())
        addGetResourceUI(building);
    else
        removeGetResourceUI(building->id);
}
