// The router's table: for each command its message class, its server, and what the first tutorial or a running
// dungeon attack makes of it. Each family of commands adds its own rows.
#pragma once

#include "messages/SFSMsg.h"

#include <map>

enum class Server {
    Game,
    GameLogin, // the game server, before the connection counts as made
    Entry,
    Joined,        // the game server once it is joined, the entry server until then
    JoinedOrQuiet, // the same, but a merely silent request always asks the game server
    None,          // a push: the client never sends it
};

// What becomes of a request while a dungeon attack runs. Both tell the player to synchronise.
enum class DuringDungeon { Send, Warn, Block };

enum class InTutorial { Send, Drop, Answer };
enum class TutorialTimer { Keep, Stop, Resume };

struct TutorialRule {
    InTutorial action = InTutorial::Send;
    // The command whose class makes and handles the answer, when it is not this one.
    std::string_view answeredBy = {};
    // The answer echoes the sender's flags and switch; otherwise both are -1.
    bool echoesFlags = false;
    TutorialTimer timer = TutorialTimer::Keep;
    // When set, the tutorial's menu goes before the answer and its script moves on this many seconds after it.
    std::optional<double> nextScriptAfter = {};
    // Runs in place of a dropped request.
    void (*instead)() = nullptr;
};

struct RouteOptions {
    // For a class that serves a second command.
    std::string_view command = {};
    Server server = Server::Game;
    DuringDungeon duringDungeon = DuringDungeon::Send;
    TutorialRule tutorial = {};
};

struct Route : RouteOptions {
    const MessageClass* message = nullptr;
};

class Routes {
public:
    static const Routes& all();

    // Each of the classes serves its own command, all on the same options.
    template <class... Msgs>
    void add(const RouteOptions& options = {}) {
        (add(kMessageClass<Msgs>, options), ...);
    }
    const Route* find(std::string_view command) const;
    std::vector<std::string_view> commands() const;

private:
    void add(const MessageClass& message, const RouteOptions& options);

    std::map<std::string_view, Route> rows_;
};

// login/
void addTableRoutes(Routes& routes);
void addEntryRoutes(Routes& routes);
void addZoneRoutes(Routes& routes);

// country/
void addCountryInfoRoutes(Routes& routes);
void addProgressRoutes(Routes& routes);
void addQuestRoutes(Routes& routes);
void addTransferRoutes(Routes& routes);
void addLandRoutes(Routes& routes);

// city/
void addCityEntryRoutes(Routes& routes);
void addCityInfoRoutes(Routes& routes);
void addAdministrationRoutes(Routes& routes);
void addBuildingRoutes(Routes& routes);
void addTrainingRoutes(Routes& routes);
void addProductRoutes(Routes& routes);
void addResearchRoutes(Routes& routes);

// items/
void addItemRoutes(Routes& routes);
void addGiftRoutes(Routes& routes);
void addEquipmentRoutes(Routes& routes);
void addMarketRoutes(Routes& routes);
void addAttendanceRoutes(Routes& routes);

// social/
void addSocialRoutes(Routes& routes);

// heroes/
void addHeroTradeRoutes(Routes& routes);
void addOutfitRoutes(Routes& routes);
void addHeroRoutes(Routes& routes);
void addHeroTrainingRoutes(Routes& routes);

// alliance/
void addAllianceRoutes(Routes& routes);
void addCompetitionRoutes(Routes& routes);
void addLeadershipRoutes(Routes& routes);
void addRankingRoutes(Routes& routes);

// defense/
void addTrapRoutes(Routes& routes);
void addTowerRoutes(Routes& routes);

// mail/
void addMailRoutes(Routes& routes);

// battle/
void addDungeonRoutes(Routes& routes);
void addServerBattleRoutes(Routes& routes);
void addTargetRoutes(Routes& routes);
void addAttackQueryRoutes(Routes& routes);
void addAttackSubmitRoutes(Routes& routes);
