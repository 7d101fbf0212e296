// What one command costs the realm as its world grows: a ruler's city refresh, a return to the game, the founding of a
// new kingdom, the reads of the alliance screens, a page of the alliances' ranking, the first command after the clock
// moved on an hour, the first and the next command of a second, a ruler's first command after a day away, requests
// that name a kingdom no one bears, an unallied ruler's alliance screen with and without an office, a join, the
// founding and the end of an alliance, and a refusal in a world a hundred days old, in a world of few accounts and of
// thousands, each with its kingdom. Kept in a database, as a running realm keeps them.
#include "realm/Folders.h"
#include "realm/Realm.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/rules/Referee.h"
#include "realm/state/RecordForm.h"
#include "realm/state/RowBody.h"
#include "realm/world/Alliances.h"
#include "realm/world/Raids.h"
#include "wire/NSData.h"
#include "wire/SFSObject.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

class Player {
public:
    Player(realm::Realm& realm, std::string device) : realm_(realm), device_(std::move(device)) {}

    // A new account, its kingdom in the first zone, signed in to the game server; again, a return to it.
    void found() {
        SFSArray entry{Utf("undef")};
        while (entry.size() < 8)
            entry.add(Utf("undef"));
        entry.add(Utf(device_));
        session_.server = realm::ServerKind::Entry;
        const SFSObject answer = send("new.entry.j", entry);
        const std::string key = answer.getSFSArray("body")->getUtfString(0);
        send("zone.select", {Int(1)});
        session_.server = realm::ServerKind::Game;
        send("login.zone", {Utf(key), Short(-999), Short(-999), Byte(0)});
        const SFSObject country = send("country.info.general", {Long(-1)});
        const Row body = country.getSFSArray("body");
        kingdom_ = body.getRow(0).getLong(0);
        city_ = body.getRows(1)[0].getLong(0);
    }

    SFSObject refresh() { return send("city.info.refresh", {Long(kingdom_), Long(city_)}); }

    realm::Id kingdom() const { return kingdom_; }
    realm::Id city() const { return city_; }

    // The city refresh as orrimund-realm serves it to a ruler back after a time away: each raid of the rivals meanwhile
    // is fought aside, the refresh refused for now and asked again with the runs fought so far. The fighting is the
    // raider's, not the realm's, and is not timed; without a state, nothing is. Counts the raids fought.
    SFSObject refreshFightingAside(benchmark::State* state = nullptr, int* raids = nullptr) {
        session_.fightsAside = true;
        for (;;) {
            SFSObject answer = answerTo("city.info.refresh", {Long(kingdom_), Long(city_)});
            if (!session_.runToFight) {
                session_.foughtAside.clear();
                if (answer.getByte("r_cd") != 0)
                    throw std::runtime_error("the realm refused city.info.refresh");
                return answer;
            }
            if (state)
                state->PauseTiming();
            realm::RunAside run = std::move(*session_.runToFight);
            realm::fight(run);
            if (raids && run.submit)
                ++*raids;
            session_.foughtAside.push_back(std::move(run));
            if (state)
                state->ResumeTiming();
        }
    }

    // A command about the ruler's kingdom: its id, then the rest.
    SFSObject ask(std::string_view command, const SFSArray& rest = {}) {
        SFSArray body{Long(kingdom_)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return send(command, std::move(body));
    }

    // The same, for a command that the realm is to refuse.
    void askRefused(std::string_view command, const SFSArray& rest) {
        SFSArray body{Long(kingdom_)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        if (answerTo(command, std::move(body)).getByte("r_cd") == 0)
            throw std::runtime_error("the realm took " + std::string(command));
    }

private:
    SFSObject answerTo(std::string_view command, SFSArray body) {
        const SFSObject request{{"body", std::move(body)}, {"ps", SFSArray{Int(2), Int(-1), Int(49)}}};
        return SFSObject::newFromBinaryData(realm_.answer(session_, command, request.toBinary().bytes()));
    }
    SFSObject send(std::string_view command, SFSArray body) {
        SFSObject answer = answerTo(command, std::move(body));
        if (answer.getByte("r_cd") != 0)
            throw std::runtime_error("the realm refused " + std::string(command));
        return answer;
    }

    realm::Realm& realm_;
    std::string device_;
    realm::Session session_;
    realm::Id kingdom_ = -1;
    realm::Id city_ = -1;
};

// Shared: as orrimund-realm runs it, whose commits look only at what a command reached and whose world only commands
// change.
enum class Kept { LookingAtEverything, Shared };

struct World {
    // Each account's ruler, once its kingdom is founded, may do more: the number counts from 0.
    using Founded = std::function<void(Player&, int number)>;

    explicit World(int accounts, Kept kept = Kept::LookingAtEverything, const Founded& founded = {})
        : file(std::filesystem::temp_directory_path() /
               ("realm-bench-" + std::to_string(::getpid()) + "-" + std::to_string(accounts) + ".db")),
          realm(std::make_unique<realm::Realm>(realm::Options{.tablesFolder = realm::bundledFolder("tables"),
                                                              .saveFile = file,
                                                              .clock = [this] { return std::time(nullptr) + ahead; },
                                                              .lookAtEverything = kept != Kept::Shared,
                                                              .timePassesBetweenCommands = kept == Kept::Shared,
                                                              .changedFromOutside = kept != Kept::Shared,
                                                              .skipFirstTutorial = true})) {
        for (int number = 0; number < accounts; ++number) {
            Player player(*realm, "bench-device-" + std::to_string(number));
            player.found();
            if (founded)
                founded(player, number);
        }
    }
    ~World() {
        realm.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
    }

    std::filesystem::path file;
    realm::Time ahead = 0; // how far the realm's clock has been set ahead of the machine's
    std::unique_ptr<realm::Realm> realm;
};

void cityRefresh(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    Player ruler(*world.realm, "bench-ruler");
    ruler.found();
    for (auto _ : state)
        benchmark::DoNotOptimize(ruler.refresh());
}
BENCHMARK(cityRefresh)->Arg(10)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// Each of the world's accounts has signed in since the realm started, so it holds a key and a chat token.
void returnToTheGame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), Kept::Shared);
    Player ruler(*world.realm, "bench-ruler");
    ruler.found();
    for (auto _ : state)
        ruler.found();
}
BENCHMARK(returnToTheGame)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

