// Fills g_BaseTable for a test, creating it when needed. A FakeHost's reset of the globals takes it away again.
//
//     installShippedTables();
//     installTable(Table::BaseItem, {{80, 86400, 3}, {81, 3600, 3}});
//     setSetting(Setting::RefreshPeriod, 30);
#pragma once

#include "tables/OM_BaseTable.h"

namespace content {
class Tables;
}

// A number, sent as an int, or a text.
struct Cell {
    template <WireNumber T>
    Cell(T number) : value(Int(number)) {}
    Cell(const char* text) : value(Utf(text)) {}

    SFSDataWrapper value;
};
using Cells = std::vector<Cell>;

// A long row of which only some columns matter; the others are 0: sparse({{SoldierCol::Type, 1}, {SoldierCol::HP,
// 30}}).
Cells sparse(std::initializer_list<std::pair<Column, Cell>> columns);

SFSArray toRows(std::initializer_list<Cells> rows);
void installTable(Table table, std::initializer_list<Cells> rows);
// Keeps the other settings.
void setSetting(Setting id, int value);

// Everything in content/tables/, read once.
const content::Tables& shippedTables();
void installShippedTables();
