// Connections that sign in to nobody, crowd the realm or find it out of descriptors cost it no thread and no player.
#include "tests/realm/Client.h"

#include "realm/net/Frame.h"
#include "realm/net/Server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using asio::ip::tcp;
using realm::Frame;
using namespace std::chrono_literals;

tcp::socket connectTo(asio::io_context& context, int port) {
    tcp::socket socket(context);
    socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(port)});
    return socket;
}

// Whether the realm closed the socket within the time.
bool isClosedWithin(tcp::socket& socket, std::chrono::milliseconds time) {
    socket.non_blocking(true);
    const auto deadline = std::chrono::steady_clock::now() + time;
    std::array<std::uint8_t, 1> byte{};
    for (;;) {
        std::error_code error;
        socket.read_some(asio::buffer(byte), error);
        if (error == asio::error::eof || error == asio::error::connection_reset)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
}

bool isAnswered(tcp::socket& socket, const Frame& frame) {
    socket.non_blocking(false);
    std::array<std::uint8_t, realm::kFrameHeaderSize> header{};
    std::error_code error;
    asio::write(socket, asio::buffer(*realm::encodeFrame(frame)), error);
    asio::read(socket, asio::buffer(header), error);
    return !error;
}

Frame signingIn() {
    SFSArray body;
    for (int column = 0; column < 8; ++column)
        body.add(Utf("undef"));
    body.add(Utf("device-of-the-connection-test"));
    const SFSObject request{{"body", body}};
    const NSData bytes = request.toBinary();
    return {"new.entry.j", {bytes.bytes().begin(), bytes.bytes().end()}};
}

TEST(RealmConnections, ThoseThatCrowdTheRealmOrNeverSignInAreClosed) {
    const realm::Server server(
        realmOptions(), 0, {.signInWithin = 600ms, .quietAtMost = 1min, .mostConnections = 8, .mostFromOneAddress = 3});
    asio::io_context context;
    std::vector<tcp::socket> sockets;
    for (int count = 0; count < 3; ++count)
        sockets.push_back(connectTo(context, server.entryPort()));
    tcp::socket crowding = connectTo(context, server.entryPort());
    EXPECT_TRUE(isClosedWithin(crowding, 300ms)) << "one more than an address may have";

    ASSERT_TRUE(isAnswered(sockets[0], signingIn()));
    EXPECT_TRUE(isClosedWithin(sockets[1], 3s)) << "it never signed in";
    EXPECT_TRUE(isClosedWithin(sockets[2], 3s));
    EXPECT_FALSE(isClosedWithin(sockets[0], 0ms));
    EXPECT_TRUE(isAnswered(sockets[0], {"account.info", {0x12, 0x00, 0x00}}));
    tcp::socket later = connectTo(context, server.entryPort());
    EXPECT_TRUE(isAnswered(later, {"account.info", {0x12, 0x00, 0x00}})) << "the closed ones count no more";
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
        few.rlim_cur = static_cast<rlim_t>(dup(0) + 8);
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

// The web pages had two threads, which two connections that never asked for anything held for seconds at a time.
TEST(RealmConnections, IdleWebConnectionsKeepNoGameFromItsVersionList) {
    const realm::Server server(realmOptions(), 0);
    asio::io_context context;
    std::vector<tcp::socket> idle;
    for (int count = 0; count < 3; ++count)
        idle.push_back(connectTo(context, server.port()));
    std::this_thread::sleep_for(100ms);

    tcp::socket asking = connectTo(context, server.port());
    const std::string request = "GET /versionInfo381.plist HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    asio::write(asking, asio::buffer(request));
    const auto started = std::chrono::steady_clock::now();
    std::array<char, 12> status{};
    asio::read(asking, asio::buffer(status));
    EXPECT_EQ(std::string(status.data(), status.size()), "HTTP/1.1 200");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

} // namespace
