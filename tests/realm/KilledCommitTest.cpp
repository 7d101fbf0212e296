// A realm that dies while a command's rows go to disk leaves either the world from before the command or the world
// after it: never some rows of the command without the others, whichever rows it wrote (a kingdom's, a rival's, the
// world's own, the letters of a mail box).
#include "realm/state/Store.h"
#include "tests/realm/Client.h"
#include "tests/realm/KilledAtAFileSize.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace realm;

constexpr Time kStart = 1'800'000'000;
constexpr int kLettersBefore = 6;

// What a save holds that a command may have changed.
bool sameSave(const World& one, const World& other) {
    return one.accounts == other.accounts && one.rivals == other.rivals && one.rivalBook == other.rivalBook &&
           one.allianceBook.alliances == other.allianceBook.alliances && one.lastId == other.lastId;
}

World saved(const fs::path& file) {
    std::optional<World> world = Store::read(file);
    EXPECT_TRUE(world.has_value()) << "the save reads whole, nothing set aside";
    return world ? std::move(*world) : World{};
}

struct Players {
    Players(Realm& realm) : writer(realm), reader(realm, "device-of-the-reader-0042") {
        writer.logIn();
        reader.logIn();
    }
    Reply letter(const std::string& title) {
        return writer.send("mail.send", {Long(writer.kingdomId), Int(0), Long(reader.kingdomId), Utf(""), Utf(title),
                                         Utf("Shall we trade?")});
    }
    // The command on the reader's letters from the first to the last, a page of them.
    void inTheReadersLetters(std::string_view command, std::size_t first, std::size_t last) {
        SFSArray ids;
        for (std::size_t at = first; at < last; ++at)
            ids.add(Long(std::as_const(reader.kingdom().mail)[at].id));
        EXPECT_EQ(reader.send(command, {Long(reader.kingdomId), Int(mail::Letters), Int(50), Int(1), ids}).error(), 0);
    }

    Client writer;
    Client reader;
};

struct KilledCommand {
    const char* name;
    // Sent within the second of the command before it, so that no time of the world passes in a commit of its own.
    std::function<void(Players&)> command;
};

const KilledCommand kKilledCommands[] = {
    // The writer's kingdom and a letter added to the reader's box.
    {"ALetter", [](Players& players) { EXPECT_EQ(players.letter("Killed while kept").error(), 0); }},
    // Letters changed in a box, and taken out of it, by what it noted.
    {"LettersRead", [](Players& players) { players.inTheReadersLetters("mail.read", 0, 3); }},
    {"LettersTakenAway", [](Players& players) { players.inTheReadersLetters("mail.delete", 2, 5); }},
    // Every rival a battle emptied regrows, each in its own row, and the rivals' clock in the world's.
    {"TheRivalsRegrow",
     [](Players& players) {
         const Id kingdom = players.writer.kingdomId;
         EXPECT_EQ(players.writer
                       .send("battle.info.target1",
                             {Long(kingdom), Long(players.writer.kingdom().cities.front().id), Int(0), Int(100'000)})
                       .error(),
                   0);
     }},
};

std::ostream& operator<<(std::ostream& out, const KilledCommand& killed) {
    return out << killed.name;
}

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

std::uintmax_t sizeOr0(const fs::path& file) {
    std::error_code none;
    const std::uintmax_t size = fs::file_size(file, none);
    return none ? 0 : size;
}

class AKilledCommit : public testing::TestWithParam<KilledCommand> {};

TEST_P(AKilledCommit, KeepsAllOfTheCommandOrNone) {
    const KilledCommand& killed = GetParam();
    const fs::path folder = freshTestFolder();
    const fs::path first = folder / "first";
    fs::create_directories(first);
    Time now = kStart;
    const auto optionsIn = [&](const fs::path& where) {
        Options options = realmOptions(where / "realm.db");
        options.clock = [&now] { return now; };
        return options;
    };
    {
        Realm realm(optionsIn(first));
        Players players(realm);
        for (int letter = 0; letter < kLettersBefore; ++letter)
            ASSERT_EQ(players.letter("Before " + std::to_string(letter)).error(), 0);
    }
    {
        // Battles have emptied the rivals' first lines.
        Store store(first / "realm.db");
        World world = store.load();
        for (Kingdom& rival : world.rivals)
            rival.cities.front().heroes.front().troops.front().count = 0;
        ASSERT_TRUE(store.commit(world, {.everything = true}));
    }
    now += 3 * kHour;
    // The same world played by a realm that is not killed: as it was before the command, and after.
    const fs::path whole = folder / "whole";
    copyFolder(first, whole);
    World before;
    World after;
    std::uintmax_t logged = 0; // bytes of the log that the command wrote
    {
        Realm realm(optionsIn(whole));
        Players players(realm);
        before = saved(whole / "realm.db");
        logged = sizeOr0(whole / "realm.db-wal");
        killed.command(players);
        logged = sizeOr0(whole / "realm.db-wal") - logged;
        after = saved(whole / "realm.db");
    }
    ASSERT_FALSE(sameSave(before, after)) << "the command changes the save";

    // Each realm dies a little further into the command's rows: no file may grow past the limit, and the first write
    // that would makes the process die (SIGXFSZ), as a kill at that moment would.
    // Some twenty deaths, at bytes that fall at different places of the log's frames (a page and its header: 1,048 in
    // a save made now, 4,120 in an older one).
    const std::uintmax_t kStep = std::max<std::uintmax_t>(317, logged / 20 | 1);
    int keptNone = 0;
    bool lived = false;
    for (std::uintmax_t step = 1; !lived && step < 100; ++step) {
        const fs::path killedIn = folder / "killed";
        copyFolder(first, killedIn);
        const ChildEnd end = inAChildKilledAtItsLimit([&](const auto& end) {
            Realm realm(optionsIn(killedIn));
            Players players(realm);
            dieOnceAFileGrowsPast(sizeOr0(killedIn / "realm.db-wal") + step * kStep);
            killed.command(players);
            end();
        });
        ASSERT_NE(end, ChildEnd::Failed) << "step " << step;
        lived = end == ChildEnd::CameToItsEnd;
        const World kept = saved(killedIn / "realm.db");
        const bool none = sameSave(kept, before);
        EXPECT_TRUE(none || sameSave(kept, after)) << "killed after " << step * kStep << " bytes of the log";
        EXPECT_TRUE(!lived || sameSave(kept, after));
        keptNone += none ? 1 : 0;
    }
    EXPECT_TRUE(lived) << "the command came to its end once the room sufficed";
    EXPECT_GE(keptNone, 2) << "the deaths fell inside the command's rows";
}

INSTANTIATE_TEST_SUITE_P(Realm, AKilledCommit, testing::ValuesIn(kKilledCommands),
                         [](const testing::TestParamInfo<KilledCommand>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
