/*
 * Shows a map picture that can be dragged, with a frame for each dungeon spot that has a design
 * row and a menu item over it, and keeps track of the selected one. The index into spotRows_ ties
 * everything together: frames are tagged with getTag(slot), menu items with the slot itself, and
 * selectedSlot_ holds the same number. A touch goes through selChange to selectDungeon, where
 * selections made by the program also end up; it moves the cursor and spotlight, tells the popup
 * and centres the map. The clip region has to be set before drawing, since visit cuts the map to
 * it.
 */
#include "screens/targets/UI_MonsterMapForBattle.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "engine/render/PictureCaches.h"
#include "engine/render/Renderer.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/quests/GuideMode.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/targets/TargetDoor.h"
#include "screens/targets/UI_MonsterInfoInMonsterMap.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/QuestColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/scrolling/ExPanZoomController.h"
#include "wire/Row.h"

#include <algorithm>
#include <cmath>

namespace {

using Map = UI_MonsterMapForBattle;
using Frame = UI_MonsterInfoInMonsterMap;

constexpr auto kMapPicture = "BigBG/ui_battle_monster_map.jpg";
constexpr double kMapScale = 1.5;
constexpr Opacity kSpotlightOpacity = 175;
constexpr float kCentreSeconds = 0.2f;
constexpr float kCentreEase = 0.5f;
// City types above this one share the slot of type 0.
constexpr int kLastCityDungeonSlot = 5; // preference slots for city types 0 to 5
// Marks a missing dungeon type in guides, mission targets and preferences alike.
constexpr int kNoDungeon = -1;

} // namespace

Map* UI_MonsterMapForBattle::allocUI_MonsterMapForBattle(UI_FullPopupBattle* popup, std::vector<DungeonSpot> spots,
                                                         Size size) {
    return makeInit(&UI_MonsterMapForBattle::initUI_MonsterMapForBattle, popup, std::move(spots), size);
}

// Turns the rows into spots and hands over to the other overload. A node that is not a
// UI_FullPopupBattle becomes null through the cast, and the map then has no popup to notify.
Map* UI_MonsterMapForBattle::allocUI_MonsterMapForBattle(Node* popup, const SFSArray* rows, Size size) {
    std::vector<DungeonSpot> spots;
    for (Row row : Rows(rows))
        spots.push_back(dungeonSpotOf(row));
    return allocUI_MonsterMapForBattle(dynamic_cast<UI_FullPopupBattle*>(popup), std::move(spots), size);
}

// Order matters: the pan controller and spotRows_ must both be set before refresh, which reads the
// spots and hands its menu to the controller.
void UI_MonsterMapForBattle::initUI_MonsterMapForBattle(UI_FullPopupBattle* popup, std::vector<DungeonSpot> spots,
                                                        Size size) {
    clipRegion_ = {};
    scaledClipRegion_ = {};
    // Both start as completed because nothing is moving yet; selectDungeon clears them when it
    // starts a hide or a show.
    hideAniCompleted_ = true;
    showAniCompleted_ = true;
    monsterPopup_ = popup;
    selectedSlot_ = -1;
    setContentSize(size);

    Sprite* background = Sprite::fromFile(kMapPicture);
    // Without the picture the scrollable area is just the view's own size.
    Size scrollable = size;
    if (background) {
        const auto scale = static_cast<float>(gfScaleForTmxMap * gfMultiply * kMapScale);
        background->setScale(scale);
        place(this, background, kAnchorBottomLeft, {});
        scrollable = {background->contentSize().width * scale, background->contentSize().height * scale};
    }
    mapBackground_ = background;

    if (Sprite* spotlight = addSprite(this, "Map_blackArea_circle.png", kAnchorCentre, {}, 2)) {
        spotlight->setOpacity(kSpotlightOpacity);
        const Size own = spotlight->contentSize();
        const float byWidth = scrollable.width / std::max(1.0f, own.width);
        const float byHeight = scrollable.height / std::max(1.0f, own.height);
        // Takes the larger ratio and doubles it, so that the dark area still covers the map when
        // its centre is near an edge. For a map of 2000 x 1200 and a picture of 500 x 400 the
        // ratios are 4 and 3, the scale is 8, and half the width, 2000, still spans the map. The
        // minimum of 1 above prevents a division by zero.
        spotlight->setScale(2 * (byHeight > byWidth ? byHeight : byWidth));
        spotlight->setVisible(false);
        spotlight_ = spotlight;
    }

    mapPanZoom_ = ExPanZoomController::controllerWithNode(this);
    mapPanZoom_->setBoundingRect({0, 0, scrollable.width, scrollable.height});
    mapPanZoom_->setZoomEnable(false);
    mapPanZoom_->setContentSize(scrollable);
    mapPanZoom_->enableWithTouchPriority(TouchPriority::ScrollList, true);

    spotRows_ = std::move(spots);
    refresh();
}

