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
        {"a:int\tb:int\n1..3\t=a + b)", "B_X.tsv:2: unknown name 'b'"},
        {"a:int\tb:int\n1..3\t=a + 1)", "B_X.tsv:2: unexpected text"},
        {"a:int\n=cube(2)", "B_X.tsv:2: unknown function 'cube'"},
        {"a:text\n{1", "B_X.tsv:2: a brace"},
        {"a:int\n@default b 1", "B_X.tsv:2: there is no column 'b'"},
        {"# nothing", "B_X.tsv: the line of columns is missing"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([text = text] { Table::parse("B_X", text); },
                    testing::ThrowsMessage<content::Error>(HasSubstr(message)));
}

TEST(TableFile, ATranslationMustMatchItsEnglishTable) {
    const std::string english = "type:short\tlevel:byte\tname:text\n"
                                "1\t1..2\tLevel %d of %s\n"
                                "2\t1\t%1$s gives %2$s%%\n";
    const std::pair<const char*, const char*> cases[] = {
        {"type:short\tname:text\n", "T_X.tsv: the columns are not the English 'type:short\tlevel:byte\tname:text'"},
        {"type:short\tlevel:int\tname:text\n", "the columns are not"},
        {"type:short\tlevel:byte\tname:text\n3\t1\tx\n", "T_X.tsv: the row 3,1 is not in the English table"},
        {"type:short\tlevel:byte\tname:text\n1\t1\t%d %s\n1\t1\t%d %s\n", "the row 1,1 is there twice"},
        {"type:short\tlevel:byte\tname:text\n1\t2\t%s: %d\n",
         "the name of row 1,2 takes %s %d where the English takes %d %s"},
        {"type:short\tlevel:byte\tname:text\n1\t2\t%d\n", "takes %d where the English takes %d %s"},
        {"type:short\tlevel:byte\tname:text\n2\t1\t%1$s\n", "takes %1$s where the English takes %1$s %2$s"},
        {"type:short\tlevel:byte\tname:text\n1\t1\t%-05lld %.2s\n", "takes %-05lld %.2s where the English takes"},
    };
    for (const auto& [text, message] : cases) {
        content::Tables tables;
        tables.put(Table::parse("T_X", english));
        auto translate = [&, text = text] { tables.translate(1, Table::parse("T_X", text)); };
        EXPECT_THAT(translate, testing::ThrowsMessage<content::Error>(HasSubstr(message))) << text;
    }

    content::Tables tables;
    tables.put(Table::parse("T_X", english));
    EXPECT_THROW(tables.translate(1, Table::parse("T_Y", english)), content::Error);
    EXPECT_THROW(tables.translate(1, Table::parse("B_X", english)), content::Error);

    // Numbered arguments may move, and "%%" and a bare "%" are no arguments.
    tables.translate(1, Table::parse("T_X", "type:short\tlevel:byte\tname:text\n"
                                            "2\t1\t%2$s%를 %1$s 줍니다\n"
                                            "1\t2\t%d 레벨, %s\n"));
    const SFSArray expected{SFSArray{Short(1), Byte(1), Utf("Level %d of %s")},
                            SFSArray{Short(1), Byte(2), Utf("%d 레벨, %s")},
                            SFSArray{Short(2), Byte(1), Utf("%2$s%를 %1$s 줍니다")}};
    EXPECT_EQ(*tables.textBody(1).getSFSArray("T_X"), expected);
    EXPECT_EQ(*tables.textBody(0).getSFSArray("T_X"), Table::parse("T_X", english).rows());
}

TEST(TableFile, ASettingReadsAsTheFirstRowOfItsIdInTheTablePutLast) {
    content::Tables tables;
    EXPECT_THROW(tables.setting(1), content::Error);

    tables.put(Table::parse("B_Setting", "id:int\tvalue:int\n9\t90\n3\t30\n9\t91\n-2\t-20\n"));
    const std::pair<int, int> read[] = {{9, 90}, {3, 30}, {-2, -20}, {4, 0}, {0, 0}, {10, 0}};
    for (const auto& [id, value] : read)
        EXPECT_EQ(tables.setting(id), value) << id;

    tables.put(Table::parse("B_Setting", "id:int\tvalue:int\n3\t31\n"));
    EXPECT_EQ(tables.setting(3), 31);
    EXPECT_EQ(tables.setting(9), 0);

    tables.put(Table::parse("B_Setting", "id:int\tvalue:int\n"));
    EXPECT_EQ(tables.setting(3), 0);
    tables.put(Table::parse("B_Setting", "id:int\tamount:int\n3\t1\n"));
    EXPECT_THROW(tables.setting(3), content::Error);
}
