// A player who speaks to a realm directly, without the game.
#pragma once

#include "realm/Realm.h"
#include "tests/support/paths/TestPaths.h"
#include "wire/NSData.h"
#include "wire/SFSObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include <unistd.h>

struct Reply {
    SFSObject envelope;

    // 0 for success.
    int error() const { return envelope.getByte("r_cd") == 0 ? 0 : envelope.getUnsignedByte("e_cd"); }
    Row body() const { return envelope.getSFSArray("body"); }
};

// A file of this run's own in the machine's temporary folder, which every run on the machine shares. It is gone,
// with a database's side files, before the test and after it.
struct ScratchFile {
    explicit ScratchFile(const std::string& name)
        : path(std::filesystem::path(testing::TempDir()) / (name + "-" + std::to_string(::getpid()))) {
        clear();
    }
    ~ScratchFile() { clear(); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    operator const std::filesystem::path&() const { return path; }

    void clear() const {
        std::error_code ignored;
        for (const char* side : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(path.string() + side, ignored);
    }

    std::filesystem::path path;
};

// An empty folder of the running test's own in the build's test output, where what it wrote stays to be looked at
// after it. Its name is the test's and the process id: a test that runs twice at once, as when two ctest runs share one
// build folder or a test list names it twice, must not remove the other run's save as it starts. Folders left by runs
// of the same test that have ended go.
inline std::filesystem::path freshTestFolder() {
    namespace fs = std::filesystem;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + '.' + test.name() + '-';
    std::ranges::replace(name, '/', '.');
    const fs::path output = outputDir();
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(output, ignored)) {
        const std::string other = entry.path().filename().string();
        if (other.size() > name.size() && other.starts_with(name) &&
            other.find_first_not_of("0123456789", name.size()) == std::string::npos &&
            ::kill(std::stoi(other.substr(name.size())), 0) != 0 && errno == ESRCH)
            fs::remove_all(entry.path(), ignored);
    }
    fs::path folder = output / (name + std::to_string(::getpid()));
    fs::remove_all(folder);
    return folder;
}

inline realm::Options realmOptions(const std::filesystem::path& saveFile = {}) {
    // A draw key of its own, so that every battle the realm fights comes out the same each time. Its kingdoms are
    // past the first tutorial, which the game plays on its own.
    return {.tablesFolder = sourceDir() + "/content/tables",
            .saveFile = saveFile,
            .drawKey = 20'270'115,
            .skipFirstTutorial = true};
}

// The same with a clock that reads now, which the test moves; now must outlive the realm.
inline realm::Options realmOptionsAt(const realm::Time& now) {
    realm::Options options = realmOptions();
    options.clock = [&now] { return now; };
    return options;
}

// Changes some of the realm's settings and keeps the others, for a test that plays on other rules than the shipped.
inline void changeSettings(realm::Realm& realm, std::initializer_list<std::pair<int, int>> changed) {
    std::string settings = "id:int\tvalue:int\n";
    for (const content::Record& row : realm.tables["B_Setting"].records())
        if (std::ranges::find(changed, row["id"], &std::pair<int, int>::first) == changed.end())
            settings += std::to_string(row["id"]) + "\t" + std::to_string(row["value"]) + "\n";
    for (const auto& [id, value] : changed)
        settings += std::to_string(id) + "\t" + std::to_string(value) + "\n";
    realm.tables.put(content::Table::parse("B_Setting", settings));
}

// A kingdom with one city, of an account of its own named by its device, added at the end of the accounts as a new
// account is; it takes the kingdom's id and the next for its city, as a new kingdom does.
inline realm::Kingdom& addKingdom(realm::World& world, const std::string& device, int zone, std::string name,
                                  int warMedals = 0) {
    realm::Account& account = world.accounts.emplace_back(realm::Account{.name = device, .deviceDigest = device});
    const realm::Id id = world.newId();
    world.newId();
    return account.kingdoms.emplace_back(realm::Kingdom{
        .id = id, .zone = zone, .name = std::move(name), .cities = {{.id = id + 1}}, .warMedals = warMedals});
}

class Client {
public:
    explicit Client(realm::Realm& realm, std::string device = "device-0123456789")
        : realm_(realm), device_(std::move(device)) {}

    Reply send(std::string_view command, SFSArray body = {}) { return sendBody(command, std::move(body)); }
    Reply send(std::string_view command, SFSObject body) { return sendBody(command, std::move(body)); }

    // Sends the kingdom's and the city's id, then the rest.
    Reply sendForCity(std::string_view command, const SFSArray& rest = {}) {
        SFSArray body{Long(kingdomId), Long(cityId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return send(command, body);
    }

    // The whole way in, with a new account if the device has none.
    void logIn() {
        session = {};
        account = send("account.info", {Utf(device_), Utf("undef")}).body().getUtfString(0);
        const Reply entry =
            account.empty() ? send("new.entry.j", entryBody("undef", 8)) : send("login.entry.j", entryBody(account, 7));
        ASSERT_EQ(entry.error(), 0);
        key = entry.body().getUtfString(0);
        account = session.account;
        ASSERT_EQ(send("zone.select", {Int(1)}).error(), 0);

        session = {realm::ServerKind::Game};
        ASSERT_EQ(send("login.zone", {Utf(key), Short(-999), Short(-999), Byte(0)}).error(), 0);
        const Reply country = send("country.info.general", {Long(-1)});
        kingdomId = country.body().getRow(0).getLong(0);
        cityId = country.body().getRows(1)[0].getLong(0);
    }

    SFSArray entryBody(std::string_view name, int deviceColumn) const {
        SFSArray body{Utf(name)};
        while (body.size() < deviceColumn)
            body.add(Utf("undef"));
        body.add(Utf(device_));
        return body;
    }

    realm::Kingdom& kingdom() {
        return findBy(realm_.world.accounts, &realm::Account::name, account)->kingdoms.front();
    }
    realm::City& city() { return kingdom().cities.front(); }

    realm::Session session;
    std::string account;
    std::string key;
    realm::Id kingdomId = -1;
    realm::Id cityId = -1;
    int flags = 2; // the request's flags, as the game sends them: a spinner

private:
    Reply sendBody(std::string_view command, SFSDataWrapper body) {
        const SFSObject request{{"body", std::move(body)}, {"ps", SFSArray{Int(flags), Int(-1), Int(49)}}};
        return {SFSObject::newFromBinaryData(realm_.answer(session, command, request.toBinary().bytes()))};
    }

    realm::Realm& realm_;
    std::string device_;
};

// An alliance led by the client's kingdom, its only member and a manager, added at the end of the alliances as a new
// one is.
inline realm::Alliance& addAlliance(realm::World& world, Client& leader, std::string name) {
    return world.allianceBook.alliances.emplace_back(
        realm::Alliance{.id = world.newId(),
                        .zone = leader.kingdom().zone,
                        .name = std::move(name),
                        .leader = leader.kingdomId,
                        .members = {{.kingdom = leader.kingdomId, .manager = true}}});
}
