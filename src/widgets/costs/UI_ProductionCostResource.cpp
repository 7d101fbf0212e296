/*
 * Shows the price of a resource in three forms: a plain cost, a jewel cost that premium points may
 * help to pay, and a struck-through former price. Each form has its own init method, which builds
 * the label through the base class. Later comparisons go through stock(), which picks the owner of
 * the resource by resource_; the premium form leaves that at None and so keeps its first colour.
 */
#include "widgets/costs/UI_ProductionCostResource.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "widgets/UI_Common.h"

namespace {

constexpr float kIconScale = 0.6f;
constexpr Color3B kFormerPriceColour{136, 130, 119};

} // namespace

UI_ProductionCostResource* UI_ProductionCostResource::allocUI_ProductionCostResource(IdOf<Resource> resource, int cost,
                                                                                     const CostOptions& options) {
    return makeInit(&UI_ProductionCostResource::initUI_ProductionCostResource, resource.named(), cost, options);
}

UI_ProductionCostResource* UI_ProductionCostResource::allocUI_ProductionCostResourceForDiscount(IdOf<Resource> resource,
                                                                                                int cost) {
    return makeInit(&UI_ProductionCostResource::initUI_ProductionCostResourceForDiscount, resource.named(), cost);
}

UI_ProductionCostResource* UI_ProductionCostResource::allocUI_ProductionCostResourceWithPremiumPoint(int cost,
                                                                                                     bool small) {
    return makeInit(&UI_ProductionCostResource::initUI_ProductionCostResourceWithPremiumPoint, cost, small);
}

void UI_ProductionCostResource::initUI_ProductionCostResource(Resource resource, int cost, const CostOptions& options) {
    resource_ = resource;
    initCost(cost, boxFrame(options.small), options.boxScale, options.numberScale);
    UI_Common::addResourceIcon(this, resource, kAnchorCentre, kIconCentre, kIconScale);
    // Follows initCost because it colours the label made there. Skipping it leaves the amount
    // white and the maximum quantity at 0, yet the cost is not marked as short.
    if (options.check)
        setMaxProductionQty(UI_Common::getMaxProductionQty(cost, resource));
}

void UI_ProductionCostResource::initUI_ProductionCostResourceWithPremiumPoint(int cost, bool small) {
    initCost(cost, boxFrame(small));
    // The jewel is used for the icon only. With resource_ still None, stock() gives nothing, so a
    // later amount is redrawn without losing the yellow or the red set below.
    UI_Common::addResourceIcon(this, Resource::Jewel, kAnchorCentre, kIconCentre, kIconScale);
    setMaxProductionQty(UI_Common::getMaxProductionQtyWithPremiumPoint(cost));
    // If the combined quantity is 1 and that of the jewels alone is 0, the cost can be paid but
    // only with points, hence yellow. When even both together give 0, the red from the line above
    // stays.
    if (!isNotEnoughResource() && UI_Common::getMaxProductionQty(cost, Resource::Jewel) == 0)
        setCostColorWithColor(kYellow);
}

void UI_ProductionCostResource::initUI_ProductionCostResourceForDiscount(Resource resource, int cost) {
    resource_ = resource;
    Node* price = place(this, makeNode(), kAnchorBottomLeft, {20, 0});
    const Sprite* icon = UI_Common::addResourceIcon(price, resource, kAnchorBottomLeft, {}, 0.5f);
    AtlasLabel* amount = UI_Common::addNumberWithValue(price, cost, kAnchorLeft,
                                                       {widthOf(icon) + 8, heightOf(icon) / 2}, kFormerPriceColour);
    // The label is handed over without a width limit and without a comparison, so the former price
    // keeps its grey.
    initCostWithLabel(cost, amount);
    // The outer size is measured from this node, so its own size has to be set from the icon and
    // the number first.
    price->setContentSize({rightOf(amount), heightOf(icon)});
    price->setScale(0.8f);

    // The price begins at 20, so 40 leaves the same margin on both sides: a price 60 wide gives a
    // widget 100 wide. The line below takes its length from this size.
    setContentSize({40 + widthOf(price), heightOf(price)});
    const Point left = contentSize().at(kAnchorLeft);
    UI_Common::addHorizonStretchingBox(this, "cancel_line", contentWidth(), kMirrored, kAnchorLeft, left);
    // The badge's right edge meets the widget's left edge, so it hangs outside the content size.
    addOnDailyEventBadge(this, kAnchorRight, left);
}

Sprite* UI_ProductionCostResource::addOnDailyEventBadge(Node* parent, Point anchor, Point position) {
    return addSprite(parent, "dailyEventBadge.png", anchor, position, 1);
}

std::optional<std::int64_t> UI_ProductionCostResource::stock() const {
    // None and the two supplies are never compared with a stock, so a new amount leaves their
    // colour unchanged.
    if (!g_Country || IdOf(resource_).isOneOf(Resource::None, Resource::HumanSupply, Resource::MonsterSupply))
        return std::nullopt;
    // Jewels belong to the country, while the other resources are counted in the current city.
    if (resource_ == Resource::Jewel)
        return g_Country->jewels;
    if (const OM_City* city = currentCity())
        return city->getResourceQty(resource_);
    return std::nullopt;
}
