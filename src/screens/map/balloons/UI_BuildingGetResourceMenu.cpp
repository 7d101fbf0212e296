/*
 * Draws one balloon from a frame sprite and an icon, and runs its collecting. `state_` holds the
 * current look; showLook swaps the frame picture, undoes the spin and starts the bob afresh.
 * setGettingUI turns a red balloon away, and otherwise spins the frame and starts two timers, one
 * that sends the request and one that gives up on the answer. While `pulsing_` is set the look
 * changes are ignored, so clearCompletedBuildingStatus has to come before a return to the normal
 * look.
 */
#include "screens/map/balloons/UI_BuildingGetResourceMenu.h"

#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "screens/map/MapDoor.h"
#include "tables/BuildingRoles.h"
#include "tables/Settings.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr std::string_view kNormalFrame = "ui_harvest_Touch.png";
constexpr std::string_view kRedFrame = "ui_harvest_Touch_red.png";
constexpr std::string_view kCollectingFrame = "ui_harvest_Loop.png";
constexpr Point kIconPosition{36, 48};

constexpr float kSecondsBeforeSending = 0.5f;
constexpr float kSecondsToWaitForAnswer = 10;

// The two moves cancel out, so the balloon ends each round where it began. The rest is part of the
// loop: a rest of 0.5 makes a round of 0.5 + 1.5 + 0.3 + 1.5 + 0.3 = 4.1 seconds.
Action* bob(float rest, float height) {
    return ambient(repeatForever(
        sequence(delay(rest), moveBy(1.5f, {0, height}), delay(0.3f), moveBy(1.5f, {0, -height}), delay(0.3f))));
}

// The setting is tested first, so gold has a text of its own only when resources are stored apart.
std::string warehouseFullText(BuildingType type) {
    if (setting(Setting::PerResourceStorage) < 1)
        return getStringForIPhone("tStringWaraning_WarehouseFull");
    if (getProductionResourceType(type) == Resource::Gold)
        return getStringForIPhone_DBFirst("tST_20140901_001");
    return getStringForIPhone("tStringWaraning_WarehouseFull2");
}

} // namespace

UI_BuildingGetResourceMenu* UI_BuildingGetResourceMenu::itemWithSpriteFrameName(std::string_view icon,
                                                                                OM_BuildingOfCity* building,
                                                                                MenuHandler handler) {
    auto* balloon = make<UI_BuildingGetResourceMenu>();
    balloon->resetBuildingInformation(building);
    balloon->init(icon, std::move(handler));
    return balloon;
}

void UI_BuildingGetResourceMenu::init(std::string_view icon, MenuHandler handler) {
    frame_ = make<Sprite>();
    frame_->showFrame(kNormalFrame);
    initFromNormalSprite(frame_, nullptr, nullptr, std::move(handler));
    setAnchor(kAnchorBottom);

    // The two signs stand alone at full size; any other icon is shrunk to 0.7 to sit inside the
    // frame.
    const bool bare = icon == kAlertSign || icon == kNewsSign;
    icon_ = place(this, make<Sprite>(), kAnchorCentre, kIconPosition, 1);
    icon_->showFrame(icon);
    icon_->setScale(bare ? 1 : kFramedIconScale);
    frame_->setVisible(!bare);

    helperBadge_ = placeInside(this, Sprite::fromFrame("Help_Rainbow_badge.png"), kAnchorTopRight, {}, 1);
    showHelperBadge(false);
    registAction();
}

OM_BuildingOfCity* UI_BuildingGetResourceMenu::getBuilding() const {
    return building_;
}

void UI_BuildingGetResourceMenu::resetBuildingInformation(OM_BuildingOfCity* building) {
    building_ = building;
}

// Also applies what setBallonFrameVisible and setBallonIconScale stored. During a pulse the scale
// belongs to the running action, so it is left alone.
void UI_BuildingGetResourceMenu::resetIcon(std::string_view icon) {
    if (!icon.empty())
        icon_->showFrame(icon);
    frame_->setVisible(frameVisible_);
    if (!pulsing_)
        icon_->setScale(iconScale_);
}

// While collecting, the frame is the spinner, so a wish to hide it is overruled, and the overruled
// value is what gets stored.
void UI_BuildingGetResourceMenu::setBallonFrameVisible(bool visible) {
    frameVisible_ = visible || state_ == State::Collecting;
    frame_->setVisible(frameVisible_);
}

