// The items that a kingdom owns, or that a battle earned.
#pragma once

#include "model/OM_LinkedList.h"
#include "tables/Catalogues.h"

#include <string>

class OM_Country;

class OM_Item final : public OM_LinkedNode {
public:
    enum class Col { Id, Count };

    void setData(Row row, OM_Country* country);
    void setDataWithItem(const OM_Item& other);
    int key() const { return id; }
    // Notes on the kingdom that it owns something to speed up dungeon battles, so that the guide can point at it.
    void checkDungeonSpeedupItem(OM_Country* country) const;

    // Both are empty for an item that the tables do not know.
    static std::string getItemName(IdOf<ItemId> item);
    static std::string getItemDesc(IdOf<ItemId> item);
    std::string getItemName() const { return getItemName(id); }
    std::string getItemDesc() const { return getItemDesc(id); }
    // The item's description with its numbers filled in.
    static std::string makeItemDesc(IdOf<ItemId> item, IdOf<ItemGroup> group, int value, int seconds);

    int id = 0;
    int count = 0;
};

// Mirrors the rows; where an id comes twice, its first item counts.
class OM_ItemHeader final : public OM_LinkedList<OM_Item> {
public:
    void setData(Rows rows, OM_Country* country) { replaceAll(rows, country); }
    // Appends to the items that are there.
    void setDataWithItemHader(const OM_ItemHeader& other);

    int getCountByID(IdOf<ItemId> item) const;
    void addItemCount(IdOf<ItemId> item, int delta);
};
