/*
 * Collects the rows of a building popup in one stack, then measures the stack and lays the
 * background and the title bar around it. A subclass calls initUI_BuildingPopup, adds its rows in
 * reading order and ends with finish, which sizes the popup from the height the rows have reached.
 * Level and busy state are copied once at the start and decide which rows appear, while the
 * building and its record are held weakly and can become null later. The buttons remembered on the
 * way answer the tutorial's questions about where to point.
 */
#include "screens/buildings/UI_BuildingPopup.h"

#include "core/Assert.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/IntValue.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/buildings/BuildingPopupStyle.h"
#include "screens/buildings/UI_BuildingPopupBgBox.h"
#include "screens/buildings/UI_BuildingPopupProgress.h"
#include "screens/buildings/UI_BuildingPopupTitle.h"
#include "screens/buildings/supervisors/UI_BuildingPopupHiredHero.h"
#include "screens/buildings/supervisors/UI_ManagerStatAbility.h"
#include "screens/quests/GuideMode.h"
#include "screens/shared/citymap/OM_Building.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/menus/ExMenuItemSprite.h"

namespace {

constexpr float kBottomMargin = 14;
constexpr float kButtonGap = 2;
constexpr int kPointingRight = 180;
// On a phone the academy's slots are drawn smaller, as its popup also holds the production rows.
constexpr float kPhoneAcademySlotScale = 0.7f;
constexpr float kTabletSlotGap = 8;
// Negative gaps pull a slot up over the one before it.
constexpr float kPhoneSlotOverlap = -16;
constexpr float kPhoneSlotOverlapAboveProgress = -80;

// Asking for the position has a side effect: the button's selected picture is published for the
// tutorial. Without a button the global keeps its former value.
Point focusPoint(const UI_Button* button, int angle) {
    if (!button)
        return {};
    g_uiFocusBtnForNewTutorial = button->getMenuItemSprite()->getSelectedImage();
    return button->toWorld(button->contentSize().at(angle == kPointingRight ? kAnchorLeft : kAnchorRight));
}

// As drawn: a tall popup is shrunk to fit a short screen.
Size focusSize(const UI_Button* button) {
    // A disabled button gives an empty size, just as a missing one does.
    return button && button->isEnabled() ? button->worldBox().size() : Size();
}

// Where the screen is low the slots overlap like a hand of cards, the more so above a progress row.
float heroSlotSpacing(bool busy) {
    return gbIPad ? kTabletSlotGap : busy ? kPhoneSlotOverlapAboveProgress : kPhoneSlotOverlap;
}

} // namespace

bool UI_BuildingPopup::initUI_BuildingPopup(OM_Building* building, MenuHandler speedUp) {
    if (!expect(building && initWithColor(kTransparent)))
        return false;
    // Loaded to be measured: its width becomes the popup's width, and its height the room kept
    // above the rows for the title.
    const Sprite* top = Sprite::fromFrame("ui_buildingPop_background_top.png");
    if (!expect(top))
        return false;

    setTouchEnabled(true);
    topPiece_ = top->contentSize();
    speedUp_ = std::move(speedUp);
    building_ = building;
    record_ = building->getBuildingOfCity();
    type_ = building->getBuildingType();
    level_ = building->getLevel();
    maxLevel_ = building->getMaxBuildingLevel();
    // A building without a record counts as idle, which keeps addProgressRow from dereferencing a
    // null record.
    busy_ = record_ && record_->busy;
    // The order of 1 keeps the rows in front of the background, which is placed later but without
    // one.
    rows_ = place(this, RowStack::create(topPiece_.width), kAnchorBottomLeft, {0, kBottomMargin}, 1);
    return true;
}

// The order matters: the progress row must be in the stack before its height is read, and the
// title hangs from the top corner of the size that addPopupBoxBG sets.
void UI_BuildingPopup::finish(MenuHandler help) {
    if (busy_)
        addProgressRow();
    addPopupBoxBG();
    addTitle(std::move(help));
}

void UI_BuildingPopup::onExit() {
    ExLayer_ForClip::onExit();
    if (g_GameScene)
        hideHelpSimpleDesc();
}

OM_Building* UI_BuildingPopup::building() const {
    return building_;
}

OM_BuildingOfCity* UI_BuildingPopup::record() const {
    return record_;
}

bool UI_BuildingPopup::isSameBuilding(const OM_Building* other) const {
    // A null argument never matches, even when the popup's own building is gone and both would be
    // null.
    return other && other == building();
}

double UI_BuildingPopup::getBonusPermill(IdOf<BuildingType> type) {
    const OM_City* city = currentCity();
    return city ? city->getBonusPermill(type) : 0;
}

// ---- Rows

void UI_BuildingPopup::stackRow(Node* row, float gapAbove) {
    // The gap goes in before the row, so it parts the row from the one above.
    addContentsHeight(gapAbove);
    rows_->addCentred(row);
}

void UI_BuildingPopup::addContentsHeight(float height) {
    rows_->addSpace(height);
}

void UI_BuildingPopup::addPopupDivider() {
    addRow(Sprite::fromFrame("ui_buildingPop_divider.png"), kRowGap);
}

