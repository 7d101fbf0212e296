// The rules of heroes that every part of the realm shares: their rows, their levels and the room a city has for them,
// the names that players give them, and the offers from which they are hired.
#pragma once

#include "realm/rules/CityRules.h"
#include "realm/rules/Draws.h"
#include "wire/SFSArray.h"

#include <optional>
#include <string>
#include <string_view>

namespace realm {

// Hero rows in their fullest form: the client reads as many columns as its command needs.
SFSArray heroRow(const Hero& hero);
SFSArray heroSkillRows(const Hero& hero);
// The city's heroes in its time dungeons.
SFSArray heroTrainingRows(const City& city);
SFSArray recruitRow(const Recruit& recruit, bool premium);
SFSArray recruitSkillRows(const std::vector<Recruit>& recruits);

// Raises the hero to a level, granting the stat points of each level gained. A lower level changes nothing.
void raiseToLevel(const Tables& tables, Hero& hero, int level);

bool hasRoomForHero(const Tables& tables, const City& city);

// The values of the hero's skills of one type, added up.
int skillSum(const Hero& hero, int type);

// A new hero in the city's service, with the next free id.
Hero& hire(World& world, City& city, const Recruit& recruit, std::string name);

// A name as players may give it: at most so many UTF-16 units (setting 256) of valid text, without control
// characters, not blank. Spaces are kept. None when the name may not be used.
std::optional<std::string> acceptableHeroName(const Tables& tables, std::string_view name);
// A name of so many UTF-16 units, the game's measure, without control characters and not all blanks.
std::optional<std::string> acceptableName(std::string_view name, int shortest, int longest);
int utf16Length(std::string_view text); // -1 for text that is not UTF-8

// A city's offers stand for an hour, counted from when the city became its ruler's to play, so that the turn of an hour
// never falls in the first minutes of a new kingdom, while its tutorial leads it to the hall; a kingdom's own offers
// stand for an hour of the realm's clock. They are drawn with the realm's key about the number of the hour, never its
// moment, so that neither the second of a first ask nor that of the city's start chooses anything: when the hour has
// turned, and again for each new set paid for. What was drawn is kept in the world: a realm of many players draws a
// new key at each start.
constexpr Time kRecruitPeriod = 3600;
// The start of the hour of the realm's clock that `now` falls in.
Time recruitPeriodOf(Time now);
// The start of the city's hour that `now` falls in.
Time recruitPeriodOf(const City& city, Time now);
constexpr int kCityRecruits = 3;
constexpr int kPremiumRecruits = 6;

// The city's offers of this period, drawn when the period has turned. Also after a new set was paid for.
std::vector<Recruit>& cityRecruits(const Tables& tables, const DrawKey& key, City& city, Time now);
void renewCityRecruits(const Tables& tables, const DrawKey& key, City& city, Time now);
std::vector<Recruit>& premiumRecruits(const Tables& tables, const DrawKey& key, Kingdom& kingdom, Time now);
// So many offers made by one stream of draws from the seed, none of them of a name that is taken.
std::vector<Recruit> makeRecruits(const Tables& tables, std::uint64_t seed, int count, int hallLevel, bool premium,
                                  Time offered, std::vector<std::string> taken);

} // namespace realm
