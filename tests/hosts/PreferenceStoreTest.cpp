#include "hosts/common/PreferenceStore.h"
#include "hosts/headless/HeadlessGame.h"
#include "tests/support/FullDisk.h"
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

// A flush that found the disk full keeps the file as it was, and writes it once there is room, with no other change
// needed to bring it about.
TEST(PreferenceStore, AFileThatCouldNotBeWrittenIsWrittenOnceThereIsRoom) {
    const std::filesystem::path folder = outputDir() + "/preferences-full";
    std::filesystem::remove_all(folder);
    const Bytes first{1, 2, 3};
    const Bytes later(4096, 7);
    PreferenceStore store(folder / "store");
    store.write("key", first);
    store.flush();

    store.write("key", later);
    {
        const FullDisk full;
        store.flush();
    }
    EXPECT_EQ(PreferenceStore(folder / "store").read("key"), first);
    EXPECT_FALSE(std::filesystem::exists(folder / "store.new")) << "no draft is left to take up room";

    store.flush();
    EXPECT_EQ(PreferenceStore(folder / "store").read("key"), later);
}

// The headless game writes its preferences only as it quits. A quit that found the disk full leaves them to the next
// launch of the run, which has them as the game left them and writes them once there is room.
TEST(PreferenceStore, WhatAHeadlessQuitCouldNotWriteGoesOnToTheNextLaunch) {
    const std::filesystem::path folder = outputDir() + "/preferences-quit-full";
    std::filesystem::remove_all(folder);
    constexpr rlim_t kRoom = 128 << 10;
    const Bytes large(2 * kRoom, 7); // more than the full disk leaves room for
    HeadlessGame game({.dataFolder = folder});
    game.host().saveDataPrefer("probe", large);
    {
        const FullDisk full(kRoom);
        game.restart();
    }
    EXPECT_EQ(game.host().readDataPrefer("probe"), large) << "the game has them still";
    game.restart();
    EXPECT_EQ(PreferenceStore(folder / "preferences").read("probe"), large) << "and they are written";
}

} // namespace
