// Battles on a kingdom's city, whoever fights them: a player's client, or the raider for a rival. The realm gives
// the attacker the defender's city as the query's answer, and takes the submit that comes back into both sides,
// within its own bounds: the fallen of both, the loot, the war medals, the spent trap and flyers, the mails.
#pragma once

#include "realm/rules/CityRules.h"
#include "realm/rules/Referee.h"
#include "realm/state/Post.h"
#include "wire/Row.h"
#include "wire/SFSArray.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace realm {

// The elements of a city battle's submit.
namespace submit {
enum Element {
    TargetCountry = 3,
    TargetCity,
    RevengeMail,
    ActionTime = 8,
    Header,
    Attacker,
    AttackerTroops,
    Defender,
    DefenderTroops,
    Skills,
    Looted,
    Items,
    Bonus,
    Trap,
    Log,
    Exp0 = 23,
    Certification = 25,
    SurvivingLoad = 35,
    CompetitionItems = 40, // four: the attacker's for the first and the second target, then the defender's
    MagicFlies = 44,
    MailBrief
};
}

constexpr const char* kCertification = "practice";
// The certification of a battle that the realm fights itself names the seed of its run after the word.
std::string certificationOf(std::int64_t seed);

SFSArray heroRowOf(const City& city, const Hero& hero);
// A city as its attacker sees it.
SFSArray targetCityRow(const Kingdom& kingdom, const City& city);
// The hero that holds the city: the one with the most soldiers in its lines. None in a city without heroes.
Hero* defenderOf(City& city);
bool hasTroops(const Hero& hero);

// The answer of the city-attack query: the defender's city, tower, trap, research, flyers and hero, then the attacker;
// each hero with what he wears, which his command and stats in the battle count.
SFSDataWrapper cityQueryBody(const World& world, const Tables& tables, Time now, const Kingdom& attacker,
                             const City& city, const Hero& hero, const Kingdom& defender, City& target);

// Whether the attacker won, by the header of a battle's report.
bool attackerWon(Row header);

// What the realm's own run of a battle came to, as the realm takes it in.
struct FoughtBattle {
    int kind = 0;             // a HeroBattle::Kind
    std::int64_t target = -1; // the city, the dungeon's type, the land or the isle's dungeon
    int stage = 0;            // of a dungeon run, the layer
    bool attackerWon = false;
};

// The time that a submit gave, which the report and the log are known by; the realm's own when it is no time.
std::string battleTime(Row submit, int element, Time now);
// The report that the mails of a battle carry, from the elements of its submit; its brief bears the battle's time.
BattleMail battleMail(Row submit, Time now, BattleMail::Kind kind, int time, std::span<const int> elements, int log);
// What the battle did to a hero's lines: the fallen, wounded or dead, leave them, no more than a line held; the
// wounded go to the hospital of the given city while it has beds. Rows of another hero or another soldier than the
// line's are not its.
void takeFallen(const Tables& tables, City* hospital, Hero& hero, Rows troops);
// And to the attacker: the fallen, the hero's new level within the highest, the experience. False, and nothing
// taken, when the row is of another hero.
bool takeOutcome(const Tables& tables, City* hospital, Hero& hero, Row heroRow, Rows troops, int experience);

struct CityBattle {
    World& world;
    const Tables& tables;
    Time now;
    Kingdom& attacker;
    City& city;
    Hero& hero;
    Kingdom& defender;
    City& target;
};

struct TakenBattle {
    bool attackerWon = false;
    int attackerMedals = 0;
    int defenderMedals = 0;
    SFSArray looted;
    SFSArray bonus; // paid on top of the loot
    Id report = -1; // the key of the battle's mails
};

// Takes a city battle's submit into both sides and delivers its mail to each; none when the submit's attacker is
// another hero than the battle's.
std::optional<TakenBattle> takeCityBattle(const CityBattle& battle, Row submit);

// The mails that takes of the realm's own runs made. A run taken again at its time, into sides that came out of it as
// they did (the same medals, loot and bonus), makes the same mails: they are delivered as they stand, not built and
// sealed again, as a command refused for a run and asked again takes the raids it took before.
class TakenMails {
public:
    const SealedBattle* find(const SharedSubmit& run, Time now, const TakenBattle& taken) const;
    const SealedBattle& keep(SharedSubmit run, Time now, const TakenBattle& taken, SealedBattle mail);
    void clear() { made_.clear(); }

private:
    struct Made {
        SharedSubmit run; // held, so that no other run is ever found at its place
        Time now = 0;
        int attackerMedals = 0;
        int defenderMedals = 0;
        SealedBattle mail; // whose report holds the loot and the bonus
    };
    static constexpr std::size_t kMostKept = 8;
    std::vector<Made> made_;
};

// The same for a run of the realm's own, whose mails it takes from those made before where they are the same.
std::optional<TakenBattle> takeCityBattle(const CityBattle& battle, const SharedSubmit& run, TakenMails& made);

} // namespace realm