void newKingdom(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    int number = 0;
    for (auto _ : state)
        Player(*world.realm, "bench-newcomer-" + std::to_string(number++)).found();
}
BENCHMARK(newKingdom)->Arg(10)->Arg(3000)->Iterations(200)->Unit(benchmark::kMicrosecond);

// A new ruler's kingdom as the row that keeps it: written, read back to check it and digested, as every command that
// changes the kingdom has it; and read from the row, as a give-back or a start does.
void kingdomRow(benchmark::State& state, bool reading) {
    World world(1);
    Player ruler(*world.realm, "bench-ruler");
    ruler.found();
    realm::Kingdom kingdom = realm::store::ownRowOf(*realm::findKingdom(world.realm->world, ruler.kingdom()));
    const realm::Bytes body = realm::store::bodyOf(kingdom).first;
    const std::string key = std::to_string(kingdom.id);
    for (auto _ : state) {
        if (reading)
            benchmark::DoNotOptimize(realm::store::recordOf<realm::Kingdom>(body, key));
        else
            benchmark::DoNotOptimize(realm::store::bodyOf(kingdom));
    }
    state.counters["rowBytes"] = static_cast<double>(body.size());
}
BENCHMARK_CAPTURE(kingdomRow, write, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(kingdomRow, read, true)->Unit(benchmark::kMicrosecond);

// A world of so many alliances, by default five accounts an alliance as the load test seeds it: one account in so
// many founds an alliance, and most of the others apply to one. Seeded once for each size and shared by the reads.
struct AlliedWorld {
    static constexpr int kAccountsPerAlliance = 5;

    AlliedWorld(int alliances, int accountsPerAlliance)
        : world(alliances * accountsPerAlliance, Kept::Shared, [&](Player& player, int number) {
              if (number < alliances) {
                  const SFSObject answer =
                      player.ask("guild.create", {Utf("Bench " + std::to_string(number)), Utf("")});
                  founded.push_back(answer.getSFSArray("body")->getSFSArray(0)->getLong(0));
                  if (number == 0)
                      founder.emplace(player);
                  if (number == alliances - 1)
                      lastFounder.emplace(player);
              } else if (const int applicant = number - alliances; applicant % accountsPerAlliance != 0) {
                  player.ask("guild.apply", {Long(founded[static_cast<std::size_t>(applicant % alliances)])});
                  if (!this->applicant)
                      this->applicant.emplace(player);
              } else if (loners.size() < kLoners) {
                  loners.push_back(player);
              }
          }) {}

    static AlliedWorld& of(int alliances, int accountsPerAlliance = kAccountsPerAlliance) {
        static std::map<std::pair<int, int>, std::unique_ptr<AlliedWorld>> seeded;
        auto& one = seeded[{alliances, accountsPerAlliance}];
        if (!one)
            one = std::make_unique<AlliedWorld>(alliances, accountsPerAlliance);
        return *one;
    }

    std::vector<realm::Id> founded;
    std::optional<Player> founder;     // of the first alliance
    std::optional<Player> applicant;   // the first to wait on a waiting list, in no alliance
    std::optional<Player> lastFounder; // of the alliance founded last
    static constexpr std::size_t kLoners = 5;
    std::vector<Player> loners; // the first who neither founded nor applied
    std::size_t oldestLeft = 1; // of the founded, the first that no bench has ended yet

    // What a bench takes of the world. A world that lacks it was seeded wrong, and the bench is skipped, saying so.
    struct Needs {
        bool founder = false;
        bool applicant = false;
        bool lastFounder = false;
        std::size_t loners = 0;
    };
    bool lacks(benchmark::State& state, Needs needs) const {
        const char* missing = (needs.founder && !founder) || (needs.lastFounder && !lastFounder)
                                  ? "no alliance was founded"
                              : needs.applicant && !applicant ? "no one applied"
                              : loners.size() < needs.loners  ? "everyone applied or founded"
                                                              : nullptr;
        if (missing)
            state.SkipWithError(missing);
        return missing != nullptr;
    }
    World world;
};

// The two allied worlds that the alliance benches compare: 1,000 accounts and 205 alliances, and 20,000 and 10,005
// (the rivals' five among them).
void inBothAlliedWorlds(benchmark::internal::Benchmark* bench) {
    bench->Args({200, 5})->Args({10'000, 2})->Unit(benchmark::kMicrosecond);
}

// What the realm does between commands, once the seconds have left it any, done before the clock moves on; and how
// many steps it took.
int finishTheBackground(realm::Realm& realm) {
    int steps = 0;
    while (realm.passTime())
        ++steps;
    return steps;
}

// The founder's first command after the realm's clock was set so far ahead, timed alone: what the realm does between
// commands is done before the clock moves on.
template <class Command>
void timeFirstCommandAfter(benchmark::State& state, AlliedWorld& allied, realm::Time away, Command command) {
    if (allied.lacks(state, {.founder = true}))
        return;
    Player& founder = *allied.founder;
    for (auto _ : state) {
        state.PauseTiming();
        finishTheBackground(*allied.world.realm);
        allied.world.ahead += away;
        state.ResumeTiming();
        benchmark::DoNotOptimize(command(founder));
    }
}

// One read of the alliance screens, by the founder of one of so many alliances.
void allianceRead(benchmark::State& state, std::string_view command) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)));
    const SFSArray rest{Long(allied.founded.front())};
    if (allied.lacks(state, {.founder = true}))
        return;
    Player& founder = *allied.founder;
    for (auto _ : state)
        benchmark::DoNotOptimize(founder.ask(command, rest));
}
BENCHMARK_CAPTURE(allianceRead, ownAlliance, "country.info.guild")->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(allianceRead, members, "guild.info.member")->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(allianceRead, waitingList, "guild.info.apply")->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

