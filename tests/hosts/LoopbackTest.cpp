// The desktop host's real sockets and HTTP against the real server.
#include "app/NativeEntry.h"
#include "engine/system/Resources.h"
#include "hosts/common/Script.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/RemoteGame.h"
#include "model/OM_Country.h"
#include "realm/Folders.h"
#include "realm/net/Connection.h"
#include "realm/net/Server.h"
#include "tests/realm/Client.h"

#include <asio/io_context.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

using asio::ip::tcp;

// Runs frames until the condition holds, for a minute at most.
bool pump(const std::function<void()>& frame, const std::function<bool()>& done) {
    // The steady clock keeps the minute a minute even if the machine's wall clock is set
    // meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so a last frame that met the condition just as the time ran out still
    // counts.
    return done();
}

TEST(Loopback, TheGameLogsInOverRealSocketsAndHttp) {
    const std::filesystem::path data = outputDir() + "/loopback";
    // Files left by an earlier run go first, so the login and the checks on the folder below start
    // from nothing.
    std::filesystem::remove_all(data);
    // Port 0 has the system pick a free port, which port() then tells, so runs side by side do not
    // clash.
    const realm::Server server(realmOptions(), 0);
    DesktopHost host(data, "127.0.0.1", server.port());
    setResourceFolders({resourceDir()});

    nativeInit(1280, 720);
    // Each turn moves the game on by a thirtieth of a second, then lets the host hand over what
    // has arrived. Without the poll the login's answers would not reach the game.
    const auto frame = [&] {
        nativeStep(1.0f / 30);
        host.poll();
    };
    // g_Country is tested before its name because the condition is first asked before any answer
    // has come, when it may still be null.
    EXPECT_TRUE(pump(frame, [] { return g_Country && g_Country->name == "Avenmoor Wealds"; }));
    nativeShutdown();

    using std::filesystem::perms;
    // The comparison is exact: reading and writing for the owner, and no bit for the group or
    // others.
    EXPECT_EQ(std::filesystem::status(data / "store-key").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(data / "temp.plist"));
}

// orrimund-drive --server: the game without a window, on a realm of its own elsewhere, where a script plays on its
// clock and cannot move it.
TEST(Loopback, TheDriverPlaysOnARealmElsewhere) {
    realm::Options options = realmOptions();
    options.saveFile = outputDir() + "/driven-realm/" + realm::kSaveFileName;
    // The folder is cleared while options still holds its path, since the server's line moves
    // options away. A save left there could bring back an older world.
    std::filesystem::remove_all(options.saveFile.parent_path());
    const realm::Server server(std::move(options), 0);
    const std::filesystem::path data = outputDir() + "/driven";
    std::filesystem::remove_all(data);
    {
        // The game is declared in an inner block, so it ends before the server it plays on.
        RemoteGame game({}, data, {"127.0.0.1", server.port()});
        std::istringstream script("enter-city\nmonkey 3 20\nuntil-idle\n");
        runScript(game, script, {.name = "driven"});
        // Asserted rather than expected, as the next line reads through the pointer.
        ASSERT_TRUE(g_Country);
        EXPECT_EQ(g_Country->name, "Avenmoor Wealds") << "the realm's first kingdom";
        EXPECT_FALSE(game.movesClock());
        EXPECT_THROW(game.skip(60), std::runtime_error);
        EXPECT_GT(game.sentCount(), 3u);
        EXPECT_TRUE(game.takeFaults().empty());
    }
}

TEST(Loopback, HttpReportsMissingPagesAndOpensNoFiles) {
    const realm::Server server(realmOptions(), 0);
    const std::string site = "http://127.0.0.1:" + std::to_string(server.port());
    // The last case names a file by a file address: the callback must still come, but without a
    // page.
    const std::pair<std::string, bool> cases[] = {
        {site + "/fte.php", true}, {site + "/nothing", false}, {"file://" + sourceDir() + "/CMakeLists.txt", false}};

    Http http;
    for (const auto& [address, exists] : cases) {
        // Empty means that no answer has come, false that there was no page. An empty optional
        // equals neither true nor false, so a request that is never answered fails whichever
        // result its case expects.
        std::optional<bool> found;
        http.get(address, [&](const std::optional<std::string>& page) { found = page.has_value(); });
        pump([&] { http.poll(); }, [&] { return found.has_value(); });
        EXPECT_EQ(found, exists) << address;
    }
}