// Uses gfMultiply alone, while the picture is also scaled by gfScaleForTmxMap and kMapScale. A
// change of kMapScale therefore moves the picture under the frames and not the frames with it.
Point UI_MonsterMapForBattle::getSpotPoint(const DungeonSpot& spot) {
    return {static_cast<float>(spot.spot.x * gfMultiply), static_cast<float>(spot.spot.y * gfMultiply)};
}

Point UI_MonsterMapForBattle::getSpotPoint(const SFSArray* row) {
    return getSpotPoint(dungeonSpotOf(row));
}

// Rebuilds the frames and the menu from spotRows_. The old frames are found by slot tag, so the
// list must still have at least as many slots as when they were made.
void UI_MonsterMapForBattle::refresh() {
    if (ExMenu* old = spotMenu_.get())
        old->removeFromParent();
    spotMenu_ = nullptr;
    for (int slot = 0; slot < static_cast<int>(spotRows_.size()); ++slot)
        if (Node* frame = childByTag(getTag(slot)))
            frame->removeFromParent();

    ExMenu* menu = ExMenu::menuWithPriority(TouchPriority::Default);
    spotMenu_ = menu;
    int made = 0;
    for (int slot = 0; slot < static_cast<int>(spotRows_.size()); ++slot) {
        const DungeonSpot& spot = spotRows_[slot];
        // A type without a design row gets no frame and no item, but its slot number stays taken,
        // so the other slots keep matching spotRows_.
        if (!baseTable().getDungeonInfo(spot.dungeonType))
            continue;
        Frame* frame =
            Frame::allocUI_MonsterInfoInMonsterMapWithDungeonInfo(spot.dungeonType, TouchPriority::ScrollList);
        const Point at = getSpotPoint(spot);
        frame->setTag(getTag(slot));
        place(this, frame, kAnchorBottom, at, 1);

        ExMenuItem* item = ExMenuItem::itemWithTarget({this, &Map::selChange});
        item->setContentSize(frame->contentSize());
        item->setTag(slot);
        // The frame stands on its bottom centre and the item on its bottom left, hence the half
        // width: a frame 120 wide at x 300 gets an item starting at 240.
        place(menu, item, kAnchorBottomLeft, {at.x - frame->contentSize().width / 2, at.y});
        ++made;
    }
    if (made > 0) {
        // The menu shares the map's origin, so items and frames use the same coordinates.
        menu->setAnchor(kAnchorBottomLeft);
        menu->setPosition({});
        mapPanZoom_->addMenuChild(menu);
    }
}

// Gives null for a negative slot and for a slot that got no frame; callers rely on this to treat
// "nothing selected" like any other missing frame.
Frame* UI_MonsterMapForBattle::frameAt(int slot) const {
    return slot < 0 ? nullptr : dynamic_cast<Frame*>(childByTag(getTag(slot)));
}

// The first match wins if a type appears twice. A frame whose row has gone reports -1, which is
// why initDungeonSelect and refreshDungeonCompetitionInfoWithDungeonType rule out kNoDungeon
// before they search.
Frame* UI_MonsterMapForBattle::frameOfType(int dungeonType) const {
    for (int slot = 0; slot < static_cast<int>(spotRows_.size()); ++slot)
        if (Frame* frame = frameAt(slot); frame && frame->getDungeonType() == dungeonType)
            return frame;
    return nullptr;
}

void UI_MonsterMapForBattle::selChange(Node* sender) {
    if (sender)
        selectDungeon(sender->tag(), true);
}

