/*
 * Shows the count of one kind of stone against its slots as a text and a bar, beside a button that
 * leads to showExpandMagicStone. Init builds the parts and ends with refresh, which reads the
 * current numbers from g_Country. The widget does not watch for changes, so whoever alters the
 * counts has to call refresh.
 */
#include "screens/shared/costs/UI_OwnedMagicStone.h"

#include "core/Format.h"
#include "model/OM_Country.h"
#include "screens/equipment/EquipmentDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"

#include <algorithm>

namespace {

constexpr float kHeight = 50;
constexpr float kMiddle = kHeight / 2;
constexpr float kGaugeX = 10;
constexpr float kGaugeWidth = 150;
constexpr float kGap = 8;
constexpr float kIconScale = 0.8f;

} // namespace

UI_OwnedMagicStone* UI_OwnedMagicStone::allocUI_OwnedMagicStone(int stoneItemId) {
    return makeInit(&UI_OwnedMagicStone::initUI_OwnedMagicStone, stoneItemId);
}

void UI_OwnedMagicStone::initUI_OwnedMagicStone(int stoneItemId) {
    stoneType_ = stoneItemId;
    Node* box = makeNode();
    UI_Common::addHorizonStretchingBox(box, "gage_bg_for6th", kGaugeWidth);
    place(this, box, kAnchorLeft, {kGaugeX, kMiddle});

    Sprite* bar = addSprite(this, "gage_progress.png", kAnchorLeft, {kGaugeX, kMiddle});
    gaugeBar_ = bar;
    fullGaugeWidth_ = kGaugeWidth;
    // Starts empty because refresh leaves the bar alone while there are no slots.
    if (bar)
        bar->setScaleX(0);
    countLabel_ = UI_Common::addNumberWithString(this, "0/0", kAnchorRight, {kGaugeX + kGaugeWidth - kGap, kMiddle});

    // Measured from the widget's left: the button overlaps the gauge's rounded end a little, as the frame its start.
    expandButton_ = UI_Common::addButton(
        this, "ui_apply_Btn", {this, [](Node* sender) { ::showExpandMagicStone(sender); }}, kAnchorLeft,
        {widthOf(box) + kGap, kMiddle}, {.tag = stoneItemId, .priority = TouchPriority::Dialog});
    Sprite* frame = addSprite(this, "bg_gagetype.png", kAnchorLeft, {0, kMiddle}, 1);
    if (frame)
        UI_EquipmentCommon::addItemIcon(frame, stoneItemId, kAnchorCentre, frame->contentSize().at(kAnchorCentre),
                                        kIconScale);
    // Without a button the width ends with the gauge, at 10 + 150 = 160.
    setContentSize({expandButton_ ? rightOf(expandButton_) : kGaugeX + kGaugeWidth, kHeight});
    refresh();
}

void UI_OwnedMagicStone::refresh() {
    const int slots = g_Country ? g_Country->getItemSlotCount(stoneType_) : 0;
    const int owned = g_Country ? g_Country->getItemCount(stoneType_) : 0;
    if (countLabel_)
        countLabel_->setText(formatText("%d/%d", owned, slots));
    // A stone without slot rows can never grow, whatever it holds now.
    const Row row = g_BaseTable ? baseTable().getItemSlotInfo(stoneType_) : Row();
    // Runs before the return below so that a stone with 0 slots is covered too. Nothing here
    // enables the button again.
    if ((!row || slots >= row.getInt(ItemSlotCol::MaxSlots)) && expandButton_)
        expandButton_->setEnabled(false);
    if (slots < 1)
        return;
    // 30 stones in 40 slots with a 100 wide picture give 0.75 * 150 / 100 = 1.125. More stones
    // than slots still stop at a full bar.
    if (gaugeBar_ && gaugeBar_->contentSize().width > 0)
        gaugeBar_->setScaleX(std::min(static_cast<float>(owned) / static_cast<float>(slots), 1.0f) * fullGaugeWidth_ /
                             gaugeBar_->contentSize().width);
}

UI_Button* UI_OwnedMagicStone::getExpandButton() const {
    return expandButton_.get();
}
