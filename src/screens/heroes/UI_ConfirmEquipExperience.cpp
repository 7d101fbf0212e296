/*
 * Shows the rented equipment set in a modal dialog and offers to lend it to one hero or to extend
 * its time. setupPage stacks the rows first and leaves their heights in contentHeight_ and
 * listHeight_, from which the init method sizes the box and places the scrolling list. The button
 * made there leads either to selectorEquip, which checks level, inventory room and command before
 * it sends the request, or to selectorExtend, which offers the items that add time. The holder and
 * the time left are read from g_Country when needed, not kept in the dialog.
 */
#include "screens/heroes/UI_ConfirmEquipExperience.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentRental.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/items/ItemUse.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>

namespace {

using Confirm = UI_ConfirmEquipExperience;

constexpr float kListWidth = 640;
constexpr float kGap = 8;
constexpr float kIconScale = 0.7f;
// Caps for the height of the list frame; longer content has to be scrolled.
constexpr float kListCap = 440;
constexpr float kListCapTablet = 500;
// Also the number of equipment categories that selectorEquip searches for worn pieces.
constexpr int kRentalRows = 5;
constexpr int kErrorHeroLevel = 27;
constexpr int kErrorInventoryFull = 25;
constexpr int kExtensionGroup = 6;

// The country keeps the rental. Null means no country or no rental, so callers test the result.
const OM_EquipmentRental* rental() {
    return g_Country ? g_Country->equipmentRental.get() : nullptr;
}

// Held means that time is left and some hero has the set; a heroId of -1 stands for nobody.
bool rentalHeld() {
    const OM_EquipmentRental* held = rental();
    return held && held->getRemainTime() > 0 && held->heroId != -1;
}

} // namespace

// --- A row of the set ---

UI_EquipmentUnitForEquipExperience*
UI_EquipmentUnitForEquipExperience::allocUI_EquipmentUnitForEquipExperience(bool bottomRow, Row row) {
    return makeInit(&UI_EquipmentUnitForEquipExperience::initUI_EquipmentUnitForEquipExperience, bottomRow, row);
}

void UI_EquipmentUnitForEquipExperience::initUI_EquipmentUnitForEquipExperience(bool bottomRow, Row row) {
    const int type = row.getShort(EquipmentRentalCol::Type);
    const int step = row.getInt(EquipmentRentalCol::Step);
    const int grade = row.getUnsignedByte(EquipmentRentalCol::Grade);
    HeroStats stats = readHeroStats(row, EquipmentRentalCol::ATK);
    // Adds the bonus of the step into stats, so it has to come before they are drawn; the row then
    // shows the total.
    OM_Equipment::addBonusStatOfIntensificationStep(type, step, stats);

    auto* icon = UI_EquipmentIcon::allocUI_EquipmentIcon(EquipmentLook{.type = type, .step = step, .grade = grade},
                                                         nullptr, kItemBoxFrame);
    icon->setScale(kIconScale);
    const OM_EquipmentRental* held = rental();
    if (rentalHeld() && held && g_Country) {
        // -1 means that there is no picture to add. An index of 3 would use ani_scanresult3.png.
        if (const int frame = g_Country->getEquipCollectionFrameIndexForEquipExperience(held->heroLevel); frame != -1)
            addSprite(icon, formatText("ani_scanresult%d.png", frame), kAnchorCentre, icon->contentSize().centre());
    }
    // The stats go in first because the title stands on them: with stats 40 high, it starts at 8 +
    // 40 + 4 = 52.
    Node* text = makeNode();
    const float statsHeight = UI_EquipmentCommon::addEquipStat(text, type, true, stats, {0, kGap});
    const ExLabelTTF* title = UI_Common::addLabel(text,
                                                  formatText("%s +%d (%s)", baseTable().getEquipmentTypeText(type),
                                                             step, baseTable().getEquipmentGradeText(grade)),
                                                  kAnchorBottomLeft, {0, kGap + statsHeight + 4},
                                                  {.size = 18, .colour = OM_BaseTable::getEquipmentGradeColor(grade)});
    text->setContentSize({kListWidth - widthOf(icon) - 3 * kGap, topOf(title)});

    // The taller side sets the height, with 16 to spare for the icon. A text of 90 and an icon of
    // 70 give max(90, 86) = 90, and the gap makes the row 98 high.
    const float top = std::max(heightOf(text), heightOf(icon) + 16);
    setContentSize({kListWidth, top + kGap});
    place(this, icon, kAnchorTopLeft, {0, top}, 1);
    place(this, text, kAnchorTopLeft, {rightOf(icon) + kGap, top}, 1);
    if (!bottomRow) {
        // The divider is a node of its own: the maker sizes the node it is given.
        Point at{0, 0};
        Node* divider = makeNode();
        UI_Common::addReportSimpleLine(divider, at, kListWidth);
        place(this, divider, kAnchorBottomLeft, {}, 0);
    }
}

