/*
 * Collects views of table rows so that they can be reordered without touching the table, keeping a
 * missing list distinct from an empty one.
 */
#include "tables/RowList.h"

#include <algorithm>

RowList::RowList(Rows rows) : present_(static_cast<bool>(rows)) {
    rows_.reserve(static_cast<std::size_t>(rows.size()));
    for (Row row : rows)
        rows_.push_back(row);
}

std::optional<SFSArray> RowList::copy() const {
    if (!present_)
        return std::nullopt;
    SFSArray rows;
    // An empty row becomes a null entry, so later rows keep their positions.
    for (Row row : rows_)
        rows.add(row ? Nested(*row.array()) : Null());
    return rows;
}

RowList RowList::sortedBy(Column column) && {
    // Rows 3a, 3b, 1 become 1, 3b, 3a: the swap carries 3a past its equal.
    for (auto holder = rows_.begin(); holder != rows_.end(); ++holder)
        for (auto later = holder + 1; later != rows_.end(); ++later)
            if (later->getInt(column) < holder->getInt(column))
                std::iter_swap(holder, later);
    return std::move(*this);
}

RowList RowList::stableSortedBy(Column column) && {
    std::ranges::stable_sort(rows_, {}, [column](Row row) { return row.getInt(column); });
    return std::move(*this);
}

RowList RowList::orNone() && {
    return empty() ? RowList() : std::move(*this);
}
