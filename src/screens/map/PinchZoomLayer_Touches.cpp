// Telling taps, pans, pinches and drags apart, and what a tap on a building does.
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CityRefresh.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/map/MapDoor.h"
#include "screens/map/MapLayer.h"
#include "screens/map/PinchZoomLayer.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/BuildingRoles.h"

#include <algorithm>

namespace {

// Whether the selected building follows the finger.
bool isArranging() {
    return hasGameStatus(GameStatus::PlacingBuilding | GameStatus::MovingBuildings);
}

// Then a tap only picks a building: it collects nothing, and the monsters' ground is no obstacle.
bool isPlanning() {
    return isFullPopupOpen(FullPopupKind::Construction) ||
           hasGameStatus(GameStatus::MovingBuildings | GameStatus::EditingPaths);
}

bool takesTouches() {
    return g_GameScene && !hasGameStatus(GameStatus::SixthLand);
}

// The new status makes awaitsAnswer true, so further taps on the building ask for nothing until
// the status changes.
void startCollecting(OM_BuildingOfCity& building) {
    building.status = BuildingStatus::Collecting;
    setGettingUI(building.id);
}

bool awaitsAnswer(const OM_BuildingOfCity& building) {
    return IdOf(building.status).isOneOf(BuildingStatus::Collecting, BuildingStatus::Completing);
}

// What a tap does while visiting. The alliance statue and office need a record that is not busy,
// or none at all; another building needs a record with no answer pending. When the condition fails
// nothing happens, and a statue or office never falls through to helping.
void callOnAlly(const OM_Building& building) {
    OM_BuildingOfCity* record = building.getBuildingOfCity();
    const bool idle = !record || !record->busy;
    if (!g_Country)
        return;
    if (building.getBuildingType() == BuildingType::AllianceStatue) {
        if (idle && g_Country->isPossibleToGiveAPresent())
            requestCountryInfoPresent(MsgFlags::Busy);
    } else if (building.getBuildingType() == BuildingType::AllianceOffice) {
        if (idle && g_Country->isPossibleToGiveATrap())
            requestCountryInfoTrap(MsgFlags::Busy);
    } else if (record && !awaitsAnswer(*record) && g_Country->isPossibleToHelp()) {
        startCollecting(*record);
    }
}

// False when the building has nothing waiting.
bool collectFrom(OM_BuildingOfCity* building) {
    // Also false while an answer is pending, so selectBuilding goes on to the popup instead of
    // collecting twice.
    if (!building || awaitsAnswer(*building))
        return false;
    // These need no balloon, and unlike in startCollecting the status is left as it is.
    if (IdOf(building->status).isOneOf(BuildingStatus::SoldiersReady, BuildingStatus::Finished)) {
        setGettingUI(building->id);
        return true;
    }
    // Production is collected on the map only while its balloon shows; types collected in their
    // popup go on to it.
    if (!building->producing || !building->balloonShown || isCollectedInPopup(building->type))
        return false;
    startCollecting(*building);
    return true;
}

} // namespace

// --- Gestures ---

void PinchZoomLayer::onTouchesBegan(TouchSet touches) {
    if (!takesTouches())
        return;
    touchDown_ = true;
    moved_ = false;
    hideSubWindowWithOption(SubWindow::BuildingPopup, false);
    checkEndQuestGuide();

    // True here implies that g_BuildingSelected is set, as isOnSelectedBuilding tests it; the
    // calls through it below rely on that. Three or more fingers never start a drag.
    draggingBuilding_ =
        isArranging() && touches.size() <= 2 &&
        std::ranges::any_of(touches, [this](const Touch& touch) { return isOnSelectedBuilding(touch); });
    if (touches.size() != 1)
        return;
    touchBegan_ = touches[0].location;
    if (draggingBuilding_) {
        g_BuildingSelected->initMoveCheckIsoPos();
        g_BuildingSelected->setTouchedPoint(mapPointOf(touches[0]));
    }
}

