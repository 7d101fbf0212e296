// The scene's part of the city map's road: coordinates and selection, and moving, destroying and paving.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/map/MapLayer.h"
#include "screens/map/balloons/GetResourceUILayer.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"

namespace {

constexpr int kPathEditingGuide = 2;

// The first match wins, so the order of the tests matters. A building with producing or trains set
// gets the plain question even if it is a TimeDungeon or a defence tower, and the special wordings
// are reached only by idle ones. A selected building without a record, or of no special kind, gets
// the general question.
std::string_view destructionQuestionKey(const OM_BuildingOfCity* building) {
    if (!building)
        return "tConfirmMsg_DestructBuilding_General";
    if (building->producing || building->trains)
        return "tConfirmMsg_DestructBuilding";
    if (building->imageType == BuildingType::TimeDungeon)
        return "tConfirmMsg_DestructBuilding_TimeDungeon";
    if (building->imageType == BuildingType::ResearchCenter)
        return "tConfirmMsg_DestructBuilding_ResearchCenter";
    if (OM_BaseTable::isDefenseTower(building->type))
        return "tConfirmMsg_DestructBuilding_DefenseTower_IncludeTrapSystem";
    if (building->type == BuildingType::AllianceOffice)
        return "tConfirmMsg_DestructBuilding_AllianceOffice_IncludeTrapSystem";
    return "tConfirmMsg_DestructBuilding_General";
}

// A building whose record an answer has taken has no id to send.
void sendDestruction(const OM_Building* building, MsgFlags flags) {
    if (building && building->getBuildingOfCity())
        sendForCity("bldg.destruct", flags, {Int(building->getBuildingID())});
}

} // namespace

// --- Map ---

void GameScene::setMapLayer(MapLayer* layer) {
    map_ = layer;
}

MapLayer* GameScene::getMapLayer() const {
    return map_;
}

Point GameScene::isoCoordsForPoint(Point point, int offset) {
    return callIf(map_, &MapLayer::isoCoordsForPoint, point, offset);
}

// Two steps: the window point is first brought into the map's own coordinates, which takes in how
// the map is moved and zoomed, and only then turned into a tile, with no offset.
Point GameScene::isoCoordsForPointWithUIPoint(Point point) {
    return isoCoordsForPoint(callIf(map_, &MapLayer::convertToNodeSpaceWithUIPoint, point), 0);
}

Point GameScene::positionAt(Point tile) {
    return callIf(map_, &MapLayer::positionAt, tile);
}

Point GameScene::getOrigin() {
    return callIf(map_, &MapLayer::getOrigin);
}

Size GameScene::getTileSize() {
    return callIf(map_, &MapLayer::getTileSize);
}

int GameScene::getAreaSize() {
    return callIf(map_, &MapLayer::getAreaSize);
}

int GameScene::getMonsterAreaSize() {
    return callIf(map_, &MapLayer::getMonsterAreaSize);
}

float GameScene::getZoomScale() {
    return callIf(map_, &MapLayer::getZoomScale);
}

Point GameScene::getBuildingPositionWindowSpace(OM_Building* building, bool above) {
    return callIf(map_, &MapLayer::getBuildingPositionWindowSpace, building, above);
}

// The map must have its new area before the panels are placed, as their positions come from the
// map. The popup over the buildings is closed last.
void GameScene::setAreaStep(int step) {
    callIf(map_, &MapLayer::setAreaStep, step);
    adjustBuildingUIPosition();
    callIf(hud_, &UILayer::hideFullPopupConstruction);
}

void GameScene::selectBuilding(OM_Building* building) {
    callIf(map_, &MapLayer::selectBuilding, building);
}

void GameScene::selectBuildingTutorialNextScript(OM_Building* building) {
    callIf(map_, &MapLayer::selectBuildingTutorialNextScript, building);
}

void GameScene::deselectBuilding() {
    callIf(map_, &MapLayer::deselectBuilding);
}

void GameScene::showGrid(bool on) {
    callIf(map_, &MapLayer::showGrid, on);
}

void GameScene::refreshBuildings() {
    callIf(map_, &MapLayer::refreshBuildings);
}

// Called directly and not through callIf: the map takes this call both with and without arguments,
// and a bare member pointer cannot say which is meant.
void GameScene::setInitBuilding() {
    if (map_)
        map_->setInitBuilding();
}

void GameScene::setInitBuilding(OM_City* city, OM_Country* country) {
    if (map_)
        map_->setInitBuilding(city, country);
}

