// The login to a zone's game server, and the steps of it that other answers finish.
#pragma once

#include "messages/SFSMsg.h"

// What is left to do of a table reload (TSlot::TableReloadState). The stale states are the server's result codes.
enum class TableReload { None = 0, Confirm = 1, Tables = 2, Texts = 3, Both = 4 };

TableReload tableReloadState();

class MsgLoginZone final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "login.zone",
        .body = {Utf("credential"), Short("tableVersion"), Short("textVersion"), Byte("language")},
        .noPS = true,
        .guard = Guard::Body};

    static void beforeAnswer(const Answer& answer);
    static int doBodyAction(const Answer& answer);
    static bool handleError(int code, const Answer& answer);
    static void afterAnswer(int code, const Answer& answer);

    // Asks for the country, once the tables are current.
    static void requestCountry();
    // Takes the game up where the connection was lost. False when there is no game to take up.
    static bool doLoginZoneConnectOK();
    static void allowGameServicesSignIn();
    // Starts the game's ticks and asks for all that a reconnection has not refreshed yet.
    static void doLoginZoneOKProcess();
};