// An application to a players' alliance on whose waiting list so many others wait: a few, or as many as it holds (the
// 20 its managers are shown and the 480 in turn behind them) once an hour has passed, so that some of those shown gave
// way. At the bound, the newcomer takes the place in turn of the one that gave way longest ago. Each newcomer signed
// in beforehand, and each applies once.
void applyToAWaitingList(benchmark::State& state) {
    constexpr int kNewcomers = 20;
    constexpr realm::Time kHourAndASecond = 3601;
    const int waiting = static_cast<int>(state.range(0));
    realm::Id alliance = 0;
    std::vector<Player> newcomers;
    World world(1 + waiting + kNewcomers, Kept::Shared, [&](Player& player, int number) {
        if (number == 0)
            alliance = player.ask("guild.create", {Utf("Bench waiting"), Utf("")})
                           .getSFSArray("body")
                           ->getSFSArray(0)
                           ->getLong(0);
        else if (number <= waiting)
            player.ask("guild.apply", {Long(alliance)});
        else
            newcomers.push_back(player);
    });
    realm::Realm& realm = *world.realm;
    world.ahead += kHourAndASecond;
    finishTheBackground(realm);
    if (const realm::Alliance* found = realm::findAlliance(std::as_const(realm.world), alliance);
        !found || std::ssize(found->applicants) < waiting) {
        state.SkipWithError("the waiting list does not hold every applicant");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        finishTheBackground(realm);
        Player& newcomer = newcomers.at(next++);
        state.ResumeTiming();
        newcomer.ask("guild.apply", {Long(alliance)});
    }
}
BENCHMARK(applyToAWaitingList)->Arg(10)->Arg(500)->Iterations(15)->Unit(benchmark::kMicrosecond);

// A ruler's city refresh, the first command after the realm's clock was set an hour ahead, in a world of so many
// alliances: the time it passes, it passes for its share of the alliances alone.
void firstCommandAfterAnHour(benchmark::State& state) {
    constexpr realm::Time kHour = 3600;
    timeFirstCommandAfter(state, AlliedWorld::of(static_cast<int>(state.range(0))), kHour,
                          [](Player& founder) { return founder.refresh(); });
}
BENCHMARK(firstCommandAfterAnHour)->Arg(10)->Arg(2000)->Unit(benchmark::kMillisecond);

