/*
 * Lays out the text and costs for raising the flying capacity: the building's name and level, the
 * present and next capacity, and the jewels and item the next level takes. Everything is built
 * once in the init method, from the bottom line to the top one, and the cost flags and amounts are
 * stored along the way. Later, refreshCostJewel can recolour the jewel cost without a rebuild.
 */
#include "screens/troops/UI_UpgradeMaxFlyContent.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"

namespace {

using Content = UI_UpgradeMaxFlyContent;

constexpr float kWidth = 650;
constexpr float kGap = 8;
constexpr float kFirstLine = 16;
constexpr int kItemCostHelp = 15;

} // namespace

Content* UI_UpgradeMaxFlyContent::allocUI_UpgradeMaxFlyContent(int capacity, int maxCapacity, int buildingId, int level,
                                                               int buildingType) {
    return makeInit(&Content::initUI_UpgradeMaxFlyContent, capacity, maxCapacity, buildingId, level, buildingType);
}

void UI_UpgradeMaxFlyContent::initUI_UpgradeMaxFlyContent(int capacity, int maxCapacity, int buildingId, int level,
                                                          int buildingType) {
    capacity_ = capacity;
    maxCapacity_ = maxCapacity;
    buildingId_ = buildingId;
    level_ = level;
    buildingType_ = buildingType;
    const OM_City* city = currentCity();

    // Made before the text because its width sets the text column: an icon 100 wide puts the text
    // at x 108 and leaves it 542.
    Sprite* box =
        makeBuildingIcon(baseTable().getIntBuildingPropertyWithBuildingType(buildingType, BuildingTypeCol::ImageType));
    const float left = widthOf(box) + kGap;
    const float textWidth = kWidth - left;
    float y = kFirstLine;
    // Each call puts a node at y and moves y a gap above it, so the calls run in the reverse of
    // reading order. A first label 20 high stands at 16 and the next one at 44.
    const auto stack = [&](Node* node) { y = topOf(place(this, node, kAnchorBottomLeft, {left, y})) + kGap; };

    // The next level comes from the city's magicDefenseLevel, not from the level argument, which
    // is only displayed. Without a city the present capacity is shown twice.
    const int next = city ? baseTable().getMagicFlyCapa(city->magicDefenseLevel + 1) : capacity;
    stack(makeLabel(formatText(getStringForIPhone("tST_20140916_022"), next)));
    stack(makeLabel(getStringForIPhoneWithColon("tStringHelp_Building_AblilityOfNextLevel")));
    stack(makeLabel(formatText(getStringForIPhone("tST_20140916_022"), capacity)));
    stack(makeLabel(getStringForIPhoneWithColon("tStringHelp_Building_AblilityOfCurrentLevel")));

    // A null row, as when there is no city, leaves out the whole cost line and the lines above
    // move down.
    if (const Row row = city ? baseTable().getMagicDefenseInfo(city->magicDefenseLevel + 1) : Row()) {
        Node* costs = makeNode();
        float x = 0;
        if (const int jewels = row.getInt(MagicDefenseCol::Jewels); jewels > 0) {
            auto* cost = UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, jewels);
            jewelCost_ = place(costs, cost, kAnchorBottomLeft, {x, 0});
            costJewel_ = jewels;
            useJewel_ = true;
            jewelsShort_ = cost->isNotEnoughResource();
            // The item cost starts after the jewel cost; with no jewels to pay, x is still 0 and
            // the item takes the left edge.
            x = rightOf(cost) + kGap;
        }
        const int item = row.getInt(MagicDefenseCol::Item);
        // An item of -1 means none is needed, and a count of 0 or less is treated the same way.
        if (const int count = row.getInt(MagicDefenseCol::ItemCount); item != -1 && count > 0) {
            auto* cost = UI_ProductionCostItem::allocUI_ProductionCostItem(item, count);
            UI_Common::addHelpButtonOnNode(cost, withScene(showHelpForItem),
                                           {.clickHelpID = kItemCostHelp, .info = cost});
            itemCost_ = place(costs, cost, kAnchorBottomLeft, {x, 0});
            useItem_ = true;
            itemsShort_ = cost->isNotEnoughResource();
        }
        // The line has a fixed height of 49, whatever the widgets measure, so y moves up by 57
        // with the gap.
        costs->setContentSize({textWidth, static_cast<float>(static_cast<int>(41 + kGap))});
        stack(costs);
    }
    stack(makeLabel(formatText(getStringForIPhone("tST_20140916_005"), maxCapacity), {.width = textWidth}));
    stack(makeLabel(formatText("Lv.%d", level)));
    stack(makeLabel(baseTable().getBuildingTypeText(buildingType, TextCol::Name), {.size = 26, .colour = kStatColour}));
    // An icon taller than the text decides the height: with y at 200 and an icon of 240, the
    // content is 240 high, the icon fills it and the text stays at the bottom.
    const float height = std::max(y, heightOf(box));
    if (box)
        place(this, box, kAnchorTopLeft, {0, height});
    setContentSize({kWidth, height});
}

// Does nothing when the level costs no jewels. Owning exactly the cost counts as enough, and a
// missing country counts as too little.
void UI_UpgradeMaxFlyContent::refreshCostJewel() {
    if (jewelCost_)
        jewelCost_->setCostColor(!g_Country || g_Country->jewels < costJewel_);
}
