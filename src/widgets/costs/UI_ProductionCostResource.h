// A resource's icon and an amount on a dark box, red when the player cannot pay it.
#pragma once

#include "tables/Catalogues.h"
#include "widgets/costs/CostWidget.h"

class UI_ProductionCostResource : public CostWidget {
public:
    static UI_ProductionCostResource* allocUI_ProductionCostResource(IdOf<Resource> resource, int cost,
                                                                     const CostOptions& options = {});
    // The former price, grey and struck through, behind the event badge.
    static UI_ProductionCostResource* allocUI_ProductionCostResourceForDiscount(IdOf<Resource> resource, int cost);
    // Jewels that premium points may make up: yellow when they have to. Its resource is None.
    static UI_ProductionCostResource* allocUI_ProductionCostResourceWithPremiumPoint(int cost, bool small = false);

    static Sprite* addOnDailyEventBadge(Node* parent, Point anchor, Point position);

    Resource getResourceType() const { return resource_; }

private:
    void initUI_ProductionCostResource(Resource resource, int cost, const CostOptions& options);
    void initUI_ProductionCostResourceForDiscount(Resource resource, int cost);
    void initUI_ProductionCostResourceWithPremiumPoint(int cost, bool small);
    std::optional<std::int64_t> stock() const override;

    Resource resource_ = Resource::None;
};