// A ruler's city refresh in a world of 20,000 accounts and 10,000 alliances: the first command after the realm's
// clock moved on a second, and the next command within that second. What the realm does each second between commands
// is done before the clock moves on, outside the time measured.
void commandOfASecond(benchmark::State& state, bool first) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.founder = true}))
        return;
    Player& founder = *allied.founder;
    realm::Realm& realm = *allied.world.realm;
    for (auto _ : state) {
        state.PauseTiming();
        finishTheBackground(realm);
        allied.world.ahead += 1;
        if (!first) {
            benchmark::DoNotOptimize(founder.refresh());
            finishTheBackground(realm);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(founder.refresh());
    }
}
BENCHMARK_CAPTURE(commandOfASecond, first, true)->Args({10'000, 2})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(commandOfASecond, next, false)->Args({10'000, 2})->Unit(benchmark::kMicrosecond);

// What the realm does between commands after the first command of a second, in all and in steps, in a world of
// 20,000 accounts and 10,000 alliances: no command waits behind more than a step.
void backgroundOfASecond(benchmark::State& state) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.founder = true}))
        return;
    Player& founder = *allied.founder;
    realm::Realm& realm = *allied.world.realm;
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        finishTheBackground(realm);
        allied.world.ahead += 1;
        benchmark::DoNotOptimize(founder.refresh());
        state.ResumeTiming();
        steps += finishTheBackground(realm) + 1;
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(backgroundOfASecond)->Args({10'000, 2})->Unit(benchmark::kMicrosecond);

// A request that names a kingdom no one bears, in a world of 1,000 and of 20,000 accounts: an alliance's invitation by
// its founder, and a present, which every player may give.
void madeUpKingdom(benchmark::State& state, std::string_view command) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.founder = true}))
        return;
    Player& founder = *allied.founder;
    const auto madeUp = [](std::int64_t number) { return Long(std::int64_t{900'000'000} + number); };
    std::int64_t number = 0;
    for (auto _ : state) {
        if (command == "guild.admin.invite")
            founder.askRefused(command, {Long(allied.founded.front()), madeUp(number++)});
        else
            founder.askRefused(command, {madeUp(number++)});
    }
}
BENCHMARK_CAPTURE(madeUpKingdom, invite, "guild.admin.invite")->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(madeUpKingdom, present, "present.give")->Apply(inBothAlliedWorlds);

// Look-ups of other kingdoms and of the market's lots by the founder of the first alliance, in a world of 1,000 and
// of 20,000 accounts, all in one zone: the target list by war medals, one kingdom by id, the kingdoms whose names hold
// a rival's name and the alliances whose names hold the first founded one's, a page of the resource lots, a lot that no
// one offers and a letter to a kingdom that no one bears, by id and by name. The last three are refused.
enum class LookUp {
    TargetsByMedals,
    KingdomById,
    KingdomsByName,
    AlliancesByName,
    ResourceLots,
    LotNoOneOffers,
    LetterToAnId,
    LetterToAName
};

void lookUp(benchmark::State& state, LookUp lookUp) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!allied.founder || allied.loners.empty()) {
        state.SkipWithError("no alliance was founded, or everyone applied");
        return;
    }
    Player& founder = *allied.founder;
    const realm::Realm& realm = *allied.world.realm;
    constexpr int kResourcePageSize = 69;
    constexpr int kFood = 2;
    const auto madeUp = [](std::int64_t number) { return std::int64_t{900'000'000} + number; };
    // As long as a ruler may type it.
    const std::string rivalsName = realm.world.rivals.front().name.substr(0, 14);
    std::int64_t number = 0;
    for (auto _ : state) {
        switch (lookUp) {
        case LookUp::TargetsByMedals:
            benchmark::DoNotOptimize(founder.ask(
                "battle.info.target1", {Long(founder.city()), Int(0), Int(1'000'000), Int(0), Int(9), Int(0)}));
            break;
        case LookUp::KingdomById:
            benchmark::DoNotOptimize(
                founder.ask("battle.info.target3", {Long(founder.city()), Long(allied.loners.front().kingdom())}));
            break;
        case LookUp::KingdomsByName:
            benchmark::DoNotOptimize(
                founder.ask("battle.info.target2", {Long(founder.city()), Utf(rivalsName), Int(0)}));
            break;
        case LookUp::AlliancesByName:
            benchmark::DoNotOptimize(founder.ask("guild.info.list2", {Utf("Bench 0"), Int(0)}));
            break;
        case LookUp::ResourceLots:
            benchmark::DoNotOptimize(
                founder.ask("market.info.res", {Long(founder.city()), Byte(kFood), Int(1),
                                                Int(realm.tables.setting(kResourcePageSize)), Int(1)}));
            break;
        case LookUp::LotNoOneOffers:
            founder.askRefused("market.buy.res",
                               {Long(founder.city()), Long(madeUp(number++)), Int(1), Byte(kFood), Int(1), Int(1)});
            break;
        case LookUp::LetterToAnId:
            founder.askRefused("mail.send", {Int(0), Long(madeUp(number++)), Utf(""), Utf("A title"), Utf("A letter")});
            break;
        case LookUp::LetterToAName:
            founder.askRefused("mail.send", {Int(1), Long(-1), Utf("Nobody " + std::to_string(number++)),
                                             Utf("A title"), Utf("A letter")});
            break;
        }
    }
}
BENCHMARK_CAPTURE(lookUp, targetsByMedals, LookUp::TargetsByMedals)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(lookUp, kingdomById, LookUp::KingdomById)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(lookUp, kingdomsByName, LookUp::KingdomsByName)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(lookUp, alliancesByName, LookUp::AlliancesByName)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(lookUp, resourceLots, LookUp::ResourceLots)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(lookUp, lotNoOneOffers, LookUp::LotNoOneOffers)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(lookUp, letterToAnId, LookUp::LetterToAnId)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(lookUp, letterToAName, LookUp::LetterToAName)->Apply(inBothAlliedWorlds);

