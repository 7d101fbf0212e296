// The chapters of the guide, each shown once when its feature becomes relevant.
#pragma once

namespace NewGuideId {
enum : int {
    HallOfHeroes = 1,
    PlayerBattles = 2,
    NewLandUnlock = 3,
    NewLandAttack = 4,
    GrowingHeroes = 5,
    AfterDungeon = 6,
    DefenseTower = 7,
    Dungeons = 8,
    Barrack = 9,
    Academy = 10,
    SecondHero = 11,
    EquipExperience = 12,
    DragonLandAttack = 13, // a warning before that attack; never listed
    DragonLand = 14,
    Last = DragonLand,
};
}
