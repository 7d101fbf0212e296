/*
 * Shows one slot of a building that trains or heals soldiers, as a node that is rebuilt whenever
 * its state changes. Both factory methods lead through init to refresh, which clears the children,
 * looks up the slot's record and lets a chain of setters try it; the first that fits draws its
 * state and ends the chain. As a last step registAction starts a half-second ticker if a countdown
 * was drawn. Each tick reads the record again and calls refresh once the time has run out, so a
 * countdown turns into a finished job by itself.
 */
#include "screens/troops/UI_SoldierFactoryUnit.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/troops/TroopDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr float kTick = 0.5f;
constexpr Color3B kCaptionColour{244, 237, 198};
constexpr Color3B kNeedSupervisorColour{255, 127, 0};
constexpr Color3B kReadyCount{255, 255, 0};
constexpr Color3B kRunningCount{201, 201, 201};
constexpr int kCaptionSize = 20;
constexpr int kNoteSize = 18;
constexpr float kButtonWidth = 120;
constexpr float kWideButtonWidth = 130;
constexpr float kButtonMiddle = 2 + 23;
constexpr float kTimeY = 66;
constexpr float kIconScale = 0.72f;
constexpr float kWideIconScale = 0.8f;
constexpr Opacity kNoteShade = 225;
constexpr float kCaptionTop = 22;
// The wide form: two boxes side by side, each with its banner on its outer side.
constexpr float kWideBoxWidth = 890.0f / 2 - 3 * 8;
constexpr float kBannerWidth = 174;
constexpr float kInset = 10;
constexpr float kGap = 8;
constexpr int kLanguageWithLongTexts = 4;

// Label size for the narrow form's buttons: 16 for the one language with long texts, 18 for the
// others and while there is no user.
int buttonFontSize() {
    return g_User && g_User->getLanguageType() == kLanguageWithLongTexts ? 16 : 18;
}

// Slots 0 and 1 have a caption in both forms. From 2 on the wide form gets an empty key, at which
// addBGFor2Slot leaves the label out, while the narrow form gives slots above 3 the same key as
// slot 3.
std::string_view fieldCaption(int slot, bool twoSlots) {
    switch (slot) {
    case 0: return "tTraining_BasicField";
    case 1: return "tTraining_Field1";
    case 2: return twoSlots ? "" : "tTraining_Field2";
    default: return twoSlots ? "" : "tTraining_Field3";
    }
}

} // namespace

UI_SoldierFactoryUnit* UI_SoldierFactoryUnit::allocUI_SoldierFactoryUnit(Node*, MenuHandler speedUp,
                                                                         MenuHandler activate, MenuHandler complete,
                                                                         OM_BuildingOfCity* building, unsigned slot) {
    return makeInit(&UI_SoldierFactoryUnit::init, std::move(speedUp), std::move(activate), std::move(complete),
                    building, slot, false);
}

UI_SoldierFactoryUnit* UI_SoldierFactoryUnit::allocUI_SoldierFactoryUnitFor2Slot(Node*, MenuHandler speedUp,
                                                                                 MenuHandler complete,
                                                                                 OM_BuildingOfCity* building,
                                                                                 unsigned slot) {
    // The empty activate handler is never used: the wide form has no locked state and so no button
    // for it.
    return makeInit(&UI_SoldierFactoryUnit::init, std::move(speedUp), {}, std::move(complete), building, slot, true);
}

// Everything is stored before refresh runs, because refresh already builds a button from the
// handlers and picks the layout by twoSlots_. The building is held weakly and its id copied;
// without a building record gives null and no state is drawn.
void UI_SoldierFactoryUnit::init(MenuHandler speedUp, MenuHandler activate, MenuHandler complete,
                                 OM_BuildingOfCity* building, unsigned slot, bool twoSlots) {
    speedUp_ = std::move(speedUp);
    activate_ = std::move(activate);
    complete_ = std::move(complete);
    building_ = building;
    buildingId_ = building ? building->id : -1;
    twoSlots_ = twoSlots;
    refresh(slot);
}