void GameScene::setMonsterRegeion() {
    if (map_)
        map_->setMonsterRegeion();
}

// The answer is the building's own inMonsterArea, read after the map's check has run; what the
// call itself returns is not used. Without a map the answer is false, even if the flag is still
// set from earlier.
bool GameScene::checkBuildingInMonsterAreaWithBuilding(OM_BuildingOfCity* building) {
    callIf(map_, &MapLayer::checkBuildingInMonsterAreaWithBuilding, building);
    return map_ && building && building->inMonsterArea;
}

// The map's panels and the balloons belong to two separate layers, so both have to be told;
// leaving one out would let it drift from its buildings.
void GameScene::adjustBuildingUIPosition() {
    callIf(map_, &MapLayer::adjustBuildingUIPosition);
    callIf(balloons_, &GetResourceUILayer::adjustBuildingUIPosition);
}

void GameScene::adjustBuildingUIScale() {
    callIf(balloons_, &GetResourceUILayer::adjustBuildingUIScale);
}

// --- Modes and their menus ---

void GameScene::showRedesignMode(bool on, GameStatus mode) {
    // The status changes first, so that whatever the later steps call already sees the new mode.
    // Entering also stops the buildings' highlight actions; leaving does not start them again
    // here.
    if (on) {
        setGameStatusOn(mode);
        if (const OM_City* city = currentCity(); city && city->buildings)
            for (OM_BuildingOfCity& building : *city->buildings)
                building.stopHighlightActionForBuildingStatus();
    } else {
        setGameStatusOff(mode);
    }
    callIf(hud_, &UILayer::showRedesignMode, on, mode);
    // The balloons are hidden for as long as the mode lasts. Every way out of a mode must
    // therefore come through here with on false, or they stay hidden.
    callIf(balloons_, &Node::setVisible, !on);
    refreshBuildings();
}

void GameScene::showBuildingPopup(Point at, bool show) {
    callIf(hud_, &UILayer::showBuildingPopup, at, show);
}

void GameScene::showBuildingConstructMenu(bool on) {
    callIf(hud_, &UILayer::showBuildingConstructMenu, on);
    callIf(balloons_, &Node::setVisible, !on);
}

// Placing the menu hides the balloons too, so they are out of the way even if
// showBuildingConstructMenu(true) has not run. They come back with
// showBuildingConstructMenu(false) or showRedesignMode(false).
void GameScene::setPosition_BuildingConstructMenu(Point at) {
    callIf(hud_, &UILayer::setPosition_BuildingConstructMenu, at);
    callIf(balloons_, &Node::setVisible, false);
}

void GameScene::showBuildingMoveMenu(bool on) {
    callIf(hud_, &UILayer::showBuildingMoveMenu, on);
}

void GameScene::setPosition_BuildingMoveMenu(Point at) {
    callIf(hud_, &UILayer::setPosition_BuildingMoveMenu, at);
}

// --- Placing and moving ---

void GameScene::constructBuildingFlip() {
    if (g_ConstructBuildingOfCity)
        callIf(g_ConstructBuildingOfCity->display, &OM_Building::toggleImageFlip);
}

void GameScene::constructBuildingCancel() {
    // An answer may have taken the building away while its menu is still up.
    if (!g_ConstructBuildingOfCity && !hasGameStatus(GameStatus::PlacingBuilding))
        return;
    // The order matters: the selection is let go while the record still exists, then the city
    // deletes the record, and only then is the global emptied, since the deletion needs it to know
    // which record is meant.
    deselectBuilding();
    callIf(currentCity(), &OM_City::deleteBuildingOfCity, g_ConstructBuildingOfCity);
    g_ConstructBuildingOfCity.reset();
    showBuildingConstructMenu(false);
    // Clears PlacingBuilding, which also makes a second cancel return at the top once the global
    // is empty.
    showRedesignMode(false, GameStatus::PlacingBuilding);
}

void GameScene::moveBuildingFlip() {
    callIf(g_BuildingSelected, &OM_Building::toggleImageFlip);
}

