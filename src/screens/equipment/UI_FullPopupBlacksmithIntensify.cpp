/*
 * Lists the city's equipment in a scrolling popup where one piece at a time can have the focus.
 * setPage rebuilds all the rows for each change of focus or category, so a row pointer is good
 * only until the next rebuild and is found again with rowOf. focus_, category_ and the list's
 * scroll position carry the state from one rebuild to the next. Choosing a piece rebuilds the list
 * first and then scrolls smoothly to its new row.
 */
#include "screens/equipment/UI_FullPopupBlacksmithIntensify.h"

#include "core/Assert.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/items/OM_Equipment.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Script.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/shared/gear/EquipmentActions.h"
#include "screens/shared/gear/UI_EquipmentUnitForLocal.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <cmath>

namespace {

using Popup = UI_FullPopupBlacksmithIntensify;
using Unit = UI_EquipmentUnitForLocal;

constexpr int kIntensifyFirstScreenGuide = 18;
constexpr float kScrollSeconds = 0.3f;

} // namespace

Popup* UI_FullPopupBlacksmithIntensify::allocUI_FullPopupBlacksmithIntensify(int, MenuHandler back,
                                                                             OM_Equipment* focus) {
    // The leading int is not used, and the other two arguments change places on the way to the
    // init method.
    return makeInit(&Popup::initUI_FullPopupBlacksmithIntensify, focus, std::move(back));
}

void UI_FullPopupBlacksmithIntensify::initUI_FullPopupBlacksmithIntensify(OM_Equipment* focus, MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextIntensifyEquipments"), std::move(back));
    if (!expect(frameNode() != nullptr))
        return;
    focus_ = focus;
    category_ = 0;

    listHeight_ = popupHeight();
    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, listHeight_);
    listBackground_ = placeInside(frameNode(), background, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    listBottom_ = bottomOf(background);
    addNoEquipmentNote(background, background->contentSize().centre() + Point{0, 14}, 24);

    // The background must already be placed, because setPage derives the clipping area from its
    // position and size.
    setPage(true, focus, category_, false);
    const Rect area{toLocal(listBackground_->toWorld({})), listBackground_->contentSize()};
    addCategoryControls({area.x, area.top()});
    startFirstScreenGuide(kIntensifyFirstScreenGuide);
}

// Stacks the rows upwards from y = 0 and then picks the scroll position: the saved one if
// keepScroll is set, else the focused row's, else the top of the list.
void UI_FullPopupBlacksmithIntensify::setPage(bool create, OM_Equipment* focus, int category, bool keepScroll) {
    focus_ = focus;
    const Rect area{toLocal(listBackground_->toWorld({})), listBackground_->contentSize()};
    clip_ = listClip(area);
    const float savedY = resetList(create, clip_);

    tutorialPiece_ = nullptr;
    float y = 0;
    bool first = true;
    Unit* focusRow = nullptr;
    if (OM_City* city = currentCity()) {
        for (OM_Equipment* piece : piecesFromTheBottom(*city, PieceOrder::Workshop)) {
            // Set before the category test, so it ends up as the last piece of the walk, whether
            // or not its category is shown.
            tutorialPiece_ = piece;
            if (!inCategory(*piece, category))
                continue;
            const bool focused = piece == focus;
            Unit* row =
                Unit::allocUI_EquipmentUnitForLocal(first, focused, keepScroll ? focused : true, piece, Unit::Workshop);
            first = false;
            place(list_, row, kAnchorBottom, {clip_.width / 2, y});
            // The layer position that centres this row in the clip. With a clip 400 high at y 50,
            // a row 100 high at y 300 gets 200 - 350 + 50 = -100; its middle, 350, then lands at
            // 250, the middle of the clip.
            row->setListPosition(clip_.height / 2 - (y + heightOf(row) / 2) + clip_.y);
            if (focused)
                focusRow = row;
            y += heightOf(row);
        }
    }
    // Brings the top of the rows to the top of the clip: 1000 of rows in the same clip give 400 -
    // 1000 + 50 = -550.
    float layerY = clip_.height - y + clip_.y;
    if (keepScroll)
        layerY = savedY;
    else if (focusRow)
        layerY = focusRow->getListPosition();
    showRows(clip_, y, layerY);
    showNoEquipmentNote(first);
}

void UI_FullPopupBlacksmithIntensify::refreshBlacksmith(OM_Equipment* focus) {
    setPage(false, focus, category_, true);
}

UI_EquipmentUnitForLocal* UI_FullPopupBlacksmithIntensify::rowOf(const OM_Equipment* piece) const {
    if (!list_ || !piece)
        return nullptr;
    for (Node* child : list_->children())
        if (auto* row = dynamic_cast<Unit*>(child); row && row->getEquipment() == piece)
            return row;
    return nullptr;
}

// Choosing the focused piece again clears the focus. The row is looked up after the refresh, which
// has replaced it, and the list scrolls to it in both cases.
void UI_FullPopupBlacksmithIntensify::toggleSelectEquipForNewIntensify(OM_Equipment* piece) {
    refreshBlacksmith(piece == focus_.get() ? nullptr : piece);
    Unit* row = rowOf(piece);
    if (!row || !list_)
        return;
    // A scroll still running would go on moving the list against the new one.
    list_->stopAllActions();
    list_->unscheduleAll();
    const Point start = list_->position();
    // Jumps to the row, lets fixPosition adjust that position, reads the result as the target and
    // jumps back, so the animation ends at a position the list accepts.
    list_->setPosition({start.x, row->getListPosition()});
    list_->fixPosition();
    const Point target = list_->position();
    list_->setPosition(start);
    list_->runAction(sequence(moveTo(kScrollSeconds, target), call(list_.get(), &ExClippingScrollLayer::fixPosition)));
}

void UI_FullPopupBlacksmithIntensify::startActionForNewTutorial_ForIntensify() {
    if (!g_bNewTutorial)
        return;
    if (tutorialPiece_)
        toggleSelectEquipForNewIntensify(tutorialPiece_.get());
    // Runs even when the city has no piece to choose, so the script isn't held up by an empty
    // list.
    doNextScript();
}

void UI_FullPopupBlacksmithIntensify::refreshCategory() {
    // The focus is dropped because the focused piece need not belong to the category now shown.
    refreshBlacksmith(nullptr);
}

void UI_FullPopupBlacksmithIntensify::onCleanUp() {
    hideAnimationForEquip();
    UI_FullPopup::onCleanUp();
}
