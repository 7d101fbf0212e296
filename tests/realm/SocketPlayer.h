// A player who speaks to a served realm over its sockets, as the game does, without the game.
#pragma once

#include "realm/net/Frame.h"
#include "realm/net/GamePass.h"
#include "realm/net/Server.h"
#include "tests/realm/Client.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <chrono>
#include <optional>
#include <thread>

// A refused connection throws from connect, so a test never goes on with a socket that is not
// connected.
inline asio::ip::tcp::socket connectTo(asio::io_context& context, int port) {
    asio::ip::tcp::socket socket(context);
    socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(port)});
    return socket;
}

// Whether the realm closed the socket within the time.
inline bool isClosedWithin(asio::ip::tcp::socket& socket, std::chrono::milliseconds time) {
    // Without this, a read on a quiet connection would wait for ever and the deadline would not be
    // looked at. The socket stays non-blocking afterwards.
    socket.non_blocking(true);
    const auto deadline = std::chrono::steady_clock::now() + time;
    std::array<std::uint8_t, 1> byte{};
    for (;;) {
        std::error_code error;
        // Bytes that were sent before the close are read and dropped one by one, each followed by
        // a pause of 10 milliseconds: 5 waiting bytes put off the answer by about 50.
        socket.read_some(asio::buffer(byte), error);
        if (error == asio::error::eof || error == asio::error::connection_reset)
            return true;
        // Checked after the read, so even a time of zero looks at the socket once. A read that
        // found nothing yet comes here as well and is tried again.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// One player with a connection to the entry server and, once in a zone, one to the game server.
// signIn() comes first and makes the account; enterZone() can then be called again and again.
struct Player {
    using Socket = asio::ip::tcp::socket;

    Player(asio::io_context& context, const realm::Server& server, std::string device)
        : Player(context, server.entryPort(), std::move(device)) {}
    // With a pass, each connection shows it first, as the game does to the realm it serves itself.
    Player(asio::io_context& context, int entryPort, std::string device,
           std::optional<realm::GamePass> shown = std::nullopt)
        : pass(shown), entry(open(context, entryPort)), device(std::move(device)) {}

    // Sends one command and waits for one frame. That frame is taken as the answer without a look
    // at its command, so the socket must have no other frame waiting.
    static Reply ask(Socket& socket, std::string_view command, SFSArray body) {
        const NSData request =
            SFSObject{{"body", std::move(body)}, {"ps", SFSArray{Int(2), Int(-1), Int(49)}}}.toBinary();
        asio::write(socket, asio::buffer(*realm::encodeFrame(
                                {std::string(command), {request.bytes().begin(), request.bytes().end()}})));
        std::array<std::uint8_t, realm::kFrameHeaderSize> header{};
        asio::read(socket, asio::buffer(header));
        realm::Bytes frame(*realm::frameSize(header));
        asio::read(socket, asio::buffer(frame));
        // The first byte is the length of the name that stands before the body: with 11 there, the
        // answer starts at byte 12.
        const auto answer = std::span(frame).subspan(1 + frame[0]);
        return {SFSObject::newFromBinaryData(answer)};
    }

    // Signed in on the entry server, with an account of its own.
    void signIn() {
        SFSArray body;
        for (int column = 0; column < 8; ++column)
            body.add(Utf("undef"));
        body.add(Utf(device));
        const Reply entered = ask(entry, "new.entry.j", body);
        ASSERT_EQ(entered.error(), 0);
        // The key stands first in the reply and the account last, whatever lies between them.
        key = entered.body().getUtfString(0);
        account = entered.body().getUtfString(entered.body().size() - 1);
    }

    // And on the game server, in the first zone; the game connection is new each time.
    void enterZone(asio::io_context& context) {
        // A key is good for one entry. The first call uses the one from signIn(); later calls find
        // it cleared and ask for a new one with the account.
        if (key.empty()) {
            const Reply entered = ask(entry, "login.entry.j",
                                      SFSArray{Utf(account), Utf("undef"), Utf("undef"), Utf("undef"), Utf("undef"),
                                               Utf("undef"), Utf("undef"), Utf(device)});
            ASSERT_EQ(entered.error(), 0);
            key = entered.body().getUtfString(0);
        }
        const Reply zone = ask(entry, "zone.select", {Int(1)});
        ASSERT_EQ(zone.error(), 0);
        const std::string address = zone.body().getUtfString(0);
        // Only the port behind the last colon is used, as the connection always goes to this
        // machine. Assigning the new socket closes the previous one.
        game = open(context, std::stoi(address.substr(address.rfind(':') + 1)));
        const Reply entered = ask(*game, "login.zone", {Utf(key), Short(-999), Short(-999), Byte(0)});
        ASSERT_EQ(entered.error(), 0);
        chatToken = entered.body().getUtfString(2);
        key.clear();
    }

    // Called while the constructor is still setting up entry, so it may use no member that is
    // declared after pass.
    Socket open(asio::io_context& context, int port) const {
        Socket socket = connectTo(context, port);
        if (pass)
            asio::write(socket, asio::buffer(*realm::encodeFrame(pass->frame())));
        return socket;
    }

    // Must stay declared before entry: members are set up in this order, and opening entry already
    // reads the pass.
    std::optional<realm::GamePass> pass;
    Socket entry;
    std::optional<Socket> game;
    std::string device;
    std::string account;
    std::string key;
    std::string chatToken;
};