// --- The confirmation ---

Confirm* UI_ConfirmEquipExperience::allocUI_ConfirmEquipExperience(OM_HeroOfCity* hero) {
    return makeInit(&Confirm::initUI_ConfirmEquipExperience, hero);
}

// Places the rows upward from 0, from the last index to the first, so index 0 ends on top. An
// index without a table row is skipped and leaves no gap.
Node* UI_ConfirmEquipExperience::setupPage() {
    Node* rows = makeNode();
    contentHeight_ = 0;
    bool bottom = true;
    for (int index = kRentalRows - 1; index >= 0; --index) {
        const Row row = baseTable().getBaseEquipmentRental(index);
        if (!row)
            continue;
        auto* unit = UI_EquipmentUnitForEquipExperience::allocUI_EquipmentUnitForEquipExperience(bottom, row);
        // Cleared only once a row is built, so the lowest row shown goes without a divider even if
        // the last index has no table row.
        bottom = false;
        place(rows, unit, {0.5f, 0}, {kListWidth / 2, contentHeight_});
        contentHeight_ += heightOf(unit);
    }
    const OM_EquipmentRental* held = rental();
    // The line that names the holder stands above the rows, so it is added after them, at the
    // height they reached.
    if (rentalHeld() && held && g_Country) {
        Point at{0, 0};
        Node* divider = makeNode();
        const float above = UI_Common::addReportSimpleLine(divider, at, kListWidth);
        place(rows, divider, kAnchorBottomLeft, {0, contentHeight_}, 0);
        const std::string city = g_Country->getEquipmentRentalCityName().value_or("");
        const ExLabelTTF* status = UI_Common::addLabel(
            rows, formatText(getStringForIPhone("tStatusMsgEquipExperience"), city, held->heroName), kAnchorBottomLeft,
            {kGap, contentHeight_ + above}, {.size = 20, .colour = kYellow, .width = kListWidth - 2 * kGap});
        contentHeight_ = topOf(status) + kGap;
    }
    rows->setContentSize({kListWidth, contentHeight_});
    // The 20 makes up for the 10 that the window later loses at top and bottom. Content of 300
    // gives a frame of 320 and fits exactly; content of 490 would need 510 and is capped at 440,
    // or 500 on a tablet.
    listHeight_ = std::min(contentHeight_ + 20, gbIPad ? kListCapTablet : kListCap);
    return rows;
}

void UI_ConfirmEquipExperience::initUI_ConfirmEquipExperience(OM_HeroOfCity* hero) {
    initModal(kDialogDim, TouchPriority::Dialog);
    hero_ = hero;
    Node* rows = setupPage();
    const float boxHeight = listHeight_ + 148 + 22;
    Node* box = UI_Common::addBoxWithTitle(this, getStringForIPhone("tTitleTextEquipForEquipExperience"), boxHeight,
                                           MenuHandler{this, &Confirm::selectorClose});
    Node* content = place(box, UI_Common::makeVerticalBox("ui_2Dpop_contentBox", listHeight_), kAnchorBottom,
                          {widthOf(box) / 2, 86});

    // Equip, or Extend once the time is over; the hero who holds the set cannot take it again.
    const float rowY = 56;
    // Having no time left is not enough: with a status of None there is no rental to extend, so
    // Equip is offered.
    const bool expired = g_Country && g_Country->getRemainTimeForEquipExperience() < 1 &&
                         g_Country->getEquipmentRentalStatus() != RentalStatus::None;
    const OM_EquipmentRental* held = rental();
    const bool holds = hero && held && held->getRemainTime() >= 1 && held->heroId == hero->id;
    UI_Button* button = expired ? UI_Common::addNewButton(box, "tButtonTextExtend", ButtonLook::SmallJewel, 128,
                                                          {this, &Confirm::selectorExtend}, kAnchorRight,
                                                          {rightOf(content), rowY}, {.fontSize = 20})
                                : UI_Common::addNewButton(box, "tButtonTextEquip", ButtonLook::Small, 128,
                                                          {this, &Confirm::selectorEquip}, kAnchorRight,
                                                          {rightOf(content), rowY}, {.fontSize = 20});
    // Stays empty when the hero already holds the set; then the button is disabled and no label is
    // added.
    std::string message;
    if (expired)
        message = getStringForIPhone("tMsgTimeOverForEquipExperience");
    else if (holds)
        button->setEnabled(false);
    else
        message = formatText(getStringForIPhone("tConfirmMsgForEquipExperience"), hero ? hero->getName() : "");
    if (!message.empty())
        UI_Common::addLabel(box, message, kAnchorLeft, {leftOf(content), rowY},
                            {.size = 20, .width = widthOf(content) - widthOf(button) - 16});

    // The list becomes a child of this layer, not of the box, so the frame's corner is converted
    // to the layer's coordinates.
    const Point corner = toLocal(content->toWorld({}));
    const Rect window{corner.x + (widthOf(content) - kListWidth) / 2, corner.y + 10, kListWidth, listHeight_ - 20};
    auto* list = ExClippingScrollLayer::addList(this, rows, window, TouchPriority::Alert);
    // Lines up the top of the content with the top of the window. Content of 490 in a window of
    // 420 starts 70 below the window's lower edge.
    list->setPosition({window.x, window.y + window.height - contentHeight_});
    list->fixPosition();
    list_ = list;
}

