// The answer of a city attack's query, read into a battle: the defending kingdom and city, then the attacker's own
// kingdom, city and hero as the server holds them. The game reads it so, and so does a raid fought apart from it.
#pragma once

#include "wire/Row.h"

#include <cstdint>

class OM_ClientBattle;
class OM_City;
class OM_Country;

namespace CityAttackAnswer {

// Where the answer keeps what; the versions of the query add at the end.
enum Body {
    ActionTime,
    TargetCountry,
    TargetCity,
    Tower,
    TargetHero,
    TargetSkills,
    TargetTroops,
    TargetEquipment,
    TargetEquipmentBonuses,
    Trap,
    TargetResearch,
    TargetResources,
    OwnCountry,
    OwnCity,
    Hero,
    HeroTroops,
    OwnResources,
    // from the second version on
    Certification,
    // from the third version on
    HeroSkills = 17,
    HeroEquipment,
    HeroEquipmentBonuses,
    Certification3,
    TargetRentals,
    TargetBuffs,
    WarItemBasis,
    MagicFlies,
};

} // namespace CityAttackAnswer

// The defender, its tower, traps, research and stock, into the battle; with the third version also its flyers, buffs
// and rented equipment. False when the answer names no kingdom or no city to fight: the score, the medals, the report
// and the submit all read them.
bool loadCityAttackDefender(OM_ClientBattle& battle, Row body, int version);

// The attacker's kingdom and city as the answer brings them.
void loadCityAttackerState(OM_Country& country, OM_City& city, Row body);

// The attacking hero of that city with its troops (and, from the third version on, its skills and equipment).
void loadCityAttacker(OM_ClientBattle& battle, OM_Country& country, OM_City& city, std::int64_t hero, Row body,
                      int version);
