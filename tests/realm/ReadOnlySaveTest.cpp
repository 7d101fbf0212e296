// A save that its keeper made read-only, as orrimund-realm meets it: served as it is once the last realm wrote its log
// into it, and refused in one line where a log is beside it that cannot be read.
#include "tests/realm/Client.h"

#include "realm/state/SetAside.h"

#include <gmock/gmock.h>

#include <grp.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>

namespace {

namespace fs = std::filesystem;

// What the program did: how it ended, what it printed, and whether it was serving.
struct ProgramRun {
    int exit = -1;
    std::string printed;
    bool served = false;
};

constexpr uid_t kNobody = 65534;

// Runs orrimund-realm on the folder as a user who may not write there (nobody, when the tests run as root), with the
// options given, and stops it once it serves. 126 or 127 when no such user may run the program here.
ProgramRun runAsReader(const fs::path& folder, std::vector<std::string> options = {"--port", "0"}) {
    const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "orrimund-realm").string();
    options.insert(options.begin(), {program, "--data-dir", folder.string()});
    std::vector<char*> arguments;
    arguments.reserve(options.size() + 1);
    for (std::string& option : options)
        arguments.push_back(option.data());
    arguments.push_back(nullptr);
    int output[2] = {-1, -1};
    EXPECT_EQ(::pipe(output), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(126);
        ::execv(program.c_str(), arguments.data());
        ::_exit(127);
    }
    ::close(output[1]);
    ProgramRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        pollfd ready{.fd = output[0], .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, 100) == 0) {
            if (std::chrono::steady_clock::now() > deadline && !run.served) {
                ADD_FAILURE() << "the realm neither served nor stopped";
                run.served = ::kill(child, SIGKILL) != 0;
            }
            continue;
        }
        char buffer[4096];
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        run.printed.append(buffer, static_cast<std::size_t>(got));
        if (!run.served && run.printed.find("The realm is open") != std::string::npos) {
            run.served = true;
            ::kill(child, SIGTERM);
        }
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A folder of the save, which only its owner may write.
struct SaveFolder {
    SaveFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~SaveFolder() {
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_all, ignored);
        fs::remove_all(path, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // Its files read-only to all, and the folder closed to others' writing.
    void makeReadOnly() const {
        for (const fs::directory_entry& file : fs::directory_iterator(path))
            fs::permissions(file.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }

    fs::path path = fs::path(testing::TempDir()) / ("read-only-save-" + std::to_string(::getpid()));
    fs::path save = path / "realm.db";
};

// A realm that stops writes its log into the database and removes it; read-only, that database once stopped the realm
// with "unable to open database file" as it prepared its statements.
TEST(ReadOnlySave, WhoseLogWentIntoItIsServedAsItIs) {
    const SaveFolder folder;
    {
        realm::Realm realm(realmOptions(folder.save));
        Client player(realm);
        player.logIn();
    }
    ASSERT_FALSE(fs::exists(folder.save.string() + "-wal")) << "the log went into the database";
    folder.makeReadOnly();
    const ProgramRun run = runAsReader(folder.path);
    if (run.exit == 126 || run.exit == 127)
        GTEST_SKIP() << "no other user may run the realm here";
    EXPECT_TRUE(run.served) << run.printed;
    EXPECT_THAT(run.printed, testing::HasSubstr("cannot be written: the realm reads its world"));
    EXPECT_EQ(run.exit, 0) << run.printed;
}

// A realm that was killed leaves its log beside the database, and without the log's index the log cannot be read from a
// folder that cannot be written: the realm says so, and does not serve the older world that the file alone holds.
TEST(ReadOnlySave, WhoseLogCannotBeReadIsRefusedInOneLine) {
    const SaveFolder folder;
    {
        const fs::path live = folder.path / "live";
        realm::Realm realm(realmOptions(live / "realm.db"));
        Client player(realm);
        player.logIn();
        for (const char* file : {"realm.db", "realm.db-wal"})
            fs::copy_file(live / file, folder.path / file);
        fs::remove_all(live);
    }
    ASSERT_GT(fs::file_size(folder.save.string() + "-wal"), 0U);
    folder.makeReadOnly();
    const ProgramRun run = runAsReader(folder.path);
    if (run.exit == 126 || run.exit == 127)
        GTEST_SKIP() << "no other user may run the realm here";
    EXPECT_FALSE(run.served);
    EXPECT_EQ(run.exit, 2) << run.printed;
    EXPECT_EQ(std::ranges::count(run.printed, '\n'), 1) << run.printed;
    EXPECT_THAT(run.printed, testing::StartsWith("orrimund-realm: "));
    EXPECT_THAT(run.printed, testing::HasSubstr("its log cannot be read"));
}

// A restore on a save that its keeper made read-only said only that the store could not prepare its first statement.
TEST(ReadOnlySave, RefusesARestoreInOneLineThatSaysItCannotBeWritten) {
    const SaveFolder folder;
    {
        realm::Realm realm(realmOptions(folder.save));
        Client player(realm);
        player.logIn();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(folder.save.c_str(), &db), SQLITE_OK);
        // The kingdom's digest spoilt, so that the next start sets it aside: its first character becomes one that no
        // hex digest holds.
        EXPECT_EQ(sqlite3_exec(db,
                               ("UPDATE kingdoms SET body = CAST('x' || substr(body, 2) AS BLOB) WHERE id = " +
                                std::to_string(player.kingdomId))
                                   .c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    { const realm::Realm again(realmOptions(folder.save)); }
    ASSERT_EQ(realm::listSetAside(folder.save).size(), 1U);
    folder.makeReadOnly();

    const ProgramRun run = runAsReader(folder.path, {"--restore", "1"});
    if (run.exit == 126 || run.exit == 127)
        GTEST_SKIP() << "no other user may run the realm here";
    EXPECT_EQ(run.exit, 1) << run.printed;
    EXPECT_EQ(run.printed, "orrimund-realm: entry 1 stays set aside: " + folder.save.string() + " cannot be written\n");
    EXPECT_EQ(realm::listSetAside(folder.save).size(), 1U);
}

} // namespace
