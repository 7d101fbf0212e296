// A disk that fills while the realm plays: what was saved stays whole, a command that cannot be saved is refused and
// leaves the world as it was, and once there is room again the realm goes on.
#include "tests/realm/Client.h"

#include "tests/support/FullDisk.h"

namespace {

namespace fs = std::filesystem;

fs::path freshSaveFile() {
    const fs::path folder = fs::path(outputDir()) / testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    return folder / "realm.db";
}

// How many letters of the title the kingdom holds.
std::size_t lettersTitled(const realm::Kingdom& kingdom, std::string_view title) {
    return static_cast<std::size_t>(std::ranges::count(kingdom.mail, title, &realm::Mail::title));
}

// The disk is full from the first byte of the command's transaction, or after its first page.
class FullDiskAt : public testing::TestWithParam<bool> {};

TEST_P(FullDiskAt, ACommandThatCannotBeSavedIsRefusedAndTheRealmGoesOnOnceThereIsRoom) {
    const realm::Options options = realmOptions(freshSaveFile());
    realm::Realm realm(options);
    Client writer(realm);
    Client reader(realm, "device-of-the-reader-0042");
    writer.logIn();
    reader.logIn();
    const auto letter = [&](const char* title) {
        return writer.send("mail.send", {Long(writer.kingdomId), Int(0), Long(reader.kingdomId), Utf(""), Utf(title),
                                         Utf("Shall we trade?")});
    };
    ASSERT_EQ(letter("Iron for grain").error(), 0);
    const realm::World saved = realm.world;

    {
        constexpr rlim_t kPage = 4096 + 24;
        const FullDisk full(GetParam() ? fs::file_size(options.saveFile.string() + "-wal") + kPage : 64);
        EXPECT_NE(letter("Wool for salt").error(), 0) << "refused, not answered as if it had been kept";
        EXPECT_EQ(lettersTitled(reader.kingdom(), "Wool for salt"), 0U);
        EXPECT_TRUE(realm.world == saved) << "nothing of the refused letter stays";
    }
    EXPECT_TRUE(realm::Realm(options).world == saved) << "what was saved is whole";

    ASSERT_EQ(letter("Wool for salt").error(), 0);
    EXPECT_EQ(lettersTitled(reader.kingdom(), "Wool for salt"), 1U);
    EXPECT_EQ(lettersTitled(reader.kingdom(), "Iron for grain"), 1U);
    EXPECT_TRUE(realm::Realm(options).world == realm.world);
}

INSTANTIATE_TEST_SUITE_P(FullDisk, FullDiskAt, testing::Bool());

} // namespace
