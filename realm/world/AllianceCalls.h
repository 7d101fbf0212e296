// What the realm's rival alliances and rivals do about the players: an alliance of rivals invites a ruler who has an
// alliance office and no alliance, and unallied rivals apply to an alliance that a player founded. Who calls on whom,
// and how they answer, is drawn with the realm's key, about the ids that the realm gave: the world's seed, which
// every player may learn, foretells none of it, and nothing a player types or times steers it.
#pragma once

#include "realm/rules/CityRules.h"
#include "realm/world/Place.h"

#include <cstdint>

namespace realm {

// The mail type that the game opens with a Join button.
constexpr int kInvitationMail = 1;

// Once the kingdom stands alone with an office built, one alliance of its zone invites it by mail, unless one invites
// it already. One whose invitation gave way to the alliance's later ones is invited again, so that others' invitations
// never leave a ruler without one.
void inviteTheUnallied(const Place& place, Kingdom& kingdom, Time now);
// A player's alliance hears once from a few rivals who stand alone.
void courtPlayersAlliance(const Place& place, Alliance& alliance, Time now);
// As time passes, the managers of the rivals' alliances answer the players who applied, each after a while and by a
// letter (an alliance that admits freely takes every one), rivals answer the players' alliances that invited them,
// each after a while of its own, and rivals apply to the players' alliances and leave them, hour by hour from the
// founding. Each comes to pass at its own time, drawn with the realm's key, and once, however often or seldom the
// realm looks: so the realm may pass an alliance's time whenever it comes round to it. A rival's answer, once drawn,
// is kept with the player's kingdom it answers, so that a restart, which brings a new key, answers no one anew. The
// alliance is reached only when something comes to pass.
void passAllianceTime(const Place& place, Id allianceId, Time now);
// The answers due to the kingdom's applications, the earliest first: the first that takes it in is the one it joins.
void answerApplicant(const Place& place, Id kingdomId, Time now);
// The number of alliances on whose waiting list the kingdom is, shown or waiting its turn.
int waitingListsOf(const World& world, Id kingdomId);
// A waiting list shows its managers as many as the settings let it hold; one that applies to a full list waits its turn
// behind them, the first to apply the first to come. A place that an answer frees goes to the first in turn, and the
// longest shown gives way to the first in turn and waits its own turn again behind the others: once it has stood its
// time there (R_Application standsFor), or on a players' list sooner, when so many wait that one of them would
// otherwise be shown later than that time after it began to wait. So a kingdom that applies stays on the list until it
// is answered, and is shown within that time, and again within it each time it gives way, however many apply before or
// after it.
void passWaitingListTime(World& world, const Tables& tables, Id allianceId, Time now);
// What passing waiting lists' time has cost since the program began: the entries it looked at, and the places that
// turned. Each turn looks at a list about once, however many turns an hour brings.
struct WaitingListLooks {
    std::uint64_t entries = 0;
    std::uint64_t turns = 0;
};
WaitingListLooks waitingListLooks();
// A manager turned the kingdom away from the alliance's waiting list at that time: it waits a while (R_Application
// turnedAwayWait) before it applies there again, or the answer would be undone at once.
void turnAway(const Tables& tables, Alliance& alliance, Id kingdomId, Time at);
bool turnedAwayLately(const Tables& tables, const Alliance& alliance, Id kingdomId, Time at);
// Makes room for one more to wait its turn on the alliance's waiting list, which holds at most a few in turn
// (R_Application inTurn): past that the one that gave way longest ago, which has had its time shown, leaves the list
// and is turned away. False if none in turn has given way yet: the list is full.
bool makeRoomInTurn(const Tables& tables, Alliance& alliance, Time now);
// The alliance invites the kingdom, unless it does already: false then. It keeps the last few that it sent
// (R_Invitation), the oldest giving way.
bool sendInvitation(const Tables& tables, Alliance& alliance, Id kingdomId, Time now);
// A kingdom that found or joined an alliance at that time waits for no other's answer, nor is invited any more; the
// places it leaves on waiting lists go to the first in turn there and then.
void forgetCalls(World& world, const Tables& tables, Id kingdomId, Time at);
// The alliance of an invitation mail, while it still invites the kingdom.
const Alliance* invitingAlliance(const World& world, const Kingdom& kingdom, const Mail& mail);

// An applicant's row, for each shown: [id, name, "", last seen, people, war medals, flag].
SFSArray applicantRows(const World& world, const Alliance& alliance, Time now);

} // namespace realm