// The list has a clipping window of its own, so the offset has to be passed on to it.
void UI_ConfirmEquipExperience::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
}

// True when the troops need more command than the hero has without equipment. With 100 command,
// troops of 120 overflow and troops of 100 do not. A null hero gives false.
bool UI_ConfirmEquipExperience::checkOverflowHeroLDS_AfterUnequipAll(const OM_HeroOfCity* hero) {
    return hero && hero->getCMDExceptAllEquipmentEffect() < hero->getSumOfTroopsCmd();
}

// The same test for dragon lines: the assigned lines may equal, but not exceed, what the hero can
// take without equipment.
bool UI_ConfirmEquipExperience::checkOverflowDragonCommand_AfterUnequipAll(const OM_HeroOfCity* hero) {
    return hero && hero->getDragonAssignableLineCountExceptAllEquipmentEffect() < hero->getDragonAssignedLineCount();
}

void UI_ConfirmEquipExperience::selectorEquip() {
    // Read before the dialog is hidden; the checks below use this local, not the member.
    OM_HeroOfCity* hero = hero_.get();
    hideConfirmForEquipRental();
    if (!hero)
        return;
    // Becomes the highest level that a piece of the set asks for. Pieces of level 10, 10 and 12
    // turn away a hero of level 11 and admit one of level 12.
    int level = -1;
    for (int index = 0; index < kRentalRows; ++index)
        if (const Row row = baseTable().getBaseEquipmentRental(index))
            level = std::max(level, baseTable().getEquipmentLevel(row.getShort(EquipmentRentalCol::Type)));
    if (hero->getLevel() < level)
        return showAlert(getErrorMsg(kErrorHeroLevel));
    if (g_Country) {
        if (const OM_City* city = currentCity()) {
            // The hero's worn pieces need room in the inventory: with a capacity of 100 and 97
            // stored, 3 fit and 4 are refused. A hero who wears nothing passes even when it is
            // full.
            int worn = 0;
            for (int category = 0; category < kRentalRows; ++category)
                if (UI_EquipmentCommon::getEquippedWithCategory(category, hero))
                    ++worn;
            if (worn > 0 && city->equipmentCapacity < city->getInventoryEquipmentCount() + worn)
                return showAlert(getErrorMsg(kErrorInventoryFull));
        }
        // Command that comes from the worn pieces goes with them, so troops and dragon lines have
        // to fit what the hero has without equipment.
        if (checkOverflowHeroLDS_AfterUnequipAll(hero))
            return showAlert(getStringForIPhone("tError_ChangeEquipe_LDS_Overflow"));
        if (checkOverflowDragonCommand_AfterUnequipAll(hero))
            return showAlert(getStringForIPhone_DBFirst("tError_ChangeEquip_DragonCommand_Overflow"));
    }
    // Reached only when none of the checks has ended in an alert.
    sendRentalEquipHero(hero);
}

// The dialog is hidden first in either case; if the group has no items, nothing opens after it.
void UI_ConfirmEquipExperience::selectorExtend() {
    hideConfirmForEquipRental();
    const RowList items = baseTable().getBaseItemAryWithGroup(ItemGroup{kExtensionGroup});
    if (!items.empty())
        showUseItem(getStringForIPhone("tTitleTextExtendTimeForEquipExperience"), items, UseItemType::ExtendRental);
}

void UI_ConfirmEquipExperience::selectorClose() {
    hideConfirmForEquipRental();
}
