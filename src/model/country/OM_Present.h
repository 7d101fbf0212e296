// The presents that allies have left at the country's statue.
#pragma once

#include "model/OM_LinkedList.h"

#include <string>

class OM_Present final : public OM_LinkedNode {
public:
    enum class Col { GiverId = 1, GiverName, Opened };

    void setData(Row row);

    std::int64_t giverId = -1;
    std::string giverName;
    bool opened = false;
};

class OM_PresentHeader final : public OM_LinkedList<OM_Present> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    OM_Present* getPresentWithIndex(int index) const { return at(index); }
};