// For the state "on" a hospital gives ui_Full_QueueBox_hospital_on.png. Types other than barrack
// and hospital fall through to the monstercamp picture.
std::string UI_SoldierFactoryUnit::getGroundImageResource(std::string_view state, int buildingType) {
    const std::string_view format =
        buildingType == static_cast<int>(BuildingType::Barrack)    ? "ui_Full_QueueBox_camp_%s.png"
        : buildingType == static_cast<int>(BuildingType::Hospital) ? "ui_Full_QueueBox_hospital_%s.png"
                                                                   : "ui_Full_QueueBox_monstercamp_%s.png";
    return formatText(format, state);
}

OM_BuildingOfCity* UI_SoldierFactoryUnit::getBuildingOfCity() const {
    return building_.get();
}

// Looked up afresh each time: an answer may have replaced the slots, or the buildings with them.
OM_SoldierFactoryOfCity* UI_SoldierFactoryUnit::record() const {
    const OM_City* city = currentCity();
    return city && building_ ? city->getSoldierFactoryOfCity(buildingId_, slot_) : nullptr;
}

// Rebuilds the unit from nothing, in either form; the countdown calls it at its end too. Actions
// and ticker stop first, so that no tick meets a half-built slot.
void UI_SoldierFactoryUnit::refresh(unsigned slot) {
    stopAllActions();
    repeat_.stop();
    if (twoSlots_)
        return refreshFor2Slot(slot);
    // Cleared by hand, since the idle states set no new button: a leftover one would still be
    // handed out by getButton.
    button_ = nullptr;
    slot_ = static_cast<int>(slot);
    removeAllChildren();
    remainTime_ = nullptr;
    addBG();
    // The order decides. A job comes before idleness, so a slot that holds soldiers shows them
    // even after its opening time has run out. Waiting comes before the supervisor note, so a slot
    // opened for a time counts as open without a hero. Without a record only background and
    // caption stay.
    if (const OM_SoldierFactoryOfCity* kept = g_Country ? record() : nullptr)
        setGetNode(*kept) || setTrainingNode(*kept) || setWaitingNode(*kept) || setNeedSupervisorNode(*kept) ||
            setLockedNode(*kept);
    registAction();
}

// The ticker has been stopped by refresh, which sends wide units here. No background is drawn up
// front, because its banner depends on the state and each setter adds its own. A slot that fits
// none of the four stays empty.
void UI_SoldierFactoryUnit::refreshFor2Slot(unsigned slot) {
    button_ = nullptr;
    slot_ = static_cast<int>(slot);
    removeAllChildren();
    remainTime_ = nullptr;
    contentFrame_ = nullptr;
    if (const OM_SoldierFactoryOfCity* kept = g_Country ? record() : nullptr)
        setGetNodeFor2Slot(*kept) || setTrainingNodeFor2Slot(*kept) || setWaitingNodeFor2Slot(*kept) ||
            setNeedSupervisorNodeFor2Slot(*kept);
    registAction();
}

// --- The four-slot form ---

void UI_SoldierFactoryUnit::addBG() {
    const Sprite* box = addSprite(this, "ui_Full_QueueBox.png", kAnchorBottomLeft, {});
    setContentSize(box ? box->contentSize() : Size{218, 122});
    UI_Common::addLabel(this, getStringForIPhone(fieldCaption(slot_, false)), kAnchorBottomLeft,
                        {10, contentHeight() - kCaptionTop}, {.size = kCaptionSize, .colour = kCaptionColour});
}

void UI_SoldierFactoryUnit::addJobIcon(Node* parent, const OM_SoldierFactoryOfCity& slot, bool done, Point anchor,
                                       Point position, float scale) {
    UI_SoldierIcon* icon =
        UI_Common::addSoldierIcon(parent, slot.soldierType, anchor, position,
                                  {.count = slot.count, .colour = done ? kReadyCount : kRunningCount});
    if (icon)
        icon->setScale(scale);
}

