// The rows picked from a table, taken from a wire list.
#include "tables/RowList.h"

#include <gtest/gtest.h>

namespace {

TEST(RowList, AWireListGivesItsRowsAnEmptyOneNoneAndNoListNoList) {
    const SFSArray list{SFSArray{Int(7), Utf("Footman")}, SFSArray{Int(9), Utf("Archer")}};
    const RowList rows(Rows{list});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].getInt(0), 9);
    EXPECT_EQ(rows[1].getUtfString(1), "Archer");
    EXPECT_EQ(rows.copy(), list);

    const SFSArray empty;
    EXPECT_TRUE(RowList(Rows{empty}));
    EXPECT_TRUE(RowList(Rows{empty}).empty());
    EXPECT_FALSE(RowList(Rows{static_cast<const SFSArray*>(nullptr)}));
}

} // namespace
