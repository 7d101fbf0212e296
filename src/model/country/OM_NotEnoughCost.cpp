/*
 * Collects what is lacking for an action in one global list, with one node per resource or item.
 * The free functions work out each shortfall and pass on only positive ones. The command and its
 * parameters are kept in the same list object, so they can be set only once it exists and go away
 * with it in cleanNotEnoughCost.
 */
#include "model/country/OM_NotEnoughCost.h"

#include "core/GlobalReset.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"

#include <algorithm>
#include <limits>

std::unique_ptr<OM_NotEnoughCostHeader> g_pNotEnoughCostHeader;
int g_nErrorCodeForNotEnoughCost = -1;
// Hands both globals to GlobalReset. Another global added to this file would have to be listed
// here to be covered too.
static const GlobalReset reset(g_pNotEnoughCostHeader, g_nErrorCodeForNotEnoughCost);

namespace {

int shortfall(int cost, int count, int owned) {
    // The product is formed in 64 bits because cost x count may exceed an int. Cost 300, count 4
    // and 1000 owned give 200; with 1500 owned the result is clamped to 0.
    const std::int64_t missing = std::int64_t{cost} * count - owned;
    return static_cast<int>(std::clamp<std::int64_t>(missing, 0, std::numeric_limits<int>::max()));
}

} // namespace

// Leaves itemId alone, so a new node keeps -1 there and does not match a search for a real item.
void OM_NotEnoughCost::setDataWithResource(int type, int amount) {
    resourceType = type;
    missingAmount = amount;
}

void OM_NotEnoughCost::setDataWithItem(int id, int amount) {
    itemId = id;
    missingAmount = amount;
}

OM_NotEnoughCost* OM_NotEnoughCostHeader::getNotEnoughCostNodeWithResourceType(int type) const {
    return findIf([type](const OM_NotEnoughCost& cost) { return cost.resourceType == type; });
}

OM_NotEnoughCost* OM_NotEnoughCostHeader::getNotEnoughCostNodeWithItemID(int id) const {
    return findIf([id](const OM_NotEnoughCost& cost) { return cost.itemId == id; });
}

void OM_NotEnoughCostHeader::addNotEnoughResourceCost(int type, int amount) {
    OM_NotEnoughCost* known = getNotEnoughCostNodeWithResourceType(type);
    (known ? *known : addNew()).setDataWithResource(type, amount);
}

void OM_NotEnoughCostHeader::addNotEnoughItemCost(int id, int amount) {
    OM_NotEnoughCost* known = getNotEnoughCostNodeWithItemID(id);
    (known ? *known : addNew()).setDataWithItem(id, amount);
}

void OM_NotEnoughCostHeader::setBuyMissingResourceMessageInfo(std::optional<std::string> newCommand,
                                                              std::optional<SFSArray> newParams) {
    command = std::move(newCommand);
    params = std::move(newParams);
}

void addNotEnoughResourceCost(IdOf<Resource> type, int cost, int count) {
    // Created before the checks, so that setBuyMissingResourceMessageInfo has a list to write to
    // even when nothing was recorded.
    OM_NotEnoughCostHeader& list = ensure(g_pNotEnoughCostHeader);
    const OM_City* city = currentCity();
    if (cost <= 0 || !city)
        return;
    if (const int missing = shortfall(cost, count, city->getResourceQty(type)); missing > 0)
        list.addNotEnoughResourceCost(type, missing);
}

void addNotEnoughItemCost(IdOf<ItemId> id, int cost, int count) {
    OM_NotEnoughCostHeader& list = ensure(g_pNotEnoughCostHeader);
    // A current city is required here as well, although the items are counted for the whole
    // country.
    if (cost <= 0 || !currentCity())
        return;
    if (const int missing = shortfall(cost, count, g_Country->getItemCount(id)); missing > 0)
        list.addNotEnoughItemCost(id, missing);
}

void setBuyMissingResourceMessageInfo(std::optional<std::string> command, std::optional<SFSArray> params) {
    if (g_pNotEnoughCostHeader)
        g_pNotEnoughCostHeader->setBuyMissingResourceMessageInfo(std::move(command), std::move(params));
}

void setErrorCodeForNotEnoughCost(int code) {
    g_nErrorCodeForNotEnoughCost = code;
}

int getErrorCodeForNotEnoughCost() {
    return g_nErrorCodeForNotEnoughCost;
}

void cleanNotEnoughCost() {
    g_nErrorCodeForNotEnoughCost = -1;
    g_pNotEnoughCostHeader.reset();
}
