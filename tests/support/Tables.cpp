/*
 * Builds table rows from short literals and puts them into the global registry, which is created
 * on first use. Tests can install a table of their own, change a single setting or load all the
 * shipped tables; each way ends in setTable on that registry.
 */
#include "tests/support/Tables.h"

#include "content/reader/Tables.h"
#include "tests/support/paths/TestPaths.h"

namespace {

// setSetting carries over the ids from 0 up to and including this one.
constexpr int kHighestSetting = 400;

OM_BaseTable& registry() {
    // Checks on every call, because a reset of the globals between tests may have taken the
    // registry away.
    if (!g_BaseTable)
        g_BaseTable = std::make_unique<OM_BaseTable>();
    return *g_BaseTable;
}

} // namespace

Cells sparse(std::initializer_list<std::pair<Column, Cell>> columns) {
    Cells row;
    for (const auto& [column, cell] : columns) {
        // Grows the row only when a column lies past its end, so columns may come in any order.
        // Column 2 alone, set to 5, gives {0, 0, 5}.
        row.resize(std::max(row.size(), column.index + 1), 0);
        row[column.index] = cell;
    }
    return row;
}

SFSArray toRows(std::initializer_list<Cells> rows) {
    SFSArray list;
    for (const Cells& cells : rows) {
        SFSArray row;
        for (const Cell& cell : cells)
            row.add(cell.value);
        list.add(std::move(row));
    }
    return list;
}

void installTable(Table table, std::initializer_list<Cells> rows) {
    registry().setTable(table, toRows(rows));
}

void setSetting(Setting id, int value) {
    SFSArray rows;
    // The two lookups differ in what they give for a missing setting, so a value on which both
    // agree is kept and the others are left out.
    for (int other = 0; other <= kHighestSetting; ++other)
        if (const int held = registry().getBaseSettingValueIfNullReturnMinus1(other);
            held == registry().getBaseSettingValue(other))
            rows.add(SFSArray{Int(other), Int(held)});
    rows.add(SFSArray{Int(id), Int(value)});
    registry().setTable(Table::BaseSetting, rows);
}

const content::Tables& shippedTables() {
    static const auto tables = content::Tables::load(std::filesystem::path(sourceDir()) / "content/tables");
    return tables;
}

void installShippedTables() {
    // Shipped tables that findTable does not know by name are skipped.
    for (const auto& [name, table] : shippedTables().all())
        if (const TableDescription* description = findTable(name))
            registry().setTable(description->table, table->rows());
}
