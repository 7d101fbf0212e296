// Connections that sign in to nobody, crowd the realm or find it out of descriptors cost it no thread and no player.
#include "tests/realm/Client.h"
#include "tests/realm/SocketPlayer.h"

#include "realm/net/Frame.h"
#include "realm/net/Server.h"
#include "realm/net/WebServer.h"
#include "realm/state/Store.h"
#include "realm/world/Raids.h"
#include "wire/Base64.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <poll.h>
#include <string>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using asio::ip::tcp;
using realm::Bytes;
using realm::Frame;
using namespace std::chrono_literals;

// The same, without reading what the realm sent before.
bool hasEndedWithin(tcp::socket& socket, std::chrono::milliseconds time) {
    pollfd watched{.fd = socket.native_handle(), .events = POLLRDHUP};
    return poll(&watched, 1, static_cast<int>(time.count())) == 1 &&
           (watched.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

bool isAnswered(tcp::socket& socket, const Frame& frame) {
    socket.non_blocking(false);
    std::array<std::uint8_t, realm::kFrameHeaderSize> header{};
    std::error_code error;
    asio::write(socket, asio::buffer(*realm::encodeFrame(frame)), error);
    asio::read(socket, asio::buffer(header), error);
    return !error;
}

std::string post(int port, std::string_view path, std::string_view body) {
    asio::io_context context;
    tcp::socket socket = connectTo(context, port);
    const std::string request =
        fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body);
    asio::write(socket, asio::buffer(request));
    std::string response;
    std::error_code end;
    asio::read(socket, asio::dynamic_buffer(response), end);
    return response;
}

std::size_t residentBytes() {
#if __has_feature(address_sanitizer)
    // The sanitizer holds what was freed in a quarantine of its own, which would count as kept: empty it first.
    __sanitizer_purge_allocator();
#endif
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Every player comes from the loopback: 256 connections of one client that never signed in locked every newcomer
// out, for as long as it renewed them.
TEST(RealmConnections, ThoseNotSignedInMakeRoomForANewcomer) {
    const realm::Server server(realmOptions(), 0, {.signInWithin = 2s, .mostNotSignedIn = 16});
    asio::io_context context;
    std::vector<tcp::socket> crowd;
    crowd.reserve(300);
    for (int count = 0; count < 300; ++count)
        crowd.push_back(connectTo(context, server.entryPort()));
    EXPECT_TRUE(isClosedWithin(crowd.front(), 300ms)) << "the oldest went for the newer ones";
    EXPECT_FALSE(isClosedWithin(crowd.back(), 0ms));

    Player newcomer(context, server, "device-of-the-newcomer");
    newcomer.signIn();
    EXPECT_TRUE(isClosedWithin(crowd.back(), 4s)) << "it never signed in";
    EXPECT_FALSE(isClosedWithin(newcomer.entry, 0ms)) << "the one signed in stays";
    EXPECT_TRUE(isAnswered(newcomer.entry, {"account.info", {0x12, 0x00, 0x00}}));
}

// Room is kept for a new sign-in: one client's many accounts cannot hold every place.
TEST(RealmConnections, PastTheSignedInLimitTheQuietestGoes) {
    const realm::Server server(realmOptions(), 0, {.mostSignedIn = 2});
    asio::io_context context;
    std::vector<Player> players;
    for (const char* device : {"device-signed-in-first", "device-signed-in-second", "device-signed-in-third"}) {
        players.emplace_back(context, server, device);
        players.back().signIn();
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(isClosedWithin(players[0].entry, 1s));
    EXPECT_TRUE(isAnswered(players[1].entry, {"account.info", {0x12, 0x00, 0x00}}));
    EXPECT_TRUE(isAnswered(players[2].entry, {"account.info", {0x12, 0x00, 0x00}}));
}

// On the loopback a client may open as many connections as it likes, each with a device of its choosing: one that spent
// the realm's minute of new accounts left every newcomer refused for the rest of it.
TEST(RealmConnections, ANewcomerTakesItsTurnAmongOneClientsManyNewAccounts) {
    constexpr int kPerMinute = 120;
    realm::Options options = realmOptions();
    options.newAccountsPerMinute = kPerMinute;
    const realm::Server server(options, 0);
    const auto newAccount = [&](asio::io_context& context, const std::string& device) {
        Player player(context, server, device);
        SFSArray body;
        for (int column = 0; column < 8; ++column)
            body.add(Utf("undef"));
        body.add(Utf(device));
        return Player::ask(player.entry, "new.entry.j", body).error();
    };
    std::atomic<int> opened = 0;
    std::atomic<bool> flooding = true;
    std::jthread flood([&] {
        asio::io_context context;
        for (int number = 0; flooding; ++number)
            if (newAccount(context, fmt::format("flooding-device-{:06}", number)) == 0)
                ++opened;
    });
    const auto started = std::chrono::steady_clock::now();
    while (opened < kPerMinute && std::chrono::steady_clock::now() - started < 20s)
        std::this_thread::sleep_for(10ms);
    ASSERT_GE(opened, kPerMinute) << "a minute's worth at once";
    std::this_thread::sleep_for(1500ms); // the client asks for more than the pace gives

    asio::io_context context;
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(newAccount(context, "device-of-the-newcomer"), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 5s) << "behind the one request of the client's that waited";
    std::this_thread::sleep_for(1s);
    flooding = false;
    flood.join();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    EXPECT_LE(opened, kPerMinute + (seconds.count() + 1) * kPerMinute / 60) << "and the pace holds";
}

// A second sign-in to an account left the first game playing beside it, and its chat token lived on after it.
TEST(RealmConnections, ASecondSignInClosesTheFirstAndATokenEndsWithItsConnection) {
    const realm::Server server(realmOptions(), 0);
    asio::io_context context;
    Player first(context, server, "device-signed-in-twice");
    first.signIn();
    first.enterZone(context);
    const auto worldChat = [&](const std::string& token) {
        const std::string request = fmt::format(R"({{"TrnID":"1","LastID":"0","MaxChatListCount":"10","ZoneID":"1",)"
                                                R"("ChatLangType":"1","MaxNoticeListCount":"3","NoticeLangType":"0",)"
                                                R"("ChatToken":"{}"}})",
                                                token);
        const auto bytes = std::as_bytes(std::span(request));
        return post(server.port(), "/readWChat.php",
                    "CData=" + base64Encode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    };
    const std::string firstToken = first.chatToken;
    ASSERT_THAT(worldChat(firstToken), testing::HasSubstr(R"("error":"0")"));

    tcp::socket older = std::move(*first.game);
    first.enterZone(context);
    EXPECT_TRUE(isClosedWithin(older, 1s)) << "the older game shows a lost connection";
    EXPECT_FALSE(isClosedWithin(*first.game, 100ms));
    EXPECT_TRUE(isAnswered(*first.game, {"account.info", {0x12, 0x00, 0x00}}));

    ASSERT_THAT(worldChat(first.chatToken), testing::HasSubstr(R"("error":"0")"));
    first.game->close();
    std::this_thread::sleep_for(300ms);
    EXPECT_THAT(worldChat(first.chatToken), testing::Not(testing::HasSubstr(R"("error":"0")")));
}

// A connection's buffer took the size that its header announced, up to 8 MiB, before a byte of the frame came.
TEST(RealmConnections, AFrameCostsWhatHasArrivedOfIt) {
    const realm::Server server(realmOptions(), 0, {.largeFramesInAll = std::size_t{1} << 20});
    asio::io_context context;
    const Bytes announced{0x00, 0x80, 0x00, 0x00}; // the largest frame there is
    const Bytes someOfIt(1000, 'x');

    tcp::socket stranger = connectTo(context, server.entryPort());
    asio::write(stranger, asio::buffer(announced));
    EXPECT_TRUE(isClosedWithin(stranger, 1s)) << "a sign-in is small";

    std::vector<Player> players;
    for (int count = 0; count < 24; ++count) {
        players.emplace_back(context, server, "device-of-a-large-frame-" + std::to_string(count));
        players.back().signIn();
    }
    const std::size_t before = residentBytes();
    for (Player& player : players) {
        asio::write(player.entry, asio::buffer(announced));
        asio::write(player.entry, asio::buffer(someOfIt));
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(residentBytes(), before + (std::size_t{32} << 20)) << "24 times 8 MiB were taken";
    for (Player& player : players)
        EXPECT_FALSE(isClosedWithin(player.entry, 0ms));

    // Past what they may hold together, a large frame is refused, and nobody else's.
    Player& greedy = players.front();
    const Bytes more(std::size_t{1} << 20, 'x');
    std::error_code error;
    asio::write(greedy.entry, asio::buffer(more), error);
    EXPECT_TRUE(isClosedWithin(greedy.entry, 1s));
    Player newcomer(context, server, "device-after-the-large-frames");
    newcomer.signIn();
}

// Answers that a client never read piled up, 255 a connection.
TEST(RealmConnections, AClientThatDoesNotReadItsAnswersIsClosed) {
    const realm::Server server(realmOptions(), 0, {.readAnswersWithin = 500ms});
    asio::io_context context;
    Player reader(context, server, "device-that-reads-nothing");
    reader.signIn();
    reader.enterZone(context);
    const int small = 4096;
    reader.game->set_option(asio::socket_base::receive_buffer_size(small));
    const NSData request =
        SFSObject{{"body", SFSArray{Short(-999), Short(-999)}}, {"ps", SFSArray{Int(2), Int(-1), Int(49)}}}.toBinary();
    const Bytes frame = *realm::encodeFrame({"base.info", {request.bytes().begin(), request.bytes().end()}});
    // Some 240 kB each: more than the sockets' buffers take in all, fewer than the 255 once let pile up.
    for (int count = 0; count < 100; ++count)
        asio::write(*reader.game, asio::buffer(frame));
    EXPECT_TRUE(hasEndedWithin(*reader.game, 5s));

    Player other(context, server, "device-that-reads");
    other.signIn();
    other.enterZone(context);
}

// When the descriptors run out, a failed accept was tried again at once, for ever, on the thread of every command.
TEST(RealmConnections, AnAcceptThatFailsWaitsBeforeItTriesAgain) {
    // Out of descriptors, the sanitizers' own runtime fails the child whatever the realm does; the builds without
    // them check the rule.
    if (__has_feature(address_sanitizer))
        GTEST_SKIP() << "the sanitizers need descriptors of their own";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const realm::Server server(realmOptions(), 0);
        asio::io_context context;
        rlimit few{};
        getrlimit(RLIMIT_NOFILE, &few);
        few.rlim_cur = static_cast<rlim_t>(dup(0)) + 8;
        setrlimit(RLIMIT_NOFILE, &few);
        std::vector<tcp::socket> sockets;
        try {
            for (;;)
                sockets.push_back(connectTo(context, server.entryPort()));
        } catch (const std::system_error&) {
        }
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        std::this_thread::sleep_for(1s);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const auto micros = [](const rusage& usage) {
            return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000 + usage.ru_utime.tv_usec +
                   usage.ru_stime.tv_usec;
        };
        _exit(micros(after) - micros(before) < 300'000 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the realm spun for most of a second";
}

// The web pages had eight threads, which eight connections that never asked for anything held for seconds at a time:
// 200 kept the version list from every game for 15 s.
TEST(RealmConnections, IdleWebConnectionsKeepNoGameFromItsVersionList) {
    const realm::Server server(realmOptions(), 0);
    asio::io_context context;
    std::vector<tcp::socket> idle;
    idle.reserve(200);
    for (int count = 0; count < 200; ++count)
        idle.push_back(connectTo(context, server.port()));
    std::this_thread::sleep_for(100ms);

    tcp::socket asking = connectTo(context, server.port());
    const std::string request = "GET /versionInfo381.plist HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    asio::write(asking, asio::buffer(request));
    const auto started = std::chrono::steady_clock::now();
    std::array<char, 12> status{};
    asio::read(asking, asio::buffer(status));
    EXPECT_EQ(std::string(status.data(), status.size()), "HTTP/1.1 200");
    // A deadline, not a cost: the game waits for this answer. Held behind the idle it came after 15 s; a machine
    // loaded far past its cores answers in well under 5 s.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST(RealmConnections, WebConnectionsPastTheLimitMakeRoomForRequests) {
    std::atomic<int> served = 0;
    const realm::WebServer web(0,
                               [&](std::string_view path, std::string_view) -> std::optional<std::string> {
                                   ++served;
                                   return path == "/page" ? std::optional<std::string>("words") : std::nullopt;
                               },
                               {.mostOpen = 4, .askWithin = 10s});
    asio::io_context context;
    std::vector<tcp::socket> idle;
    idle.reserve(4);
    for (int count = 0; count < 4; ++count)
        idle.push_back(connectTo(context, web.port()));
    tcp::socket asking = connectTo(context, web.port());
    EXPECT_TRUE(isClosedWithin(idle.front(), 1s)) << "the oldest idle one went";
    EXPECT_FALSE(isClosedWithin(idle.back(), 0ms));

    const auto asked = [&](std::string_view request) {
        tcp::socket socket = connectTo(context, web.port());
        asio::write(socket, asio::buffer(request));
        std::string response;
        std::error_code end;
        asio::read(socket, asio::dynamic_buffer(response), end);
        return response;
    };
    const std::string answered = asked("GET /page?x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_THAT(answered, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answered, testing::EndsWith("\r\n\r\nwords"));
    for (const auto& [request, status] : std::initializer_list<std::pair<std::string, std::string>>{
             {"GET /elsewhere HTTP/1.1\r\n\r\n", "404"},
             {"DELETE /page HTTP/1.1\r\n\r\n", "405"},
             {"POST /page HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", "413"},
             {"POST /page HTTP/1.1\r\nContent-Length: 4x\r\n\r\n", "400"},
             {"POST /page HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "400"},
             {"nonsense\r\n\r\n", "400"},
             {"GET /page HTTP/1.1\r\n" + std::string(20'000, 'h'), "400"}})
        EXPECT_THAT(asked(request), testing::StartsWith("HTTP/1.1 " + status)) << request.substr(0, 40);
    EXPECT_EQ(served, 2);
}

// A program that fights as the realm's own does, after a pause as long as a busy machine's run.
struct SlowRaider {
    explicit SlowRaider(std::string_view pause) {
        std::ofstream script(program.path);
        script << "#!/bin/sh\nsleep " << pause << "\nexec '" << realm::defaultRaider().string() << "' \"$@\"\n";
        script.close();
        std::filesystem::permissions(program.path, std::filesystem::perms::owner_all);
    }

    ScratchFile program{"slow-raider"};
};

// Each battle query had its run fought on the thread that serves every player: one client asking for battle after
// battle, none of which an earlier run could serve, kept every other player's answer waiting behind its runs.
TEST(RealmConnections, OneClientsBattlesKeepNoOtherPlayerWaiting) {
    // Runs far longer than a loaded machine stretches an answer, so that a wait behind one cannot pass for load.
    const SlowRaider raider("1.6");
    realm::Options options = realmOptions();
    options.raider = raider.program.path;
    // A second a reading: no query is the one before it, so each one's battle is fought anew.
    std::atomic<realm::Time> clock = 1'800'000'000;
    options.clock = [&clock] { return clock++; };
    const realm::Server server(options, 0);
    asio::io_context context;
    Player flooder(context, server, "device-of-the-flooder");
    flooder.signIn();
    flooder.enterZone(context);
    Player other(context, server, "device-of-another-player");
    other.signIn();
    other.enterZone(context);

    // A row reads from its reply, which must outlive it.
    const Reply general = Player::ask(*flooder.game, "country.info.general", {Long(-1)});
    const std::int64_t kingdom = general.body().getRow(0).getLong(0);
    const std::int64_t city = general.body().getRows(1)[0].getLong(0);
    const Reply heroes = Player::ask(*flooder.game, "city.info.hero", {Long(kingdom), Long(city)});
    const std::int64_t hero = heroes.body().getRows(0)[0].getLong(0);
    const Reply otherGeneral = Player::ask(*other.game, "country.info.general", {Long(-1)});
    const std::int64_t otherKingdom = otherGeneral.body().getRow(0).getLong(0);
    constexpr int kFirstDungeon = 11;
    constexpr int kFootman = 1;
    constexpr int kNoSoldier = 255;
    constexpr int kQueries = 3;
    std::atomic<int> answered = 0;
    std::atomic<bool> flooding = true;
    std::jthread flood([&] {
        for (int query = 0; query < kQueries; ++query) {
            const Reply reply = Player::ask(*flooder.game, "attack.dungeon.e.q3",
                                            {Long(kingdom), Long(city), Long(hero), Int(kFirstDungeon)});
            EXPECT_EQ(reply.error(), 0);
            EXPECT_FALSE(reply.body().getUtfString(17).empty()) << "the certification of the realm's own run";
            answered += reply.error() == 0;
            // Out again, and three footmen more from the city, so that the next query is another battle and not
            // this one asked again.
            const Reply out =
                Player::ask(*flooder.game, "attack.dungeon.exit", {Long(kingdom), Long(city), Long(hero)});
            EXPECT_EQ(out.error(), 0);
            SFSArray oldTypes, oldCounts, newTypes, newCounts;
            for (int line = 0; line < 5; ++line) {
                const Row row = out.body().getRows(1).find(1, line);
                oldTypes.add(Byte(row ? row.getUnsignedByte(2) : kNoSoldier));
                oldCounts.add(Int(row ? row.getInt(3) : 0));
                newTypes.add(Byte(line == 0 ? kFootman : kNoSoldier));
                newCounts.add(Int(line == 0 ? 3 : 0));
            }
            EXPECT_EQ(Player::ask(*flooder.game, "hero.troop",
                                  {Long(kingdom), Long(city), Long(hero), oldTypes, oldCounts, newTypes, newCounts})
                          .error(),
                      0);
        }
        flooding = false;
    });

    std::chrono::steady_clock::duration longest{};
    int asked = 0;
    while (flooding) {
        const auto sent = std::chrono::steady_clock::now();
        ASSERT_EQ(Player::ask(*other.game, "country.info.refresh", {Long(otherKingdom)}).error(), 0);
        longest = std::max(longest, std::chrono::steady_clock::now() - sent);
        ++asked;
        std::this_thread::sleep_for(20ms);
    }
    flood.join();
    EXPECT_EQ(answered, kQueries);
    EXPECT_GT(asked, kQueries * 4) << "answered while the battles were fought";
    EXPECT_LT(longest, 800ms) << "a run takes 1.6 s";
}

// The rivals' raids on a ruler back from days away were fought on the thread that serves every player, one run after
// another: a busy machine's runs kept every other player's answer waiting behind them.
TEST(RealmConnections, ARulersReturnKeepsNoOtherPlayerWaitingForItsRaids) {
    const SlowRaider raider("0.8");
    realm::Options options = realmOptions();
    options.raider = raider.program.path;
    options.lookAtEverything = false; // as the realm's own server
    std::atomic<realm::Time> clock = 1'800'000'000;
    options.clock = [&clock] { return clock.load(); };
    const realm::Server server(options, 0);
    asio::io_context context;
    Player returning(context, server, "device-of-the-returning-ruler");
    returning.signIn();
    returning.enterZone(context);
    clock += std::int64_t{2} * 24 * 3600;
    // Signed in since: this one was never away, and nobody raided it.
    Player other(context, server, "device-of-another-player");
    other.signIn();
    other.enterZone(context);
    const Reply otherGeneral = Player::ask(*other.game, "country.info.general", {Long(-1)});
    const std::int64_t otherKingdom = otherGeneral.body().getRow(0).getLong(0);

    std::atomic<bool> back = false;
    std::chrono::steady_clock::duration returnTook{};
    std::jthread comeBack([&] {
        const auto started = std::chrono::steady_clock::now();
        returning.enterZone(context);
        returnTook = std::chrono::steady_clock::now() - started;
        back = true;
    });
    std::chrono::steady_clock::duration longest{};
    int asked = 0;
    while (!back) {
        const auto sent = std::chrono::steady_clock::now();
        ASSERT_EQ(Player::ask(*other.game, "country.info.refresh", {Long(otherKingdom)}).error(), 0);
        longest = std::max(longest, std::chrono::steady_clock::now() - sent);
        ++asked;
        std::this_thread::sleep_for(20ms);
    }
    comeBack.join();
    EXPECT_GE(returnTook, 1600ms) << "two raids, each run taking 800 ms";
    EXPECT_GT(asked, 10) << "answered while the raids were fought";
    // Less than one run: what is left is the store's, which keeps what the raids changed, and which a loaded machine
    // can stretch to some hundreds of milliseconds.
    EXPECT_LT(longest, 800ms) << "a run takes 800 ms";
}

// A ruler in the zone of a realm served as its own server serves it, on a clock that the test moves.
struct RulerOfAServedRealm {
    explicit RulerOfAServedRealm(realm::Options options)
        : server(onTheClock(std::move(options), clock), 0), player(context, server, "device-of-a-ruler") {
        player.signIn();
        player.enterZone(context);
        kingdom = Player::ask(*player.game, "country.info.general", {Long(-1)}).body().getRow(0).getLong(0);
    }

    Reply refresh() { return Player::ask(*player.game, "country.info.refresh", {Long(kingdom)}); }

    static realm::Options onTheClock(realm::Options options, const std::atomic<realm::Time>& clock) {
        options.lookAtEverything = false; // as the realm's own server
        options.clock = [&clock] { return clock.load(); };
        return options;
    }

    std::atomic<realm::Time> clock = 1'800'000'000;
    const realm::Server server;
    asio::io_context context;
    Player player;
    std::int64_t kingdom = -1;
};

// Where the round of the alliances' time that the save keeps stands.
realm::Id roundIn(const std::filesystem::path& save) {
    return realm::Store::read(save)->allianceBook.passesNext;
}

// Whether the save shows the round moved on from where it stood, within a minute of the server's own work: it is
// looked for as soon as it is done, and a loaded machine can stretch that work to seconds.
bool roundMovesOnFrom(realm::Id before, const std::filesystem::path& save) {
    const auto asked = std::chrono::steady_clock::now();
    while (roundIn(save) == before && std::chrono::steady_clock::now() - asked < 60s)
        std::this_thread::sleep_for(20ms);
    return roundIn(save) != before;
}

// The server has the realm pass the alliances' time between commands: after the first command of a later second, the
// round moves on and is kept, with no other command to carry it.
TEST(RealmConnections, TheServerPassesTheAlliancesTimeBetweenCommands) {
    const ScratchFile file("time-on-the-server");
    realm::Options options = realmOptions();
    options.saveFile = file.path;
    RulerOfAServedRealm served(options);
    const realm::Id before = roundIn(file.path);

    served.clock += 3600;
    ASSERT_EQ(served.refresh().error(), 0);
    EXPECT_TRUE(roundMovesOnFrom(before, file.path)) << "the round moved on";
}

// How often the threads of this process have gone to wait so far: each wake of a thread that waits for its sockets
// and timers ends in one more.
long waits() {
    long count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("voluntary_ctxt_switches:"))
                count += std::stol(line.substr(line.find(':') + 1));
    }
    return count;
}

// How often the process woke in a second of doing nothing itself: the fewest of a few seconds, since on a busy machine
// a thread may be made to wait now and then (a page brought in, a lock of the allocator's), and a deadline passed
// long ago may still fire once.
long wakesInASecond() {
    long fewest = std::numeric_limits<long>::max();
    for (int second = 0; second < 5 && fewest > 1; ++second) {
        const long before = waits();
        std::this_thread::sleep_for(1s);
        fewest = std::min(fewest, waits() - before - 1); // the sleep's own
    }
    return fewest;
}

// The server woke fifty times a second to ask an idle realm whether it had work, and four times a second for each
// connection to ask whether it had gone quiet: an idle server sets no timer but for the connections' deadlines, and
// the realm's background work only once a command has left some.
TEST(RealmConnections, AnIdleServerDoesNotWake) {
    const ScratchFile file("idle-server");
    realm::Options options = realmOptions();
    options.saveFile = file.path;
    RulerOfAServedRealm served(options);
    EXPECT_LE(wakesInASecond(), 1) << "signed in on both servers, and idle";

    const realm::Id before = roundIn(file.path);
    served.clock += 3600;
    ASSERT_EQ(served.refresh().error(), 0);
    ASSERT_TRUE(roundMovesOnFrom(before, file.path)) << "a later hour's command left work, and it was done";
    std::this_thread::sleep_for(200ms);
    EXPECT_LE(wakesInASecond(), 1) << "done, and not looked for again";
}

} // namespace

// Strangers to a realm with a pass made room for one another by closing the oldest connection that had not shown it,
// which was the game's own until its pass was read: a flood of knocks closed it now and then, and a program that
// opened a few connections a second kept the game from signing in at all.
TEST(RealmConnections, StrangersToARealmWithAPassMakeNoRoomWithTheGamesConnection) {
    const realm::GamePass pass = realm::GamePass::drawn();
    const realm::ConnectionLimits limits{.mostNotSignedIn = 8};
    const realm::Server server(realmOptions(), 0, limits, realm::PaceLog::Quiet, pass);
    asio::io_context context;
    Player game(context, server.entryPort(), "device-of-the-game"); // its pass is yet to come
    std::vector<tcp::socket> strangers;
    strangers.reserve(40);
    for (int count = 0; count < 40; ++count)
        strangers.push_back(connectTo(context, server.entryPort()));
    EXPECT_TRUE(isClosedWithin(strangers.back(), 500ms)) << "no room for a newcomer among those yet to show a pass";
    EXPECT_FALSE(isClosedWithin(strangers.front(), 0ms));
    asio::write(game.entry, asio::buffer(*realm::encodeFrame(pass.frame())));

    std::this_thread::sleep_for(limits.showPassWithin + 100ms);
    tcp::socket newcomer = connectTo(context, server.entryPort());
    EXPECT_TRUE(isClosedWithin(strangers.front(), 1s)) << "a stranger who had its time goes for the newcomer";
    EXPECT_FALSE(isClosedWithin(newcomer, 0ms));
    ASSERT_FALSE(isClosedWithin(game.entry, 200ms)) << "the game's connection stays";
    game.entry.non_blocking(false);
    game.signIn();
}

// A connection that went before it signed in stayed in its server's book until someone signed in, holding the memory of
// all it had been: a program that knocked on the game's own realm again and again, with no pass, grew the game by some
// 650 bytes a knock, for as long as it liked.
TEST(RealmConnections, KnocksWithoutThePassLeaveNothingBehind) {
    const realm::GamePass pass = realm::GamePass::drawn();
    const realm::Server server(realmOptions(), 0, {}, realm::PaceLog::Quiet, pass);
    asio::io_context context;
    Player game(context, server.entryPort(), "device-of-the-game", pass);
    game.signIn();
    const auto knock = [&](int times) {
        for (int count = 0; count < times; ++count) {
            tcp::socket stranger = connectTo(context, server.entryPort());
            asio::write(stranger, asio::buffer(*realm::encodeFrame({std::string(realm::GamePass::kCommand), {1}})));
            std::array<std::uint8_t, 1> byte{};
            std::error_code closed;
            asio::read(stranger, asio::buffer(byte), closed);
        }
    };
    // As many knocks again first, so that what the allocator keeps for itself once (the sanitizer's caches most of all)
    // is there before the count begins.
    knock(30'000);
    const std::size_t before = residentBytes();
    knock(30'000);
    EXPECT_LT(residentBytes(), before + (4 << 20));
    EXPECT_TRUE(isAnswered(game.entry, {"account.info", {0x12, 0x00, 0x00}})) << "the game plays on";
}