// A page of the food lots by the founder of the first alliance, in a world of 1,000 accounts and of 20,000, where
// every other ruler has a lot up: fifty of them food, the others wood. A page costs the lots of what it asks for.
void marketAmongLots(benchmark::State& state) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.founder = true}))
        return;
    Player& founder = *allied.founder;
    realm::Realm& realm = *allied.world.realm;
    realm::World& world = realm.world;
    constexpr int kResourcePageSize = 69;
    constexpr int kFoodLots = 50;
    // Put up from outside, for this bench alone, and taken down once it is done; the kept orders are told.
    const auto told = [&] {
        world.rankings.noteChangedKingdoms(std::nullopt);
        ++world.rankings.changes;
    };
    int number = 0;
    for (realm::Account& account : world.accounts)
        for (realm::Kingdom& kingdom : account.kingdoms)
            if (kingdom.id != founder.kingdom() && !kingdom.cities.empty())
                kingdom.cities.front().sales.resources.push_back(
                    {.id = world.newId(),
                     .type = number++ < kFoodLots ? realm::resource::Food : realm::resource::Wood,
                     .quantity = 100,
                     .price = 1'000});
    told();
    const SFSArray page{Long(founder.city()), Byte(realm::resource::Food), Int(1),
                        Int(realm.tables.setting(kResourcePageSize)), Int(1)};
    int shown = 0;
    for (auto _ : state)
        shown = founder.ask("market.info.res", page).getSFSArray("body")->getInt(0);
    state.counters["found"] = shown;
    for (realm::Account& account : world.accounts)
        for (realm::Kingdom& kingdom : account.kingdoms)
            if (kingdom.id != founder.kingdom() && !kingdom.cities.empty())
                kingdom.cities.front().sales.resources.pop_back();
    told();
}
BENCHMARK(marketAmongLots)->Apply(inBothAlliedWorlds);

// An unallied ruler's read of its alliance screen, which answers the applications it has waiting, in a world of 1,000
// accounts and 205 alliances, and of 20,000 and 10,005.
void unalliedOwnAlliance(benchmark::State& state) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.applicant = true}))
        return;
    Player& applicant = *allied.applicant;
    for (auto _ : state)
        benchmark::DoNotOptimize(applicant.ask("country.info.guild", {Long(-1)}));
}
BENCHMARK(unalliedOwnAlliance)->Apply(inBothAlliedWorlds);

// An unallied ruler with an alliance office reads its alliance screen, in a world of 1,000 accounts and 205 alliances,
// and of 20,000 and 10,005: invited by the rivals' alliance that looked for it at its first read; or by the alliance
// founded last, which no rival then invites it beside; or by none, every rivals' alliance that chooses its members
// being full.
enum class InvitedBy { TheRivals, TheLastAlliance, None };

void unalliedRulerWithAnOffice(benchmark::State& state, InvitedBy invitedBy) {
    constexpr int kAllianceOffice = 18;
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.lastFounder = true, .loners = AlliedWorld::kLoners}))
        return;
    Player& ruler = allied.loners[static_cast<std::size_t>(invitedBy)];
    realm::World& world = allied.world.realm->world;
    if (invitedBy == InvitedBy::TheLastAlliance)
        allied.lastFounder->ask("guild.admin.invite", {Long(allied.founded.back()), Long(ruler.kingdom())});
    // Filled from outside, for this bench alone, with members that no kingdom is: no command reaches them, and they go
    // once it is done.
    std::map<realm::Id, std::size_t> filled;
    if (invitedBy == InvitedBy::None)
        for (realm::Alliance& alliance : world.allianceBook.alliances)
            if (alliance.id >= realm::kFirstSeededAllianceId && !alliance.admitsFreely) {
                filled[alliance.id] = alliance.members.size();
                for (realm::Id madeUp = 900'000'000; !realm::isFull(allied.world.realm->tables, alliance); ++madeUp)
                    alliance.members.push_back({.kingdom = madeUp});
            }
    // Built from outside, for the bench: the ruler's own next command keeps it.
    realm::City& city = realm::findKingdom(world, ruler.kingdom())->cities.front();
    if (std::ranges::none_of(city.buildings, [](const realm::Building& one) { return one.type == kAllianceOffice; }))
        city.buildings.push_back({.id = city.nextBuildingId++, .type = kAllianceOffice, .level = 1, .x = 20, .y = 20});
    benchmark::DoNotOptimize(ruler.ask("country.info.guild", {Long(-1)}));
    for (auto _ : state)
        benchmark::DoNotOptimize(ruler.ask("country.info.guild", {Long(-1)}));
    for (const auto& [id, members] : filled)
        realm::findAlliance(world, id)->members.resize(members);
}
BENCHMARK_CAPTURE(unalliedRulerWithAnOffice, byTheRivals, InvitedBy::TheRivals)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(unalliedRulerWithAnOffice, byTheLastAlliance, InvitedBy::TheLastAlliance)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(unalliedRulerWithAnOffice, byNone, InvitedBy::None)->Apply(inBothAlliedWorlds);

