/*
 * Shows a count of scouts against the tower's capacity, together with the scouting power that
 * count yields, and runs the purchase of more capacity. The count itself is not stored:
 * refreshCount derives the label, the gauge and the power from the number its caller passes. Two
 * ceilings are in play, the city's present capacity, which measures the gauge, and the one its
 * building level permits, which decides whether the upgrade button is enabled. An upgrade goes
 * from the button through a confirmation to a message to the server, and resetScouterCount is the
 * way a new capacity comes back in.
 */
#include "screens/troops/UI_DefenseTowerScoutInfo.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "screens/troops/UI_FullPopupManageScouter.h"
#include "screens/troops/UI_UpgradeMaxSCOContent.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"

namespace {

using Info = UI_DefenseTowerScoutInfo;

constexpr float kGaugeWidth = 300;
constexpr float kGap = 8;
// The left column keeps off the list's frame as far as the right one keeps off the divider.
constexpr float kInset = 16;
// Help entries passed as clickHelpID to the two question buttons of this panel.
constexpr int kCapacityHelp = 6;
constexpr int kPowerHelp = 5;

float rowHeight() {
    return gbIPad ? 60 : 40;
}

} // namespace

Info* UI_DefenseTowerScoutInfo::allocUI_DefenseTowerScoutInfo(int buildingType, UI_FullPopupManageScouter* owner,
                                                              int buildingId, int buildingLevel, int width) {
    return makeInit(&Info::initUI_DefenseTowerScoutInfo, buildingType, owner, buildingId, buildingLevel, width);
}

void UI_DefenseTowerScoutInfo::initUI_DefenseTowerScoutInfo(int buildingType, UI_FullPopupManageScouter* owner,
                                                            int buildingId, int buildingLevel, int width) {
    buildingType_ = buildingType;
    owner_ = owner;
    buildingId_ = buildingId;
    buildingLevel_ = buildingLevel;
    const OM_City* city = currentCity();
    // Without a city a capacity of 1 stands in, which keeps the divisor in refreshCount from being
    // zero.
    capacity_ = city ? city->getMaxSCO() : 1;
    // The ceiling and the base power both depend on the building's level, unlike the present
    // capacity, which belongs to the city.
    levelCapacity_ = baseTable().getBaseDefTowerValue(buildingLevel, DefTowerCol::ScoutCapacity);
    basePower_ = baseTable().getBaseDefTowerValue(buildingLevel, DefTowerCol::ScoutPower);
    // A negative table value counts as 0, so adding scouts can't lower the power shown.
    powerPerScout_ = std::max(baseTable().getSoldierTypeInfo(SoldierType::Scout).getInt(SoldierCol::SCO), 0);
    const float w = static_cast<float>(width);

    // From the bottom up: the scouting power, the capacity with its upgrade, the gauge, and the tower on top.
    float y = 0;
    const float row = rowHeight();
    Node* powerTitle =
        UI_Common::addLabel(this, getStringForIPhone("tBaseSCO_DefenseTower"), kAnchorLeft, {kInset, y + row / 2});
    UI_Common::addHelpButtonOnNode(powerTitle, withScene(showHelpWithClickHelpID), {.clickHelpID = kPowerHelp});
    // Starts at the base power, which is the figure for no scouts, in line with the 0 the assigned
    // label starts with.
    powerLabel_ = UI_Common::addNumberWithValue(this, basePower_, kAnchorRight, {w, y + row / 2});
    y += row;

    // Made before the title beside it, whose width is what remains after the inset, the button and
    // a gap.
    upgradeButton_ = UI_Common::addButton(this, "ui_apply_Btn", {this, &Info::selectorUpgradeScouterMaxCapa},
                                          kAnchorRight, {w, y + row / 2});
    Node* capacityTitle =
        UI_Common::addLabel(this, formatText(getStringForIPhone("tFormatMaxCapaSCO_DefenseTower"), levelCapacity_),
                            kAnchorLeft, {kInset, y + row / 2}, {.width = w - kInset - widthOf(upgradeButton_) - kGap});
    UI_Common::addHelpButtonOnNode(capacityTitle, withScene(showHelpWithClickHelpID), {.clickHelpID = kCapacityHelp});
    // A title that wraps can be higher than the standard row, and then it sets the height so that
    // the gauge does not overlap it.
    y += std::max(row, heightOf(capacityTitle));

    Node* gauge = UI_Common::makeHorizonBox("ui_lds_under", kGaugeWidth);
    place(this, gauge, {0.5f, 0}, {w / 2, y + kGap});
    fill_ = addSprite(gauge, "ui_lds_on_gage.png", kAnchorLeft, {0, heightOf(gauge) / 2}, 1);
    if (fill_) {
        stretchTo(fill_.get(), {widthOf(gauge), fill_->contentHeight()});
        // Despite its name this holds a scale, not points: the horizontal scale at which the fill
        // spans the whole gauge. refreshCount multiplies it by the assigned share.
        fillWidth_ = fill_->scaleX();
    }
    UI_Common::addLabel(gauge, getStringForIPhone("tAssignedScouter_DefenseTower"), kAnchorLeft,
                        {kGap, heightOf(gauge) / 2}, {.size = 18});
    capacityLabel_ = UI_Common::addNumberWithString(gauge, formatText("/%d", capacity_), kAnchorRight,
                                                    {widthOf(gauge) - kGap, heightOf(gauge) / 2});
    // Placed against the left edge of the capacity label, so that label has to be made first.
    assignedLabel_ =
        UI_Common::addNumberWithValue(gauge, 0, kAnchorRight, {leftOf(capacityLabel_), heightOf(gauge) / 2});
    y = topOf(gauge) + kGap;

    Sprite* icon =
        makeBuildingIcon(baseTable().getIntBuildingPropertyWithBuildingType(buildingType, BuildingTypeCol::ImageType));
    place(this, icon, kAnchorBottomLeft, {kInset, y});
    const float textLeft = rightOf(icon) + kGap;
    // The name is set on top of the level text, so the level goes in first and its upper edge
    // carries the name.
    const Node* level =
        UI_Common::addLabel(this, formatText("Lv.%d", buildingLevel), kAnchorBottomLeft, {textLeft, y + kGap});
    UI_Common::addLabel(this, baseTable().getBuildingTypeText(buildingType, TextCol::Name), kAnchorBottomLeft,
                        {textLeft, topOf(level)}, {.size = 26});
    setContentSize({w, topOf(icon)});
    setUpgradeButton();
}

