// One command being served: who asks, what for, and the shape of a command's handler.
#pragma once

#include "realm/Realm.h"
#include "wire/SFSObject.h"

#include <optional>

namespace realm {

// Thrown to refuse a command with one of its error codes. Some refusals carry a body.
struct Refusal {
    int code = 0;
    SFSDataWrapper body = SFSArray{};
};

constexpr int kGeneralError = 255;

inline void require(bool condition, int errorCode = kGeneralError) {
    if (!condition)
        throw Refusal{errorCode};
}

struct Call {
    Realm& realm;
    const Tables& tables;
    Session& session;
    const SFSDataWrapper& body;
    Row params; // the body, where it is an array
    Time now;
    Row context;              // what the game keeps of the request beside the body, from element 3 its own values
    std::string_view command; // its name, as the family lists it

    // Each of these refuses the command when what it names is not the caller's.
    Account& account() const;
    Kingdom& kingdom() const;
    Kingdom& namedKingdom() const; // by parameter 0
    City& city() const;            // by parameters 0 and 1

    // The kingdom and the city whose rows a command only shows: the caller's own, or an ally's that the caller
    // visits. Changes go to the records above alone.
    Kingdom& shownKingdom() const; // by parameter 0
    City& shownCity() const;       // by parameters 0 and 1
};

// Whether another kingdom belongs to the caller's alliance: then the caller may visit it and give it boxes.
bool isAlly(const Call& call, const Kingdom& other);
// The hero of the city that the call names whose id the parameter holds; refused with the code when there is none.
Hero& heroAt(const Call& call, int parameter, int errorCode = kGeneralError);

// The realm's own run of a battle that the command needs, the rivals' raids among them; none when no battle was fought.
// Where many players share the realm, a run that is neither among the latest nor fought aside for this request
// refuses the command for now with the run it needs (Session::runToFight), and the server asks again once that run
// is in; elsewhere it is fought in place.
SharedSubmit realmsRun(const Call& call, const BattleToFight& battle);
// The same, where a run that is to be fought aside first refuses nothing itself: none, and the command that needs it
// goes no further and is refused for now. The raids of a return come before the command, and cost no throw.
[[nodiscard]] std::optional<SharedSubmit> realmsRunOrWait(const Call& call, const BattleToFight& battle);
// The run that the battle of the draw had when the command was last asked, where the world is still as that asking
// left it and the battle came then at the same turn; none: the battle is to be built, and its run found by its input.
std::optional<SharedSubmit> runMetBefore(const Call& call, const RunDraw& draw);
// The rivals regrow to the time (regrowRivals). Where the world is still as the command's last asking left it, and a
// regrowth to the same time came then at the same turn, only the rivals that it changed then are looked at.
void regrowRivals(const Call& call, Time at);

// How far a connection must have come to send a command.
enum class Access { Entry, Game, SignedIn, InZone, Anyone };

struct Command {
    std::string_view name;
    SFSDataWrapper (*handler)(const Call&); // gives the answer's body
    Access access = Access::InZone;
};

using Commands = std::span<const Command>;

// One file of commands/ each; Realm.cpp lists them.
Commands entryCommands();
Commands tableCommands();
Commands countryCommands();
Commands nameCommands();
Commands flagCommands();
Commands cityCommands();
Commands buildingCommands();
Commands productionCommands();
Commands itemCommands();
Commands buffCommands();
Commands giftCommands();
Commands attendanceCommands();
Commands presentCommands();
Commands allianceCommands();
Commands emptyListCommands();
Commands dungeonInfoCommands();
Commands battleCommands();
Commands landBattleCommands();
Commands transferCommands();
Commands trainingCommands();
Commands equipmentCommands();
Commands researchCommands();
Commands mailCommands();
Commands defenseCommands();
Commands trapCommands();
Commands scoutingCommands();

// Keeps the time the kingdom was last played, and has the rivals raid it first when it was away a while. False where a
// raid's run is to be fought aside first (Session::runToFight): the command is refused for now.
[[nodiscard]] bool noteTheRulerIsHere(const Call& call);
// The realm's notice reaches a kingdom's mail once, when it comes by.
void postTheRealmsNotice(const Call& call, Kingdom& kingdom);
Commands targetCommands();
Commands visitCommands();
Commands heroCommands();
Commands landCommands();
Commands sixthLandCommands();
Commands marketCommands();
Commands heroServiceCommands();
Commands outfitCommands();
Commands heroTrainingCommands();
Commands rankingCommands();
Commands allianceBoardCommands();
Commands questCommands();
Commands competitionCommands();
Commands socialCommands();
// Every family above, in the order the realm looks a command up.
std::span<const Commands> commandFamilies();

} // namespace realm
