/*
 * Offers the market's cost items as a centred row of boxes in a modal layer and hands the picked
 * one on. The row is built once, from g_pResourceMarketSettingHeader, with a tap item over each
 * box that carries its slot number as its tag. A tap stores that slot in chosenSlot_, moves the
 * frame and reveals the name and the OK button. Until then these three stay hidden, so OK is not
 * offered while chosenSlot_ is still -1.
 */
#include "screens/market/UI_NewMarketSelectItem.h"

#include "model/items/OM_Item.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/CallIf.h"
#include "screens/market/MarketDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItemSprite.h"

#include <utility>
#include <vector>

namespace {

constexpr int kChooserPriority = -131;
constexpr Opacity kShade = 175;
constexpr float kBoxScale = 1.4f;
constexpr float kBoxGap = 40;
constexpr float kGap = 8;
constexpr Color3B kNameColour{255, 232, 104};

} // namespace

UI_NewMarketSelectItem* UI_NewMarketSelectItem::allocUI_NewMarketSelectItem() {
    return makeInit(&UI_NewMarketSelectItem::initUI_NewMarketSelectItem);
}

void UI_NewMarketSelectItem::initUI_NewMarketSelectItem() {
    initModal({0, 0, 0, kShade}, kChooserPriority);
    setContentSize(windowSize());
    showCostItemList();
}

// Works in two passes, because the row's width is known only after the unusable slots have been
// dropped: boxes are first created at the centre, then spread out. Without the settings it returns
// before creating anything, which leaves the frame, label and button pointers null.
void UI_NewMarketSelectItem::showCostItemList() {
    if (!g_pResourceMarketSettingHeader)
        return;
    const Point centre = windowCentre();
    ExMenu* menu = ExMenu::menuWithPriority(kChooserPriority - 1);
    place(this, menu, kAnchorBottomLeft, {}, 2);
    std::vector<std::pair<Node*, Node*>> boxes; // with the item over each
    for (int slot = 0; slot < OM_ResourceMarketSettingHeader::kCostSlotCount; ++slot) {
        const OM_ResourceMarketSettingHeader::CostItem cost =
            g_pResourceMarketSettingHeader->getCostItemWithIndex(slot);
        // A slot counts as empty when it has no item or when either of its bounds is zero or less.
        if (cost.itemId == -1 || cost.minimum <= 0 || cost.maximum <= 0)
            continue;
        Sprite* box = addScaledSprite(this, "bg_gagetype.png", kBoxScale, kAnchorCentre, centre, 1);
        if (!box)
            continue;
        UI_EquipmentCommon::addItemIcon(box, cost.itemId, kAnchorCentre, box->contentSize().centre());
        ExMenuItemSprite* item = ExMenuItemSprite::itemWithTarget({this, &UI_NewMarketSelectItem::selectCostItem});
        item->setContentSize({widthOf(box), heightOf(box)});
        item->setAnchor(kAnchorCentre);
        // The tag is the slot in the settings, not the place in the row: if slot 1 is skipped, the
        // second box still carries 2.
        item->setTag(slot);
        menu->addChild(item);
        boxes.emplace_back(box, item);
    }
    float width = 0;
    for (const auto& [box, item] : boxes)
        width += widthOf(box);
    // There is one gap fewer than boxes. The signed size and the floor at 0 keep an empty row from
    // getting a width of -40.
    width += kBoxGap * std::max<float>(static_cast<float>(std::ssize(boxes)) - 1, 0);
    // Three boxes 100 wide make 300 + 2 * 40 = 380, so the row starts 190 left of the centre and
    // the boxes are centred at -140, 0 and +140 from it.
    float x = centre.x - width / 2;
    for (const auto& [box, item] : boxes) {
        box->setPosition({x + widthOf(box) / 2, centre.y});
        item->setPosition(box->position());
        x += widthOf(box) + kBoxGap;
    }
    const float half = boxes.empty() ? 0 : heightOf(boxes.front().first) / 2;
    const float rowTop = centre.y + half;
    const float rowBottom = centre.y - half;
    selectionFrame_ = addScaledSprite(this, "bg_gagetype_sel.png", kBoxScale, kAnchorCentre, centre, 3);
    callIf(selectionFrame_, &Node::setVisible, false);
    itemNameLabel_ =
        UI_Common::addLabel(this, "", kAnchorBottom, {centre.x, rowTop + kGap}, {.size = 22, .colour = kNameColour});
    itemNameLabel_->setVisible(false);
    okButton_ = UI_Common::addNewButton(this, "tButtonTextOK", ButtonLook::Small, 186,
                                        {this, &UI_NewMarketSelectItem::decideCostItem}, kAnchorTop,
                                        {centre.x, rowBottom - kGap}, {.priority = kChooserPriority - 1});
    okButton_->setVisible(false);
}

// May run again and again before OK is pressed; the last tap wins, since the frame and the label
// are moved and rewritten, not added anew.
void UI_NewMarketSelectItem::selectCostItem(Node* sender) {
    if (!sender || !g_pResourceMarketSettingHeader)
        return;
    chosenSlot_ = sender->tag();
    const OM_ResourceMarketSettingHeader::CostItem cost =
        g_pResourceMarketSettingHeader->getCostItemWithIndex(chosenSlot_);
    if (selectionFrame_) {
        selectionFrame_->setPosition(sender->position());
        selectionFrame_->setVisible(true);
    }
    if (itemNameLabel_) {
        itemNameLabel_->setText(OM_Item::getItemName(cost.itemId));
        itemNameLabel_->setVisible(true);
    }
    callIf(okButton_, &Node::setVisible, true);
}

// Passes on the slot number, not the item's id, so the receiver has to look the cost item up by
// slot.
void UI_NewMarketSelectItem::decideCostItem() {
    refreshCostInfoForNewMarket(chosenSlot_);
}
