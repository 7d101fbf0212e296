// One received table: its rows, filed as its description says, and the few ways of searching them.
#pragma once

#include "tables/RowList.h"
#include "tables/TableList.h"

#include <map>

// A key is its numbers in decimal, joined by "_". Scans follow the keys' order as texts ("10" before "9"), because
// that decides which of two matching rows answers; the tables without keys are scanned in the order of arrival.
class BaseTable {
public:
    BaseTable() = default; // a table that has not arrived
    BaseTable(const TableDescription& description, Rows rows);
    BaseTable(const BaseTable&) = delete;
    BaseTable& operator=(const BaseTable&) = delete;

    explicit operator bool() const { return description_ != nullptr; }
    bool empty() const { return scan_.empty(); }
    bool isUnchanged() const { return digest() == digest_; }

    // Whether the rows carry the optional last key column: the first row decides it, or in a grouped table the last.
    bool isWide() const { return wide_; }

    Row getRecord(std::string_view key) const;
    Row find(int a) const { return getRecord(makeKey({a})); }
    Row find(int a, int b) const { return getRecord(makeKey({a, b})); }
    Row find(int a, int b, int c) const { return getRecord(makeKey({a, b, c})); }
    RowList group(std::initializer_list<int> key) const; // no list when the key is absent

    Rows received() const { return rows_; }
    const std::vector<Row>& scan() const { return scan_; }
    // The key of a row of a numbered table; -1 for no row.
    int numberOf(Row row) const;

    template <class Test>
    Row first(Test test) const {
        for (Row row : scan_)
            if (test(row))
                return row;
        return {};
    }

    // No list when the table has not arrived.
    template <class Test>
    RowList collect(Test test) const {
        std::vector<Row> found;
        for (Row row : scan_)
            if (test(row))
                found.push_back(row);
        return *this ? RowList(std::move(found)) : RowList();
    }

    RowList all() const;
    RowList where(Column column, int value) const;
    // The first row whose range, in this column and the next, holds the value.
    Row band(int value, int lowColumn = 0) const;

    // Empty for a column that is absent or holds no text; none without the row.
    std::optional<std::string> text(Row row, Column column) const;
    std::string textOf(int id, Column column) const { return text(find(id), column).value_or(""); }

private:
    using Digest = std::array<std::uint8_t, 16>;

    static std::string makeKey(std::span<const int> parts);
    static std::string makeKey(std::initializer_list<int> parts) { return makeKey(std::span(parts)); }
    std::string makeKey(Row row) const;

    void fileByKey();
    void fileInGroups();
    void fileAsRanges();
    Digest digest() const;

    const TableDescription* description_ = nullptr;
    SFSArray rows_;
    Digest digest_ = {};
    bool wide_ = false;
    std::map<std::string, Row, std::less<>> records_;
    std::map<std::string, std::vector<Row>, std::less<>> groups_;
    std::vector<Row> scan_;
};

// Whether the range in this column and the next holds the value, bounds included.
inline bool inBand(Row row, int lowColumn, int value) {
    return row.getInt(lowColumn) <= value && value <= row.getInt(lowColumn + 1);
}

inline int intOr(Row row, Column column, int fallback) {
    return row ? row.getInt(column) : fallback;
}
