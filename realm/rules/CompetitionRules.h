// The competitions as the realm runs them: it announces them from R_Competition, one after the other, counts what
// each kingdom does in them from the battles that it takes in, and works out the prizes from the prize tables.
#pragma once

#include "realm/rules/CityRules.h"
#include "wire/Row.h"
#include "wire/SFSArray.h"

#include <optional>
#include <span>

namespace realm {

namespace target {
enum { KingdomVictory = 1, DungeonLayer = 2 };
}

constexpr int kPersonalPart = 0;
constexpr int kAlliancePart = 1;
constexpr int kNoCompetition = -1;

struct CompetitionPart {
    bool on = false;
    int target = 0;
    int goal = 0;
    int text = 0;
    int ratioList = 0;
    int bonusList = 0;
};

// Keeps one competition announced ahead of the last one that has started; a new world's first starts now. What is
// past goes, as forgetPastCompetitions has it.
void scheduleCompetitions(World& world, const Tables& tables, Time now);
// A competition past its display end is neither shown nor claimed from again: it goes, with the alliances' note that
// they shared its prize. The last one announced stays, for the next to follow it. A kingdom's part in it is never read
// again, and goes from the kingdom's row once it enters another.
void forgetPastCompetitions(World& world, Time now);
// Every kingdom's part in the competitions, as an older save kept it in the world's own row, goes to the kingdom's;
// that of a kingdom that is not there waits for it until its competition is past.
void takeOverEntries(World& world);
// The competitions went with the world's own row, and the next is numbered from the first again: what the kingdoms' and
// the alliances' rows hold of those that ran before counts for none of them.
void forgetCompetitionsGone(World& world);
// So do the alliances' enemies and shared prizes, to each alliance's row; those of an alliance that is set aside wait
// for it, and those of one that ended go.
void takeOverRivalries(World& world, std::span<const Id> setAside);

// The competition whose standing the client shows: started, and not past the time its rewards may be taken.
const Competition* currentCompetition(const World& world, Time now);
bool isOn(const Competition& competition, Time now);
// Ended, with the rewards still to be taken.
bool inRewardPhase(const Competition& competition, Time now);
CompetitionPart partOf(const Tables& tables, const Competition& competition, int part);

// A battle that the realm took in: it counts for the competition that is on, when one of its parts counts the target.
// A dungeon's layer also takes one from that dungeon's stock.
void countForCompetition(World& world, const Tables& tables, Kingdom& kingdom, int targetType, Time now,
                         int dungeonType = -1);

// The competition items that one side of a battle took or lost, for the first and the second part's target, as the
// realm's own run of the battle counted them. A loss may take a kingdom's progress below 0.
struct SideItems {
    int first = 0;
    int second = 0;
};
// A side's two counts as a battle's submit carries them, from the first.
SideItems sideItemsAt(Row submit, int first);
void countItemsForCompetition(World& world, const Tables& tables, Kingdom& kingdom, SideItems items, Time now);

// The competition as the attacker's client knows it when a battle starts, for the realm's own run of it: whether it
// is on, its row, the kingdom's progress in each part, and the row of the dungeon fought (null for none). Null while
// no competition is current.
SFSDataWrapper battleCompetition(const World& world, const Tables& tables, Time now, const Kingdom& kingdom,
                                 int dungeonType = -1);

// What the kingdom did in the part of the competition: its own count. An alliance's is what its members won while they
// were its members, each one's as it is counted by winsFor, wherever it went since: the kingdoms that won for it are
// found through World::competitionWinners.
int kingdomProgress(const World& world, const Tables& tables, const Competition& competition, int part, Id kingdomId);
int winsFor(const World& world, const Tables& tables, const Competition& competition, Id allianceId, Id kingdomId);
int allianceProgress(const World& world, const Tables& tables, const Competition& competition,
                     const Alliance& alliance);
bool kingdomClaimed(const World& world, const Competition& competition, Id kingdomId);
bool allianceShared(const World& world, const Competition& competition, Id allianceId);
// The kingdom's part in the competition, made when it has none; entries of competitions that are past go.
CompetitionEntry& entryOf(World& world, const Competition& competition, Kingdom& kingdom);
// None while it has no part in it.
const CompetitionEntry* entryIn(const Kingdom& kingdom, const Competition& competition);
// From now on the kingdoms' entries may be changed from outside, and the winners are found again from every kingdom.
void doubtCompetitionWinners(World& world);
// The alliance has shared out the competition's prize.
void noteSharedPrize(const World& world, Alliance& alliance, const Competition& competition);
// -1 for an empty slot, and for an enemy alliance that is gone.
std::array<Id, 2> enemiesOf(const World& world, Id allianceId);

// The rows the client keeps: the competitions not yet over, the kingdom's standing in the current one, its enemies.
SFSArray competitionRow(const Tables& tables, const Competition& competition);
SFSArray competitionRows(const World& world, const Tables& tables, Time now);
SFSArray progressRow(const World& world, const Tables& tables, Time now, const Kingdom& kingdom);
SFSArray enemyRows(const World& world, Id allianceId);

// What a dungeon holds for the competition: its stock, the lessening as it is spent, and what is left of it.
struct DungeonStock {
    int total = 0;
    int stepPercent = 0;
    int capPercent = 0;
    int left = 0;
};
DungeonStock stockOf(const Tables& tables, const Competition& competition, int dungeonType);
// The dungeon as a competition serves it: which parts count its layers, its stock and what is left. Empty for a dungeon
// that counts for neither part.
SFSArray competitionDungeonRow(const Tables& tables, const Competition& competition, int dungeonType);

// A prize of a part for a progress: the ratio rows whose range holds the share of the goal, and the bonus rows whose
// threshold the progress stands at. Nothing for a progress below 1.
struct Prize {
    int kind = 0;
    int id = 0;
    int amount = 0;
};
std::vector<Prize> prizesOf(const Tables& tables, const CompetitionPart& part, int progress);
// The alliance's prize to share: of the kind of the first prize row that holds, the sum of the rows of that kind.
Prize sharedPrizeOf(const Tables& tables, const CompetitionPart& part, int progress);

} // namespace realm
