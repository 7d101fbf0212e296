// What the tests of the registry share.
#pragma once

#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

class TablesTest : public testing::Test {
protected:
    TablesTest() { g_BaseTable = std::make_unique<OM_BaseTable>(); }

    static OM_BaseTable& tables() { return *g_BaseTable; }

    static std::vector<int> valuesOf(const RowList& rows, Column column = 0) {
        std::vector<int> values;
        for (Row row : rows)
            values.push_back(row.getInt(column));
        return values;
    }

    FakeHost host;
};
