/*
 * Lets the player set how many scouts the defense tower holds. The init method stores which
 * building it is and setupPage builds a count control on the right, an info pane on the left and a
 * confirm button, all in one scrolling list. countsOfCity feeds both the first build and every
 * later refresh() from the city. Confirming compares the control's starting count with its present
 * one and sends both; nothing in the city is changed here.
 */
#include "screens/troops/UI_FullPopupManageScouter.h"

#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/troops/UI_DefenseTowerScoutInfo.h"
#include "screens/troops/UI_SetScouterCountUnit.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

using Popup = UI_FullPopupManageScouter;

constexpr float kGap = 8;
constexpr float kButtonLift = 30;
constexpr float kButtonWidth = 250;

} // namespace

Popup* UI_FullPopupManageScouter::allocUI_FullPopupManageScouter(int buildingId, int buildingLevel, int buildingType,
                                                                 MenuHandler close) {
    return makeInit(&Popup::initUI_FullPopupManageScouter, buildingId, buildingLevel, buildingType, std::move(close));
}

void UI_FullPopupManageScouter::initUI_FullPopupManageScouter(int buildingId, int buildingLevel, int buildingType,
                                                              MenuHandler close) {
    // The building values are stored before setupPage runs, because it hands them to the info
    // pane.
    initUI_FullPopup(getStringForIPhone("tTitleText_ManageScouter_DefenseTower"), std::move(close));
    buildingId_ = buildingId;
    buildingLevel_ = buildingLevel;
    buildingType_ = buildingType;

    Node* box = makeNode();
    UI_Common::addFullPopupListBG(box, popupHeight());
    const Point middle{frameNode()->contentWidth() / 2, getHeightOfFullPopup() / 2};
    // The box is a child of the popup and not of the frame, so the frame's own position is added
    // to the middle.
    content_ = place(this, box, kAnchorCentre, frameNode()->position() + middle);
    setupPage();
}

Popup::Counts UI_FullPopupManageScouter::countsOfCity() {
    const OM_City* city = currentCity();
    if (!city)
        return {};
    // A negative tower count is taken as 0, so it can't lower the maximum below.
    Counts counts{.standing = city->getSoldierCount(SoldierType::Scout), .assigned = std::max(city->scoutsInTower, 0)};
    // Scouts already in the tower count as available, since they can stay there. With 30 at home,
    // 20 in the tower and a city limit of 40, the maximum is min(50, 40) = 40.
    counts.maximum = std::max(std::min(counts.standing + counts.assigned, city->getMaxSCO()), 0);
    return counts;
}

void UI_FullPopupManageScouter::setupPage() {
    Node* box = content_.get();
    if (!box || !g_Country || !currentCity())
        return;
    const Size area = box->contentSize();
    Node* page = makeNode(area);

    UI_Button* ok =
        UI_Common::addNewButton(page, "tButtonTextOK_SetScouterCount_DefenseTower", ButtonLook::Small, kButtonWidth,
                                {this, &Popup::selectorSetScouter}, {0.5f, 0}, {area.width / 2, kButtonLift});
    const Counts counts = countsOfCity();
    auto* unit =
        UI_SetScouterCountUnit::allocUI_SetScouterCountUnit(this, counts.standing, counts.assigned, counts.maximum);
    // Half of page height plus button height centres both panes in the space above the button: 600
    // and 60 give 330.
    const float middle = (area.height + heightOf(ok)) / 2;
    countUnit_ = place(page, unit, kAnchorLeft, {area.width - widthOf(unit) + kGap, middle});
    // With a button 60 high the divider starts at 98 and is 600 - 16 - 98 = 486 high, so it ends
    // 16 below the page's top.
    const float bottom = heightOf(ok) + kButtonLift + kGap;
    Node* divider = UI_Common::addFullPopupVerticalDivider(page, area.height - 2 * kGap - bottom);
    place(page, divider, kAnchorBottomRight, {leftOf(unit), bottom});

    const int infoWidth = static_cast<int>(leftOf(unit) - 2 * kGap);
    auto* info = UI_DefenseTowerScoutInfo::allocUI_DefenseTowerScoutInfo(buildingType_, this, buildingId_,
                                                                         buildingLevel_, infoWidth);
    // Placed by its right edge at the width it was given, which leaves a gap of 16 before the
    // count control.
    info_ = place(page, info, kAnchorRight, {static_cast<float>(infoWidth), middle});
    info->refreshCount(counts.assigned);

    const Rect window{leftOf(box), bottomOf(box), area.width, area.height};
    list_ = ExClippingScrollLayer::addList(this, page, window);
    // The count control needs the list as its view target, so this has to follow addList.
    unit->setViewControlTargetForTextField(list_.get());
}

void UI_FullPopupManageScouter::refresh() {
    const Counts counts = countsOfCity();
    // The info pane takes the city's own limit, while the count control takes the maximum already
    // cut to the scouts there are.
    if (const OM_City* city = currentCity(); city && info_)
        info_->resetScouterCount(city->getMaxSCO());
    if (countUnit_)
        countUnit_->resetScouterCount(counts.standing, counts.assigned, counts.maximum);
}

void UI_FullPopupManageScouter::changeTroopCount(int count) {
    if (info_)
        info_->refreshCount(count);
}

void UI_FullPopupManageScouter::hideKeyPad() {
    if (countUnit_)
        countUnit_->hideKeyPad();
}

void UI_FullPopupManageScouter::resetTextFieldPosition() {
    if (countUnit_)
        countUnit_->resetTextFieldPosition();
}

void UI_FullPopupManageScouter::moveClippingRect(Point offset) {
    if (list_) {
        list_->moveClippingRect(offset);
        list_->setBoundsUIView();
    }
}

void UI_FullPopupManageScouter::selectorSetScouter() {
    // The keypad is closed before the counts are read, and also when nothing is sent.
    hideKeyPad();
    if (!g_Country || !g_GameScene || !currentCity() || !countUnit_)
        return;
    const int before = countUnit_->getInitScouter();
    const int after = countUnit_->getAfterScouter();
    if (before == after)
        return;
    // Carries the old and the new total, not the difference: going from 20 to 35 sends 20 and 35.
    sendForCity("def.scout.troop", MsgFlags::Busy, {Int(buildingId_), Short(buildingType_), Int(before), Int(after)});
}
