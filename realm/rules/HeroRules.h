// The rules of heroes that every part of the realm shares: their rows, their levels and the room a city has for them,
// the names that players give them, and the offers from which they are hired.
#pragma once

#include "realm/rules/CityRules.h"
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

// The offers stand for a period and are made again from the city's id and the period, or the kingdom's id and the
// number of periods since its founding, so that they repeat. The periods follow one another from when the first offers
// were made.
constexpr Time kRecruitPeriod = 3600;
// The start of the period that `now` falls in, of periods from `since` (now, before the first).
Time recruitPeriodOf(Time since, Time now);
constexpr int kCityRecruits = 3;
constexpr int kPremiumRecruits = 6;

// The city's offers of this period, made anew when the period has turned. Also after a refresh that was paid for.
std::vector<Recruit>& cityRecruits(const Tables& tables, City& city, Time now);
void renewCityRecruits(const Tables& tables, City& city, Time now);
std::vector<Recruit>& premiumRecruits(const Tables& tables, Kingdom& kingdom, Time now);

} // namespace realm
