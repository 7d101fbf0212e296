// Rows picked from a design table. They stay valid until that table is downloaded again: copy() what must last.
#pragma once

#include "wire/Row.h"

#include <vector>

// False when there is no list, which then iterates as an empty one.
class RowList {
public:
    RowList() = default;
    explicit RowList(std::vector<Row> rows) : rows_(std::move(rows)), present_(true) {}
    // Every row of a wire list, which must outlive these views; no list gives none.
    explicit RowList(Rows rows);

    explicit operator bool() const { return present_; }
    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    auto rbegin() const { return rows_.rbegin(); }
    auto rend() const { return rows_.rend(); }
    Row operator[](int index) const { return index >= 0 && index < size() ? rows_[index] : Row(); }

    std::optional<SFSArray> copy() const;

    // Ascending, by the exchange sort of the wire arrays: rows of equal value may change their order.
    RowList sortedBy(Column column) &&;
    // Ascending; rows of equal value keep their order.
    RowList stableSortedBy(Column column) &&;
    // No list instead of an empty one.
    RowList orNone() &&;

private:
    std::vector<Row> rows_;
    bool present_ = false;
};
