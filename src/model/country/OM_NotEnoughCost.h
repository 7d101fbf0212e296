// What the player lacks for the action being confirmed, and the request to send once it has been bought with jewels.
#pragma once

#include "model/OM_LinkedList.h"
#include "tables/Catalogues.h"

#include <optional>
#include <string>

// Either a resource or an item; the other is -1.
class OM_NotEnoughCost final : public OM_LinkedNode {
public:
    void setDataWithResource(int type, int amount);
    void setDataWithItem(int id, int amount);
    bool compareNode(const OM_NotEnoughCost& other) const { return resourceType > other.resourceType; }

    int resourceType = -1;
    int itemId = -1;
    int missingAmount = 0;
};

class OM_NotEnoughCostHeader final : public OM_LinkedList<OM_NotEnoughCost> {
public:
    OM_NotEnoughCost* getNotEnoughCostNodeWithResourceType(int type) const;
    OM_NotEnoughCost* getNotEnoughCostNodeWithItemID(int id) const;

    // A second shortfall of the same thing replaces the first.
    void addNotEnoughResourceCost(int type, int amount);
    void addNotEnoughItemCost(int id, int amount);
    void setBuyMissingResourceMessageInfo(std::optional<std::string> newCommand, std::optional<SFSArray> newParams);

    std::optional<std::string> command;
    std::optional<SFSArray> params;
};

// The error code for a shortage that jewels can make up.
inline constexpr int kResourcesMissing = 92;

extern std::unique_ptr<OM_NotEnoughCostHeader> g_pNotEnoughCostHeader;
extern int g_nErrorCodeForNotEnoughCost;

// Record what the selected city, or the country, lacks of cost x count. The list exists afterwards, perhaps empty.
void addNotEnoughResourceCost(IdOf<Resource> type, int cost, int count);
void addNotEnoughItemCost(IdOf<ItemId> id, int cost, int count);
// Does nothing while there is no list.
void setBuyMissingResourceMessageInfo(std::optional<std::string> command, std::optional<SFSArray> params);
void setErrorCodeForNotEnoughCost(int code);
int getErrorCodeForNotEnoughCost();
void cleanNotEnoughCost();
