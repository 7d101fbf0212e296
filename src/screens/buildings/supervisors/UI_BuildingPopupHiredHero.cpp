/*
 * Draws one supervisor slot and handles taps on it. The set-up picks one of three looks: a hero
 * with name and marks, an empty face, or a locked face with either a plain lock or an item price.
 * One tap area covers the slot, and its handler depends on locked_: a locked slot asks for the
 * unlock, any other calls the assign handler. unlockHeroPannel later turns a locked slot into an
 * empty one in place, after a short lock animation if the slot is unlocked with items. The parts
 * added by the set-up are kept as weak members so that this change can find them again.
 */
#include "screens/buildings/supervisors/UI_BuildingPopupHiredHero.h"

#include "core/FontMetrics.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/buildings/supervisors/UI_UnlockCastleManagerSlot.h"
#include "screens/map/MapDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/costs/CostWidget.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItemSprite.h"

namespace {

constexpr std::string_view kFrame = "ui_buildingPop_hero_frame.png";
constexpr std::string_view kEmptyFace = "ui_buildingPop_heroface_0.png";
constexpr std::string_view kClosedLock = "ui_buildingPop_hero_frame_lock_itemFrameLock_00.png";
constexpr std::string_view kOpenLock = "ui_buildingPop_hero_frame_lock_itemFrameLock_02.png";
constexpr int kFallbackFace = 103500;
constexpr int kNoQuestGuide = -1;
constexpr Color3B kNameColour{31, 8, 0};
constexpr float kUnlockStepSeconds = 0.1f;
constexpr float kUnlockSwellScale = 1.1f;
// An item unlock cost is the item's id times this, plus the count.
constexpr int kItemCostBase = 100;
constexpr int kTextSize = 18;
// The face sits a little low, under the name plate.
constexpr float kFaceDrop = 8;
constexpr float kNameDrop = 3;
constexpr float kNameMargins = 80;
constexpr float kEmptyTextMargins = 60;
constexpr Point kGradeMarkPlace{14, 18};
constexpr Point kItemIconCentre{44, 44};
constexpr Point kItemCountCentre{130, 32};
// The lock hangs over the top-left corner of the price.
constexpr Point kLockOverhang{-6, 2};
constexpr int kLockZ = 2;

// This one setting decides the price on the slot, the dialog that a tap opens and whether the lock
// is animated, so the three stay in step.
bool unlocksWithItems() {
    return isOn(Setting::HeroSlotUnlockAnimation);
}

// A cost of 12305 gives item 123 and count 5. The count has to stay below 100: a hundred of item
// 123 would read as item 124 with count 0.
OM_BaseTable::ItemCost unlockItemOf(int cost) {
    return {cost / kItemCostBase, cost % kItemCostBase};
}

} // namespace

UI_BuildingPopupHiredHero* UI_BuildingPopupHiredHero::allocUI_BuildingPopupHiredHero(OM_Building& building, int slot,
                                                                                     MenuHandler assign, Place where) {
    return makeInit(&UI_BuildingPopupHiredHero::initUI_BuildingPopupHiredHero, building, slot, std::move(assign),
                    where);
}

// With the castle level setting on, locked slots are counted back from the end. For 4 slots, 2 of
// them locked and 1 unlocked by the city, it gives 4 - max(2 - 1, 0) = 3, so only slot 3 is
// locked. The max keeps a surplus of unlocked slots from pushing the result past the slot count.
int UI_BuildingPopupHiredHero::firstLockedSlot(const OM_BuildingOfCity& building) {
    const OM_City* city = currentCity();
    if (!city)
        return building.managerSlots;
    // With the setting off, only the castle can have locked slots.
    if (!isOn(Setting::ManagerSlotsByCastleLevel))
        return building.type == BuildingType::Castle ? city->unlockedCastleSlots : building.managerSlots;
    // A building without an unlock cost has no locked slots.
    if (building.managerUnlockCost < 1)
        return building.managerSlots;
    return building.managerSlots -
           std::max(building.lockedManagerSlots - city->getUnlockedManagerSlotCount(building.type), 0);
}

