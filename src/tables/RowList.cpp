#include "tables/RowList.h"

std::optional<SFSArray> RowList::copy() const {
    if (!present_)
        return std::nullopt;
    SFSArray rows;
    for (Row row : rows_)
        rows.add(row ? Nested(*row.array()) : Null());
    return rows;
}

RowList RowList::sortedBy(Column column) && {
    for (auto holder = rows_.begin(); holder != rows_.end(); ++holder)
        for (auto later = holder + 1; later != rows_.end(); ++later)
            if (later->getInt(column) < holder->getInt(column))
                std::iter_swap(holder, later);
    return std::move(*this);
}

RowList RowList::orNone() && {
    return empty() ? RowList() : std::move(*this);
}