bool UI_SoldierFactoryUnit::setGetNode(const OM_SoldierFactoryOfCity& slot) {
    if (slot.isEmpty() || slot.getRemainTime() > 0)
        return false;
    addJobIcon(this, slot, true, kAnchorBottomLeft, {2, 2}, kIconScale);
    // Placed from the right side: in a unit 218 wide the button starts at 218 - 120 - 6 = 92. The
    // handler is not moved out of its field, as later refreshes need it again.
    button_ = UI_Common::addNewButton(this, "tButtonTextComplete", ButtonLook::Small, kButtonWidth, complete_,
                                      kAnchorLeft, {contentWidth() - kButtonWidth - 6, kButtonMiddle},
                                      {.fontSize = buttonFontSize(), .info = this});
    return true;
}

bool UI_SoldierFactoryUnit::setTrainingNode(const OM_SoldierFactoryOfCity& slot) {
    if (slot.isEmpty() || slot.getRemainTime() <= 0)
        return false;
    addJobIcon(this, slot, false, kAnchorBottomLeft, {2, 2}, kIconScale);
    button_ = UI_Common::addNewButton(this, "tButtonTextSpeedup", ButtonLook::Large, kButtonWidth, speedUp_,
                                      kAnchorLeft, {contentWidth() - kButtonWidth - 6, kButtonMiddle},
                                      {.fontSize = buttonFontSize(), .info = this});
    // The clock lines up with the button's right edge, so the button has to be made first. Setting
    // remainTime_ is also what lets registAction start the ticker.
    remainTime_ = place(this, UI_RemainTime::allocUI_RemainTime(slot.getRemainTime()), kAnchorBottomRight,
                        {rightOf(button_), kTimeY});
    return true;
}

// Open either for good, with a supervisor present if this slot needs one, or for a limited time
// still running, in which case no supervisor is asked for.
bool UI_SoldierFactoryUnit::isIdleOpen(const OM_SoldierFactoryOfCity& slot) const {
    return (slot.permanentlyOpen && !needsSupervisor(slot)) || slot.getActivatedSlotRemainTime() > 0;
}

// The hero id -1 means that the building's position 0 is vacant. Once the building has gone the
// answer is false.
bool UI_SoldierFactoryUnit::needsSupervisor(const OM_SoldierFactoryOfCity& slot) const {
    return slot.slot == OM_SoldierFactoryOfCity::kSupervisorSlot && building_ && building_->getManagedHeroID(0) == -1;
}

void UI_SoldierFactoryUnit::addIdleNote(Node* parent, std::string_view state, std::string_view textKey, Color3B colour,
                                        Point ground, Point groundAnchor, float labelY) {
    const Sprite* floor = addSprite(
        parent, getGroundImageResource(state, building_ ? static_cast<int>(building_->type) : 0), groundAnchor, ground);
    // Text and band are centred on the ground picture, or on the parent if there is none. The
    // label comes first, because the band takes its size from it.
    const float width = floor ? widthOf(floor) : parent->contentWidth();
    const float middle = floor ? (leftOf(floor) + rightOf(floor)) / 2 : parent->contentWidth() / 2;
    ExLabelTTF* label =
        UI_Common::addLabel(parent, getStringForIPhone(textKey), kAnchorBottom, {middle, labelY},
                            {.size = kNoteSize, .colour = colour, .width = width - 8, .align = Align::Centre});
    UI_Common::addBlackBoxWithWidth(parent, label->contentSize(), kNoteShade, kAnchorBottom, {middle, labelY});
}

bool UI_SoldierFactoryUnit::setWaitingNode(const OM_SoldierFactoryOfCity& slot) {
    if (!isIdleOpen(slot))
        return false;
    addIdleNote(this, "on", "tTraining_Waiting", kWhite, {contentWidth() / 2, 2}, kAnchorBottom, 14);
    return true;
}

bool UI_SoldierFactoryUnit::setNeedSupervisorNode(const OM_SoldierFactoryOfCity& slot) {
    if (!needsSupervisor(slot))
        return false;
    addIdleNote(this, "off", "tTrainingSlot_NeedSupervisor", kNeedSupervisorColour, {contentWidth() / 2, 2},
                kAnchorBottom, 14);
    return true;
}

