/*
 * Starts a realm on a table folder that holds a one-row Korean translation, changes the session's
 * language and checks which item names base.text returns. A second test renames that translation
 * folder and expects the realm's construction to fail.
 */
#include "tests/realm/Client.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// The shipped tables, with a Korean item table that translates the first item only.
fs::path tablesWithKoreanItems() {
    fs::path folder = freshTestFolder() / "tables";
    fs::create_directories(folder / "ko");
    for (const auto& file : fs::directory_iterator(sourceDir() + "/content/tables"))
        if (file.is_regular_file())
            fs::copy_file(file.path(), folder / file.path().filename());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // realm reads it. Item 2 is left out on purpose, to make the fallback visible.
    std::ofstream(folder / "ko/T_Item.tsv") << "# Korean.\n"
                                               "id:int\tname:text\tdescription:text\n"
                                               "1\t휴전의 깃발\t%s시간 동안 도시를 공격에서 보호합니다.\n";
    return folder;
}

std::string itemName(const Reply& texts, int id) {
    const SFSObject* body = texts.envelope.getSFSObject("body");
    for (Row row : Rows(body ? body->getSFSArray("T_Item") : nullptr))
        if (row.getInt(0) == id)
            return row.getUtfString(1);
    // A missing item becomes a text that equals no expected name, so the failed check names the
    // absent id.
    return "(no item " + std::to_string(id) + ")";
}

TEST(Texts, ComeInTheSessionsLanguageRowByRowFallingBackToEnglish) {
    realm::Realm realm({.tablesFolder = tablesWithKoreanItems()});
    Client player(realm);
    player.logIn();

    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "휴전의 깃발", "Royal Truce"},   // translated, and a row the translation lacks
        {0, "Flag of Truce", "Royal Truce"}, // English
        {2, "Flag of Truce", "Royal Truce"}, // a language without translations
        {200, "Flag of Truce", "Royal Truce"},
    };
    for (const auto& [language, first, second] : cases) {
        // One session goes through all the cases, so the language sent here must replace that of
        // the round before: after Korean, item 1 has to turn back into "Flag of Truce".
        ASSERT_EQ(player.send("user.ver", SFSObject{{"t_lang", Byte(language)}}).error(), 0);
        const Reply texts = player.send("base.text");
        ASSERT_EQ(texts.error(), 0);
        EXPECT_EQ(itemName(texts, 1), first) << "language " << language;
        EXPECT_EQ(itemName(texts, 2), second) << "language " << language;
        EXPECT_TRUE(texts.envelope.getSFSObject("body")->containsKey("T_BuildingType"));
    }
}

TEST(Texts, AFolderThatIsNoLanguageIsRefused) {
    const fs::path folder = tablesWithKoreanItems();
    fs::rename(folder / "ko", folder / "kr");
    // The realm is built inside the lambda because the matcher has to run the code that throws.
    EXPECT_THAT([&] { realm::Realm realm({.tablesFolder = folder}); },
                testing::ThrowsMessage<content::Error>(testing::HasSubstr("kr is no folder of translations")));
}

} // namespace
