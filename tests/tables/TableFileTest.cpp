#include "content/reader/Tables.h"

#include <gmock/gmock.h>

using content::Table;
using testing::HasSubstr;

TEST(TableFile, ExpandsRangesFormulasAndDefaultsIntoTypedRows) {
    const Table table = Table::parse("B_X", "# Prices.\n"
                                            "type:short\tlevel:byte\tbase:let\tgold:int\tnote:text\r\n"
                                            "@default gold =nice(base * 1.5 ^ (level - 1))\n"
                                            "1,-3\t2..3\t110\t\tLevel {level + 1}\t# a remark\n"
                                            "7\t255\t0\t=-2 ^ 2 + 7 % 4 * max(2, floor(1.9))\n");

    const SFSArray expected{
        SFSArray{Short(1), Byte(2), Int(170), Utf("Level 3")}, SFSArray{Short(1), Byte(3), Int(250), Utf("Level 4")},
        SFSArray{Short(-3), Byte(2), Int(170), Utf("Level 3")}, SFSArray{Short(-3), Byte(3), Int(250), Utf("Level 4")},
        SFSArray{Short(7), Byte(255), Int(2), Utf("")}};
    EXPECT_EQ(table.rows().getDump(), expected.getDump());
    EXPECT_EQ(table.rows(), expected);

    EXPECT_EQ(table.find({{"type", -3}, {"level", 3}})["gold"], 250);
    EXPECT_FALSE(table.find(2));
    EXPECT_THROW(table.column("base"), content::Error);
}

TEST(TableFile, ReportsAFaultWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a:int\tb", "B_X.tsv:1: 'b' is not of the form"},
        {"a:real", "B_X.tsv:1: unknown column type"},
        {"a:int\ta:int", "B_X.tsv:1: two columns"},
        {"# c\na:int\n\n1\t2", "B_X.tsv:4: more cells"},
        {"a:int\tb:int\n1", "B_X.tsv:2: 'b' has no value"},
        {"a:byte\n256", "B_X.tsv:2: the value of 'a' does not fit"},
        {"a:int\n1.5", "B_X.tsv:2: the value of 'a' does not fit"},
        {"a:int\n5..1", "B_X.tsv:2: bad range"},
        {"a:int\tb:int\n1..200\t1..200", "B_X.tsv:2: too many rows"},
        {"a:int\tb:int\n=b\t=1", "B_X.tsv:2: unknown name 'b'"},
        {"a:int\n=1/0", "B_X.tsv:2: no finite result"},
        {"a:int\n=(1", "B_X.tsv:2: a bracket"},
        {"a:text\n{1", "B_X.tsv:2: a brace"},
        {"a:int\n@default b 1", "B_X.tsv:2: there is no column 'b'"},
        {"# nothing", "B_X.tsv: the line of columns is missing"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([text = text] { Table::parse("B_X", text); },
                    testing::ThrowsMessage<content::Error>(HasSubstr(message)));
}
