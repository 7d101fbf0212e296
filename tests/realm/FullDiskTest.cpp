// A disk that fills while the realm plays: what was saved stays whole, a command that cannot be saved is refused and
// leaves the world as it was, and once there is room again the realm goes on.
#include "tests/realm/Client.h"

#include "realm/state/Store.h"
#include "realm/world/Alliances.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <optional>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path freshSaveFile() {
    return freshTestFolder() / "realm.db";
}

// How many letters of the title the kingdom holds.
std::size_t lettersTitled(const realm::Kingdom& kingdom, std::string_view title) {
    return static_cast<std::size_t>(std::ranges::count(kingdom.mail, title, &realm::Mail::title));
}

// What the realm logs while one of these lives, through a pipe, which no full disk holds back.
class LogCapture {
public:
    LogCapture() {
        std::fflush(stderr);
        EXPECT_EQ(::pipe(pipe_), 0);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(pipe_[1], STDERR_FILENO);
        ::close(pipe_[1]);
    }
    ~LogCapture() { lines(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // What was logged; the log goes to standard error again.
    std::string lines() {
        if (saved_ < 0)
            return captured_;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipe_[0], buffer, sizeof buffer)) > 0;)
            captured_.append(buffer, static_cast<std::size_t>(got));
        ::close(pipe_[0]);
        return captured_;
    }

private:
    int pipe_[2] = {-1, -1};
    int saved_ = -1;
    std::string captured_;
};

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
        LogCapture log;
        EXPECT_NE(letter("Wool for salt").error(), 0) << "refused, not answered as if it had been kept";
        EXPECT_THAT(log.lines(), testing::HasSubstr("not kept, and the world goes on as it was"))
            << "the log says that the realm goes on";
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

// A give-back compares the mail of the rivals that the command reached, and only theirs: a letter to a rival that
// cannot be kept leaves the rival's box as it was.
TEST(FullDisk, ALetterToARivalThatCannotBeKeptIsGivenBack) {
    const realm::Options options = realmOptions(freshSaveFile());
    realm::Realm realm(options);
    Client writer(realm);
    writer.logIn();
    const realm::Kingdom& rival = realm.world.rivals.front();
    const auto letter = [&](const char* title) {
        return writer.send(
            "mail.send", {Long(writer.kingdomId), Int(0), Long(rival.id), Utf(""), Utf(title), Utf("Shall we trade?")});
    };
    ASSERT_EQ(letter("Iron for grain").error(), 0);
    ASSERT_EQ(lettersTitled(rival, "Iron for grain"), 1U);
    const realm::World saved = realm.world;
    {
        const FullDisk full;
        LogCapture log;
        EXPECT_NE(letter("Wool for salt").error(), 0);
    }
    EXPECT_EQ(lettersTitled(rival, "Wool for salt"), 0U);
    EXPECT_TRUE(realm.world == saved) << "nothing of the refused letter stays";
}

// A command that changes letters in a box and cannot be kept is given back by what the box noted: a letter read is
// read back, one taken out or moved to the archive comes back to its place, and the box is its rows again, so that
// the next command that can be kept writes it right.
struct BoxChange {
    const char* name;
    const char* command;
    std::vector<std::size_t> first; // the letters of the refused command, by place; then of one kept, and refused again
    std::vector<std::size_t> again;
};

const BoxChange kBoxChanges[] = {
    {"LettersRead", "mail.read", {0, 3}, {1, 4}},
    {"LettersTakenOut", "mail.delete", {1, 4}, {0, 2}},
    {"TheFirstAndTheLastTakenOut", "mail.delete", {0, 5}, {0, 3}},
    {"LettersArchived", "mail.save", {2, 3}, {0, 1}},
};

std::ostream& operator<<(std::ostream& out, const BoxChange& change) {
    return out << change.name;
}

class ABoxChangeThatCannotBeKept : public testing::TestWithParam<BoxChange> {};

TEST_P(ABoxChangeThatCannotBeKept, IsGivenBackAsItsRowsHoldIt) {
    const BoxChange& change = GetParam();
    realm::Options options = realmOptions(freshSaveFile());
    options.lookAtEverything = false;
    realm::Realm realm(options);
    Client writer(realm);
    Client reader(realm, "device-of-the-reader-0042");
    writer.logIn();
    reader.logIn();
    for (int letter = 0; letter < 6; ++letter)
        ASSERT_EQ(writer
                      .send("mail.send", {Long(writer.kingdomId), Int(0), Long(reader.kingdomId), Utf(""),
                                          Utf("Letter " + std::to_string(letter)), Utf("Shall we trade?")})
                      .error(),
                  0);
    const auto onLetters = [&](const std::vector<std::size_t>& places) {
        SFSArray ids;
        for (const std::size_t place : places)
            ids.add(Long(std::as_const(reader.kingdom()).mail[place].id));
        return reader.send(change.command, {Long(reader.kingdomId), Int(realm::mail::Letters), Int(50), Int(1), ids})
            .error();
    };
    const auto storedBox = [&] {
        return realm::findKingdom(*realm::Store::read(options.saveFile), reader.kingdomId)->mail;
    };
    const auto refused = [&](const std::vector<std::size_t>& places, const char* what) {
        const realm::World saved = realm.world;
        {
            const FullDisk full;
            EXPECT_NE(onLetters(places), 0) << what;
        }
        EXPECT_TRUE(realm.world == saved) << what;
        EXPECT_TRUE(storedBox() == std::as_const(reader.kingdom()).mail) << what;
    };
    refused(change.first, "the first refusal");
    ASSERT_EQ(onLetters(change.first), 0);
    EXPECT_TRUE(storedBox() == std::as_const(reader.kingdom()).mail) << "kept once there is room";
    refused(change.again, "refused after one was kept");
    ASSERT_EQ(onLetters(change.again), 0);
    EXPECT_TRUE(storedBox() == std::as_const(reader.kingdom()).mail) << "and kept again";
    EXPECT_TRUE(realm::Realm(options).world == realm.world);
}

