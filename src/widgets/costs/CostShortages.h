// The shortages that the cost widgets of a count show, noted for the jewels to buy.
#pragma once

#include "engine/Ref.h"
#include "tables/Catalogues.h"

#include <functional>
#include <span>

class CostWidget;
class UI_ProductionCostItem;
class UI_ProductionCostResource;

// Notes what the gold, the item and each resource but the jewels lack for count units; a resource that mayBuy
// refuses is left out. Gives kResourcesMissing when anything was noted, else 0.
int noteCostShortages(const CostWidget* gold, const UI_ProductionCostItem* item,
                      std::span<const Weak<UI_ProductionCostResource>> resources, int count,
                      const std::function<bool(Resource)>& mayBuy = {});

// The price of gold stands for all of them: without it nothing that is missing can be bought.
bool jewelsBuyShortages();
