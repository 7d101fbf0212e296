// The realm that the game serves itself on the loopback: its own game plays there, no other program of the machine
// does, and a game played by hand draws with a key of its own.
#include "hosts/desktop/OwnRealm.h"

#include "app/NativeEntry.h"
#include "engine/system/Resources.h"
#include "model/OM_Country.h"
#include "tests/realm/SocketPlayer.h"

#include <set>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

using namespace std::chrono_literals;

// Whether the socket is answered the frame, or closed unanswered.
bool isAnswered(asio::ip::tcp::socket& socket, const realm::Frame& frame) {
    std::array<std::uint8_t, realm::kFrameHeaderSize> header{};
    std::error_code error;
    asio::write(socket, asio::buffer(*realm::encodeFrame(frame)), error);
    asio::read(socket, asio::buffer(header), error);
    return !error;
}

realm::Frame request(std::string_view command, SFSArray body) {
    const NSData bytes = SFSObject{{"body", std::move(body)}, {"ps", SFSArray{Int(2), Int(-1), Int(49)}}}.toBinary();
    return {std::string(command), {bytes.bytes().begin(), bytes.bytes().end()}};
}

// A second program of the machine signed in to a running game's realm as an account of its own, and played there
// with the same key the game's realm always had.
TEST(OwnRealm, ServesItsGameAndNoOtherProgram) {
    const OwnRealm own(realmOptions(), OwnRealm::Play::ByHand);
    const std::filesystem::path data = freshTestFolder();
    {
        const std::unique_ptr<DesktopHost> host = own.host(data);
        setResourceFolders({resourceDir()});
        nativeInit(1280, 720);
        const auto deadline = std::chrono::steady_clock::now() + 1min;
        while (!(g_Country && g_Country->name == "Avenmoor Wealds") && std::chrono::steady_clock::now() < deadline) {
            nativeStep(1.0f / 30);
            host->poll();
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_TRUE(g_Country && g_Country->name == "Avenmoor Wealds") << "the game signed in";
        nativeShutdown();
    }

    // One that shows the pass learns where the game server is, and a key to sign in there with.
    asio::io_context context;
    Player holder(context, own.entryPort(), "device-of-the-game", own.pass());
    holder.signIn();
    const Reply zone = Player::ask(holder.entry, "zone.select", {Int(1)});
    ASSERT_EQ(zone.error(), 0);
    const std::string address = zone.body().getUtfString(0);
    const int gamePort = std::stoi(address.substr(address.rfind(':') + 1));

    const realm::Frame signIns[] = {request("account.info", {Utf("device-of-a-stranger"), Utf("undef")}),
                                    request("login.zone", {Utf(holder.key), Short(-999), Short(-999), Byte(0)})};
    const realm::GamePass wrong = realm::GamePass::drawn();
    realm::Frame truncated = own.pass().frame();
    truncated.payload.pop_back();
    for (const int port : {own.entryPort(), gamePort}) {
        const realm::Frame& signIn = signIns[port == gamePort];
        asio::ip::tcp::socket bare = connectTo(context, port);
        EXPECT_FALSE(isAnswered(bare, signIn)) << "a stranger on " << port;
        for (const realm::Frame& shown : {wrong.frame(), truncated}) {
            asio::ip::tcp::socket guessing = connectTo(context, port);
            asio::write(guessing, asio::buffer(*realm::encodeFrame(shown)));
            EXPECT_TRUE(isClosedWithin(guessing, 1s)) << "a wrong pass on " << port;
        }
    }
    Player again(context, own.entryPort(), "device-of-the-game", own.pass());
    again.account = holder.account;
    again.enterZone(context);
    EXPECT_TRUE(isAnswered(*again.game, request("country.info.general", {Long(-1)}))) << "the game plays on";
}

// The certification of the first battle of the first hero of a new world's first player: it shows 31 bits of the
// battle's draw.
std::string firstCertification(OwnRealm::Play play) {
    const OwnRealm own(realmOptions(), play);
    asio::io_context context;
    Player player(context, own.entryPort(), "device-of-the-player", own.pass());
    player.signIn();
    player.enterZone(context);
    const Reply general = Player::ask(*player.game, "country.info.general", {Long(-1)});
    const std::int64_t kingdom = general.body().getRow(0).getLong(0);
    const std::int64_t city = general.body().getRows(1)[0].getLong(0);
    const Reply heroes = Player::ask(*player.game, "city.info.hero", {Long(kingdom), Long(city)});
    const std::int64_t hero = heroes.body().getRows(0)[0].getLong(0);
    constexpr int kFirstDungeon = 11;
    constexpr int kCertificationAt = 17;
    const Reply battle =
        Player::ask(*player.game, "attack.dungeon.e.q3", {Long(kingdom), Long(city), Long(hero), Int(kFirstDungeon)});
    EXPECT_EQ(battle.error(), 0);
    return battle.body().getUtfString(kCertificationAt);
}

// The game's realm drew every battle with a key that anyone could make from the number the realm's world grows from;
// a script must still play the same each time.
TEST(OwnRealm, AGamePlayedByHandDrawsAKeyOfItsOwnAtEachStart) {
    const std::string scripted = firstCertification(OwnRealm::Play::ByScript);
    ASSERT_FALSE(scripted.empty());
    EXPECT_EQ(firstCertification(OwnRealm::Play::ByScript), scripted) << "a script's battles come out the same";
    const std::set<std::string> byHand{firstCertification(OwnRealm::Play::ByHand),
                                       firstCertification(OwnRealm::Play::ByHand), scripted};
    EXPECT_EQ(byHand.size(), 3u) << "each start by hand draws a key of its own";
}

#ifdef __linux__
// The game held its realm's pass in memory that any program of its user could read, through the system's process
// files or a debugger that attaches.
TEST(OwnRealm, KeepsItsMemoryFromOtherPrograms) {
    const OwnRealm own(realmOptions(), OwnRealm::Play::ByHand);
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
}
#endif

} // namespace