// A page names its pictures by address, a space in a file's name escaped. Over the network and in the headless host's
// own process alike, the address's escapes are undone once and its query is left out.
TEST(Loopback, BothRoadsToThePagesReadAnEscapedAddressAlike) {
    const std::filesystem::path pictures = outputDir() + "/escaped-pictures";
    std::filesystem::remove_all(pictures);
    std::filesystem::create_directories(pictures / "a");
    // The two names differ only in how the space is written, so the contents served tell how often
    // an address was unescaped.
    std::ofstream(pictures / "a/b c.png") << "spaced";
    std::ofstream(pictures / "a/b%20c.png") << "escaped twice";
    realm::Options options = realmOptions();
    options.picturesFolder = pictures;

    const realm::Server server(options, 0);
    Http http;
    const auto overTheNetwork = [&](const std::string& path) {
        // The outer optional tells whether the callback ran, the inner one whether it brought a
        // page. The callback writes to this local, so the pump has to run before the lambda
        // returns.
        std::optional<std::optional<std::string>> answer;
        http.get("http://127.0.0.1:" + std::to_string(server.port()) + path,
                 [&](const std::optional<std::string>& page) { answer = page; });
        pump([&] { http.poll(); }, [&] { return answer.has_value(); });
        return answer.value_or(std::nullopt);
    };
    const std::filesystem::path data = outputDir() + "/escaped-headless";
    std::filesystem::remove_all(data);
    HeadlessHost headless(data, options);
    const auto inTheProcess = [&](const std::string& path) {
        std::optional<std::optional<std::string>> answer;
        // The path's leading slash is dropped, so webSite() has to end in one.
        headless.fetchPage(headless.webSite() + path.substr(1),
                           [&](const std::optional<std::string>& page) { answer = page; });
        // There is no pump here: the answer must come within this one delivery.
        headless.deliverEvents();
        return answer.value_or(std::nullopt);
    };

    // Undone once, %20 is a space and finds "spaced". In b%2520c.png the %25 becomes a percent
    // sign, which leaves b%20c.png, the second file; undoing it again would wrongly find the
    // first. %2F becomes a slash, and no a/b/c.png exists.
    const std::pair<std::string, std::optional<std::string>> cases[] = {{"/pictures/a/b%20c.png", "spaced"},
                                                                        {"/pictures/a/b%20c.png?v=2", "spaced"},
                                                                        {"/pictures/a/b%2520c.png", "escaped twice"},
                                                                        {"/pictures/a/b%2Fc.png", std::nullopt}};
    for (const auto& [path, picture] : cases) {
        EXPECT_EQ(overTheNetwork(path), picture) << path;
        EXPECT_EQ(inTheProcess(path), picture) << path;
    }
}

TEST(Loopback, ABadFrameEndsOnlyItsOwnConnection) {
    const realm::Server server(realmOptions(), 0);
    asio::io_context context;
    const auto connect = [&] {
        tcp::socket socket(context);
        socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(server.entryPort())});
        return socket;
    };
    const auto isAnswered = [](tcp::socket& socket, const Bytes& request) {
        std::array<std::uint8_t, realm::kFrameHeaderSize> header{};
        std::error_code error;
        asio::write(socket, asio::buffer(request), error);
        // read needs the whole header, so a connection closed before that sets the error. It also
        // replaces whatever the write reported, so the answer alone decides.
        asio::read(socket, asio::buffer(header), error);
        return !error;
    };

    // Connected before any bad frame is sent, so its answer at the end shows that an open
    // connection outlived all three.
    tcp::socket bystander = connect();
    for (const Bytes& bad : {Bytes{0xff, 0xff, 0xff, 0xff}, Bytes{0, 0, 0, 0}, Bytes{0, 0, 0, 2, 9, 'x'}}) {
        // Each bad frame gets a socket of its own, since the one before it should have been closed
        // by the server.
        tcp::socket socket = connect();
        EXPECT_FALSE(isAnswered(socket, bad));
    }
    EXPECT_TRUE(isAnswered(bystander, *realm::encodeFrame({"account.info", {0x12, 0xff}})));
}

} // namespace
