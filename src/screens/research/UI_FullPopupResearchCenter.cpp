/*
 * Shows the researches of one category as a single scrolling list on a background box. The init
 * method builds the frame and the box once and stores the list's height. setupPage then fills the
 * box, and refreshResearchList runs it again with the stored height and building, so a refresh
 * replaces the whole list and leaves the rest of the popup alone.
 */
#include "screens/research/UI_FullPopupResearchCenter.h"

#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/Script.h"
#include "screens/research/ResearchDoor.h"
#include "screens/research/UI_ResearchList.h"
#include "screens/research/UI_ResearchUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

// Taken off at both top and bottom: a popup height of 600 gives a box of 592 and a view of 572.
constexpr float kListInset = 10;
constexpr int kScreenGuide = 34;

} // namespace

UI_FullPopupResearchCenter* UI_FullPopupResearchCenter::allocUI_FullPopupResearchCenter(OM_BuildingOfCity* building,
                                                                                        int category,
                                                                                        MenuHandler close) {
    return makeInit(&UI_FullPopupResearchCenter::initUI_FullPopupResearchCenter, building, category, std::move(close));
}

void UI_FullPopupResearchCenter::initUI_FullPopupResearchCenter(OM_BuildingOfCity* building, int category,
                                                                MenuHandler close) {
    // Comes first, since the frame and the popup height used below belong to the base popup.
    // Without a building the title is empty.
    initUI_FullPopup(building ? baseTable().getBuildingTypeText(building->type, TextCol::Name) : "", std::move(close));
    building_ = building;
    category_ = category;
    listHeight_ = popupHeight() - 8;

    Node* box = makeNode();
    UI_Common::addFullPopupListBG(box, static_cast<float>(listHeight_));
    const Point middle{frameNode()->contentWidth() / 2, getHeightOfFullPopup() / 2};
    listBackground_ = place(this, box, kAnchorCentre, frameNode()->position() + middle);
    setupPage(listHeight_, building);
    startFirstScreenGuide(kScreenGuide);
}

void UI_FullPopupResearchCenter::setupPage(double height, OM_BuildingOfCity* building) {
    // The old list goes first; otherwise each refresh would lay another one over it.
    if (list_)
        list_->removeFromParent();
    const Node* box = listBackground_.get();
    if (!box)
        return;
    UI_ResearchUnit* running = nullptr;
    Node* page = UI_ResearchList::makeResearchPage(building, category_, &running);
    const float viewHeight = std::max(static_cast<float>(height) - 2 * kListInset, 0.0f);
    // The box is anchored at its centre, so half a unit's width to the left of its position
    // centres the column.
    const Rect view{box->position().x - UI_ResearchUnit::kWidth / 2, bottomOf(box) + kListInset,
                    UI_ResearchUnit::kWidth, viewHeight};
    list_ = ExClippingScrollLayer::addList(this, page, view);
}

void UI_FullPopupResearchCenter::refreshResearchList() {
    setupPage(listHeight_, building_.get());
}

void UI_FullPopupResearchCenter::moveClippingRect(Point offset) {
    if (list_)
        list_->moveClippingRect(offset);
}