void UI_BuildingPopupHiredHero::initUI_BuildingPopupHiredHero(OM_Building& building, int slot, MenuHandler assign,
                                                              Place where) {
    building_ = &building;
    slot_ = slot;
    assign_ = std::move(assign);
    // The frame gives the node its size, which the name plate, marks, labels and tap area are
    // placed by, so it comes first.
    if (const Sprite* frame = addSprite(this, kFrame, kAnchorBottomLeft, {}, 1))
        setContentSize(frame->contentSize());
    // The second frame starts hidden and exists only while a guide number is set;
    // getSpriteFaceFrame hands it out.
    if (g_nQuickQuestGuideNumber != kNoQuestGuide) {
        focusFrame_ = addSprite(this, kFrame, kAnchorBottomLeft, {}, 1);
        if (focusFrame_)
            focusFrame_->setVisible(false);
    }

    const OM_BuildingOfCity* record = building.getBuildingOfCity();
    // The hero is looked up before the lock, so a hero in a slot past the first locked one is
    // still shown and locked_ stays false.
    if (const OM_HeroOfCity* hero = record ? record->getManagedHero(slot) : nullptr) {
        addHero(*hero);
        addHeroMarks(*hero);
    } else {
        // Must be set before addEmptyFace, which reads it for the picture and the label. Without a
        // record the slot counts as open.
        locked_ = record && slot >= firstLockedSlot(*record);
        addEmptyFace(where);
        if (locked_ && unlocksWithItems())
            addUnlockItem(record->managerUnlockCost);
        else if (locked_)
            addLock();
    }
    resetManagerFaceBtn(locked_);
}

Sprite* UI_BuildingPopupHiredHero::getSpriteFaceFrame() const {
    return focusFrame_;
}

// ---- The three looks

void UI_BuildingPopupHiredHero::addHero(const OM_HeroOfCity& hero) {
    placeInside(this, Sprite::fromFrame("ui_buildingPop_hero_backdrop.png"), kAnchorCentre);
    // A missing portrait is passed over quietly and the fallback face is loaded in its place.
    Sprite* face = Sprite::fromFile(getHeroFaceFileName(hero.getImageID()), IfMissing::StayQuiet);
    face_ = placeInside(this, face ? face : Sprite::fromFile(getHeroFaceFileName(kFallbackFace)), kAnchorCentre,
                        {0, -kFaceDrop});
    if (face_)
        face_->setScale(static_cast<float>(gfScaleForTmxMap));

    placeInside(this, Sprite::fromFrame("ui_buildingPop_hero_namePlate.png"), kAnchorTop, {}, 1);
    // Long names shrink to fit between the margins of the plate instead of running over it.
    UI_Common::addLabel(this, hero.getName(), kAnchorTop, {contentWidth() / 2, contentHeight() - kNameDrop},
                        {.size = kTextSize,
                         .colour = kNameColour,
                         .width = contentWidth() - kNameMargins,
                         .height = g_nFontHeight_18,
                         .align = Align::Centre,
                         .shrinkToFit = true});
}

void UI_BuildingPopupHiredHero::addHeroMarks(const OM_HeroOfCity& hero) {
    // The mark appears once the hero has at least one stat point; the grade mark is added for each
    // hero.
    if (hero.statPoints >= 1)
        UI_Common::addHeroStatMark(this, kAnchorTopRight, contentSize().at(kAnchorTopRight));
    UI_Common::addHeroGradeMark(this, hero.getGrade(), kAnchorBottomLeft, kGradeMarkPlace);
}

// The label is made for a locked slot too, only hidden, because realUnlockHeroPannel shows it
// later. Its width is taken from the face, so the face is placed first.
void UI_BuildingPopupHiredHero::addEmptyFace(Place where) {
    face_ = placeInside(this, Sprite::fromFrame(locked_ ? "ui_buildingPop_hero_frame_lock.png" : kEmptyFace),
                        kAnchorCentre);
    const auto text =
        getStringForIPhone(where == Place::Help ? "tStringHelp_Building_SupervisorNone" : "tButtonTextEmptyHero");
    emptyLabel_ = UI_Common::addLabel(
        this, text, kAnchorCentre, contentSize().centre(),
        {.size = kTextSize, .colour = kLightGrey, .width = widthOf(face_) - kEmptyTextMargins, .align = Align::Centre});
    emptyLabel_->setVisible(!locked_);
    // Only an open slot in the popup blinks as an invitation to tap; the help view stays still.
    if (!locked_ && where == Place::Popup)
        startFocusBlink(emptyLabel_);
}

void UI_BuildingPopupHiredHero::addLock() {
    lock_ = placeInside(this, Sprite::fromFrame(kClosedLock), kAnchorCentre);
}

void UI_BuildingPopupHiredHero::addUnlockItem(int cost) {
    const auto [item, count] = unlockItemOf(cost);
    Node* price = makeNode();
    if (const Sprite* back = addSprite(price, "ui_buildingPop_hero_frame_lock_itemFrame.png", kAnchorBottomLeft, {}))
        price->setContentSize(back->contentSize());
    UI_EquipmentCommon::addItemIcon(price, item, kAnchorCentre, kItemIconCentre);
    // Owning exactly the count is enough: with 5 needed, 5 owned is not short and 4 is. Without a
    // country the price counts as short.
    const bool isShort = !g_Country || g_Country->getItemCount(item) < count;
    UI_Common::addNumberWithValue(price, count, kAnchorCentre, kItemCountCentre, CostWidget::getCostColor(isShort));
    // The lock is a child of the price, so removing the price takes the lock away with it.
    lock_ = addSprite(price, kClosedLock, kAnchorTopLeft, {kLockOverhang.x, price->contentHeight() + kLockOverhang.y},
                      kLockZ);
    unlockItem_ = placeInside(this, price, kAnchorCentre);
}

