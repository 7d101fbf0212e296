/*
 * Lays out a stone's icon beside a line of text with its name and the number of slots added, for a
 * confirmation that costs jewels. The item's slot row supplies both numbers; the cost is kept for
 * getCostJewel instead of being drawn. Width is fixed, while height follows the taller of icon and
 * label.
 */
#include "screens/equipment/UI_ExpandMagicStoneSlot.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentIcon.h"

#include <algorithm>

namespace {

constexpr float kWidth = 640;
constexpr float kGap = 8;
constexpr float kTextMargin = 32;
constexpr int kFontSize = 20;

} // namespace

UI_ExpandMagicStoneSlot* UI_ExpandMagicStoneSlot::allocUI_ExpandMagicStoneSlot(int stoneItemId) {
    return makeInit(&UI_ExpandMagicStoneSlot::initUI_ExpandMagicStoneSlot, stoneItemId);
}

void UI_ExpandMagicStoneSlot::initUI_ExpandMagicStoneSlot(int stoneItemId) {
    stoneType_ = stoneItemId;
    // Without g_BaseTable an empty row is read and the name below stays empty, so the node can
    // still be built.
    const Row row = g_BaseTable ? baseTable().getItemSlotInfo(stoneItemId) : Row();
    costJewel_ = row.getInt(ItemSlotCol::ExpandJewels);
    const int added = row.getInt(ItemSlotCol::ExpandSlots);

    Node* icon = place(this, UI_EquipmentIcon::allocUI_ItemIcon(stoneItemId), kAnchorBottomLeft, {});
    const float iconWidth = widthOf(icon);
    const std::string text = formatText(getStringForIPhone_DBFirst("tST_20140916_023"),
                                        g_BaseTable ? baseTable().getItemText(stoneItemId, TextCol::Name) : "", added);
    Node* label = UI_Common::addLabel(this, text, kAnchorLeft, {iconWidth + kGap, 0},
                                      {.size = kFontSize, .width = kWidth - iconWidth - kTextMargin});
    // Known only once the label has wrapped. With an icon 100 high and a label 60 high, the height
    // is 100, the label centres at 50 and the icon sits at 0.
    const float height = std::max(heightOf(icon), heightOf(label));
    label->setPositionY(height / 2);
    if (icon)
        icon->setPositionY((height - heightOf(icon)) / 2);
    setContentSize({kWidth, height});
}
