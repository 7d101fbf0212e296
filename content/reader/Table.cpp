/*
 * Looks up rows by the values of their number columns, and cells by the name of their column. A
 * search turns its column names into positions once, then compares numbers row by row. The Records
 * it returns point back to the Table, which must outlive them and stay where it is.
 */
#include "content/reader/Table.h"

#include <algorithm>

namespace content {

// The name is looked up first, so an unknown column throws even when the Record has no row.
int Record::operator[](std::string_view column) const {
    return row_.getInt(table_->column(column));
}

std::string Record::text(std::string_view column) const {
    return row_.getUtfString(table_->column(column));
}

Table::Table(std::string name, std::vector<std::string> columns, SFSArray rows, std::string header)
    : name_(std::move(name)), columns_(std::move(columns)), rows_(std::move(rows)), header_(std::move(header)) {}

int Table::column(std::string_view name) const {
    const auto found = std::ranges::find(columns_, name);
    if (found == columns_.end())
        throw Error(name_ + " has no column '" + std::string(name) + "'");
    return static_cast<int>(found - columns_.begin());
}

namespace {

// The columns and values that a row must hold.
class Wanted {
public:
    Wanted(const Table& table, Table::Conditions conditions) {
        for (const Table::Condition& condition : conditions)
            cells_.emplace_back(table.column(condition.column), condition.value);
    }

    bool heldBy(Row row) const {
        // With no conditions this holds for every row, which is how records() without arguments
        // returns the whole table.
        return std::ranges::all_of(cells_, [&](const auto& cell) { return row.getLong(cell.first) == cell.second; });
    }

private:
    std::vector<std::pair<int, std::int64_t>> cells_;
};

} // namespace

std::vector<Record> Table::records(Conditions conditions) const {
    const Wanted wanted(*this, conditions);
    std::vector<Record> found;
    for (Row row : Rows(rows_))
        if (wanted.heldBy(row))
            found.emplace_back(*this, row);
    return found;
}

Record Table::find(Conditions conditions) const {
    // The first that holds them, without walking the rows past it.
    const Wanted wanted(*this, conditions);
    for (Row row : Rows(rows_))
        if (wanted.heldBy(row))
            return {*this, row};
    // The empty Record still knows its table, so a misspelt column is reported even after a failed
    // look-up.
    return {*this, {}};
}

} // namespace content