UI_Button* UI_BuildingPopup::makeMenuButton(std::string_view text, float width, MenuHandler handler) const {
    // Without a record the tag is kNoTag, so a handler that reads the building's id from its
    // sender has to allow for that.
    UI_Button* button = UI_Button::allocUI_ButtonStretching(ButtonLook::Large, width, std::move(handler),
                                                            {.tag = record_ ? record_->id : kNoTag});
    button->setButtonText(text);
    // A long caption is made smaller to stay inside the button: a width of 320 leaves it 320 - 2 *
    // 8 = 304.
    shrinkToWidth(button->getCaption(), width - 2 * kRowGap);
    return button;
}

UI_Button* UI_BuildingPopup::addPopupMenuButtonWithText(std::string_view text, MenuHandler handler) {
    return addRow(makeMenuButton(text, kButtonWidth, std::move(handler)), kButtonGap);
}

UI_Button* UI_BuildingPopup::addPopupMenuButton(std::string_view textKey, MenuHandler handler) {
    return addPopupMenuButtonWithText(getStringForIPhone(textKey), std::move(handler));
}

void UI_BuildingPopup::addButtonMark(UI_Button* button, std::string_view frameName) {
    if (Sprite* mark = placeInside(button, Sprite::fromFrame(frameName), kAnchorTopRight, {}, 1))
        mark->setScale(kMarkScale);
}

void UI_BuildingPopup::addUpgradeButton(MenuHandler upgrade) {
    // When this returns early upgradeButton_ stays null, and the tutorial's upgrade queries then
    // give an empty point and size.
    if (busy_ || level_ >= maxLevel_)
        return;
    upgradeButton_ = addPopupMenuButton("tButtonTextUpgrade", std::move(upgrade));
    if (isQuestGuideIn(GuideMode::Upgrade))
        setFocusSpriteForQuickQuestGuideWithButton(upgradeButton_);
}

void UI_BuildingPopup::addHeroPannel(const MenuHandler& assign) {
    const float scale = !gbIPad && type_ == BuildingType::Academy ? kPhoneAcademySlotScale : 1.0f;
    addContentsHeight(kRowGap);
    // A building without a record gets no slots, but the ability row below can still appear.
    for (int slot = 0; record_ && slot < record_->managerSlots; ++slot) {
        auto* panel = UI_BuildingPopupHiredHero::allocUI_BuildingPopupHiredHero(*building_, slot, assign);
        panel->setScale(scale);
        // Slots are stored in order, so an index into heroSlots_ is the slot number that
        // refreshBuildingPopupHeroSlot takes. The first needs no gap of its own, as kRowGap was
        // added above.
        heroSlots_.emplace_back(addRow(panel, slot > 0 ? heroSlotSpacing(busy_) : 0));
    }
    if (!heroSlots_.empty() && isQuestGuideIn(GuideMode::OpenBuilding))
        g_uiFocusBtnForQuickQuestGuide = heroSlots_.front()->getSpriteFaceFrame();

    // The divider belongs to the ability row and is left out together with it.
    if (const auto effect = UI_ManagerStatAbility::getManagerStatAbility(building_, ManagerText::Popup)) {
        addRow(UI_ManagerStatAbility::allocUI_ManagerStatAbility(*effect, kInnerWidth));
        addPopupDivider();
    }
}

void UI_BuildingPopup::refreshBuildingPopupHeroSlot(int slot) {
    // The list is empty until addHeroPannel has run, so on a popup without slots the call does
    // nothing.
    if (slot >= 0 && slot < std::ssize(heroSlots_))
        callIf(heroSlots_[slot], &UI_BuildingPopupHiredHero::unlockHeroPannel);
}

void UI_BuildingPopup::addProgressRow() {
    // A popup whose first row is the job starts without a divider.
    if (rows_->childCount() > 0)
        addPopupDivider();
    auto* progress = addRow(UI_BuildingPopupProgress::allocUI_BuildingPopupProgress(*record_, kInnerWidth, speedUp_));
    // This replaces a button the subclass may have chosen, as finish runs after its rows: while a
    // job runs, the tutorial points at the speed-up button.
    menuButton_ = progress->getSpeedupButton();
}

void UI_BuildingPopup::addPopupBoxBG() {
    // The bottom margin is already part of topOf: rows 200 high end at 14 + 200 = 214, and the top
    // piece's height comes on top of that. The size must be set before the next line, which reads
    // the height back.
    setContentSize({topPiece_.width, topOf(rows_) + topPiece_.height});
    place(this, UI_BuildingPopupBgBox::allocUI_BuildingPopupBgBox(contentHeight()), kAnchorBottomLeft, {});
}

void UI_BuildingPopup::addTitle(MenuHandler help) {
    auto* title = UI_BuildingPopupTitle::allocUI_BuildingPopupTitle(building_, contentWidth(), std::move(help));
    placeInside(this, title, kAnchorTopLeft, {}, 1);
}

// ---- Tutorial focus

Point UI_BuildingPopup::getFocusMenuUIPosition(int angle) const {
    return focusPoint(menuButton_, angle);
}

Point UI_BuildingPopup::getFocusMenuUIPosition_Upgrade(int angle) const {
    return focusPoint(upgradeButton_, angle);
}

Size UI_BuildingPopup::getFocusMenuUISize() const {
    return focusSize(menuButton_);
}

Size UI_BuildingPopup::getFocusMenuUISize_Upgrade() const {
    return focusSize(upgradeButton_);
}
