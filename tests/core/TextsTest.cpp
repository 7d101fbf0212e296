/*
 * Checks how a text is looked up by key: in which table, in which language, and what appears when
 * nothing is found. The fixture writes small property lists into a folder named after the running
 * test and makes it the only resource folder. Tests then change the host's language, the account's
 * language or the server's table and ask again.
 */
#include "core/Texts.h"
#include "core/Globals.h"
#include "engine/system/Resources.h"
#include "model/OM_User.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"
#include "tests/support/paths/TestPaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class TextsTest : public testing::Test {
protected:
    TextsTest() {
        // The folder is set before the tables are written; folder_ itself is ready, since members
        // are initialised before the constructor's body runs.
        setResourceFolders({folder_.string()});
        // The table holds a backslash and an n, which the look-up turns into a line break.
        writeTable("en.lproj/Common", "tHello", "Hello\\nthere");
        writeTable("de.lproj/Common", "tHello", "Hallo");
        // Outside any language folder, so it is found whatever the language.
        writeTable("Script", "tLine", "MOVE");
    }
    ~TextsTest() override { setResourceFolders({}); }

    FakeHost host;

private:
    void writeTable(const std::string& name, const char* key, const char* text) const {
        const auto path = folder_ / "Text" / (name + ".plist");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << formatText("<plist><dict><key>%s</key><string>%s</string></dict></plist>", key, text);
    }

    std::filesystem::path folder_ =
        std::filesystem::path(outputDir()) / "texts" / testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(TextsTest, WhatIsMissingShowsItsKey) {
    EXPECT_EQ(getStringForIPhoneWithColon("tHello"), "Hello\nthere:");
    EXPECT_EQ(getErrorMsg(12), "tErrorMsg_12");
    EXPECT_EQ(getStringForIPhone_Table("tHello", "NoSuchTable"), "tHello");
}

TEST_F(TextsTest, TheLanguageIsTheAccountsElseTheDevices) {
    host.language = static_cast<int>(Language::German);
    EXPECT_EQ(getStringForIPhone("tHello"), "Hallo");
    EXPECT_EQ(getStringForIPhone_Table("tLine", "Script"), "MOVE");
    // Once an account exists its language wins over the device's: 0 gives English although the
    // host still says German.
    OM_User::newInstance()->setLanguageType(0);
    EXPECT_EQ(getStringForIPhone("tHello"), "Hello\nthere");
}

TEST_F(TextsTest, ALanguageThatIsNotOfferedBecomesEnglish) {
    OM_User::newInstance()->setLanguageType(static_cast<int>(Language::German));
    g_nMaxLanguageTypeCount = 4;
    EXPECT_EQ(getStringForIPhone("tHello"), "Hallo");
    g_nMaxLanguageTypeCount = 3;
    EXPECT_EQ(getStringForIPhone("tHello"), "Hello\nthere");
    // The look-up also rewrites the account's language, not just the text it returns.
    EXPECT_EQ(g_User->getLanguageType(), 0);
}

TEST_F(TextsTest, TheServersTextComesFirstOnlyWhenAskedFor) {
    // With no row in the server's table the text falls back to the resource files.
    EXPECT_EQ(getStringForIPhone_DBFirst("tHello"), "Hello\nthere");
    installTable(Table::TextInAppText, {{"tHello", "Greetings"}});
    EXPECT_EQ(getStringForIPhone_DBFirst("tHello"), "Greetings");
    EXPECT_EQ(getStringForIPhone("tHello"), "Hello\nthere");
}

} // namespace