void UI_BuildingGetResourceMenu::showHelperBadge(bool show) {
    callIf(helperBadge_, &Node::setVisible, show);
}

// --- Looks ---

void UI_BuildingGetResourceMenu::setRedUI() {
    showLook(State::Red, kRedFrame);
}

void UI_BuildingGetResourceMenu::resetNormalUI() {
    showLook(State::Normal, kNormalFrame);
}

void UI_BuildingGetResourceMenu::resetNormalUIWhenOnlyRedUI() {
    if (state_ == State::Red)
        resetNormalUI();
}

void UI_BuildingGetResourceMenu::showLook(State state, std::string_view frame) {
    // A pulsing balloon returns before the exchange, so its state stays untouched. The same look
    // asked again returns too, which keeps the bob from starting over.
    if (pulsing_ || std::exchange(state_, state) == state)
        return;
    stopMoving();
    frame_->showFrame(frame);
    // Collecting leaves the frame turned and anchored at its centre over the icon; these three
    // lines put it back.
    frame_->setRotation(0);
    frame_->setAnchor(kAnchorBottomLeft);
    frame_->setPosition({});
    registAction();
}

void UI_BuildingGetResourceMenu::stopMoving() {
    stopAllActions();
    frame_->stopAllActions();
    icon_->stopAllActions();
    // A pulse may be cut off while the icon is enlarged.
    icon_->setScale(iconScale_);
}

// Each balloon rests for a time of its own, so that they drift out of step.
void UI_BuildingGetResourceMenu::registAction() {
    // The bob moves by offsets, so one stopped halfway would leave its height behind and the next
    // would start from there.
    setPosition({});
    runAction(bob(static_cast<float>(nextRandom() % 4 + 1) * 0.05f, 4));
}

void UI_BuildingGetResourceMenu::runIconScaleAction() {
    if (std::exchange(pulsing_, true))
        return;
    // Whatever look it had is over: a red one would refuse the tap that completes the building.
    state_ = State::Standby;
    stopMoving();
    // This must follow the change of state, because a collecting balloon refuses to hide its
    // frame.
    setBallonFrameVisible(false);
    runAction(bob(0.5f, 20));
    // A round takes 0.1 + 3.6 + 0.1 + 0.3 = 4.1 seconds, the same as the bob with a rest of 0.5,
    // so the two stay in step.
    icon_->runAction(
        ambient(repeatForever(sequence(scaleTo(0.1f, 1.3f), delay(3.6f), scaleTo(0.1f, 1.0f), delay(0.3f)))));
}

void UI_BuildingGetResourceMenu::clearCompletedBuildingStatus() {
    // The pulse itself runs on until the next change of look stops it.
    pulsing_ = false;
}

// --- Collecting ---

void UI_BuildingGetResourceMenu::setGettingUI() {
    if (g_bTutorial)
        hideMenu();
    // A second tap during the wait ends here, so it starts no second pair of timers.
    if (!building_ || state_ == State::Collecting)
        return;
    frame_->setVisible(true);
    if (state_ == State::Red) {
        refuseForFullWarehouse();
        return;
    }

    state_ = State::Collecting;
    stopMoving();
    frame_->showFrame(kCollectingFrame);
    frame_->setAnchor(kAnchorCentre);
    frame_->setPosition(icon_->position());
    frame_->runAction(repeatForever(rotateBy(0.1f, 60)));
    // Both timers start at the tap, so the answer has 9.5 seconds from the sending.
    runAfter(kSecondsToWaitForAnswer, {this, &UI_BuildingGetResourceMenu::giveUpWaiting});
    runAfter(kSecondsBeforeSending, {this, &UI_BuildingGetResourceMenu::sendGetResource});
}

// Uses `building_` unchecked; setGettingUI has tested it just before.
void UI_BuildingGetResourceMenu::refuseForFullWarehouse() {
    building_->status = BuildingStatus::Standby;
    building_->standbyTime = getNowTime(0);
    setVisible(false);
    showSimpleAnimationMessage(warehouseFullText(building_->type), ToastStyle::Warning);
}

void UI_BuildingGetResourceMenu::sendGetResource() {
    getResourceOrGetSoldier(building_);
}

void UI_BuildingGetResourceMenu::giveUpWaiting() {
    // The flag goes first, since resetNormalUI does nothing while it is set.
    clearCompletedBuildingStatus();
    resetNormalUI();
    callIf(building_, &OM_BuildingOfCity::resetBuildingBallonToStandby, true);
}