void PinchZoomLayer::onTouchesMoved(TouchSet touches) {
    if (!takesTouches())
        return;
    const bool holdsBuilding = g_BuildingSelected && isArranging();
    // Panning or pinching ends the selection. The leading :: is needed because the member
    // deselectBuilding, which takes an argument, hides the free function.
    if (!holdsBuilding)
        ::deselectBuilding();
    if (holdsBuilding && draggingBuilding_)
        dragBuilding(touches);
    else
        panOrZoom(touches);
}

void PinchZoomLayer::onTouchesEnded(TouchSet touches) {
    // Clearing touchDown_ lets only the first end of a touch count as a tap when several fingers
    // lift one after another. Dragging a building with one finger does not set moved_, so its
    // release also reaches handleTap, which is how a building being placed gets its new position.
    if (!takesTouches() || moved_ || !std::exchange(touchDown_, false))
        return;
    if (touches.size() == 1)
        handleTap(touches[0]);
}

void PinchZoomLayer::panOrZoom(TouchSet touches) {
    if (touches.size() == 1)
        handleScrolling(touches[0]);
    else if (touches.size() == 2)
        handlePitchZoom(touches[0], touches[1]);
}

// While one finger holds the building, a second one beside it pans.
void PinchZoomLayer::dragBuilding(TouchSet touches) {
    if (touches.size() == 1) {
        handleMovingBuilding(touches[0]);
    } else if (touches.size() == 2) {
        // If both fingers are on the building, nothing moves.
        const auto beside = std::ranges::find_if(touches, [this](const Touch& t) { return !isOnSelectedBuilding(t); });
        if (beside != touches.end())
            handleScrolling(*beside);
    }
}

void PinchZoomLayer::handleMovingBuilding(const Touch& touch) {
    if (inputEnabled_)
        g_BuildingSelected->moveBuilding(touch.viewLocation());
}

Point PinchZoomLayer::mapPointOf(const Touch& touch) const {
    return map_->toLocal(touch.location);
}

bool PinchZoomLayer::isOnSelectedBuilding(const Touch& touch) const {
    return g_BuildingSelected && g_BuildingSelected->isBuildingInArea(mapPointOf(touch));
}

// --- Taps ---

void PinchZoomLayer::handleTap(const Touch& touch) {
    // While placing, it does not matter where the tap was: the building takes the position it was
    // last moved to, and its menu follows.
    if (hasGameStatus(GameStatus::PlacingBuilding)) {
        if (OM_Building* building = g_BuildingSelected) {
            building->changePosition(building->getMovingPosition());
            building->resetBuildingImageStatus();
            setBuildingMoveMenu();
        }
    } else if (hasGameStatus(GameStatus::MovingBuildings)) {
        checkBuildingSelectedWithTouches(touch);
    } else if (hasGameStatus(GameStatus::EditingPaths)) {
        doActionForEditPaths(touch);
    } else {
        // The old selection has to go first, since checkBuildingSelectedWithTouches does nothing
        // while there is one. A single tap can thus close one popup and open the next.
        if (hasGameStatus(GameStatus::BuildingPopup))
            deselectBuilding(KeepGrid::No);
        checkBuildingSelectedWithTouches(touch);
    }
}

void PinchZoomLayer::checkBuildingSelectedWithTouches(const Touch& touch) {
    if (g_BuildingSelected)
        return;
    // True means a hit, not a selection, so collecting from a building leads to the refresh as
    // well.
    if (checkBuildingSelected(touch))
        refreshBuildings();
    if (g_BuildingSelected)
        draggingBuilding_ = true;
}

// Only asked while nothing is selected. True when the tap hit a building.
bool PinchZoomLayer::checkBuildingSelected(const Touch& touch) {
    OM_Building* building =
        g_BuildingHeader ? g_BuildingHeader->getBuildingInArea(mapPointOf(touch), !isPlanning()) : nullptr;
    if (!building || (building->isPath() && hasGameStatus(GameStatus::MovingBuildings)))
        return false;
    // In a tutorial only buildings of the type given by the focus menu answer a tap.
    if ((g_bTutorial || g_bNewTutorial) && building->getBuildingType() != BuildingType{getFocusMenuBuildingType()})
        return false;
    selectBuilding(building, AdvanceTutorial::Yes);
    return true;
}

