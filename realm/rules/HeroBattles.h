// The battles that the client fights itself. A query brings the opponent, a player's city or monsters, and the
// attacker as the realm knows it; the realm fights the same battle itself, with a seed that the query's certification
// names, so that a fair client's run and its own are one. Since the certification tells the client the outcome before
// it fights, the realm takes its own run into the world as the query draws it: the soldiers that fell, the hero's
// experience and level, and what was looted or earned, whether a submit follows or not. The submit confirms that
// battle and answers what it came to; one that tells another outcome is logged.
#pragma once

#include "realm/Call.h"
#include "realm/rules/CityBattles.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace realm {

Hero& heroOf(const Call& call, City& city);
// The hero whom a query sends out, or whose battle a submit ends. The game sends none who trains in a time dungeon:
// he stays there until his stay ends, and a battle he had open when he went in is not his to fight on.
Hero& dispatchedHeroOf(const Call& call, City& city);

// A query opens the hero's battle in place of whatever it had open, which was taken as it was drawn; the submit must
// be of that battle, and confirms it. A battle that no query opened, or one confirmed already, gives nothing.
void openBattle(Hero& hero, HeroBattle::Kind kind, Id target, int stage = 0);

// A query sent again before its battle was confirmed (a double tap, or an answer lost on the way) asks for the battle
// that it drew already: it is given the same answer, and neither pays its entry again nor draws another run. The
// answer's body keeps the time the battle was reckoned at; its header tells the time it leaves, as every answer's
// does, since the game sets its clock by it and a re-send long after would set that clock back by as much.
const SFSArray* drawnAlready(const Hero& hero, HeroBattle::Kind kind, Id target, int stage = 0);

// The submit must be of the battle that its hero's query drew, and bring back the certification that the query gave.
void requireDrawn(const Call& call, const Hero& hero, HeroBattle::Kind kind, Id target, int certification);

// The submit closes the battle that the realm has taken. A fair client fought the same battle and tells the same
// outcome; one that tells another is corrected by the realm's run, and logged. Gives the run.
SFSArray confirmRun(const Call& call, Hero& hero, std::initializer_list<int> compared);

// A battle over, of which the hero keeps only the count.
void endBattle(Hero& hero);

// The realm fights the battle that a query opened itself, from the answer it gives and with a seed drawn from its
// key, which the answer's certification names so that a fair client fights the same battle.
void fightOwnRun(const Call& call, const City& city, Hero& hero, std::string_view query, SFSDataWrapper& answer,
                 int certification, std::vector<int> request = {}, SFSDataWrapper competition = Null());

// Every battle that the realm pays out passes here once, as it is taken, with the outcome of its own run; whatever
// counts the battles that a kingdom fought reads them here. The hero's next battle draws another seed.
FoughtBattle takeRun(const Call& call, Hero& hero, int header);

} // namespace realm
