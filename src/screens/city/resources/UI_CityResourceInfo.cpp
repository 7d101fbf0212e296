/*
 * Builds the bar along the top edge as one row, from left to right: jewels and gold, a divider,
 * the switchable pages, and the button that turns them. Each item is placed at the right edge of
 * the one before, so the order of the steps in the init is the layout. Afterwards the class holds
 * no amounts of its own: it passes refreshes and page turns on to the two parts that it keeps.
 */
#include "screens/city/resources/UI_CityResourceInfo.h"

#include "core/GameStatus.h"
#include "engine/Engine.h"
#include "screens/city/resources/UI_CityResourceSwitch.h"
#include "screens/city/resources/UI_CityResource_Jewel_Gold.h"
#include "screens/newlands/NewLandDoor.h"
#include "widgets/UI_Common.h"

UI_CityResourceInfo* UI_CityResourceInfo::allocUI_CityResourceInfo(const MenuHandler& buyJewels,
                                                                   const MenuHandler& switchPage) {
    return makeInit(&UI_CityResourceInfo::initUI_CityResourceInfo, buyJewels, switchPage);
}

void UI_CityResourceInfo::initUI_CityResourceInfo(const MenuHandler& buyJewels, const MenuHandler& switchPage) {
    initModal(kTransparent, TouchPriority::ResourcePanel);
    UI_Common::addHorizonStretchingBox(this, "ui_basic_infobox_resourcebox.png", windowSize().width);

    Node* row = makeNode();
    jewelsAndGold_ =
        place(row, UI_CityResource_Jewel_Gold::allocUI_CityResource_Jewel_Gold(buyJewels), kAnchorBottomLeft, {});
    const Node* divider =
        addSprite(row, "ui_basic_infobox_divider.png", kAnchorLeft, {rightOf(jewelsAndGold_), kResourceBarLine});
    pages_ = place(row, UI_CityResourceSwitch::allocUI_CityResourceSwitch(), kAnchorBottomLeft,
                   {rightOf(divider) + getBarDividerMargin(), 0});
    const Node* rotate = UI_Common::addButton(row, "ui_basic_infobox_resource_rotate", switchPage, kAnchorLeft,
                                              {rightOf(pages_) + getBarDividerMargin(), kResourceBarLine},
                                              {.priority = TouchPriority::Overlay});
    // The width is the right edge of the last item, so it is known only now, and the row needs it
    // before it can be anchored at the middle of the bottom edge.
    row->setContentSize({rightOf(rotate), contentHeight()});
    placeInside(this, row, kAnchorBottom, {}, 1);
    // Fills in the first amounts without rolling. The stored jewel amount starts at 0, so an
    // animated refresh here would count up from 0.
    refreshAll(false);
}

void UI_CityResourceInfo::refresh(bool animate) {
    refreshSoldier(animate);
    refreshExceptSoldier(animate);
}

// The costs of the sixth dungeon are coloured again along with the amounts, but only while the
// SixthLand status is set.
void UI_CityResourceInfo::refreshExceptSoldier(bool animate) {
    pages_->refreshResources();
    refreshJewelGold(animate);
    if (hasGameStatus(GameStatus::SixthLand))
        refresh6thDungeonInfoCostColor();
}

void UI_CityResourceInfo::refreshSoldier(bool /*animate*/) {
    pages_->refreshSoldier();
}

void UI_CityResourceInfo::refreshJewelGold(bool animate) {
    jewelsAndGold_->refresh(animate);
}

void UI_CityResourceInfo::refreshBuyJewelBtn() {
    jewelsAndGold_->refreshBuyJewelBtn();
}

void UI_CityResourceInfo::switchResourcePage() {
    pages_->switchResourcePage();
}

void UI_CityResourceInfo::showSoldierLimitBar() {
    pages_->showSoldierLimitBar();
}

Point UI_CityResourceInfo::getSoldierLimitIconPosition(int limitKind) const {
    return pages_->getSoldierLimitIconPosition(limitKind != 0);
}

float UI_CityResourceInfo::getResourceBarHeight() const {
    return kResourceBarHeight;
}

float UI_CityResourceInfo::getBarDividerMargin() const {
    return kResourceBarMargin;
}