INSTANTIATE_TEST_SUITE_P(FullDisk, ABoxChangeThatCannotBeKept, testing::ValuesIn(kBoxChanges),
                         [](const testing::TestParamInfo<BoxChange>& info) { return std::string(info.param.name); });

// A disk full as the realm starts afresh: it has grown a world that the store does not hold yet, and a command refused
// before that world is kept must not take it back to the empty store.
TEST(FullDisk, AWorldThatCouldNotBeKeptAtTheStartStaysAndIsKeptOnceThereIsRoom) {
    const realm::Options options = realmOptions(freshSaveFile());
    constexpr rlim_t kRoomForTheTablesOnly = 512 << 10; // not for the grown world
    std::optional<realm::Realm> realm;
    {
        const FullDisk full(kRoomForTheTablesOnly);
        realm.emplace(options);
    }
    const realm::World grown = realm->world;
    ASSERT_FALSE(grown.rivals.empty());
    ASSERT_FALSE(grown.allianceBook.alliances.empty());
    Client player(*realm);
    const auto refusedSignIn = [&] { return player.send("login.entry.j", player.entryBody("nobody", 7)).error(); };
    {
        const FullDisk full;
        EXPECT_NE(refusedSignIn(), 0);
        EXPECT_TRUE(realm->world == grown) << "while the disk is full";
    }
    EXPECT_NE(refusedSignIn(), 0);
    EXPECT_TRUE(realm->world == grown) << "once there is room";

    player.logIn();
    EXPECT_EQ(realm->world.rivals.size(), grown.rivals.size());
    EXPECT_TRUE(realm::Realm(options).world == realm->world) << "and it is on disk";
}

// An account given back takes the connection's sign-in with it: the next account opened has its name, and belongs to
// whoever opened it alone.
TEST(FullDisk, AConnectionWhoseNewAccountWasGivenBackIsSignedInToNone) {
    realm::Options options = realmOptions(freshSaveFile());
    options.zoneCount = 2;
    realm::Realm realm(options);
    Client refused(realm, "device-refused-0123456789");
    {
        const FullDisk full;
        const Reply entry = refused.send("new.entry.j", refused.entryBody("undef", 8));
        ASSERT_NE(entry.error(), 0);
    }
    EXPECT_EQ(refused.session.account, "");
    EXPECT_EQ(realm.passes.size(), 0U) << "the key of the account given back goes with it";

    Client newcomer(realm);
    newcomer.logIn();
    EXPECT_NE(refused.send("zone.select", {Int(2)}).error(), 0) << "not signed in";
    ASSERT_NE(realm.passes.ofHolder(newcomer.account), nullptr);
    EXPECT_EQ(realm.passes.ofHolder(newcomer.account)->zone, 1) << "the newcomer's key chose its own zone";

    refused.logIn();
    EXPECT_NE(refused.account, newcomer.account);
}

// A zone login refused ended the connection's chat token, or the token of the account's other connection to the zone:
// the chat pages know every kingdom by the tokens they knew before it, and by none it handed out.
TEST(FullDisk, AConnectionWhoseZoneLoginWasRefusedKeepsItsChatToken) {
    realm::Time now = 1'800'000'000;
    realm::Options options = realmOptionsAt(now);
    options.saveFile = freshSaveFile();
    realm::Realm realm(options);
    Client player(realm);
    player.logIn();
    const auto tickets = [&] {
        std::map<std::string, std::pair<std::string, int>> held;
        for (const auto& [token, ticket] : realm.chatTickets)
            held.emplace(token, ticket.holder());
        return held;
    };
    const auto before = tickets();
    const std::string token = player.session.chatToken;
    ASSERT_TRUE(before.contains(token));

    const auto refusedLogin = [&](Client& client) {
        now += 60; // the return is noted, so the login has something to keep
        const FullDisk full;
        return client.send("login.zone", {Utf(player.key), Short(-999), Short(-999), Byte(0)}).error();
    };
    ASSERT_NE(refusedLogin(player), 0);
    EXPECT_EQ(tickets(), before);
    EXPECT_EQ(player.session.chatToken, token);

    Client again(realm);
    again.session = {realm::ServerKind::Game};
    ASSERT_NE(refusedLogin(again), 0) << "the same account's key on another connection";
    EXPECT_EQ(tickets(), before);
    EXPECT_EQ(again.session.chatToken, "");
}

} // namespace
