#include "content/reader/Table.h"

#include <algorithm>

namespace content {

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

std::vector<Record> Table::records(Conditions conditions) const {
    std::vector<std::pair<int, std::int64_t>> wanted;
    for (const Condition& condition : conditions)
        wanted.emplace_back(column(condition.column), condition.value);

    std::vector<Record> found;
    for (Row row : Rows(rows_))
        if (std::ranges::all_of(wanted, [&](const auto& cell) { return row.getLong(cell.first) == cell.second; }))
            found.emplace_back(*this, row);
    return found;
}

Record Table::find(Conditions conditions) const {
    const std::vector<Record> found = records(conditions);
    return found.empty() ? Record(*this, {}) : found.front();
}

} // namespace content
