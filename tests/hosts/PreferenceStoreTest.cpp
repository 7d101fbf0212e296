#include "hosts/common/PreferenceStore.h"
#include "tests/support/paths/TestPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(PreferenceStore, KeepsAnyBytesUnderAnyKeyAndSurvivesACutFile) {
    const std::filesystem::path folder = outputDir() + "/preferences";
    std::filesystem::remove_all(folder);
    const Bytes binary{0, 255, 10, 0};

    PreferenceStore store(folder / "store");
    store.write("../outside", binary);
    store.write("gone", binary);
    store.write("last", binary);
    store.remove("gone");
    store.flush();
    EXPECT_EQ(PreferenceStore(folder / "store").read("last"), binary);
    EXPECT_EQ(PreferenceStore(folder / "store").read("gone"), Bytes());
    EXPECT_FALSE(std::filesystem::exists(folder / "../outside"));

    std::filesystem::resize_file(folder / "store", std::filesystem::file_size(folder / "store") - 1);
    const PreferenceStore cut(folder / "store");
    EXPECT_EQ(cut.read("../outside"), binary);
    EXPECT_EQ(cut.read("last"), Bytes());
}

} // namespace