// A ruler invited by the first alliance joins it, in a world of 1,000 accounts and 205 alliances, and of 20,000 and
// 10,005; the invitation before and the expulsion after are not timed.
void joinAmongManyAlliances(benchmark::State& state) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.founder = true, .loners = AlliedWorld::kLoners}))
        return;
    Player& founder = *allied.founder;
    Player& ruler = allied.loners[3];
    const realm::Id alliance = allied.founded.front();
    for (auto _ : state) {
        state.PauseTiming();
        finishTheBackground(*allied.world.realm);
        founder.ask("guild.admin.invite", {Long(alliance), Long(ruler.kingdom())});
        state.ResumeTiming();
        benchmark::DoNotOptimize(ruler.ask("guild.join", {Long(alliance)}));
        state.PauseTiming();
        founder.ask("guild.admin.expel", {Long(alliance), Long(ruler.kingdom())});
        state.ResumeTiming();
    }
}
BENCHMARK(joinAmongManyAlliances)->Apply(inBothAlliedWorlds);

// A ruler who stands alone founds an alliance, reads it, ends it by leaving it alone and reads its alliance screen
// again, in a world of 1,000 accounts and 205 alliances, and of 20,000 and 10,005; only the step named is timed. The
// founding's gold is put back from outside, for the bench: the ruler's own next command keeps it.
enum class FoundingStep { Found, ReadFounded, End, ReadEnded };

void foundAndEnd(benchmark::State& state, FoundingStep timed) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.loners = AlliedWorld::kLoners}))
        return;
    Player& ruler = allied.loners[4];
    realm::Realm& realm = *allied.world.realm;
    const auto step = [&](FoundingStep which, auto ask) {
        if (which != timed)
            state.PauseTiming();
        auto answer = ask();
        if (which != timed)
            state.ResumeTiming();
        return answer;
    };
    for (auto _ : state) {
        state.PauseTiming();
        finishTheBackground(realm);
        realm::findKingdom(realm.world, ruler.kingdom())->cities.front().resources[realm::resource::Gold] = 1'000'000;
        state.ResumeTiming();
        const SFSObject founded = step(FoundingStep::Found, [&] {
            return ruler.ask("guild.create", {Utf("Bench founding"), Utf("")});
        });
        const realm::Id alliance = founded.getSFSArray("body")->getSFSArray(0)->getLong(0);
        step(FoundingStep::ReadFounded, [&] { return ruler.ask("country.info.guild", {Long(alliance)}); });
        step(FoundingStep::End, [&] { return ruler.ask("guild.leave", {Long(alliance)}); });
        step(FoundingStep::ReadEnded, [&] { return ruler.ask("country.info.guild", {Long(-1)}); });
    }
}
BENCHMARK_CAPTURE(foundAndEnd, found, FoundingStep::Found)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(foundAndEnd, readFounded, FoundingStep::ReadFounded)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(foundAndEnd, end, FoundingStep::End)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(foundAndEnd, readEnded, FoundingStep::ReadEnded)->Apply(inBothAlliedWorlds);

// The leader of one of the first alliances founded, alone in it, ends it by leaving, before the hundreds or thousands
// founded after it: fifty of them a run, each signed in and back untimed. The first founder's alliance stays for the
// other cases. An ended alliance is gone for the runs after, so each takes up where the last left off: three
// repetitions fit in the smaller world.
void endAnOldAlliance(benchmark::State& state) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    realm::Realm& realm = *allied.world.realm;
    std::size_t& number = allied.oldestLeft;
    for (auto _ : state) {
        state.PauseTiming();
        finishTheBackground(realm);
        // One ended by an earlier run is gone; one that rivals joined since is passed by: its leader must hand it on
        // first.
        const auto endable = [&](realm::Id id) {
            const realm::Alliance* alliance = realm::findAlliance(realm.world, id);
            return alliance && alliance->members.size() == 1;
        };
        while (number < allied.founded.size() && !endable(allied.founded[number]))
            ++number;
        if (number >= allied.founded.size()) {
            state.SkipWithError("no old alliance is left with its leader alone");
            break;
        }
        // Back after hours away, the rivals' raids meanwhile fought first.
        Player leader(realm, "bench-device-" + std::to_string(number));
        leader.found();
        leader.refreshFightingAside();
        finishTheBackground(realm);
        const realm::Id alliance = allied.founded[number++];
        state.ResumeTiming();
        leader.ask("guild.leave", {Long(alliance)});
    }
}
BENCHMARK(endAnOldAlliance)->Apply(inBothAlliedWorlds)->Iterations(50);

