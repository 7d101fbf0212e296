// Traps: the boxes that alliance members gave a kingdom, and those installed in a city's defense tower.
#pragma once

#include "model/OM_LinkedList.h"

#include <string>

class OM_Trap final : public OM_LinkedNode {
public:
    enum class Col { GiverId = 1, GiverName, Grade };

    void setData(Row row);

    std::int64_t giverId = -1;
    std::string giverName;
    int grade = 0; // in stars
};

class OM_TrapHeader final : public OM_LinkedList<OM_Trap> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    OM_Trap* getTrapWithIndex(int index) const { return at(index); }
};

class OM_InstalledTrap final : public OM_LinkedNode {
public:
    enum class Col { ItemId };

    void setData(Row row) { itemId = row ? row.getInt(Col::ItemId) : -1; }

    int itemId = -1;
};

// In slot order.
class OM_InstalledTrapHeader final : public OM_LinkedList<OM_InstalledTrap> {
public:
    void setData(Rows rows) { replaceAll(rows); }
};