// Negative counts are taken as 0. With a capacity of 40, 10 scouts fill a quarter of the gauge; 50
// fill all of it, while the label still says 50. With a base power of 100 and 5 per scout, 10
// scouts show 150.
void UI_DefenseTowerScoutInfo::refreshCount(int count) {
    count = std::max(count, 0);
    if (assignedLabel_)
        assignedLabel_->setText(formatText("%d", count));
    if (fill_)
        fill_->setScaleX(fillWidth_ * std::min(1.0f, static_cast<float>(count) / static_cast<float>(capacity_)));
    if (powerLabel_)
        powerLabel_->setText(formatText("%d", basePower_ + static_cast<std::int64_t>(count) * powerPerScout_));
}

// A capacity below 1 is raised to 1, since refreshCount divides by it. The assigned label is moved
// after the new text is set, because the capacity label grows to the left from its right anchor.
void UI_DefenseTowerScoutInfo::resetScouterCount(int capacity) {
    capacity_ = std::max(capacity, 1);
    if (capacityLabel_) {
        capacityLabel_->setText(formatText("/%d", capacity_));
        if (assignedLabel_)
            assignedLabel_->setPosition({leftOf(capacityLabel_), assignedLabel_->position().y});
    }
    setUpgradeButton();
}

// Enabled only below the level's ceiling: 30 of 40 can be raised, 40 of 40 can't. It has to run
// again whenever capacity_ changes.
void UI_DefenseTowerScoutInfo::setUpgradeButton() {
    if (upgradeButton_)
        upgradeButton_->setEnabled(capacity_ < levelCapacity_);
}

// Gives the content the present capacity and the level's ceiling as they are now, and keeps a weak
// reference through which selectorUpgrade reads the choice.
void UI_DefenseTowerScoutInfo::selectorUpgradeScouterMaxCapa() {
    callIf(owner_, &UI_FullPopupManageScouter::hideKeyPad);
    auto* content = UI_UpgradeMaxSCOContent::allocUI_UpgradeMaxSCOContent(capacity_, levelCapacity_, buildingId_,
                                                                          buildingLevel_, buildingType_);
    upgradeContent_ = content;
    if (g_CurrentScene)
        showConfirmWithTitle(getStringForIPhone("tStringConfirmTitleforUpgrade_CapaSCO_DefenseTower"), content,
                             {this, &Info::selectorUpgrade}, {this, &Info::selectorCloseConfirm});
}

// The choice is read before the confirmation that holds it goes.
void UI_DefenseTowerScoutInfo::selectorUpgrade() {
    callIf(owner_, &UI_FullPopupManageScouter::hideKeyPad);
    const UI_UpgradeMaxSCOContent* content = upgradeContent_.get();
    // Copied into plain numbers while the content is still there. Without content they are all 0,
    // and the check below stops the request.
    const int current = content ? content->getCurrentCapaSCO() : 0;
    const int after = content ? content->getAfterCapaSCO() : 0;
    const int gold = content ? content->getGoldUpgradeCost() : 0;
    const int items = content ? content->getItemUpgradeCost() : 0;
    if (g_CurrentScene)
        hideConfirmWithTitle();
    // The confirmation is already closed at this point, so choosing no increase simply ends it
    // with nothing sent.
    if (!content || !g_Country || !g_GameScene || current == after)
        return;
    // Carries the building, the old and new capacity, then the price in gold and items as the
    // content worked it out. capacity_ stays as it was here.
    sendForCity("def.scout.max", MsgFlags::Busy,
                {Int(buildingId_), Short(buildingType_), Int(current), Int(after), Int(gold), Int(items)});
}

void UI_DefenseTowerScoutInfo::selectorCloseConfirm() {
    if (g_CurrentScene)
        hideConfirmWithTitle();
}

// The tutorial focus is taken away before the base class cleans up, so that it doesn't stay on
// screen after the panel goes.
void UI_DefenseTowerScoutInfo::onCleanUp() {
    removeNewHelpSqurareFocus();
    Node::onCleanUp();
}
