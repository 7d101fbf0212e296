// A new land for the length of one battle: as the server gave it, and as the battle leaves it.
#pragma once

#include "tables/Catalogues.h"
#include "wire/Row.h"

#include <array>
#include <string>

class OM_HeroOfCity;

class OM_NewCity {
public:
    enum class Col { CityId, CityType, OwnerId, Name, Cleared, Stage, Troops, AreaLevel = 10 };
    static constexpr int kLineCount = 4;

    struct State {
        int cleared = 0; // goes back to the server as it came
        int stage = 0;
        std::array<int, kLineCount> troops{};
        int areaLevel = 0; // how many of the land's five circles the player holds

        bool operator==(const State&) const = default;
    };

    OM_NewCity() = default;
    explicit OM_NewCity(Row row) { setData(row); }

    void setData(Row row);
    void clean() { *this = {}; }
    // Takes the battle's outcome from the hero that led the monsters.
    void setAfterNewCity(const OM_HeroOfCity* monsters);

    SoldierType getMonsterType(int line) const;
    // Per cent, 0 to 100.
    int getThreatOfMonster(bool beforeBattle) const;
    SFSArray makeBeforeNewCity() const { return makeRow(before); }
    SFSArray makeAfterNewCity() const { return makeRow(after); }

    std::int64_t cityId = -1;
    CityType cityType = CityType::None;
    std::int64_t ownerId = -1;
    std::string name;
    SoldierType monsterType = SoldierType::None; // of every line, where lines do not differ
    State before;
    State after;

private:
    void fallBackOneStage();
    SFSArray makeRow(const State& state) const;
};