// Moves the selection to a slot, or clears it for -1. Calls during a running selection animation
// are dropped, not queued.
void UI_MonsterMapForBattle::selectDungeon(int slot, bool byTouch) {
    GameScene* scene = g_GameScene;
    if (isAnimatingSelectDungeon() || !scene)
        return;
    Frame* frame = frameAt(slot);
    // Asked before the test for the same slot, so touching the selected dungeon again also sends
    // the request. When it returns true the selection stops here;
    // refreshDungeonCompetitionInfoWithDungeonType passes false for byTouch and so does not ask
    // again.
    if (frame && byTouch && ::requestCompInfoDungeon2(frame->getDungeonType()))
        return;
    if (slot == selectedSlot_)
        return;
    // A slot without a frame changes nothing: the old selection stays.
    if (slot != -1 && !frame)
        return;

    hideHelpSimpleDescForDungeonInfo();
    // With nothing selected there is no old frame, and the hide flag stays completed instead of
    // waiting for an animation that does not run.
    if (Frame* old = frameAt(selectedSlot_)) {
        hideAniCompleted_ = false;
        old->setCursorVisible(false);
    }
    callIf(spotlight_, &Node::setVisible, false);
    // Set before the popup is told, because isNotEnoughResource and the focus getters look up the
    // frame through it.
    selectedSlot_ = slot;
    if (slot == -1)
        return;

    // Cleared before the cursor call, so that a completion reported during that call would not be
    // overwritten.
    showAniCompleted_ = false;
    frame->setCursorVisible(true);
    const Point foot = frame->position();
    const Size size = frame->contentSize();
    if (Sprite* spotlight = spotlight_.get()) {
        spotlight->setVisible(true);
        // The frame's position is its bottom centre, so the two halves of the width cancel out and
        // the light lands on the middle of the frame.
        spotlight->setPosition({foot.x - size.width / 2 + size.width * 0.5f, foot.y + size.height * 0.5f});
    }
    callIf(monsterPopup_, &UI_FullPopupBattle::selChanged_MonsterMap, selectedSlot_, frame->isDungeonLock());
    mapPanZoom_->centerOnPoint(foot, kCentreSeconds, kCentreEase);
}

void UI_MonsterMapForBattle::selectDungeonType(int dungeonType) {
    if (Frame* frame = frameOfType(dungeonType))
        selectDungeon(frame->getSlotIndex(), false);
}

// Picks the first selection in order of priority: the tutorial's first slot, the quest guide's
// dungeon, the target of the opened mission, the dungeon remembered for the city type, and finally
// slot 0.
void UI_MonsterMapForBattle::initDungeonSelect() {
    if (g_bNewTutorial)
        return selectDungeon(0, false);
    if (g_nQuickQuestGuideNumber != -1) {
        const int mode = getQuickQuestGuideMode(g_nQuickQuestGuideNumber);
        const int type = getQuickQuestGuideType(g_nQuickQuestGuideNumber);
        if (mode == static_cast<int>(GuideMode::Dungeon) && type != kNoDungeon)
            selectDungeonType(type);
        // An active guide ends the search even if it names no dungeon, so nothing is selected in
        // that case.
        return;
    }
    if (g_Country)
        if (const OM_Quest* mission = g_Country->getOpenedDungeonMissionType()) {
            const Row design = baseTable().getBaseQuestInfo(mission);
            const int type = design ? design.getInt(MissionQuestCol::Target) : kNoDungeon;
            // A target that has no frame on this map falls through to the remembered dungeon.
            if (type != kNoDungeon && frameOfType(type))
                return selectDungeonType(type);
        }
    const OM_City* city = g_Country ? g_Country->selectedCity.get() : nullptr;
    const int cityType = city ? static_cast<int>(city->cityType) : 0;
    // City type 3 reads CityDungeon + 3, while type 7 reads CityDungeon + 0, as does having no
    // city at all.
    const int remembered = getPreferenceConfig(static_cast<Preference>(
        static_cast<int>(Preference::CityDungeon) + (cityType > kLastCityDungeonSlot ? 0 : cityType)));
    if (remembered != kNoDungeon)
        if (Frame* frame = frameOfType(remembered))
            return selectDungeon(frame->getSlotIndex(), false);
    selectDungeon(0, false);
}

