/*
 * Keeps one chosen category, category_, for a drop-down and a scrolling list of pieces. A tap on a
 * choice reaches selectorCategory, which stores it and hands over to the subclass's
 * refreshCategory. For a page, the helpers fit together in one order: listClip gives the scroll
 * area, resetList empties or makes the list, piecesFromTheBottom and inCategory pick the rows, and
 * showRows sizes and places the column last.
 */
#include "screens/equipment/EquipmentCategoryPopup.h"

#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/items/OM_Equipment.h"
#include "scene/CallIf.h"
#include "screens/shared/gear/EquipmentActions.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCategories = 5;
constexpr float kDropDownWidth = 200;
constexpr Color3B kNoteGrey{201, 201, 201};

} // namespace

std::vector<std::string> EquipmentCategoryPopup::makeCategoryData() {
    return equipmentCategoryChoices();
}

std::string EquipmentCategoryPopup::getCategoryName(int choice) const {
    return categories_.nameOf(choice);
}

void EquipmentCategoryPopup::addCategoryControls(Point listTopLeft) {
    categories_.add(this, makeCategoryData(), category_, kDropDownWidth,
                    {this, &EquipmentCategoryPopup::showAndHideCategoryList},
                    {this, &EquipmentCategoryPopup::selectorCategory}, listTopLeft);
}

// The list folds before the tag is checked, so a tag out of range still closes it. Tags 0 to 5
// pass: 0 for every piece and 1 to 5 for the kCategories categories.
void EquipmentCategoryPopup::selectorCategory(Node* sender) {
    hideCategory();
    const int tag = tagOf(sender);
    if (tag < 0 || tag > kCategories)
        return;
    category_ = tag;
    categories_.showChoice(tag);
    refreshCategory();
}

void EquipmentCategoryPopup::showAndHideCategoryList() {
    categories_.toggle();
}

void EquipmentCategoryPopup::hideCategory() {
    categories_.fold();
}

void EquipmentCategoryPopup::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
}

void EquipmentCategoryPopup::onTouchEnded(const Touch& touch) {
    hideCategory();
    UI_FullPopup::onTouchEnded(touch);
}

// Leaves 10 free at the bottom and 6 at the top: an area at y 100 with height 400 gives a clip
// from 110 to 494.
Rect EquipmentCategoryPopup::listClip(Rect area) {
    return {area.x, area.y + 10, std::trunc(area.width), area.height - 16};
}

float EquipmentCategoryPopup::resetList(bool create, Rect clip) {
    if (create || !list_) {
        list_ = place(this, ExClippingScrollLayer::allocExClippingScrollLayer(), kAnchorBottomLeft, {}, 1);
        list_->setMenuScrollMode(true);
        list_->setBoundaryRect(clip);
        list_->followBoundary();
        return 0;
    }
    // The old position is read so that the caller can hand it to showRows and keep the player's
    // place.
    const float savedY = list_->position().y;
    list_->removeAllChildren();
    return savedY;
}

std::vector<OM_Equipment*> EquipmentCategoryPopup::piecesFromTheBottom(OM_City& city, PieceOrder order) {
    std::vector<OM_Equipment*> pieces;
    if (!city.equipment)
        return pieces;
    city.equipment->sortWithOrder(static_cast<int>(order));
    for (OM_Equipment& piece : *city.equipment)
        pieces.push_back(&piece);
    // Rows are stacked upwards, so the order is turned round: a sorted A, B, C comes back as C, B,
    // A and A ends at the top. The pointers refer to the city's own pieces, not to copies.
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

bool EquipmentCategoryPopup::inCategory(const OM_Equipment& piece, int category) {
    return category == 0 || piece.getEquipmentCategory() + 1 == category;
}

void EquipmentCategoryPopup::showRows(Rect clip, float height, float y) {
    list_->setContentSize({clip.width, height});
    list_->setPosition({clip.x, y});
    // The position can only be corrected once the new height is set, since a shorter column may no
    // longer reach the saved y.
    list_->fixPosition();
    list_->clipToBoundary();
}

void EquipmentCategoryPopup::addNoEquipmentNote(Node* background, Point centre, float fontSize) {
    noEquipmentLabel_ = UI_Common::addLabel(
        background, getStringForIPhone("tWarningMsg_NoEquipment"), kAnchorCentre, centre,
        {.size = fontSize, .colour = kNoteGrey, .width = widthOf(background) - 40, .align = Align::Centre});
}

void EquipmentCategoryPopup::showNoEquipmentNote(bool shown) {
    if (noEquipmentLabel_)
        noEquipmentLabel_->setVisible(shown);
}