OM_Building* PinchZoomLayer::isThereBuilding(const Touch& touch) const {
    return g_BuildingHeader ? g_BuildingHeader->getBuildingInArea(mapPointOf(touch), false) : nullptr;
}

// An empty tile gets a path, a path is removed, and another kind of building is left untouched.
void PinchZoomLayer::doActionForEditPaths(const Touch& touch) {
    OM_Building* building = isThereBuilding(touch);
    if (!building)
        makePath(map_->isoCoordsForPoint(mapPointOf(touch), 0));
    else if (building->isPath())
        deletePath(building);
}

// --- Selection ---

bool PinchZoomLayer::selectBuilding(OM_Building* building, AdvanceTutorial advance) {
    if (!building || !g_GameScene)
        return false;
    if (hasGameStatus(GameStatus::Visiting)) {
        callOnAlly(*building);
        return false;
    }
    // Collecting comes before the selection is touched, so an earlier selection survives it.
    if (!isPlanning() && collectFrom(building->getBuildingOfCity()))
        return false;

    // The grid is kept because pickUp would only have to show it again. While buildings are being
    // moved, the earlier one's move is cancelled on the way.
    if (g_BuildingSelected && g_BuildingSelected != building)
        deselectBuilding(KeepGrid::Yes);
    g_BuildingSelected = building;
    building->runHighlightAction();
    // Arranging brings up the move menu instead of a popup, hence the false.
    if (isArranging()) {
        pickUp(*building);
        return false;
    }

    showBuildingPopup(getBuildingPositionWindowSpace(building, true), true);
    // While the first tutorial holds the jobs' clocks, its popup moves the script on; once they run, the tap does.
    if (advance == AdvanceTutorial::Yes && (g_bNewTutorial || (g_bTutorial && !g_bTutorialTimerStopped))) {
        hideMenu();
        doNextScript();
    }
    return true;
}

// deselectBuilding undoes this: it can hide the grid again, and while buildings are being moved it
// returns this one from the list's end to its preferred place.
void PinchZoomLayer::pickUp(OM_Building& building) {
    draggingBuilding_ = true;
    if (g_BuildingHeader)
        g_BuildingHeader->moveBuildingToEnd(&building);
    building.checkPlacableWithMovingSpritePos(building.getSpritePosition());
    map_->showGrid(true);
    setBuildingMoveMenu();
}

void PinchZoomLayer::deselectBuilding(KeepGrid keepGrid) {
    // The selection is cleared before anything else, so code reached from here finds none;
    // setBuildingMoveMenu, for one, then does nothing. The building is put back only under
    // MovingBuildings, not while it is being placed.
    if (OM_Building* building = std::exchange(g_BuildingSelected, nullptr)) {
        if (hasGameStatus(GameStatus::MovingBuildings)) {
            // Back to its place first: that is what its depth is measured by.
            building->hideFootprint();
            building->moveCancel();
            if (g_BuildingHeader)
                g_BuildingHeader->moveBuildingToPreferPosition(building);
        }
        building->stopHighlightAction();
        building->resetBuildingImageStatus();
    }
    // Without a scene the building is still released, but no menu, popup or grid is touched.
    if (!g_GameScene)
        return;

    if (isArranging()) {
        draggingBuilding_ = false;
        showBuildingMoveMenu(false);
        if (keepGrid == KeepGrid::No)
            map_->showGrid(false);
    } else if (hasGameStatus(GameStatus::BuildingPopup)) {
        showBuildingPopup({}, false);
    }
}

void PinchZoomLayer::setBuildingMoveMenu() {
    if (!g_BuildingSelected || !g_GameScene)
        return;
    // The menu goes to the footprint's bottom corner, whereas selectBuilding puts the popup at its
    // middle.
    const Point position = getBuildingPositionWindowSpace(g_BuildingSelected, false);
    if (hasGameStatus(GameStatus::MovingBuildings))
        setPosition_BuildingMoveMenu(position);
    else if (hasGameStatus(GameStatus::PlacingBuilding))
        setPosition_BuildingConstructMenu(position);
}
