#include "realm/world/NewKingdom.h"

#include "realm/rules/EquipmentRules.h"
#include "realm/rules/QuestRules.h"
#include "realm/world/Names.h"

#include <algorithm>

namespace realm {

namespace {

constexpr int kJewels = 5000;
constexpr Time kHeadStart = 600; // so that there is something to collect at once
constexpr int kRentalDays = 3;

// Tiles are counted from the top corner of the buildable area. The quarter in front is left free to build on.
struct Plot {
    int type;
    int level;
    int x;
    int y;
};

constexpr Plot kPlots[] = {
    {building::Castle, 2, 3, 3},      {building::HallOfHeroes, 1, 13, 5}, {building::Warehouse, 1, 13, 0},
    {building::LumberMill, 1, 19, 1}, {building::StoneCutter, 1, 19, 7},  {building::Barrack, 1, 5, 13},
    {building::Farm, 1, 0, 13},       {building::Village, 1, 1, 19},      {building::IronWorks, 1, 7, 19},
    {building::Oak, 1, 1, 1},         {building::Oak, 1, 1, 6},           {building::Oak, 1, 6, 1},
    {building::Oak, 1, 1, 9},         {building::Oak, 1, 9, 1},           {building::Flowers, 1, 12, 10},
    {building::Flowers, 1, 10, 12},   {building::Blacksmith, 1, 12, 18},
};

enum StartingItem {
    kWeaponOre = 31, // and one ore for each category after it
    kIdentifyScroll = 66,
    kIntensifyStone = 67,
    kFirstLandKey = 61,
    kFirstIsleChart = 5001, // the Shrouded Isle's land group of the first city
    kMinuteGlass = 76,
    kSmallHourglass = 77,
    kQuarterGlass = 78,
    kHourglass = 79,
    kPurseOfGold = 100,
    kBlessing = 152,
    kRentalExtension = 160,
    kManaStone = 190
};
constexpr int kOreOfEachCategory = 10;
// The first tutorial builds the barrack here, on ground that a kingdom about to play it finds clear.
constexpr Plot kTutorialBarrack{building::Barrack, 1, 10, 10};
enum StartingSoldier { kFootman = 1, kArcher = 2 };

void build(const Call& call, City& city, const Plot& plot) {
    city.buildings.push_back({.id = city.nextBuildingId++,
                              .type = plot.type,
                              .level = plot.level,
                              .x = kAreaOrigin + plot.x,
                              .y = kAreaOrigin + plot.y,
                              .size = call.tables["B_BuildingType"].find(plot.type)["size"],
                              .producingSince = call.now - kHeadStart});
}

struct Names {
    std::string kingdom;
    std::string city;
};

bool nameTaken(const Call& call, std::string_view name) {
    return kingdomNameTaken(call.realm.world, call.session.zone, name, Letters::Exact);
}

// The first names of the table that no kingdom of the zone bears; past the table, its first names with a number.
Names namesOfNewKingdom(const Call& call) {
    const std::vector<content::Record> rows = call.tables["R_NewKingdom"].records();
    require(!rows.empty());
    for (const content::Record& row : rows)
        if (!nameTaken(call, row.text("kingdom")))
            return {row.text("kingdom"), row.text("city")};
    return {firstFreeNumberedName(call.realm.world, call.session.zone, rows.front().text("kingdom")),
            rows.front().text("city")};
}

// A veteran leads the army of the realm's table in place of the few who march with a new hero, and commands as many
// as it takes to lead it.
void leadVeteranArmy(const Call& call, Hero& hero) {
    enum Stat { Command };
    hero.troops.clear();
    int command = 0;
    for (const content::Record& row : call.tables["R_VeteranArmy"].records()) {
        const int count = std::max(0, row["count"]);
        hero.troops.push_back({.line = row["line"], .soldierType = row["soldier"], .count = count});
        command += count * call.tables["B_SoldierType"].find(row["soldier"])["lds"];
    }
    hero.stats[Command] = std::max(hero.stats[Command], command);
}

// The hero who answers a new ruler's call, with a few soldiers marching with him, so that his first battle is fought,
// and the set of equipment that a young kingdom is lent.
void hireFirstHero(const Call& call, City& city) {
    Hero& hero = city.heroes.emplace_back(Hero{
        .id = call.realm.world.newId(), .name = "Aldric", .portrait = kFirstPortrait, .stats = {12, 9, 8, 5, 7, 6}});
    hero.troops = {{.line = 0, .soldierType = kFootman, .count = 3}, {.line = 2, .soldierType = kArcher, .count = 2}};
    if (call.realm.options.veteranHero)
        leadVeteranArmy(call, hero);
    city.equipment = starterEquipment(call);
}

bool onTutorialPlot(const Call& call, const Building& building) {
    const int side = call.tables["B_BuildingType"].find(kTutorialBarrack.type)["size"];
    const int x = kAreaOrigin + kTutorialBarrack.x;
    const int y = kAreaOrigin + kTutorialBarrack.y;
    return building.x < x + side && x < building.x + building.size && building.y < y + side &&
           y < building.y + building.size;
}

City foundCity(const Call& call, std::string name) {
    using namespace resource;
    City city{.id = call.realm.world.newId(), .name = std::move(name), .recruitHoursFrom = call.now};
    city.resources = {{Gold, 5000},  {Food, 3000}, {Iron, 3000}, {Wood, 3000},
                      {Stone, 3000}, {Steel, 0},   {Essence, 0}, {Crystal, 0}};
    city.soldiers = {{kFootman, 20}, {kArcher, 10}};
    // Back from a skirmish before the kingdom was handed over: they wait for a hospital.
    city.wounded = {{kFootman, 6}, {kArcher, 4}};
    // A kingdom about to play the first tutorial hires him there.
    if (call.realm.options.skipFirstTutorial)
        hireFirstHero(call, city);

    for (const Plot& plot : kPlots)
        build(call, city, plot);
    for (int tile = 0; tile < kStreetLength; ++tile) {
        build(call, city, {building::CobbledPath, 1, tile, kCrossroads});
        if (tile != kCrossroads)
            build(call, city, {building::CobbledPath, 1, kCrossroads, tile});
    }
    // The tutorial's barrack is still to be built, where the streets cross; the streets it is built over go.
    if (!call.realm.options.skipFirstTutorial)
        std::erase_if(city.buildings, [&](const Building& building) {
            return building.type == building::Barrack ||
                   (building.type != building::CobbledPath && onTutorialPlot(call, building));
        });
    return city;
}

} // namespace

void handOverFirstTutorialCity(const Call& call, Kingdom& kingdom) {
    if (kingdom.cities.empty())
        return;
    City& city = kingdom.cities.front();
    city.recruitHoursFrom = call.now;
    if (city.heroes.empty())
        hireFirstHero(call, city);
    if (std::ranges::any_of(city.buildings, [](const Building& each) { return each.type == building::Barrack; }))
        return;
    std::erase_if(city.buildings, [&](const Building& building) { return onTutorialPlot(call, building); });
    build(call, city, kTutorialBarrack);
}

City foundLandCity(const Call& call, int cityType) {
    using namespace resource;
    constexpr int kLandStock = 1000;
    City city{.id = call.realm.world.newId(), .type = cityType, .recruitHoursFrom = call.now};
    city.resources = {{Gold, kLandStock},  {Food, kLandStock}, {Iron, kLandStock}, {Wood, kLandStock},
                      {Stone, kLandStock}, {Steel, 0},         {Essence, 0},       {Crystal, 0}};
    build(call, city, {building::Castle, 1, 3, 3});
    return city;
}

Kingdom foundKingdom(const Call& call) {
    Kingdom kingdom{.id = call.realm.world.newId(),
                    .zone = call.session.zone,
                    .jewels = call.realm.options.jewels.value_or(kJewels),
                    .founded = call.now};
    kingdom.inFirstTutorial = !call.realm.options.skipFirstTutorial;
    if (!kingdom.inFirstTutorial && call.realm.options.beginLaterTutorials && laterTutorialsOn(call.tables))
        beginLaterTutorials(kingdom);
    Names names = namesOfNewKingdom(call);
    kingdom.name = std::move(names.kingdom);
    kingdom.items = {{kMinuteGlass, 10}, {kSmallHourglass, 5}, {kQuarterGlass, 3},   {kHourglass, 2},
                     {kPurseOfGold, 3},  {kManaStone, 4},      {kIdentifyScroll, 1}, {kIntensifyStone, 2},
                     {kBlessing, 1},     {kFirstLandKey, 1},   {kFirstIsleChart, 1}, {kRentalExtension, 1}};
    for (int ore = kWeaponOre; ore < kWeaponOre + kEquipmentCategories; ++ore)
        kingdom.items[ore] = kOreOfEachCategory;
    kingdom.cities.push_back(foundCity(call, std::move(names.city)));
    // A young kingdom is lent the set of equipment for its first days.
    kingdom.rental = {.start = call.now, .end = call.now + kRentalDays * kDay};
    return kingdom;
}

} // namespace realm
