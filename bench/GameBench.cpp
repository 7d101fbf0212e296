// The whole game on the headless host: a frame of a full city, the way in from launch, and a battle.
#include "bench/Stage.h"

#include "battle/OM_ClientBattle.h"
#include "engine/Director.h"
#include "engine/system/Stats.h"
#include "hosts/common/Landmarks.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "realm/rules/CityRules.h"
#include "realm/state/SaveFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kCityBuildings = 100;
constexpr double kFrame = 1.0 / 30; // the headless host's frame
constexpr int kSettlingFrames = 120;

// Tiles from the top corner of the buildable area; the quarter in front of a new city is left free.
constexpr int kFreeQuarter = 13;
constexpr int kAreaSide = 22;
constexpr int kVillageSide = 3;
constexpr int kMostVillages = 5; // the building table's limit

// Works straight on the realm's city, with no command, so a game already running is not told of
// it. The city must hold at least one building, whose producingSince the new ones share. Villages
// go first, because they need 3 by 3 free tiles; single tiles then fill the gaps.
void fillCity(realm::City& city, const realm::Tables& tables) {
    using realm::building::Flowers, realm::building::Oak, realm::building::Village;
    std::vector<std::vector<bool>> taken(kAreaSide, std::vector<bool>(kAreaSide));
    const realm::Time since = city.buildings.front().producingSince; // by the realm's clock
    // side only marks tiles as taken, while the size stored comes from the building table. Callers
    // must keep x + side and y + side within kAreaSide, as nothing here checks the index into
    // taken.
    const auto place = [&](int type, int x, int y, int side) {
        for (int i = x; i < x + side; ++i)
            for (int j = y; j < y + side; ++j)
                taken[i][j] = true;
        city.buildings.push_back({.id = city.nextBuildingId++,
                                  .type = type,
                                  .level = 1,
                                  .x = realm::kAreaOrigin + x,
                                  .y = realm::kAreaOrigin + y,
                                  .size = tables["B_BuildingType"].find(type)["size"],
                                  .producingSince = since});
    };
    // Starts of 13 and 17 fit on each axis, since 17 + 3 = 20, while 21 + 3 = 24 passes 22. That
    // gives at most four villages, with a free tile between neighbours. Villages the city already
    // had count towards the limit.
    for (int x = kFreeQuarter; x + kVillageSide <= kAreaSide; x += kVillageSide + 1)
        for (int y = kFreeQuarter; y + kVillageSide <= kAreaSide; y += kVillageSide + 1)
            if (std::ranges::count(city.buildings, Village, &realm::Building::type) < kMostVillages)
                place(Village, x, y, kVillageSide);
    // With four villages placed, 81 - 36 = 45 tiles remain, and filling stops early once the city
    // has kCityBuildings. The parity of x + y alternates the two types: (13, 16) sums to 29 and
    // gets Oak, (14, 16) sums to 30 and gets Flowers.
    for (int x = kFreeQuarter; x < kAreaSide; ++x)
        for (int y = kFreeQuarter; y < kAreaSide && std::ssize(city.buildings) < kCityBuildings; ++y)
            if (!taken[x][y])
                place((x + y) % 2 ? Oak : Flowers, x, y, 1);
}

std::unique_ptr<HeadlessGame> stage;

} // namespace

// Built on the first call and shared by later ones until endStage, which leaves earlier references
// dangling. It throws if the city cannot be entered.
HeadlessGame& cityStage() {
    if (!stage) {
        stage = std::make_unique<HeadlessGame>();
        if (!enterCity(*stage))
            throw std::runtime_error("the city was not reached");
        realm::Realm& realm = stage->host().realm();
        fillCity(realm.world.accounts.at(0).kingdoms.at(0).cities.at(0), realm.tables);
        // The added buildings exist only in the realm's memory until this save, so it must come
        // before the restart.
        realm::saveWorld(realm.options.saveFile, realm.world);
        stage->restart();
        if (!enterCity(*stage))
            throw std::runtime_error("the full city was not reached");
        // 120 frames of 1/30 second let four seconds of game time pass before anyone measures.
        stage->wait(kSettlingFrames * kFrame);
    }
    return *stage;
}

