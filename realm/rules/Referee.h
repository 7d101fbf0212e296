// The realm's own run of a battle. A client's word decides nothing that the realm pays out: every battle that a
// query opens, and every raid of a rival, is fought by the game's battle engine in orrimund-raider, from the sides
// that the realm gave and with a seed of its own. The run's submit, laid out as the game's, is what the realm takes.
#pragma once

#include "wire/SFSArray.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace realm {

// The program that fights, and the tables it reads. A program that has not answered within the limit is killed and
// its battle is not fought.
struct Referee {
    std::filesystem::path program; // empty: no battle can be fought
    std::filesystem::path tablesFolder;
    std::chrono::milliseconds timeLimit{10'000};

    // The same program with the same tables, which fights the same battle from the same input.
    bool fightsAs(const Referee& other) const;
};

struct BattleToFight {
    std::string query;     // the command whose answer is fought; a city's when empty
    std::int64_t seed = 0; // where the answer's certification names none
    std::int64_t hero = 0;
    SFSDataWrapper answer;
    std::vector<int> request; // the dungeon and the layer fought, the land's city type or the isle's dungeon
    std::int64_t city = -1;   // the attacker's, which a battle with monsters names in its report
    std::string cityName;
    SFSDataWrapper competition = Null(); // as the attacker's client knows it (battleCompetition)
    // The attacker's research rows, as its kingdom's research list gives them: a client keeps its own research apart
    // from the query's answer, and fights with it.
    SFSArray attackerResearch;
    // Likewise the buffs of the attacker's city, as its city's buff list gives them: the game fights with those of
    // the city it has selected, which no query's answer brings.
    SFSArray attackerBuffs;
    // When the battle is fought, by the realm's clock: whether a buff of either side still runs is read then, as
    // the game reads it by the time its answers tell.
    std::int64_t at = 0;
    // The attacker's kingdom's rented set, as its outfit answers gave it: a hero who wears it fights with the set's
    // stats in place of his own pieces'.
    SFSArray attackerRental;
};

// A run's submit, shared by all who hold it: once read it is never changed.
using SharedSubmit = std::shared_ptr<const SFSArray>;

// What a battle is known by before its input is built: the hero who leads it, when it is fought and its seed.
struct RunDraw {
    std::int64_t hero = 0;
    std::int64_t at = 0;
    std::int64_t seed = 0;

    bool operator==(const RunDraw&) const = default;
};

// A battle whose input a command built, to find its run or to have it fought.
struct RunMet {
    RunDraw draw;
    std::vector<std::uint8_t> input;
};

// What the program reads of the battle: the same bytes fight the same battle.
std::vector<std::uint8_t> inputBytesOf(const BattleToFight& battle);

// The submit of the realm's own run; none when no battle was fought.
std::optional<SFSArray> fightBattle(const Referee& referee, const BattleToFight& battle);

// A run to be fought away from the thread that serves every player, from the input that fightBattle would give the
// program; once fought, its submit (none: no battle was fought).
struct RunAside {
    Referee referee;
    std::vector<std::uint8_t> input;
    SharedSubmit submit;
    bool taken = false; // by the command it was fought for, when asked again

    bool isOf(const Referee& other, std::span<const std::uint8_t> otherInput) const;
};

RunAside runAsideOf(const Referee& referee, const BattleToFight& battle);
// Blocks for as long as the program takes; any thread may call it.
void fight(RunAside& run);

// The battles fought last, by the program, its tables and the input they were fought from. The same input fights the
// same battle, so one asked for again as it stands (a query sent twice, or many times in a burst) takes the run it had
// instead of holding up, while it is fought again, the thread that serves every player.
class RecentRuns {
public:
    SharedSubmit fight(const Referee& referee, const BattleToFight& battle);
    // The run of the input, when it is one of the latest.
    SharedSubmit find(const Referee& referee, std::span<const std::uint8_t> input) const;
    // A run fought elsewhere, taken among the latest.
    void keep(const Referee& referee, std::vector<std::uint8_t> input, SharedSubmit submit);

private:
    struct Run {
        Referee referee;
        std::vector<std::uint8_t> foughtFrom;
        SharedSubmit submit;
    };
    std::deque<Run> runs_; // the newest first
};

// The program beside the running one.
std::filesystem::path defaultReferee();

// Whether what the client tells of its battle is the realm's run. The names in it (the sides, the hero, a land) come
// from the client's tables in its player's language and the realm's are in English, so a text is compared only as a
// text; the numbers and the shape must be the same.
bool sameOutcome(const SFSDataWrapper& told, const SFSDataWrapper& run);

} // namespace realm