// A page of the zone's alliances by rank, asked by the founder of one of so many alliances: as the world stands, and
// after a second of the alliances' time passed, which moved the standing of none.
void rankingPage(benchmark::State& state, bool afterASecond) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.founder = true}))
        return;
    Player& founder = *allied.founder;
    realm::Realm& realm = *allied.world.realm;
    constexpr int kPageSizeSetting = 83;
    const SFSArray page{Int(realm.tables.setting(kPageSizeSetting)), Int(1)};
    for (auto _ : state) {
        if (afterASecond) {
            state.PauseTiming();
            finishTheBackground(realm);
            allied.world.ahead += 1;
            benchmark::DoNotOptimize(founder.refresh());
            finishTheBackground(realm);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(founder.ask("rank.guild", page));
    }
}
// The kingdoms' ranking as a ruler who stands alone reads it, in a world of 1,000 accounts and of 20,000: the first
// fifty and the ruler's own place, which lies some hundreds or some ten thousands down.
void kingdomRanking(benchmark::State& state) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.loners = 1}))
        return;
    Player& ruler = allied.loners.front();
    for (auto _ : state)
        benchmark::DoNotOptimize(ruler.ask("rank.country2"));
}
BENCHMARK(kingdomRanking)->Apply(inBothAlliedWorlds);

BENCHMARK_CAPTURE(rankingPage, asItStands, false)->Args({2000, 5})->Args({10'000, 2})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rankingPage, afterASecond, true)->Args({2000, 5})->Args({10'000, 2})->Unit(benchmark::kMicrosecond);

// Every kingdom's part in the competitions, taken from outside.
void forgetEntries(realm::World& world) {
    for (realm::Account& account : world.accounts)
        for (realm::Kingdom& kingdom : account.kingdoms)
            kingdom.competitions.clear();
    for (realm::Kingdom& rival : world.rivals)
        rival.competitions.clear();
}

// A ruler's city refresh, and a letter to the founder of the first alliance, in a world of 1,000 accounts and 205
// alliances, and of 20,000 accounts and 10,005: with no kingdom in the competition under way, or with every one
// entered, as each would be once it won a layer. The entries are made from outside, for this bench alone, and go once
// it is done.
void amongEntries(benchmark::State& state, std::string_view command, bool entered) {
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.founder = true, .loners = 1}))
        return;
    realm::Realm& realm = *allied.world.realm;
    realm::World& world = realm.world;
    Player& writer = allied.loners.front();
    finishTheBackground(realm);
    benchmark::DoNotOptimize(writer.ask("comp.info", {Long(-1)}));
    if (entered) {
        for (realm::Account& account : world.accounts)
            for (realm::Kingdom& kingdom : account.kingdoms)
                realm::countForCompetition(world, realm.tables, kingdom, realm::target::DungeonLayer, realm.now());
        for (realm::Kingdom& rival : world.rivals)
            realm::countForCompetition(world, realm.tables, rival, realm::target::DungeonLayer, realm.now());
    }
    // What every commit looks at, and every new id writes.
    state.counters["worldRowBytes"] =
        static_cast<double>(realm::toWire(world, realm::Form::Row).object()->toBinary().bytes().size());
    const SFSArray letter{Int(0), Long(allied.founder->kingdom()), Utf(""), Utf("Terms"), Utf("Shall we trade?")};
    // The day's count starts again here too: what the cases before this one wrote counts against the same day, and
    // with them this case would pass the day's limit before its own first start again.
    int letters = 0;
    if (command == "mail.send")
        realm::findKingdom(world, writer.kingdom())->lettersToday = 0;
    for (auto _ : state) {
        if (command == "mail.send") {
            // A ruler writes so many letters a day: the count starts again, from outside, before it is reached.
            if (++letters % 50 == 0) {
                state.PauseTiming();
                realm::findKingdom(world, writer.kingdom())->lettersToday = 0;
                state.ResumeTiming();
            }
            benchmark::DoNotOptimize(writer.ask(command, letter));
        } else {
            benchmark::DoNotOptimize(writer.refresh());
        }
    }
    if (entered)
        forgetEntries(world);
}
BENCHMARK_CAPTURE(amongEntries, refreshNoneEntered, "city.info.refresh", false)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(amongEntries, refreshAllEntered, "city.info.refresh", true)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(amongEntries, letterNoneEntered, "mail.send", false)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(amongEntries, letterAllEntered, "mail.send", true)->Apply(inBothAlliedWorlds);