void endStage() {
    stage.reset();
}

namespace {

void city_frame_cpu(benchmark::State& state) {
    HeadlessGame& game = cityStage();
    // The first frame that is built shows the city's labels for the first time.
    director().buildFrame();
    // A copy, taken after the warming frame, so that its label work stays out of the differences
    // below.
    const EngineStats before = engineStats();
    for (auto _ : state) {
        // Time passing is measured here together with the building of the frame.
        game.wait(kFrame);
        director().buildFrame();
    }
    const EngineStats& after = engineStats();
    state.counters["draw_calls"] = after.drawCalls;
    state.counters["buildings"] = static_cast<double>(g_Country->selectedCity->buildings->count());
    state.counters["text_rasterised"] = after.textRasterisations - before.textRasterisations;
    state.counters["files_read"] = after.filesRead - before.filesRead;
    // An idle city should need no new text and no file, so a single one of either fails the run.
    if (after.textRasterisations != before.textRasterisations || after.filesRead != before.filesRead)
        state.SkipWithError(("idle frames rasterised " +
                             std::to_string(after.textRasterisations - before.textRasterisations) + " texts and read " +
                             std::to_string(after.filesRead - before.filesRead) + " files")
                                .c_str());
}

void launch_to_city(benchmark::State& state) {
    // The shared game is ended first, so that it does not live beside the ones launched here; a
    // later cityStage call has to build it again.
    endStage();
    for (auto _ : state) {
        auto game = std::make_unique<HeadlessGame>();
        if (!enterCity(*game))
            state.SkipWithError("the city was not reached");
        // Leaving, and the removal of the data folder, are no part of the way in.
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

// Five lines a side: four that fight and one of magic units, against a dungeon's monsters.
struct Army {
    // Both arrays are indexed by slot: in kAttackers, slot 4 fields 6 units of type 10.
    std::array<int, kBattleSlots> types;
    std::array<int, kBattleSlots> counts;
};
constexpr Army kAttackers{{1, 2, 3, 4, 10}, {400, 300, 250, 120, 6}};
constexpr Army kMonsters{{21, 22, 23, 24, 31}, {380, 320, 200, 100, 4}};

std::unique_ptr<OM_HeroOfCity> heroWith(std::int64_t id, const Army& army) {
    auto hero = std::make_unique<OM_HeroOfCity>();
    hero->id = id;
    hero->info.level = 10;
    SFSArray rows;
    // The order within a row matters, as the values carry no names: hero id, slot, type, count.
    // Slot 4 of kAttackers for hero 1 gives 1, 4, 10, 6.
    for (int slot = 0; slot < kBattleSlots; ++slot)
        rows.add(Nested(SFSArray{Long(id), Int(slot), Int(army.types[slot]), Int(army.counts[slot])}));
    hero->setTroops(rows);
    return hero;
}

void battle(benchmark::State& state) {
    // Called for its effect alone: g_Country and its selected city are read below.
    cityStage();
    OM_ClientBattle battle;
    std::int64_t logRows = 0;
    for (auto _ : state) {
        // One battle object serves all iterations, so it is cleaned first and given new heroes
        // with full troops. The country and city are lent as plain pointers.
        battle.clean();
        battle.country[0] = g_Country.get();
        battle.city[0] = g_Country->selectedCity.get();
        battle.hero[0] = heroWith(1, kAttackers);
        battle.hero[1] = heroWith(-1, kMonsters);
        battle.startBattle(BattleKind::Dungeon);
        battle.setBattleResult_AttackDungeon();
        if (!battle.battleLog || !battle.report)
            state.SkipWithError("the battle left no log or no report");
        logRows += battle.battleLog ? battle.battleLog->size() : 0;
    }
    // The sum is divided by the iterations: 120 rows over 3 battles show as 40.
    state.counters["log_rows"] = benchmark::Counter(static_cast<double>(logRows), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(city_frame_cpu)->Unit(benchmark::kMillisecond);
BENCHMARK(battle)->Unit(benchmark::kMillisecond);
BENCHMARK(launch_to_city)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);