// Runs at set-up and again after an unlock. assign_ is copied, not moved, so it's still there for
// the second run. The old tap area goes first, which leaves one handler on the slot.
void UI_BuildingPopupHiredHero::resetManagerFaceBtn(bool locked) {
    ExMenuItemSprite* item = ExMenuItemSprite::itemWithTarget(
        locked ? MenuHandler{this, &UI_BuildingPopupHiredHero::selectorUnlockSlot} : assign_);
    item->setContentSize(contentSize());
    // The assign handler learns from this tag which slot was tapped.
    item->setTag(slot_);

    removeChild(tapArea_);
    tapArea_ = place(this, ExMenu::menuWithItems(), kAnchorBottomLeft, {});
    place(tapArea_, item, kAnchorBottomLeft, {});
}

// ---- Unlocking

void UI_BuildingPopupHiredHero::selectorUnlockSlot() {
    if (!building_ || !g_GameScene)
        return;
    constexpr std::string_view kTitle = "tStringConfirmTitleForUnlockManagerSlot";
    // Without item unlocking, a confirm dialog holds the offer and its confirm handler sends the
    // unlock.
    if (!unlocksWithItems()) {
        showConfirmWithTitle(getStringForIPhone(kTitle),
                             UI_UnlockCastleManagerSlot::allocUI_UnlockCastleManagerSlot(building_, slot_),
                             withGameScene(&sendUnlockManager), withGameScene(&hideConfirmWithTitle));
        return;
    }

    // Open alerts and help are closed before the item popup is shown.
    hideAlert();
    hideHelp();
    hideHelpSimpleDesc();
    OM_BuildingOfCity* record = building_->getBuildingOfCity();
    if (!g_Country || !record)
        return;
    // The popup opens only if the table knows the item; it gets a list of that single row.
    if (const Row item = baseTable().getBaseItemInfo(unlockItemOf(record->managerUnlockCost).itemId))
        showUseItem_ForUnlockManagerSlot(getStringForIPhone_DBFirst(kTitle), RowList(std::vector{item}), record);
}

void UI_BuildingPopupHiredHero::unlockHeroPannel() {
    // Clearing the flag while testing it makes a second call, or a call on an open slot, do
    // nothing, so the animation can't start twice.
    if (!std::exchange(locked_, false))
        return;
    // Taps are cut off during the animation; realUnlockHeroPannel puts a tap area back.
    removeChild(tapArea_);
    if (unlocksWithItems() && lock_)
        unLockAnimationStep1();
    else
        realUnlockHeroPannel();
}

void UI_BuildingPopupHiredHero::unLockAnimationStep1() {
    lock_->setScale(kUnlockSwellScale);
    runAfter(kUnlockStepSeconds, {this, &UI_BuildingPopupHiredHero::unLockAnimationStep2});
}

void UI_BuildingPopupHiredHero::unLockAnimationStep2() {
    lock_->showFrame(kOpenLock);
    lock_->runAction(scaleTo(kUnlockStepSeconds, 1));
    runAfter(kUnlockStepSeconds, {this, &UI_BuildingPopupHiredHero::unLockAnimationStep3});
}

// The open lock stays in view for a moment.
void UI_BuildingPopupHiredHero::unLockAnimationStep3() {
    runAfter(kUnlockStepSeconds, {this, &UI_BuildingPopupHiredHero::realUnlockHeroPannel});
}

// The end of both ways, animated or not. It reuses the nodes of the locked look: the face changes
// its picture and the hidden label appears.
void UI_BuildingPopupHiredHero::realUnlockHeroPannel() {
    resetManagerFaceBtn(false);
    if (face_)
        face_->showFrame(kEmptyFace);
    // With a price, the lock leaves as its child; a plain lock is only hidden.
    if (unlockItem_)
        unlockItem_->removeFromParent();
    else if (lock_)
        lock_->setVisible(false);
    emptyLabel_->setVisible(true);
    startFocusBlink(emptyLabel_);

    // Without a game scene the slot is open all the same, but the particles and the message are
    // left out.
    if (!g_GameScene)
        return;
    startHarvestParticle(emptyLabel_, emptyLabel_->contentSize().at(kAnchorBottom), 0);
    if (const std::string news = getStringForIPhone_DBFirst("tST_NewUnlockSlot_Result"); !news.empty())
        showSimpleAnimationMessage(news, ToastStyle::FromRight);
}