// Tests neither job nor supervisor, since the setters before it in the chain have dealt with both;
// tried earlier, it would draw a lock over a running job.
bool UI_SoldierFactoryUnit::setLockedNode(const OM_SoldierFactoryOfCity& slot) {
    if (slot.permanentlyOpen || slot.getActivatedSlotRemainTime() > 0)
        return false;
    addSprite(this, getGroundImageResource("off", building_ ? static_cast<int>(building_->type) : 0), kAnchorBottom,
              {contentWidth() / 2, 2});
    button_ =
        UI_Common::addNewButton(this, "tButtonTextActivate", ButtonLook::Large, kButtonWidth, activate_, kAnchorCentre,
                                {contentWidth() / 2, kButtonMiddle}, {.fontSize = buttonFontSize(), .info = this});
    return true;
}

// --- The two-slot form ---

void UI_SoldierFactoryUnit::addBGFor2Slot(bool inUse) {
    const Size box = UI_Common::addHorizonStretchingBox(this, "ui_QueueBox_BG", kWideBoxWidth);
    setContentSize(box);
    Node* banner = UI_Common::makeHorizonBox(inUse ? "banner_QueueBox_area_inuse" : "banner_QueueBox_area_available",
                                             kBannerWidth);
    // The frame takes what the banner leaves: in a box 421 wide that is 421 - 20 - 174 - 8 = 219.
    Node* frame = UI_Common::makeHorizonBox("ui_QueueBox_frame", box.width - 2 * kInset - kBannerWidth - kGap);
    const float top = box.height - kInset;
    // Slot 0 has its banner on the left, the other one on the right, so the pair mirror each
    // other. The point that addWideJob returns relies on this.
    if (slot_ == 0) {
        place(this, banner, kAnchorTopLeft, {kInset, top});
        place(this, frame, kAnchorTopRight, {box.width - kInset, top});
    } else {
        place(this, banner, kAnchorTopRight, {box.width - kInset, top});
        place(this, frame, kAnchorTopLeft, {kInset, top});
    }
    contentFrame_ = frame;
    if (const std::string_view caption = fieldCaption(slot_, true); !caption.empty())
        UI_Common::addLabel(banner, getStringForIPhone(caption), kAnchorCentre, banner->contentSize().at(kAnchorCentre),
                            {.size = kNoteSize});
}

// Draws what running and finished wide jobs share. building_ is read without a test because the
// setters run only with a record, and record gives none without a building.
Point UI_SoldierFactoryUnit::addWideJob(const OM_SoldierFactoryOfCity& slot, bool done) {
    addBGFor2Slot(!done);
    Node* frame = contentFrame_;
    const Sprite* floor = addSprite(frame, getGroundImageResource("on", static_cast<int>(building_->type)),
                                    kAnchorTopLeft, frame->contentSize().at(kAnchorTopLeft));
    if (floor)
        UI_Common::addBlackBoxWithWidth(frame, floor->contentSize(), kNoteShade, kAnchorTopLeft,
                                        frame->contentSize().at(kAnchorTopLeft));
    addScaledSprite(frame, "Icon_box_back_inuse_light.png", kWideIconScale, kAnchorCentre,
                    frame->contentSize().at(kAnchorCentre));
    addJobIcon(frame, slot, done, kAnchorCentre, frame->contentSize().at(kAnchorCentre), kWideIconScale);
    // The point lies on the banner's side of the frame, at its lower edge. In a box 421 wide the
    // frame of slot 0 starts at 192, which gives 184; that of slot 1 ends at 229, which gives 237.
    return {slot_ == 0 ? leftOf(frame) - kGap : rightOf(frame) + kGap, bottomOf(frame)};
}

bool UI_SoldierFactoryUnit::setGetNodeFor2Slot(const OM_SoldierFactoryOfCity& slot) {
    const bool done = slot.getRemainTime() <= 0;
    if (slot.isEmpty() || !done)
        return false;
    const Point beside = addWideJob(slot, true);
    button_ = UI_Common::addNewButton(this, "tButtonTextComplete", ButtonLook::Small, kWideButtonWidth, complete_,
                                      slot_ == 0 ? kAnchorBottomRight : kAnchorBottomLeft, beside,
                                      {.fontSize = kNoteSize, .info = this});
    return true;
}

