// A battle between two heroes whose lines and stats a test sets by hand, fought from the first strike on with the
// random draws that the test scripts or seeds.
#pragma once

#include "core/Random.h"
#include "tests/battle/BattleSides.h"
#include "tests/support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

class BattleTest : public testing::Test {
protected:
    BattleTest() {
        installBattleSoldiers();
        for (int setting = 48; setting <= 55; ++setting)
            setSetting(static_cast<Setting>(setting), 100);
        battle.initBattle();
    }

    // Loads a side's hero and its lines, with what the stats step would give them.
    OM_HeroOfCity& setSide(int side, std::int64_t heroId, const std::vector<LineSetup>& lines) {
        return loadBattleSide(battle, side, heroId, lines);
    }

    void fight(int sides) {
        if (battle.checkWinner(true))
            return;
        battle.preBattle(sides);
        if (battle.checkWinner(true))
            return;
        battle.mainBattle(sides);
        battle.checkWinner(false);
    }

    // The rows as "type text".
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        if (battle.battleLog)
            for (Row row : Rows(*battle.battleLog))
                out.push_back(std::to_string(row.getInt(3)) + " " + row.getUtfString(4));
        return out;
    }

    // Scripts the draws; the test fails if more are taken than given.
    void script(std::deque<int> draws) {
        draws_ = std::move(draws);
        random_.emplace([this] {
            if (draws_.empty()) {
                ADD_FAILURE() << "a draw more than scripted";
                return 0;
            }
            const int next = draws_.front();
            draws_.pop_front();
            return next;
        });
    }
    std::size_t drawsLeft() const { return draws_.size(); }

    FakeHost host;
    OM_ClientBattle battle;

private:
    std::deque<int> draws_;
    std::optional<ScopedRandomSource> random_;
};
