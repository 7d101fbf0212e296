// A realm on a clock that the test moves, and a player whose first hero leads a small army into its battles.
#pragma once

#include "tests/realm/Client.h"

inline constexpr int kFootman = 1; // the first soldier type

struct HeroFixture : testing::Test {
    HeroFixture() {
        world.options.clock = [this] { return now; };
        player.logIn();
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
    }

    realm::Hero& hero() { return player.city().heroes.front(); }

    // An army that beats any wave and any city.
    void strengthen() {
        hero().troops.clear();
        for (int line = 0; line < 4; ++line)
            hero().troops.push_back({.line = line, .soldierType = kFootman, .count = 100'000});
    }

    realm::Time now = 1'800'000'000;
    realm::Realm world{realmOptions()};
    Client player{world};
};