bool UI_SoldierFactoryUnit::setTrainingNodeFor2Slot(const OM_SoldierFactoryOfCity& slot) {
    if (slot.isEmpty() || slot.getRemainTime() <= 0)
        return false;
    const Point beside = addWideJob(slot, false);
    // Button and clock grow away from the frame: to the left in slot 0, to the right in slot 1.
    // Both share the edge nearest the frame.
    const bool left = slot_ == 0;
    const Point anchor = left ? kAnchorBottomRight : kAnchorBottomLeft;
    button_ = UI_Common::addNewButton(this, "tButtonTextSpeedup", ButtonLook::Large, kWideButtonWidth, speedUp_, anchor,
                                      beside, {.fontSize = kNoteSize, .info = this});
    remainTime_ = place(this, UI_RemainTime::allocUI_RemainTime(slot.getRemainTime()), anchor,
                        {left ? rightOf(button_) : leftOf(button_), topOf(button_) + 4});
    return true;
}

bool UI_SoldierFactoryUnit::setWaitingNodeFor2Slot(const OM_SoldierFactoryOfCity& slot) {
    if (!isIdleOpen(slot))
        return false;
    addBGFor2Slot(false);
    Node* frame = contentFrame_;
    addIdleNote(frame, "on", "tTraining_Waiting", kWhite, frame->contentSize().at(kAnchorTopLeft), kAnchorTopLeft, 8);
    return true;
}

bool UI_SoldierFactoryUnit::setNeedSupervisorNodeFor2Slot(const OM_SoldierFactoryOfCity& slot) {
    if (!needsSupervisor(slot))
        return false;
    addBGFor2Slot(false);
    Node* frame = contentFrame_;
    addIdleNote(frame, "off", "tTrainingSlot_NeedSupervisor", kNeedSupervisorColour,
                frame->contentSize().at(kAnchorTopLeft), kAnchorTopLeft, 8);
    return true;
}

// --- The countdown ---

void UI_SoldierFactoryUnit::registAction() {
    // Clears the flag that ended an earlier countdown, then runs one step at once. That step shows
    // the current time and sets running_, so the ticker's own first tick can wait a full interval.
    stopped_ = false;
    refreshTrainingRemainTime();
    // If that step found the time run out, it has already been through refresh and a nested
    // registAction, and running_ is false here.
    if (running_)
        repeat_.start(
            this, kTick, [this] { refreshTrainingRemainTime(); }, Ticker::FirstTick::AfterInterval);
}

// One step of the countdown. The clock is set from the record each time instead of being counted
// down here, so a job that was hurried shows its new time at the next tick.
void UI_SoldierFactoryUnit::refreshTrainingRemainTime() {
    if (stopped_)
        return;
    if (!remainTime_) {
        running_ = false;
        return;
    }
    const OM_SoldierFactoryOfCity* kept = g_Country ? record() : nullptr;
    if (!kept) {
        // The building went with a reload of the city: the popup has nothing left to show.
        stopped_ = true;
        repeat_.stop();
        running_ = false;
        if (!building_)
            hideFullPopupTrainingSoldier();
        return;
    }
    if (kept->getRemainTime() <= 0) {
        // The flags are set before refresh, whose registAction sets them anew; done afterwards,
        // this would overwrite the state of the rebuilt slot.
        stopped_ = true;
        repeat_.stop();
        running_ = false;
        refresh(slot_);
        return;
    }
    remainTime_->setTime(kept->getRemainTime());
    running_ = true;
}

// Halts the countdown but leaves the drawn slot and the flags alone; registAction sets it going
// again.
void UI_SoldierFactoryUnit::stopSoldierFactoryAction() {
    stopAllActions();
    repeat_.stop();
}

Point UI_SoldierFactoryUnit::getFocusTrainingSpeedupButtonPosition() const {
    return takeTutorialFocus(button_, kAnchorRight);
}

Size UI_SoldierFactoryUnit::getFocusTrainingSpeedupButtonSize() const {
    return button_ && button_->isEnabled() ? tutorialFocusSize(button_) : Size();
}

// Null while the slot waits or lacks its supervisor, as those states have no button.
UI_Button* UI_SoldierFactoryUnit::getButton() const {
    return button_.get();
}
