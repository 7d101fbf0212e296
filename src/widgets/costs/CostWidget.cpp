/*
 * Keeps an amount label and a shortage flag in step. A subclass first calls initCost or
 * initCostWithLabel, which store the unit value and the label; later a count is multiplied by that
 * unit value, drawn, and compared with what the subclass's stock() gives. The comparison sets both
 * the flag and the colour.
 */
#include "widgets/costs/CostWidget.h"

#include "widgets/UI_Common.h"

namespace {

constexpr float kIconWidth = 40;
constexpr float kSmallestScale = 0.8f;

} // namespace

void CostWidget::adjustBigCostSize(Node* label, float maxWidth) {
    const float width = widthOf(label);
    // At scale 1, a width of 100 with a limit of 90 gives 0.9; a width of 200 would give 0.45 and
    // is held at 0.8, so it still overruns. The outer min keeps a label that is already smaller
    // from growing.
    if (maxWidth >= 0 && width > maxWidth)
        label->setScale(std::min(label->scale(), std::max(maxWidth / width, kSmallestScale)));
}

std::string_view CostWidget::boxFrame(bool small) {
    return small ? "ui_Full_black_resource_small.png" : "ui_Full_black_resource.png";
}

void CostWidget::initCost(int cost, std::string_view boxFrameName, float boxScale, float numberScale) {
    if (Sprite* box = addSprite(this, boxFrameName, kAnchorBottomLeft, {})) {
        box->setScaleX(boxScale);
        setContentSize(box->scaledSize());
    }
    const Point right{contentWidth() - 4, contentHeight() / 2};
    initCostWithLabel(cost, UI_Common::addNumberWithValue(this, cost, kAnchorRight, right));
    numberScale_ = numberScale;
    // Has to be set before showAmount, which shrinks the label to it. A box 120 wide puts the
    // right end at 116 and leaves 76 for the digits.
    maxCostLabelWidth_ = right.x - kIconWidth;
    showAmount(cost);
}

void CostWidget::initCostWithLabel(int cost, AtlasLabel* label) {
    unitValue_ = cost;
    costLabel_ = label;
}

void CostWidget::showAmount(std::int64_t amount) {
    if (!costLabel_)
        return;
    costLabel_->setText(std::to_string(amount));
    // Starts again from the full scale, because the adjustment only shrinks: without this a short
    // amount would stay as small as the long one before it.
    costLabel_->setScale(numberScale_);
    adjustBigCostSize(costLabel_, maxCostLabelWidth_);
}

void CostWidget::setCostLabelWithCost(std::int64_t cost) {
    showAmount(cost);
    checkMissingResource(cost);
}

void CostWidget::setCostLabelWithCount(int count, bool check) {
    // Widened before the multiplication: 100000 units at 50000 make 5000000000, more than a 32-bit
    // int holds.
    const std::int64_t cost = std::int64_t{count} * unitValue_;
    showAmount(cost);
    if (check)
        checkMissingResource(cost);
}

void CostWidget::checkMissingResource(std::int64_t cost) {
    // Without a known stock the flag and the colour stay as they were. A stock equal to the cost
    // is enough.
    if (const auto owned = stock()) {
        notEnoughResource_ = *owned < cost;
        setCostColor(notEnoughResource_);
    }
}

void CostWidget::setCostColorWithColor(Color3B colour) {
    if (costLabel_)
        costLabel_->setColor(colour);
}

void CostWidget::setMaxProductionQty(int quantity) {
    maxProductionQty_ = quantity;
    notEnoughResource_ = quantity == 0;
    setCostColor(notEnoughResource_);
}
