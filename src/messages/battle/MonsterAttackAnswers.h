// The answers of the queries of battles with monsters, a dungeon's layer, a new land's wave or a dungeon of the
// Shrouded Isle, read into a battle with the attacker's kingdom and city. The game reads them so, and so does the
// realm's own run of the same battle.
#pragma once

#include "wire/Row.h"

#include <cstdint>

class OM_ClientBattle;
class OM_City;
class OM_Country;

// The first layer of a dungeon run. The second version keeps its certification where the third keeps the skills;
// the first has no second loot item.
void loadDungeonEntryAnswer(OM_ClientBattle& battle, OM_Country& country, OM_City& city, std::int64_t hero,
                            int dungeonType, Row body, int version);

// A later layer: the hero fights on with what the last layer left of its troops. The battle already holds the run's
// dungeon and the layer it fought.
void loadDungeonNextAnswer(OM_ClientBattle& battle, OM_Country& country, OM_City& city, std::int64_t hero, Row body,
                           int version);

// The rows of a new land's answer, which the query's error reads too.
struct NewLandAnswer {
    enum Body {
        ActionTime,
        OwnCountry,
        Land,
        Hero,
        HeroTroops,
        Items,
        HeroSkills,
        HeroEquipment,
        HeroEquipmentBonuses,
        Certification
    };
};

// A wave of a new land's monsters; the third version brings the hero's skills and equipment and a certification.
void loadNewLandAnswer(OM_ClientBattle& battle, OM_Country& country, OM_City& city, std::int64_t hero, int cityType,
                       Row body, bool third);

// A dungeon of the Shrouded Isle. The battle already holds the dungeon's type; false when the tables know no such
// type, whose stages the outcome needs.
bool loadSixthLandAnswer(OM_ClientBattle& battle, OM_Country& country, OM_City& city, std::int64_t hero, Row body);

// The realm names the stream that a battle draws from at the end of its certification ("practice:<seed>"), so that
// its own run and the client's are one battle. A certification without one leaves the stream as it is.
void seedBattleDraws(const OM_ClientBattle& battle);
