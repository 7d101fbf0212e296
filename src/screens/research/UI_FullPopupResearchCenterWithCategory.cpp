/*
 * Shows a tab bar with the list of the chosen category beneath it. The init method places the bar
 * first, gives the remaining height to the background box and stores that box's size and origin
 * for the list. From then on the bar holds the current category: a refresh asks it which one to
 * show, and both bar and list are refreshed with the same category so that they agree.
 */
#include "screens/research/UI_FullPopupResearchCenterWithCategory.h"

#include "core/Globals.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/Script.h"
#include "screens/quests/GuideMode.h"
#include "screens/research/ResearchDoor.h"
#include "screens/research/UI_ResearchCategory.h"
#include "screens/research/UI_ResearchList.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/text/ExLabelTTF.h"

namespace {

using Popup = UI_FullPopupResearchCenterWithCategory;

constexpr float kBarGap = 4;

} // namespace

Popup* UI_FullPopupResearchCenterWithCategory::allocUI_FullPopupResearchCenterWithCategory(
    OM_BuildingOfCity* building, const std::vector<OM_BaseTable::ResearchCategory>& categories, MenuHandler close) {
    return makeInit(&Popup::initUI_FullPopupResearchCenterWithCategory, building, categories, std::move(close));
}

void UI_FullPopupResearchCenterWithCategory::initUI_FullPopupResearchCenterWithCategory(
    OM_BuildingOfCity* building, const std::vector<OM_BaseTable::ResearchCategory>& categories, MenuHandler close) {
    initUI_FullPopup(building ? baseTable().getBuildingTypeText(building->type, TextCol::Name) : "", std::move(close));
    building_ = building;

    const Point contentTop = frameNode()->position() + Point(frameNode()->contentWidth() / 2, getHeightOfFullPopup());
    UI_ResearchCategory* bar = UI_ResearchCategory::allocUI_ResearchCategory(this, categories, building);
    categoryBar_ = place(this, bar, {0.5f, 1}, contentTop, 1);

    Node* box = makeNode();
    // The box takes what the bar leaves: 600 less a bar of 80 and the gap of 4 is 516. A bar
    // taller than the popup gives 0.
    UI_Common::addFullPopupListBG(box, std::max(popupHeight() - heightOf(bar) - kBarGap, 0.0f));
    listBackground_ = place(this, box, {0.5f, 1}, {contentTop.x, bottomOf(bar) - kBarGap});
    listAreaSize_ = box->contentSize();
    listOrigin_ = {leftOf(box), bottomOf(box)};

    // A guide number of -1 means that no quest guide is running. The bar is switched before
    // setupPage asks for its category, so the first list is already the guide's.
    if (g_nQuickQuestGuideNumber != -1 && isQuestGuideIn(GuideMode::Research))
        bar->refresh(getQuickQuestGuideType(g_nQuickQuestGuideNumber));
    setupPage(bar->getCategoryGroup());
}

void UI_FullPopupResearchCenterWithCategory::setupPage(int category) {
    // Adds a list without removing an earlier one, so it is meant for the first build; later
    // changes refresh the existing list.
    researchList_ = place(this, UI_ResearchList::allocUI_ResearchList(listAreaSize_, category, this, building_.get()),
                          kAnchorBottomLeft, listOrigin_, 1);
}

void UI_FullPopupResearchCenterWithCategory::refreshResearchListWithCategory(int category) {
    if (categoryBar_)
        categoryBar_->refresh(category);
    if (researchList_)
        researchList_->refresh(category);
}

void UI_FullPopupResearchCenterWithCategory::refreshResearchList() {
    if (!categoryBar_)
        return;
    // The old gauge is removed before the list is refreshed, so a gauge added through
    // addRemainGauge during that refresh is not lost.
    categoryBar_->removeRemainGauge();
    const int category = categoryBar_->getCategoryGroup();
    if (researchList_)
        researchList_->refresh(category);
    categoryBar_->refresh(category);
}

void UI_FullPopupResearchCenterWithCategory::addRemainGauge(const OM_RemainTimeInfo* time, int category) {
    if (categoryBar_)
        categoryBar_->addRemainGauge(time, category);
}

void UI_FullPopupResearchCenterWithCategory::moveClippingRect(Point offset) {
    if (researchList_)
        researchList_->moveClippingRect(offset);
}
