// The clients of the entry server and the game server. The host holds the sockets; a client asks it to connect,
// hands it encoded requests, and drives the next step of the login when a connection is made or lost.
#pragma once

#include "host/HostTypes.h"

#include <memory>
#include <string_view>

class SFSObject;

class PNClient {
public:
    void Connect(std::string_view address, int port) const;
    void Disconnect() const;
    // A lost connection is learnt only from the host's leave event.
    bool HasServerConnection() const { return true; }
    // The host's reports, of which the game takes no notice: a real loss arrives as a leave event.
    void onError(int, std::string_view) const {}
    void onWarning(int, std::string_view) const {}
    void onInformation(int, std::string_view) const {}
    void onException(int, std::string_view) const {}

protected:
    explicit PNClient(ServerKind server) : server_(server) {}
    bool transmit(const SFSObject& envelope, std::string_view command) const;

private:
    ServerKind server_ = ServerKind::Entry;
};

class PN_EntryClient final : public PNClient {
public:
    PN_EntryClient() : PNClient(ServerKind::Entry) {}

    void ConnectEntryServer(std::string_view address) const;
    bool Send(const SFSObject& envelope, std::string_view command) const;
    void onJoinServerComplete(int result) const;
    void onLeaveServer(int code) const;
};

class PN_GameClient final : public PNClient {
public:
    PN_GameClient() : PNClient(ServerKind::Game) {}

    void ConnectGameServer(std::string_view address, int port) const;
    bool Send(const SFSObject& envelope, std::string_view command) const;
    void onJoinServerComplete(int result) const;
    void onLeaveServer(int code) const;

    // False for a battle submission with a hole in one of its row lists.
    static bool validCheck(const SFSObject& envelope, std::string_view command);
    static bool validCheckForAttackCity(const SFSObject& envelope);
    static bool validCheckForAttackC6(const SFSObject& envelope);
    static bool validCheckForDungeonEnter(const SFSObject& envelope);
    static bool validCheckForDungeonNext(const SFSObject& envelope);
    static bool validCheckForCityNewAttack(const SFSObject& envelope);
};

// Null until the first connection to that server.
extern std::unique_ptr<PN_EntryClient> g_EntryClient;
extern std::unique_ptr<PN_GameClient> g_GameClient;
