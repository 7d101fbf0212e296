/*
 * Builds the popup's header and its list of equipment rows, and rebuilds both when the category or
 * the city's pieces change. The init method lays out the header first, since the rest of the
 * background's height becomes area_, the rectangle that setPage fills with rows. A refresh runs
 * setPage for the current category and then brings the inventory text and the expand button up to
 * date. The city is looked up anew wherever it is needed, and without one the texts are empty, the
 * button is hidden and no rows are made.
 */
#include "screens/equipment/UI_FullPopupManageEquipment.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/items/OM_Equipment.h"
#include "scene/CallIf.h"
#include "scene/Script.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/kingdom/SystemMenu.h"
#include "screens/shared/gear/EquipmentActions.h"
#include "screens/shared/gear/UI_EquipmentUnitForLocal.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"

#include <cmath>

namespace {

using Popup = UI_FullPopupManageEquipment;
using Unit = UI_EquipmentUnitForLocal;

constexpr int kManageFirstScreenGuide = 7;

std::string inventoryText() {
    const OM_City* city = currentCity();
    if (!city)
        return {};
    return formatText(getStringForIPhone("tStringInventory_ManageEquipment"),
                      std::to_string(city->getInventoryEquipmentCount()), std::to_string(city->equipmentCapacity));
}

// The comparison is strict: with a limit of 200, a capacity of 199 still shows the button and 200
// hides it.
bool mayExpand() {
    const OM_City* city = currentCity();
    return city && city->equipmentCapacity < setting(Setting::MaxEquipmentInventory);
}

} // namespace

Popup* UI_FullPopupManageEquipment::allocUI_FullPopupManageEquipment() {
    return makeInit(&Popup::initUI_FullPopupManageEquipment);
}

void UI_FullPopupManageEquipment::initUI_FullPopupManageEquipment() {
    initUI_FullPopup(getStringForIPhone("tTitleTextManageEquipment"));
    if (!expect(frameNode() != nullptr))
        return;
    UI_FullPopupTitleBar* bar = titleBar();
    bar->addRightColumnButton("ui_2Dpop_topBtn_transfer", {this, &Popup::selectorGotoTransfer});
    bar->addRightColumnButton("ui_topBtn_equip", {this, [] { ::showFullPopupManageHeroFromManageEquip(); }});

    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    placeInside(frameNode(), background, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    const Size list = background->contentSize();
    const Size header = UI_FullPopupTabBG::addHeaderBar(background, list.width - 8, kAnchorTopLeft, {4, list.height});
    const float headerMiddle = list.height - header.height / 2;
    inventoryLabel_ = UI_Common::addLabel(background, inventoryText(), kAnchorLeft, {20, headerMiddle}, {.size = 22});
    expandButton_ = UI_Common::addButton(background, "ui_apply_Btn", {this, &Popup::selectorExpandInven}, kAnchorLeft,
                                         {rightOf(inventoryLabel_) + 8, headerMiddle});
    if (expandButton_)
        expandButton_->setVisible(mayExpand());
    const OM_City* city = currentCity();
    // The worn pieces are the ones that the inventory count leaves out: 30 pieces with 24 in the
    // inventory make 6 worn. The clamp keeps the label from showing a negative number if the two
    // counts disagree.
    const int total = city && city->equipment ? city->equipment->count() : 0;
    const int worn = city ? std::max(total - city->getInventoryEquipmentCount(), 0) : 0;
    UI_Common::addLabel(background, formatText(getStringForIPhone("tStringInUse_ManageEquipment"), worn), kAnchorRight,
                        {list.width - 20, headerMiddle}, {.size = 22});

    // The list gets what the header leaves of the background, in this popup's own coordinates. It
    // has to be set before setPage, which cuts its clip from it, and before the category controls,
    // which stand at its top.
    area_ = {toLocal(background->toWorld({})), Size{list.width, list.height - header.height}};
    addNoEquipmentNote(background, {list.width / 2, area_.height / 2 + 14}, 22);

    setPage(true, category_, false);
    addCategoryControls({area_.x, area_.top()});
    startFirstScreenGuide(kManageFirstScreenGuide);
}

// With `create` the list is set up for the first time, otherwise it is reset for new rows. Without
// a city it stops after the reset, so neither the rows nor the note are touched.
void UI_FullPopupManageEquipment::setPage(bool create, int category, bool keepScroll) {
    const Rect clip = listClip(area_);
    const float savedY = resetList(create, clip);
    OM_City* city = currentCity();
    if (!city)
        return;
    float y = 0;
    bool made = false;
    // Rows are stacked upwards from y = 0, so the pieces come last one first and the first of the
    // order ends at the top.
    for (OM_Equipment* piece : piecesFromTheBottom(*city, PieceOrder::Manage)) {
        if (!inCategory(*piece, category))
            continue;
        // The first argument is true only for the first row made, which is the lowest one on view.
        Unit* row = Unit::allocUI_EquipmentUnitForLocal(!made, false, piece, Unit::Manage);
        place(list_, row, kAnchorBottom, {clip.width / 2, y});
        y += heightOf(row);
        made = true;
    }
    // Unless the scroll is kept, the top of the rows meets the top of the clip. With a clip at y
    // 50 that is 600 high and rows of 1000, the list stands at 600 - 1000 + 50 = -350, and its top
    // at 650.
    showRows(clip, y, keepScroll ? savedY : clip.height - y + clip.y);
    showNoEquipmentNote(!made);
}

void UI_FullPopupManageEquipment::refresh(bool keepScroll) {
    setPage(false, category_, keepScroll);
    if (inventoryLabel_)
        inventoryLabel_->setText(inventoryText());
    if (expandButton_) {
        // The button follows the end of the label, whose width changes with the digits of the new
        // text.
        expandButton_->setPositionX(rightOf(inventoryLabel_) + 8);
        expandButton_->setVisible(mayExpand());
    }
}

void UI_FullPopupManageEquipment::refreshCategory() {
    // Another category has other rows, so the old scroll position means nothing and the list
    // starts at its top.
    refresh(false);
}

void UI_FullPopupManageEquipment::selectorExpandInven() {
    offerInventoryRoom();
}

void UI_FullPopupManageEquipment::selectorGotoTransfer() {
    transferEquipment();
}