// --- Clipping ---

void UI_MonsterMapForBattle::setClippingRegion(Rect region) {
    // Keeps the region as given, for moveClippingRect, and a scaled copy for visit. The node's
    // scale is worked in here, so after a change of scale the region has to be set again.
    clipRegion_ = region;
    const float c = gfScaleForClipping;
    scaledClipRegion_ = {region.x * c * scaleX(), region.y * c * scaleY(), region.width * c * scaleX(),
                         region.height * c * scaleY()};
}

// Moves the node, its clipping and the controller's window together; setPosition alone would leave
// the last two behind.
void UI_MonsterMapForBattle::setPositionForClipping(Point position) {
    setPosition(position);
    clipAt(position);
    mapPanZoom_->setWindowRect({position.x, position.y, contentWidth(), contentHeight()});
}

// Shifts the clip without moving the node. clipAt stores the new origin, so offsets from repeated
// calls add up.
void UI_MonsterMapForBattle::moveClippingRect(Point offset) {
    clipAt(Point{clipRegion_.x, clipRegion_.y} + offset);
}

void UI_MonsterMapForBattle::clipAt(Point origin) {
    const Size size = contentSize();
    setClippingRegion({origin.x, origin.y, size.width, size.height});
    const float c = gfScaleForClipping;
    // Unlike the copy used by visit, this rectangle leaves out the node's own scale.
    const Rect scissor{origin.x * c, origin.y * c, size.width * c, size.height * c};
    mapPanZoom_->setClippingRegion(scissor);
    callIf(spotMenu_, &ExMenu::setClippingRect, scissor);
}

void UI_MonsterMapForBattle::visit(Renderer& renderer) {
    if (!isVisible())
        return;
    const Rect pixels{std::trunc(scaledClipRegion_.x), std::trunc(scaledClipRegion_.y),
                      std::trunc(scaledClipRegion_.width), std::trunc(scaledClipRegion_.height)};
    // The scope has to be a named local that lives until the children are drawn; as a temporary it
    // would end before Node::visit.
    const ScissorScope clip(renderer, pixels);
    Node::visit(renderer);
}

// --- What the popup asks ---

bool UI_MonsterMapForBattle::isNotEnoughResource() const {
    const Frame* frame = frameAt(selectedSlot_);
    return frame && frame->isNotEnoughResource();
}

void UI_MonsterMapForBattle::refreshCostJewelColor() {
    for (int slot = 0; slot < static_cast<int>(spotRows_.size()); ++slot)
        callIf(frameAt(slot), &Frame::refreshCostJewelColor);
}

void UI_MonsterMapForBattle::refreshDungeonCompetitionInfoWithDungeonType(int dungeonType) {
    if (dungeonType == kNoDungeon)
        return;
    Frame* frame = frameOfType(dungeonType);
    if (!frame)
        return;
    // The selected dungeon only needs its help shown, since selectDungeon would return at once for
    // the same slot.
    if (frame->getSlotIndex() == selectedSlot_)
        frame->showHelpForDungeon();
    else
        selectDungeon(frame->getSlotIndex(), false);
}

Point UI_MonsterMapForBattle::getFocusEnterDungeonButtonPosition() const {
    return callIf(frameAt(selectedSlot_), &Frame::getFocusEnterDungeonButtonPosition);
}

Size UI_MonsterMapForBattle::getFocusEnterDungeonButtonSize() const {
    return callIf(frameAt(selectedSlot_), &Frame::getFocusEnterDungeonButtonSize);
}

void UI_MonsterMapForBattle::disablePanZoom() {
    if (mapPanZoom_)
        mapPanZoom_->disable();
}

// Disables the controller before letting go of it and drops the map picture from the texture
// cache. refresh, selectDungeon and clipAt use the controller, so they belong before this point.
void UI_MonsterMapForBattle::onExit() {
    if (mapPanZoom_) {
        mapPanZoom_->disable();
        mapPanZoom_ = nullptr;
    }
    textureCache().remove(kMapPicture);
    Node::onExit();
}
