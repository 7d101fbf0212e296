// One table of content/tables/: its rows as they go over the wire, and their columns by name.
#pragma once

#include "content/reader/Error.h"
#include "wire/Row.h"

#include <initializer_list>
#include <vector>

namespace content {

class Table;

// A row of a table; false when a look-up found none, and then every column reads as 0 or "".
class Record {
public:
    Record(const Table& table, Row row) : table_(&table), row_(row) {}

    explicit operator bool() const { return static_cast<bool>(row_); }
    int operator[](std::string_view column) const;
    std::string text(std::string_view column) const;
    Row row() const { return row_; }

private:
    const Table* table_ = nullptr;
    Row row_;
};

class Table {
public:
    struct Condition {
        std::string_view column;
        std::int64_t value = 0;
    };
    using Conditions = std::initializer_list<Condition>;

    Table(std::string name, std::vector<std::string> columns, SFSArray rows, std::string header = {});

    // Reads the form described in content/tables/README.md. Throws Error, naming the file and the line.
    static Table parse(std::string name, std::string_view text);

    const std::string& name() const { return name_; }
    const SFSArray& rows() const { return rows_; }
    const std::vector<std::string>& columns() const { return columns_; }
    // The line of columns with their types, the unsent ones included.
    const std::string& header() const { return header_; }
    int column(std::string_view name) const; // throws Error when there is none

    // These walk the rows: costs.find({{"type", 9}, {"level", 2}, {"cityType", 0}})["gold"].
    std::vector<Record> records(Conditions conditions = {}) const;
    Record find(Conditions conditions) const;
    Record find(std::int64_t id) const { return {*this, Rows(rows_).find(0, id)}; }

private:
    std::string name_;
    std::vector<std::string> columns_;
    SFSArray rows_;
    std::string header_;
};

} // namespace content