// A case of a ruler coming back measures a world in which the rivals raid: as for the driver, the raider must be
// beside the bench, and fight every battle asked of it.
bool raiderIsBeside(benchmark::State& state) {
    if (::access(realm::defaultRaider().c_str(), X_OK) == 0)
        return true;
    state.SkipWithError("the rivals' raids are fought by orrimund-raider, which is not beside orrimund-bench");
    return false;
}

// Days enough that a world in which the rivals raid has seen one: four chances in six a day, one in two each.
constexpr int kDaysOfSomeRaid = 8;

void requireRaids(benchmark::State& state, const realm::Realm& realm, int raids, std::int64_t days) {
    if (realm.battles.unfought > 0)
        state.SkipWithError("orrimund-raider did not fight every battle asked of it");
    else if (raids == 0 && days >= kDaysOfSomeRaid)
        state.SkipWithError("no rival raided in all those days");
}

// The same ruler's next command, a city refresh within the second, in microseconds.
double nextCommandMicroseconds(Player& ruler) {
    constexpr int kTimes = 200;
    ruler.refresh();
    const auto from = std::chrono::steady_clock::now();
    for (int n = 0; n < kTimes; ++n)
        benchmark::DoNotOptimize(ruler.refresh());
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count() / kTimes;
}

// A ruler's first city refresh after a day away, in a world of 1,000 accounts and 205 alliances, and of 20,000
// accounts and 10,005: the rivals' raids meanwhile are fought aside, as orrimund-realm has them fought, so that the
// refresh is refused for now and given back once a run, and asked again. Each iteration ages the world it shares with
// the others by a day, so it comes after them. Beside it, what the same ruler's next command costs.
void firstCommandAfterADay(benchmark::State& state) {
    constexpr realm::Time kDay = 24 * 3600;
    if (!raiderIsBeside(state))
        return;
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int raids = 0;
    timeFirstCommandAfter(state, allied, kDay,
                          [&](Player& founder) { return founder.refreshFightingAside(&state, &raids); });
    requireRaids(state, *allied.world.realm, raids, state.iterations());
    state.counters["raids"] = benchmark::Counter(raids, benchmark::Counter::kAvgIterations);
    if (allied.founder)
        state.counters["nextCommandUs"] = nextCommandMicroseconds(*allied.founder);
}
BENCHMARK(firstCommandAfterADay)->Args({200, 5})->Args({10'000, 2})->Unit(benchmark::kMillisecond);

// A present to a kingdom no one bears, which the realm refuses, in a world of 1,000 accounts and of 20,000 whose
// clock has moved a hundred days on, a day at a time, a ruler coming back to the rivals' raids each day. A refusal
// gives back, and a commit writes, what the command reached, the world's own row among it: neither that row's size
// nor the time of a refusal should grow with the days. With competitions, the ruler also looks at them each day of a
// hundred more, so that the realm runs one after the other and the raids count in them. It ages the world it shares
// with the others, so it comes last.
void refusedAfterAHundredDays(benchmark::State& state, bool competing) {
    constexpr realm::Time kDay = 24 * 3600;
    const realm::Time aged = (competing ? 200 : 100) * kDay;
    if (!raiderIsBeside(state))
        return;
    AlliedWorld& allied = AlliedWorld::of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (allied.lacks(state, {.founder = true}))
        return;
    Player& founder = *allied.founder;
    realm::Realm& realm = *allied.world.realm;
    int raids = 0;
    const realm::Time from = allied.world.ahead;
    while (allied.world.ahead < aged) {
        finishTheBackground(realm);
        allied.world.ahead = std::min(allied.world.ahead + kDay, aged);
        founder.refreshFightingAside(nullptr, &raids);
        if (competing)
            founder.ask("comp.info", {Long(allied.founded.front())});
    }
    finishTheBackground(realm);
    // The days passed once, for the first run of the case; those that follow find the world aged.
    if (const realm::Time days = (allied.world.ahead - from) / kDay; days > 0)
        requireRaids(state, realm, raids, days);
    std::int64_t number = 0;
    for (auto _ : state)
        founder.askRefused("present.give", {Long(std::int64_t{900'000'000} + number++)});
    state.counters["worldRowBytes"] =
        static_cast<double>(realm::toWire(realm.world, realm::Form::Row).object()->toBinary().bytes().size());
}
BENCHMARK_CAPTURE(refusedAfterAHundredDays, raided, false)->Apply(inBothAlliedWorlds);
BENCHMARK_CAPTURE(refusedAfterAHundredDays, withCompetitions, true)->Apply(inBothAlliedWorlds);

} // namespace
