#include "realm/world/Rivals.h"

#include "realm/world/Alliances.h"
#include "realm/world/Dice.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>

namespace realm {

namespace {

constexpr int kZoneSpan = 100'000; // ids of one zone's rivals
constexpr int kKingdomSpan = 100;  // ids of one rival: its cities and its heroes
constexpr int kFirstHero = 10;
constexpr int kWornPiece = 90; // the id of the one piece that a rival's hero may wear
constexpr Time kProtection = Time{3} * 24 * 3600;
constexpr int kPeoples = 4;
constexpr int kFlags = 12;
constexpr int kSpecialties[] = {resource::Steel, resource::Essence, resource::Crystal};
constexpr int kCommonStocks[] = {resource::Gold, resource::Food, resource::Iron, resource::Wood, resource::Stone};
constexpr int kLines = 4;
constexpr int kMagicFlyer = 61;
constexpr int kFlyersPerDefenseLevel = 20;
constexpr int kMostDefenseLevel = 5;
// The research of each kind of troop that a rival has taken: assault, vanguard and guard.
constexpr int kTroopResearch[] = {3, 6, 9};

enum NamePart { KingdomFirst, KingdomLast, CityFirst, CityLast, HeroName };

// The soldier types of each line: the common ones, and from a stronger class on the ones that need higher barracks.
constexpr int kWeakLines[kLines] = {1, 3, 2, 6};
constexpr int kStrongLines[kLines] = {4, 8, 7, 9};
constexpr int kStrongFromClass = 5;

struct Plot {
    int type;
    int x;
    int y;
};

enum BuildingLevel { Castle, Ordinary, Tower };

constexpr int kDefenseTower = 11;
constexpr std::pair<Plot, BuildingLevel> kLayout[] = {
    {{building::Castle, 3, 3}, Castle},         {{building::HallOfHeroes, 13, 5}, Ordinary},
    {{building::Warehouse, 13, 0}, Ordinary},   {{building::LumberMill, 19, 1}, Ordinary},
    {{building::StoneCutter, 19, 7}, Ordinary}, {{building::Barrack, 5, 13}, Ordinary},
    {{building::Farm, 0, 13}, Ordinary},        {{building::Village, 1, 19}, Ordinary},
    {{building::IronWorks, 7, 19}, Ordinary},   {{kDefenseTower, 13, 13}, Tower},
    {{building::Oak, 1, 1}, Ordinary},          {{building::Flowers, 12, 10}, Ordinary},
};
// Where its allies leave their presents and trap boxes, in the capital.
constexpr int kCapitalType = 0;
constexpr Plot kAllianceBuildings[] = {{building::AllianceOffice, 18, 13}, {building::AllianceStatue, 14, 18}};

std::vector<std::string> partsOf(const Tables& tables, NamePart part) {
    std::vector<std::string> texts;
    for (const content::Record& record : tables["R_RivalName"].records({{"part", part}}))
        texts.push_back(record.text("text"));
    return texts;
}

// Every name of two parts, in an order of the dice.
std::vector<std::string> namesOf(const Tables& tables, NamePart first, NamePart last, Dice& dice) {
    std::vector<std::string> names;
    for (const std::string& a : partsOf(tables, first))
        for (const std::string& b : partsOf(tables, last))
            names.push_back(a + b);
    dice.shuffle(names);
    return names;
}

std::string take(std::vector<std::string>& names, std::size_t& next) {
    return names.empty() ? std::string("Rival") : names[next++ % names.size()];
}

// A hero's name and the picture that goes with it.
struct HeroLooks {
    std::string name;
    int portrait = kFirstPortrait;
};

std::vector<HeroLooks> heroLooksOf(const Tables& tables) {
    std::vector<HeroLooks> looks;
    for (const content::Record& record : tables["R_RivalName"].records({{"part", HeroName}}))
        looks.push_back({record.text("text"), kFirstPortrait + record["portrait"]});
    return looks;
}

HeroLooks take(std::vector<HeroLooks>& looks, std::size_t& next) {
    return looks.empty() ? HeroLooks{"Rival"} : looks[next++ % looks.size()];
}

int levelOf(const content::Record& rivalClass, BuildingLevel level) {
    switch (level) {
    case Castle: return rivalClass["castle"];
    case Tower: return rivalClass["tower"];
    case Ordinary: break;
    }
    return rivalClass["buildings"];
}

void build(const Tables& tables, City& city, const content::Record& rivalClass, Time now) {
    const auto add = [&](const Plot& plot, int level) {
        const content::Record type = tables["B_BuildingType"].find(plot.type);
        city.buildings.push_back({.id = city.nextBuildingId++,
                                  .type = plot.type,
                                  .level = std::clamp(level, 1, std::max(1, type["maxLevel"])),
                                  .x = kAreaOrigin + plot.x,
                                  .y = kAreaOrigin + plot.y,
                                  .size = std::max(1, type["size"]),
                                  .producingSince = now});
    };
    for (const auto& [plot, level] : kLayout)
        add(plot, levelOf(rivalClass, level));
    for (int tile = 0; tile < kStreetLength; ++tile) {
        add({building::CobbledPath, tile, kCrossroads}, 1);
        if (tile != kCrossroads)
            add({building::CobbledPath, kCrossroads, tile}, 1);
    }
    if (city.type == kCapitalType)
        for (const Plot& plot : kAllianceBuildings)
            add(plot, levelOf(rivalClass, Ordinary));
}

void stock(City& city, const content::Record& rivalClass, Dice& dice) {
    const int full = rivalClass["resources"];
    for (int type : kCommonStocks)
        city.resources[type] = dice.percentOf(full, 70, 110);
    for (int type : kSpecialties)
        city.resources[type] = dice.percentOf(full / 20, 0, 100);
}

// The soldier types of a hero of the class, line by line.
const int* lineTypesOf(int classNumber) {
    return classNumber >= kStrongFromClass ? kStrongLines : kWeakLines;
}

// A rival's hero commands as many as his lines take at their fullest, the most that they regrow to, so that he never
// leads more than he may; his own drawn command stays where it is the larger.
Hero makeHero(const Tables& tables, Id id, HeroLooks looks, const content::Record& rivalClass, int classNumber,
              Dice& dice) {
    const int level = std::max(1, rivalClass["heroLevel"] + dice.between(-2, 2));
    Hero hero{.id = id, .name = std::move(looks.name), .portrait = looks.portrait};
    hero.level = level;
    hero.grade = std::min(4, classNumber / 2);
    for (int stat = 0; stat < 6; ++stat)
        hero.stats.push_back(8 + level / 2 + dice.between(0, 4));
    const int* types = lineTypesOf(classNumber);
    const int full = rivalClass["troops"];
    std::int64_t command = 0;
    for (int line = 0; line < kLines; ++line) {
        const int count = dice.percentOf(full, 85, 110);
        hero.troops.push_back({.line = line, .soldierType = types[line], .count = count});
        command += std::int64_t{std::max(count, full)} * std::max(1, tables["B_SoldierType"].find(types[line])["lds"]);
    }
    enum Stat { Command };
    hero.stats[Command] = static_cast<int>(std::max<std::int64_t>(hero.stats[Command], command));
    return hero;
}

City makeCity(const Tables& tables, Id id, std::string name, int type, const content::Record& rivalClass, Time now,
              Dice& dice) {
    City city{.id = id, .name = std::move(name), .type = type};
    build(tables, city, rivalClass, now);
    stock(city, rivalClass, dice);
    city.soldiers = {{kWeakLines[0], dice.between(0, rivalClass["troops"] / 2)}};
    if (const int grade = rivalClass["trapGrade"]; grade > 0)
        city.installedTraps.push_back(kFirstTrapItem + grade);
    if (const int flyers = rivalClass["flyers"]; flyers > 0)
        city.magicFlyers = {
            .level = std::min(kMostDefenseLevel, (flyers + kFlyersPerDefenseLevel - 1) / kFlyersPerDefenseLevel),
            .soldierType = kMagicFlyer,
            .count = std::min(flyers, kMostDefenseLevel * kFlyersPerDefenseLevel)};
    return city;
}

void seedZone(World& world, const Tables& tables, int zone, Dice& dice, Time now) {
    std::vector<std::string> kingdoms = namesOf(tables, KingdomFirst, KingdomLast, dice);
    std::vector<std::string> cities = namesOf(tables, CityFirst, CityLast, dice);
    std::vector<HeroLooks> heroes = heroLooksOf(tables);
    dice.shuffle(heroes);
    std::size_t nextKingdom = 0;
    std::size_t nextCity = 0;
    std::size_t nextHero = 0;

    int index = 0;
    for (const content::Record& rivalClass : tables["R_RivalClass"].records()) {
        const int classNumber = rivalClass["class"];
        const content::Record medals = tables["B_WarMedalClass"].find(classNumber);
        for (int n = 0; n < rivalClass["kingdoms"]; ++n, ++index) {
            const Id id = kFirstRivalId + static_cast<Id>(zone) * kZoneSpan + static_cast<Id>(index) * kKingdomSpan;
            Kingdom kingdom{.id = id, .zone = zone, .name = take(kingdoms, nextKingdom)};
            kingdom.type = index % kPeoples;
            kingdom.specialty = kSpecialties[dice.between(0, 2)];
            kingdom.warMedals = dice.between(medals["low"], std::min(medals["high"], medals["low"] + 400));
            kingdom.flag = dice.between(0, kFlags - 1);
            kingdom.items[kTrophyItem] = dice.between(0, 5 * (classNumber + 1));
            if (const int level = rivalClass["researchLevel"]; level > 0)
                for (int research : kTroopResearch)
                    kingdom.research.push_back({.id = research, .level = level});

            Id next = id + 1;
            City capital = makeCity(tables, next++, take(cities, nextCity), 0, rivalClass, now, dice);
            if (rivalClass["protectedEvery"] > 0 && n % rivalClass["protectedEvery"] == 1)
                capital.protectedUntil = now + kProtection;
            kingdom.cities.push_back(std::move(capital));
            if (rivalClass["secondCity"] > 0 && n % 2 == 0)
                kingdom.cities.push_back(makeCity(tables, next++, take(cities, nextCity), 1, rivalClass, now, dice));

            Id heroId = id + kFirstHero;
            for (City& city : kingdom.cities)
                for (int h = 0; h < (city.type == 0 ? rivalClass["heroes"] : 1); ++h)
                    city.heroes.push_back(
                        makeHero(tables, heroId++, take(heroes, nextHero), rivalClass, classNumber, dice));
            // Drawn from no dice, so that the rest of the world is seeded as it would be without it.
            if (City& first = kingdom.cities.front(); rivalClass["wornPiece"] > 0 && !first.heroes.empty())
                first.equipment.push_back(
                    {.id = id + kWornPiece, .type = rivalClass["wornPiece"], .wearer = first.heroes.front().id});

            kingdom.rival.rivalClass = classNumber;
            world.rivals.push_back(std::move(kingdom));
        }
    }
}

// A battle takes a line that lost every soldier off its hero; a rival's hero gets each line of his class back, empty,
// for it to regrow as any other, in the order of the lines. Whether that changed the hero.
bool restoreLines(Hero& hero, int classNumber) {
    // Most heroes hold each of their lines in its place already.
    const auto inItsPlace = [&](int line) { return hero.troops[static_cast<std::size_t>(line)].line == line; };
    if (hero.troops.size() == kLines && std::ranges::all_of(std::views::iota(0, kLines), inItsPlace))
        return false;
    const int* types = lineTypesOf(classNumber);
    bool restored = false;
    for (int line = 0; line < kLines; ++line)
        if (!findBy(hero.troops, &TroopLine::line, line)) {
            hero.troops.push_back({.line = line, .soldierType = types[line], .count = 0});
            restored = true;
        }
    if (!std::ranges::is_sorted(hero.troops, {}, &TroopLine::line)) {
        std::ranges::stable_sort(hero.troops, {}, &TroopLine::line);
        restored = true;
    }
    return restored;
}

// The rival by its id, where the kingdom index puts it, rather than by a walk through every rival.
const Kingdom* rivalById(const World& world, Id kingdomId) {
    const std::optional<KingdomIndex::Place> place = placeOf(world, kingdomId);
    return place && place->account < 0 ? &world.rivals[static_cast<std::size_t>(place->kingdom)] : nullptr;
}

Kingdom* rivalById(World& world, Id kingdomId) {
    return const_cast<Kingdom*>(rivalById(std::as_const(world), kingdomId));
}

int regrown(int value, int full, int percent, Time hours) {
    if (value >= full)
        return value;
    // Multiplied out before the division, so that a small class regrows as fast as a large one.
    const std::int64_t step = static_cast<std::int64_t>(full) * percent * hours / 100;
    return static_cast<int>(std::min<std::int64_t>(full, value + std::max<std::int64_t>(step, hours > 0 ? 1 : 0)));
}

// Regrows the value; whether it changed.
bool regrow(int& value, int full, int percent, Time hours) {
    const int was = value;
    value = regrown(value, full, percent, hours);
    return value != was;
}

} // namespace

void seedRivals(World& world, const Tables& tables, std::uint64_t seed, int zoneCount, Time now) {
    if (world.rivalBook.seeded)
        return;
    world.rivalBook = {.seed = seed, .seeded = true, .grownAt = now};
    world.rivals.clear();
    for (int zone = 1; zone <= zoneCount; ++zone) {
        Dice dice(seed * 1'000'003 + static_cast<std::uint64_t>(zone));
        seedZone(world, tables, zone, dice, now);
    }
}

namespace {

using RivalGrowth = TableReadings::RivalGrowth;

const RivalGrowth& growthOf(const World& world, const Tables& tables, int rivalClass) {
    std::vector<RivalGrowth>& known = world.readings.rivalGrowths;
    if (const auto found = std::ranges::find(known, rivalClass, &RivalGrowth::rivalClass); found != known.end())
        return *found;
    const content::Record record = tables["R_RivalClass"].find({{"class", rivalClass}});
    return known.emplace_back(RivalGrowth{.rivalClass = rivalClass,
                                          .percent = record["regrowPercent"],
                                          .fullStock = record["resources"],
                                          .fullLine = record["troops"]});
}

constexpr auto kCommonStocksInOrder = [] {
    std::array<int, std::size(kCommonStocks)> types{};
    std::ranges::copy(kCommonStocks, types.begin());
    std::ranges::sort(types);
    return types;
}();

// Regrows each common stock of a city, one that it lacks added empty to regrow as the others; whether that changed
// any. The stocks are kept in the order of their types, so one walk along them finds each.
bool regrowStocks(Amounts& stocks, const RivalGrowth& growth, Time hours) {
    bool changed = false;
    auto stock = stocks.begin();
    for (const int type : kCommonStocksInOrder) {
        while (stock != stocks.end() && stock->first < type)
            ++stock;
        if (stock == stocks.end() || stock->first != type) {
            stock = stocks.emplace_hint(stock, type, 0);
            changed = true;
        }
        changed |= regrow(stock->second, growth.fullStock, growth.percent, hours);
        ++stock;
    }
    return changed;
}

// Regrows the rival by so many hours; whether that changed it.
bool regrowFor(Kingdom& rival, const RivalGrowth& growth, Time hours) {
    bool changed = false;
    for (City& city : rival.cities) {
        changed |= regrowStocks(city.resources, growth, hours);
        for (Hero& hero : city.heroes) {
            changed |= restoreLines(hero, rival.rival.rivalClass);
            for (TroopLine& line : hero.troops)
                changed |= regrow(line.count, growth.fullLine, growth.percent, hours);
        }
    }
    return changed;
}

// Every rival, or those named that are rivals still.
std::size_t regrowRivals(World& world, const Tables& tables, Time now, const std::span<const Id>* changedBefore) {
    RivalBook& book = world.rivalBook;
    const auto hoursSince = [&](Time grownAt) { return (now - grownAt) / kHour; };
    const Time hours = hoursSince(book.grownAt);
    // Within the hour that the rivals last regrew to, only a rival apart may have an hour to catch up.
    if (hours <= 0 &&
        std::ranges::none_of(book.apart, [&](const RegrowthApart& one) { return hoursSince(one.grownAt) > 0; }))
        return 0;
    std::size_t looked = 0;
    RivalsAtFull& atFull = world.rivalsAtFull;
    atFull.fit(world.rivals.size());
    const auto regrowOne = [&](std::size_t place, Time grownAt) {
        Kingdom& rival = world.rivals[place];
        const Time due = hoursSince(grownAt);
        if (due <= 0 || rival.rival.rivalClass == RivalNote::kUnnoted)
            return grownAt;
        // A rival at its full stocks and troops is as it was: its row is not looked at, nor, while it stays so, its
        // cities. One that the command under way reached may still be changed through it, so is looked at again.
        if (!atFull.at(place)) {
            ++looked;
            if (regrowFor(rival, growthOf(world, tables, rival.rival.rivalClass), due))
                world.reached.regrown.push_back(rival.id);
            else if (std::ranges::find(world.reached.kingdoms, rival.id) == world.reached.kingdoms.end())
                atFull.note(place);
        }
        return grownAt + due * kHour;
    };
    const auto placeOf = [&](Id id) { return world.placeOfRival(rivalById(world, id)); };
    std::vector<RegrowthApart> apart = std::move(book.apart);
    const auto onTheClock = [&](Id rival) {
        return std::ranges::find(apart, rival, &RegrowthApart::kingdom) == apart.end();
    };
    if (hours > 0) {
        if (changedBefore) {
            for (const Id id : *changedBefore)
                if (const std::optional<std::size_t> place = placeOf(id); place && onTheClock(id))
                    regrowOne(*place, book.grownAt);
        } else {
            for (std::size_t place = 0; place < world.rivals.size(); ++place)
                if (!atFull.at(place) && onTheClock(world.rivals[place].id))
                    regrowOne(place, book.grownAt);
        }
        book.grownAt += hours * kHour;
    }
    for (RegrowthApart& one : apart)
        if (const std::optional<std::size_t> place = placeOf(one.kingdom))
            one.grownAt = regrowOne(*place, one.grownAt);
    // One that has caught up with the others regrows with them again.
    std::erase_if(apart, [&](const RegrowthApart& one) { return one.grownAt == book.grownAt; });
    book.apart = std::move(apart);
    return looked;
}

} // namespace

std::size_t regrowRivals(World& world, const Tables& tables, Time now, std::span<const Id> changedBefore) {
    return regrowRivals(world, tables, now, &changedBefore);
}

std::size_t regrowRivals(World& world, const Tables& tables, Time now) {
    return regrowRivals(world, tables, now, nullptr);
}

namespace {

// A rival of a save from before that nothing noted: by the class that its place in its zone was grown from.
void noteUnnotedRivals(World& world, const Tables& tables) {
    const auto classes = tables["R_RivalClass"].records();
    for (Kingdom& rival : world.rivals) {
        if (rival.rival.rivalClass != RivalNote::kUnnoted || classes.empty())
            continue;
        // The classes grew their kingdoms one after the other, in the table's order.
        int place = placeInZone(rival.id);
        int classNumber = classes.back()["class"];
        for (const content::Record& rivalClass : classes) {
            if (place < rivalClass["kingdoms"]) {
                classNumber = rivalClass["class"];
                break;
            }
            place -= rivalClass["kingdoms"];
        }
        rival.rival.rivalClass = classNumber;
    }
}

} // namespace

void noteRivalsAgain(World& world, const Tables& tables, Time now) {
    world.rivalBook.grownAt = now;
    world.rivalBook.apart.clear();
    noteUnnotedRivals(world, tables);
}

void takeOverRivalNotes(World& world, const Tables& tables) {
    RivalBook& book = world.rivalBook;
    if (!book.notes.empty()) {
        // The rivals regrew together but for a few: the latest time is the clock, the others stand apart from it.
        book.grownAt = std::ranges::max(book.notes, {}, &OlderRivalNote::grownAt).grownAt;
        book.apart.clear();
        for (const OlderRivalNote& note : book.notes) {
            if (Kingdom* rival = rivalById(world, note.kingdom))
                rival->rival = {.rivalClass = note.rivalClass, .seenAt = note.seenAt};
            if (note.grownAt != book.grownAt)
                book.apart.push_back({.kingdom = note.kingdom, .grownAt = note.grownAt});
        }
        book.notes.clear();
    }
    noteUnnotedRivals(world, tables);
}

void settleRegrowthClock(World& world, Time now) {
    // Ahead of the realm's clock, the rivals would wait for it however long; from the far past, the hours since would
    // pass what a number holds. A thousand years back regrows any rival whole, as any longer would.
    constexpr Time kLongestAway = Time{1000} * 365 * kDay;
    const auto settled = [&](Time grownAt) { return std::clamp(grownAt, now - kLongestAway, now); };
    RivalBook& book = world.rivalBook;
    book.grownAt = settled(book.grownAt);
    std::vector<RegrowthApart> apart;
    for (RegrowthApart one : book.apart) {
        one.grownAt = settled(one.grownAt);
        // A rival's first entry is its time, as grownAtOf reads it.
        if (one.grownAt != book.grownAt && rivalById(world, one.kingdom) &&
            std::ranges::find(apart, one.kingdom, &RegrowthApart::kingdom) == apart.end())
            apart.push_back(one);
    }
    book.apart = std::move(apart);
}

std::vector<const Kingdom*> rivalsOfZone(const World& world, int zone) {
    std::vector<const Kingdom*> rivals;
    for (const Kingdom& rival : world.rivals)
        if (rival.zone == zone)
            rivals.push_back(&rival);
    return rivals;
}

int placeInZone(Id rivalId) {
    return static_cast<int>((rivalId - kFirstRivalId) % kZoneSpan / kKingdomSpan);
}

bool isRival(const World& world, Id kingdomId) {
    return rivalById(world, kingdomId) != nullptr;
}

Kingdom* findRival(World& world, Id kingdomId) {
    return world.reach(rivalById(world, kingdomId));
}

const RivalNote* rivalNote(const World& world, Id kingdomId) {
    const Kingdom* rival = rivalById(world, kingdomId);
    return rival ? &rival->rival : nullptr;
}

void noteRivalSeen(World& world, Id kingdomId, Time at) {
    // Kept in the rival's own row, which the store looks at once the rival is reached.
    if (Kingdom* rival = rivalById(world, kingdomId); rival && rival->rival.seenAt < at)
        world.reach(rival)->rival.seenAt = at;
}

} // namespace realm
