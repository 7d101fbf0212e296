/*
 * Wraps the touchable balloon of one building in a layer that can be placed and hidden as a whole.
 * The layer passes most calls on to the balloon item, which exists only if a picture was found at
 * the start, so those calls allow for its absence. The look is set in two steps:
 * setNoBallonFrame() stores the mode, and resetBallonFrameVisible() turns it into a frame or a
 * pulse.
 */
#include "screens/map/balloons/UI_BuildingCompleteProduction.h"

#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "scene/CallIf.h"
#include "screens/map/balloons/UI_BuildingGetResourceMenu.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "widgets/menus/ExMenu.h"

namespace {

using Balloon = UI_BuildingGetResourceMenu;

// Whatever the HUD puts over a balloon takes the touch first.
constexpr int kBalloonPriority = kMenuTouchPriority + 1;

} // namespace

UI_BuildingCompleteProduction*
UI_BuildingCompleteProduction::allocUI_BuildingCompleteProduction(OM_BuildingOfCity* building, std::string_view icon,
                                                                  MenuHandler handler) {
    return makeInit(&UI_BuildingCompleteProduction::initUI_BuildingCompleteProduction, building, icon,
                    std::move(handler));
}

void UI_BuildingCompleteProduction::initUI_BuildingCompleteProduction(OM_BuildingOfCity* building,
                                                                      std::string_view icon, MenuHandler handler) {
    initWithColor(kTransparent);
    building_ = building;
    const std::string shown = icon.empty() ? getDefaultSpriteFrameName(*building) : std::string(icon);
    if (shown.empty()) {
        // With nothing to show, the building goes back to Standby and the layer stays without a
        // balloon, size or menu.
        building->status = BuildingStatus::Standby;
        return;
    }

    balloon_ = Balloon::itemWithSpriteFrameName(shown, building, std::move(handler));
    setContentSize(balloon_->contentSize());
    setAnchor(kAnchorBottom);
    setPositionedByAnchor(true);
    ExMenu* menu = ExMenu::menuWithPriority(kBalloonPriority, {balloon_.get()});
    menu->setPosition(contentSize().at(kAnchorBottom));
    addChild(menu);
}

std::string UI_BuildingCompleteProduction::getDefaultSpriteFrameName(const OM_BuildingOfCity& building) {
    if (!isTrainingBuilding(building.type))
        return getResourceSpriteFrameName(getProductionResourceType(building.type));
    const OM_SoldierFactoryOfCity* slot = building.finishedFactory;
    // Without finished soldiers a training building has no picture, and the empty name tells the
    // callers so.
    if (!slot || slot->isEmpty())
        return {};
    return getResourceSpriteFrameName(baseTable().isHumanSoldier(slot->soldierType) ? Resource::HumanSupply
                                                                                    : Resource::MonsterSupply);
}

void UI_BuildingCompleteProduction::resetBuildingInformation(OM_BuildingOfCity* building) {
    // Both this layer and the item are given the record, so a refill of the city's buildings has
    // to reach both.
    building_ = building;
    callIf(balloon_, &Balloon::resetBuildingInformation, building);
}

void UI_BuildingCompleteProduction::resetIcon(std::string_view icon) {
    callIf(balloon_, &Balloon::resetIcon, icon);
}

void UI_BuildingCompleteProduction::showHelperBadge(bool show) {
    callIf(balloon_, &Balloon::showHelperBadge, show);
}

void UI_BuildingCompleteProduction::setVisible(bool visible) {
    callIf(balloon_, &Node::setVisible, visible);
    ExLayer::setVisible(visible);
}

void UI_BuildingCompleteProduction::setNoBallonFrame(BalloonMode mode, float iconScale) {
    // The scale is passed on now, while the mode waits for the next resetBallonFrameVisible().
    callIf(balloon_, &Balloon::setBallonIconScale, iconScale);
    mode_ = mode;
}

void UI_BuildingCompleteProduction::resetBallonFrameVisible() {
    if (!balloon_)
        return;
    // Bare and Pulsing both go without the frame, but only Pulsing starts the icon's scale action.
    balloon_->setBallonFrameVisible(mode_ == BalloonMode::Framed);
    if (mode_ == BalloonMode::Pulsing)
        balloon_->runIconScaleAction();
    else
        balloon_->clearCompletedBuildingStatus();
}

void UI_BuildingCompleteProduction::initBallonType() {
    callIf(balloon_, &Balloon::initBallonType);
}

void UI_BuildingCompleteProduction::setRedUI() {
    callIf(balloon_, &Balloon::setRedUI);
}

void UI_BuildingCompleteProduction::resetNormalUI() {
    // With alwaysRed_ set this turns the balloon red instead, also when hideBallon() calls it.
    callIf(balloon_, alwaysRed_ ? &Balloon::setRedUI : &Balloon::resetNormalUI);
}

void UI_BuildingCompleteProduction::resetNormalUIWhenOnlyRedUI() {
    callIf(balloon_, &Balloon::resetNormalUIWhenOnlyRedUI);
}

void UI_BuildingCompleteProduction::setGettingUI() {
    // Collecting makes resetBallon() leave the look alone, and keeps the refresh of an idle
    // producing building in the player's own city from showing or hiding the balloon. Finished
    // work keeps its status.
    if (building_ && (building_->producing || building_->trains) && building_->status != BuildingStatus::Finished)
        building_->status = BuildingStatus::Collecting;
    callIf(balloon_, &Balloon::setGettingUI);
}