// Nothing is sent unless there is a country, a selected building with a record, and a place that
// moveOK accepts. On refusal the selection and the menu stay as they are, so the player can go on
// moving the building.
void GameScene::moveBuildingOK() {
    OM_Building* building = g_BuildingSelected;
    if (!g_Country || !building || !building->getBuildingOfCity() || !building->moveOK())
        return;
    playEffect(SoundEffect::Defeat);

    const Point top = building->getTileUpCornerPos();
    const int x = static_cast<int>(top.x);
    const int y = static_cast<int>(top.y);
    // The request names both end tiles of the square, the last one included, hence the minus one.
    // A building of side 3 with its top corner at (10, 7) has a reach of 2 and is sent as 10, 7,
    // 12, 9; one of side 1 sends the same tile twice.
    const int reach = building->getSide() - 1;
    SFSArray values{Int(building->getBuildingID()), Int(x), Int(y), Int(x + reach), Int(y + reach),
                    Byte(building->isFlipped())};
    values.addSFSArray(building->getDestructBuildingAry());
    // The id, the corners and the flip were read above, while the building was still selected at
    // its new place, so deselecting cannot change them.
    deselectBuilding();
    sendForCity("bldg.move", MsgFlags::Busy, values);
}

void GameScene::moveBuildingCancel() {
    // The move is undone before deselecting, because the building to put back is known only
    // through g_BuildingSelected.
    callIf(g_BuildingSelected, &OM_Building::moveCancel);
    deselectBuilding();
    refreshBuildings();
}

// --- Destroying ---

void GameScene::destructBuilding() {
    // This only asks; the request leaves from selectorDestructBuilding once the player agrees. A
    // true result from checkCastleLevelCondition ends the matter before any question is shown.
    if (checkCastleLevelCondition() || !g_BuildingSelected)
        return;
    const std::string name = getBuildingTypeText(g_BuildingSelected->getBuildingType());
    const std::string question = getStringForIPhone(destructionQuestionKey(g_BuildingSelected->getBuildingOfCity()));
    // The name is passed twice, so that a question text can use it in two places.
    showQuestion(formatText(question, name, name), {this, &GameScene::selectorDestructBuilding});
}

void GameScene::selectorDestructBuilding() {
    hideAlert();
    // Copied before deselectBuilding, which may change the global. The selection or its record can
    // also have gone while the question was open; sendDestruction checks for both and then sends
    // nothing.
    const OM_Building* building = g_BuildingSelected;
    deselectBuilding();
    sendDestruction(building, MsgFlags::Busy);
}

// --- Paths ---

void GameScene::selectorGotoEditPathMode() {
    const OM_City* city = currentCity();
    if (!city)
        return;
    // Editing paths needs a free builder. With none left the player gets an alert, and neither the
    // mode nor the selection changes.
    if (city->getRemainBuilderCount() <= 0) {
        showAlert(getStringForIPhone_DBFirst("tST_20140916_021"));
        return;
    }
    deselectBuilding();
    showRedesignMode(true, GameStatus::EditingPaths);
    showGrid(true);
    startFirstScreenGuide(kPathEditingGuide);
}

void GameScene::makePath(Point tile) {
    const OM_City* city = currentCity();
    // The path is tested as a rectangle of one tile, so a tile outside the permitted area is
    // dropped without a message.
    if (!city || !OM_Building::checkBuildingInAreaWithTilePos({tile, {1, 1}}))
        return;
    const int cost = baseTable().getConstructionRecord(g_nPathBuildingType).getInt(BuildingLevelCol::Gold);
    // Gold equal to the cost is enough: at a cost of 100, a city with 100 sends the request, while
    // one with 99 only has the cost label's colour refreshed.
    if (city->getResourceQty(Resource::Gold) < cost) {
        callIf(hud_, &UILayer::refreshEditPathCostLabelColor);
        return;
    }

    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    // A construction like any other, but never mirrored, over nothing, outside the tutorial and without jewels.
    SFSArray values{Short(g_nPathBuildingType), Int(x), Int(y), Int(x), Int(y), Byte(0), Null(), Int(0)};
    // This one flag picks both the request's name and the list's shape, and the two must agree.
    // The city type goes in before the two closing zeros, so bldg.construct2 carries eleven values
    // and bldg.construct ten.
    const bool byCityType = baseTable().isEnableNewBuildingLevelCost();
    if (byCityType)
        values.addInt(static_cast<int>(city->cityType));
    values.addInt(0);
    values.addInt(0);
    sendForCity(byCityType ? "bldg.construct2" : "bldg.construct", MsgFlags::Busy | MsgFlags::PathEditing, values);
}

// Unlike destructBuilding, this asks no question. The PathEditing flag marks the request as part
// of path editing, as in makePath.
void GameScene::deletePath(OM_Building* path) {
    sendDestruction(path, MsgFlags::Busy | MsgFlags::PathEditing);
}
