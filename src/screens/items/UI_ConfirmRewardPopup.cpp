/*
 * Shows received rewards in a scrolling list inside a titled box with an OK button. The creators
 * pick a title and pass on to one init, which sizes the box from the number of rows, fills a loose
 * node through addRewardAry() and then puts that node into a clipping list over the box. The
 * layout number travels along unchanged, as it decides which columns of a row are read.
 */
#include "screens/items/UI_ConfirmRewardPopup.h"

#include "core/FontMetrics.h"
#include "core/Texts.h"
#include "screens/items/ItemDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <cmath>

namespace {

using Popup = UI_ConfirmRewardPopup;

constexpr int kJewelGiftLayout = 2;
constexpr float kRewardHeight = 50;
constexpr float kMinListHeight = 150;
constexpr float kMaxListHeight = 350;
constexpr float kListWidth = 640;
constexpr float kListInset = 8;
constexpr float kTitleSpace = 40; // above and below the title's line
constexpr float kButtonRow = 56;
constexpr float kBottomMargin = 20;
constexpr float kUnitGap = 6;

struct RewardColumns {
    int kind;
    int id;
    int quantity;
};

RewardColumns columnsOf(int layout) {
    return layout == 0 ? RewardColumns{0, 1, 2} : RewardColumns{1, 2, 3};
}

} // namespace

Popup* UI_ConfirmRewardPopup::allocUI_ConfirmRewardPopup(Rows rewards, int layout) {
    return allocUI_ConfirmRewardPopup(
        rewards, layout,
        getStringForIPhone(layout == kJewelGiftLayout ? "tIB_ConfirmRewardJewel" : "tConfirmRewardTitle"));
}

Popup* UI_ConfirmRewardPopup::allocUI_ConfirmRewardPopup(Rows rewards, int layout, std::string_view title) {
    return makeInit(&UI_ConfirmRewardPopup::initUI_ConfirmRewardPopup, rewards, layout, title);
}

float UI_ConfirmRewardPopup::addRewardAry(Rows rewards, int layout, Node* parent, Point start) {
    const RewardColumns columns = columnsOf(layout);
    float y = start.y;
    // Units are stacked upwards, so the last reward is placed first and the first one ends on top.
    for (int index = rewards.size() - 1; index >= 0; --index) {
        const Row row = rewards[index];
        if (!row)
            continue;
        const RewardInfo reward{
            .kind = row.getInt(columns.kind), .id = row.getInt(columns.id), .quantity = row.getInt(columns.quantity)};
        // Skipped rows take no space: y only moves for a unit that was added.
        if (reward.quantity < 1 || static_cast<int>(reward.kind) < 0)
            continue;
        y += heightOf(UI_Common::addRewardUnit(parent, reward, kAnchorBottomLeft, {start.x, y})) + kUnitGap;
    }
    // Includes the gap above the top unit; without any unit it is the start's own y.
    return y;
}

void UI_ConfirmRewardPopup::initUI_ConfirmRewardPopup(Rows rewards, int layout, std::string_view title) {
    initModal(kDialogDim, TouchPriority::Dialog);
    // Two rewards give 100 and are raised to 150, five give 250, eight give 400 and are cut to
    // 350, where the list scrolls. Rows that addRewardAry() skips are counted here too.
    const float listHeight =
        std::trunc(std::clamp(static_cast<float>(rewards.size()) * kRewardHeight, kMinListHeight, kMaxListHeight));
    const float titleHeight = kTitleSpace + static_cast<float>(g_nFontHeight_24);
    const float height = titleHeight + listHeight + kBottomMargin + kButtonRow;
    Node* box = UI_Common::addBoxWithTitle(this, title, std::trunc(height), MenuHandler{this, &Popup::selectorClose});

    Node* listBox = UI_Common::makeVerticalBox("ui_2Dpop_contentBox", listHeight);
    place(box, listBox, kAnchorBottom, {widthOf(box) / 2, kBottomMargin + kButtonRow});
    UI_Common::addButton(box, ButtonImage::Mini, {this, &Popup::selectorClose}, kAnchorBottom,
                         {widthOf(box) / 2, kBottomMargin}, {.textKey = "tButtonTextOK"});

    Node* units = makeNode();
    const float top = addRewardAry(rewards, layout, units, {kListInset, kListInset});
    units->setContentSize({kListWidth, top});
    // The list is a child of the popup and not of the box, so the corner is converted to the
    // popup's coordinates. This works only once listBox has its place in the box.
    const Point corner = toLocal(listBox->toWorld({}));
    list_ = ExClippingScrollLayer::addList(
        this, units, {corner.x, corner.y + kListInset, kListWidth, listHeight - 2 * kListInset}, TouchPriority::Alert);
    list_->setZOrder(1);
}

void UI_ConfirmRewardPopup::selectorClose() {
    hideConfirmReward();
}
