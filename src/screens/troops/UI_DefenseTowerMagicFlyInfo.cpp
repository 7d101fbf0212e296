/*
 * Stacks the widgets from the bottom up (gauge, flyer face and name, capacity ceiling with its
 * upgrade button, building icon and name) and keeps them in step with a count, a soldier type and
 * a capacity. The starting figures come from the current city; refreshCount and resetMaxFlyCount
 * replace them later, and both end in redrawGauge, which works from the shared count_ and
 * capacity_. The upgrade button opens a confirmation around a UI_UpgradeMaxFlyContent, held weakly
 * so that selectorUpgrade can question it when the player agrees. selectorUpgrade does not set
 * capacity_ itself: a new capacity enters through resetMaxFlyCount.
 */
#include "screens/troops/UI_DefenseTowerMagicFlyInfo.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "screens/troops/TroopDoor.h"
#include "screens/troops/UI_FullPopupManageMagicFly.h"
#include "screens/troops/UI_UpgradeMaxFlyContent.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"

namespace {

using Info = UI_DefenseTowerMagicFlyInfo;

constexpr float kGaugeWidth = 300;
constexpr float kGap = 8;
constexpr float kBoxScale = 0.7f;
constexpr float kIconScale = 0.5f;
// Soldier type standing for no flyer posted; it has to match the initial value of type_ in the
// header.
constexpr uint8_t kNone = 255;

} // namespace

Info* UI_DefenseTowerMagicFlyInfo::allocUI_DefenseTowerMagicFlyInfo(int buildingType, UI_SetMagicFlyContents* contents,
                                                                    int buildingId, int level, int width) {
    return makeInit(&Info::initUI_DefenseTowerMagicFlyInfo, buildingType, contents, buildingId, level, width);
}

// The no-flyer value is answered with its own text, so it is not used as a key into the soldier
// table.
std::string UI_DefenseTowerMagicFlyInfo::getFlyName(uint8_t soldierType) {
    return soldierType == kNone ? getStringForIPhone_DBFirst("tST_20140916_004")
                                : baseTable().getSoldierTypeText(soldierType);
}

void UI_DefenseTowerMagicFlyInfo::initUI_DefenseTowerMagicFlyInfo(int buildingType, UI_SetMagicFlyContents* contents,
                                                                  int buildingId, int level, int width) {
    buildingType_ = buildingType;
    contents_ = contents;
    buildingId_ = buildingId;
    level_ = level;
    const OM_City* city = currentCity();
    // Without a city the panel still builds, showing no flyer and 0 of 0; redrawGauge guards
    // against that zero capacity.
    type_ = city ? static_cast<uint8_t>(city->magicFlyerType) : kNone;
    count_ = city ? city->magicFlyerCount : 0;
    capacity_ = city ? city->getMagicFlyCapa() : 0;
    maxCapacity_ = baseTable().getMaxMagicFlyCapa();

    const float w = static_cast<float>(width);
    const float row = gbIPad ? 60 : 40;
    const float x0 = w / 2 + 4;

    Node* gauge = UI_Common::makeHorizonBox("ui_lds_under", kGaugeWidth - 2);
    place(this, gauge, {0.5f, 0}, {x0, 0});
    // The fill is stretched across the whole box first, and the resulting horizontal scale is kept
    // as the mark for 100 percent. Later redraws multiply that scale by the filled share, so it
    // must be taken before the first redrawGauge.
    if (Sprite* fill = addSprite(gauge, "ui_lds_on_gage.png", kAnchorLeft, {0, heightOf(gauge) / 2}, 1)) {
        stretchTo(fill, {widthOf(gauge), fill->contentHeight()});
        fillScale_ = fill->scaleX();
        fill_ = fill;
    }
    // The gauge's box is two points narrower than the gauge, which the capacity keeps to.
    capacityLabel_ = UI_Common::addNumberWithString(gauge, formatText("/%d", capacity_), kAnchorRight,
                                                    {(widthOf(gauge) + kGaugeWidth) / 2 - kGap, heightOf(gauge) / 2});
    // The count ends where the capacity label begins, so the two read as one figure such as
    // 30/120. The capacity label therefore has to exist first.
    countLabel_ =
        UI_Common::addNumberWithValue(gauge, count_, kAnchorRight, {leftOf(capacityLabel_), heightOf(gauge) / 2});

    // From here on y is the bottom edge of the next row. The gauge gets at least one full row, 60
    // points on an iPad and 40 elsewhere, even when its picture is lower.
    float y = std::max(heightOf(gauge) + 2 * kGap, row);
    icon_ = UI_Common::addSoldierIconWithHelp(this, type_, kAnchorBottomLeft, {x0 - kGaugeWidth / 2, y}, {},
                                              TouchPriority::Default, true);
    icon_->setScaleWithRepositionHelp(kIconScale);
    nameLabel_ = UI_Common::addLabel(this, getFlyName(type_), kAnchorLeft,
                                     {rightOf(icon_) + kGap, y + heightOf(icon_) / 2}, {.size = 18});
    // The next row starts above the tallest of the face, the name and, where there is one, the
    // help button.
    y = std::max(topOf(icon_), topOf(nameLabel_));
    if (const UI_Button* help = icon_->getHelpButton())
        y = std::max(y, topOf(help));
    y += kGap;

    upgradeButton_ = UI_Common::addButton(this, "ui_apply_Btn", {this, &Info::selectorUpgradeFlyMaxCapa},
                                          kAnchorBottomRight, {x0 + kGaugeWidth / 2, y});
    // The texts line up with the gauge's left edge, half its nominal width from the centre x0.
    const float textLeft = x0 - kGaugeWidth / 2;
    // The ceiling text gets only the width left of the button, less a gap. It may be taller than
    // the button, so the next row starts above the taller of the two.
    const Node* limit = UI_Common::addLabel(
        this, formatText(getStringForIPhone_DBFirst("tST_20140916_005"), maxCapacity_), kAnchorLeft,
        {textLeft, y + heightOf(upgradeButton_) / 2}, {.width = leftOf(upgradeButton_) - textLeft - kGap});
    setUpgradeButton();
    y = std::max(topOf(upgradeButton_), topOf(limit)) + 2 * kGap;

    Sprite* box =
        makeBuildingIcon(baseTable().getIntBuildingPropertyWithBuildingType(buildingType, BuildingTypeCol::ImageType));
    if (box) {
        box->setScale(kBoxScale);
        place(this, box, kAnchorBottomLeft, {textLeft, y});
    }
    // Top edge shared by the building's icon and name; without an icon the name hangs from y
    // instead. The node's height is taken from this edge as well.
    const float top = box ? topOf(box) : y;
    const Node* name = UI_Common::addLabel(this, baseTable().getBuildingTypeText(buildingType, TextCol::Name),
                                           kAnchorTopLeft, {rightOf(box) + kGap, top}, {.size = 24});
    UI_Common::addLabel(this, formatText("Lv.%d", level), kAnchorTopLeft, {leftOf(name), bottomOf(name)});
    setContentSize({w, top});
    // The type equals type_ here, so the face and name are left alone; the call is there to bring
    // the fill down from full width to the real share.
    refreshCount(count_, type_);
}

