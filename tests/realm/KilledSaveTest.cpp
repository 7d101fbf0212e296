// A realm that is killed outright while it saves leaves the last whole save behind, never a torn one.
#include "realm/state/SaveFile.h"
#include "tests/realm/Client.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Large enough that a save takes some milliseconds.
realm::World crowdedWorld() {
    constexpr int kAccounts = 3000;
    realm::World world;
    for (int number = 0; number < kAccounts; ++number)
        world.accounts.push_back(
            {.name = "player" + std::to_string(number), .deviceDigest = std::string(64, 'd'), .options = {number}});
    return world;
}

TEST(KilledSave, LeavesTheLastWholeSave) {
    constexpr int kKills = 25;
    const fs::path folder = freshTestFolder();
    const fs::path save = folder / "realm.save";
    realm::World world = crowdedWorld();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(realm::saveWorld(save, world));
    // Kills fall anywhere in a save: while the records are encoded, written, synced or renamed.
    const auto saveTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const auto mostDelay = static_cast<unsigned>(saveTime.count()) + 1;

    std::mt19937 random(7);
    std::set<realm::Id> stepsFound;
    for (int kill = 0; kill < kKills; ++kill) {
        // The saver tells each whole save down a pipe, so that a kill can wait for some saves however busy the
        // machine is, and then fall anywhere inside the next one.
        int done[2] = {-1, -1};
        ASSERT_EQ(pipe(done), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(done[0]);
            for (realm::Id step = 0;; ++step) {
                world.lastId = step;
                realm::saveWorld(save, world);
                const char tick = 1;
                if (write(done[1], &tick, 1) != 1)
                    _exit(1);
            }
        }
        close(done[1]);
        bool heard = true;
        for (unsigned wholeSaves = random() % 4; heard && wholeSaves > 0; --wholeSaves) {
            char tick = 0;
            heard = read(done[0], &tick, 1) == 1;
        }
        usleep(random() % mostDelay);
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        close(done[0]);
        ASSERT_TRUE(heard) << "the saver stopped by itself";

        const realm::World loaded = realm::loadWorld(save);
        EXPECT_FALSE(fs::exists(save.string() + ".damaged-1")) << "kill " << kill;
        ASSERT_EQ(loaded.accounts, world.accounts) << "kill " << kill;
        stepsFound.insert(loaded.lastId);
    }
    // The kills fell into different saves.
    EXPECT_GT(stepsFound.size(), 2U);
}

} // namespace