// The face and name are touched only when the type differs from the one shown, while the count and
// gauge are redone on every call. count_ is stored first because redrawGauge reads it.
void UI_DefenseTowerMagicFlyInfo::refreshCount(int count, uint8_t soldierType) {
    count_ = count;
    if (soldierType != type_) {
        type_ = soldierType;
        if (nameLabel_)
            nameLabel_->setText(getFlyName(soldierType));
        if (icon_) {
            icon_->refresh(soldierType);
            // The help comes and goes with the face: none posted has nothing to explain.
            if (UI_Button* help = icon_->getHelpButton())
                help->setVisible(soldierType != kNone);
        }
    }
    if (countLabel_)
        countLabel_->setText(formatText("%d", count));
    redrawGauge();
}

// A count of 30 in a capacity of 120 gives a share of 0.25 and a quarter of the full scale. A
// capacity below 1 draws an empty gauge instead of dividing by it, and a count above the capacity
// stops at a full one.
void UI_DefenseTowerMagicFlyInfo::redrawGauge() {
    if (!fill_)
        return;
    const float share =
        capacity_ < 1 ? 0.0f : std::min(static_cast<float>(count_) / static_cast<float>(capacity_), 1.0f);
    fill_->setScaleX(fillScale_ * share);
}

// Takes over a changed capacity. The label is anchored at its right, so a longer number pushes its
// left edge outwards and the count must be moved along, after the text is set. The gauge changes
// too: 50 flyers fill half of 100 but a quarter of 200.
void UI_DefenseTowerMagicFlyInfo::resetMaxFlyCount(int capacity) {
    capacity_ = capacity;
    if (capacityLabel_) {
        capacityLabel_->setText(formatText("/%d", capacity));
        if (countLabel_)
            countLabel_->setPosition({leftOf(capacityLabel_), countLabel_->position().y});
    }
    redrawGauge();
    setUpgradeButton();
}

// Once the capacity reaches the table's maximum there is nothing left to raise, and the button
// goes dead. Depends on both capacities, so call it after either changes.
void UI_DefenseTowerMagicFlyInfo::setUpgradeButton() {
    if (upgradeButton_)
        upgradeButton_->setEnabled(capacity_ < maxCapacity_);
}

// The content is built from the capacity at this moment, and the weak reference is stored before
// the dialog is shown so that selectorUpgrade finds it.
void UI_DefenseTowerMagicFlyInfo::selectorUpgradeFlyMaxCapa() {
    callIf(contents_, &UI_SetMagicFlyContents::hideKeyPad);
    auto* content = UI_UpgradeMaxFlyContent::allocUI_UpgradeMaxFlyContent(capacity_, maxCapacity_, buildingId_, level_,
                                                                          buildingType_);
    upgradeContent_ = content;
    if (g_CurrentScene)
        showConfirmWithTitle(getStringForIPhone_DBFirst("tST_20140916_003"), content, {this, &Info::selectorUpgrade},
                             {this, &Info::selectorCloseConfirm});
}

void UI_DefenseTowerMagicFlyInfo::selectorUpgrade() {
    callIf(contents_, &UI_SetMagicFlyContents::hideKeyPad);
    const UI_UpgradeMaxFlyContent* content = upgradeContent_.get();
    // The purchase menu opens only when isNotEnoughCost holds, isNotEnoughCostItem does not, and
    // the jewels are below getCostJewel: 30 against 50 opens it, 50 against 50 goes on. This path
    // returns with the confirmation still up.
    if (content && content->isNotEnoughCost() && !content->isNotEnoughCostItem() && g_Country &&
        g_Country->jewels < content->getCostJewel()) {
        selectorMenu_BuyJewel();
        return;
    }
    // Settled before the dialog is hidden, because content is a plain pointer taken from a weak
    // reference and must not be followed once its dialog may be gone.
    const bool send = content && g_Country && g_GameScene;
    if (g_CurrentScene)
        hideConfirmWithTitle();
    if (send)
        requestUpgradeMagicFlyCapa();
}

void UI_DefenseTowerMagicFlyInfo::selectorCloseConfirm() {
    if (g_CurrentScene)
        hideConfirmWithTitle();
}
