// The time dungeon: a hero sent in for some hours, brought out early, finished for jewels, and collected with the
// experience that the stay gave.
#include "realm/Call.h"
#include "realm/rules/Costs.h"
#include "realm/rules/Draws.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/Rows.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace realm {

namespace {

enum Error {
    kBuildingChanged = 1, // the building is not a time dungeon of the city, or not of the type sent
    kTrainingsDiffer = 2, // the building's training is not what the client saw
    kHeroBusy = 3,        // the hero supervises a building or trains elsewhere
    kLevelOutOfRange = 4,
    kShortOfGold = 5,
};
constexpr int kTimeDungeon = 96;
constexpr int kMaxLevelSetting = 73;
constexpr int kDiscountSetting = 122;

Building& dungeonOf(const Call& call) {
    Building* building = findBy(call.city().buildings, &Building::id, call.params.getInt(2));
    require(building && building->type == kTimeDungeon && building->level > 0 &&
                call.params.getShort(3) == building->type,
            kBuildingChanged);
    return *building;
}

Training* trainingIn(City& city, int buildingId) {
    return findBy(city.trainings, &Training::buildingId, buildingId);
}

SFSArray trainingRow(const Training& training, int buildingType) {
    return {Int(0),
            Int(training.buildingId),
            Long(training.heroId),
            timeText(training.start),
            timeText(training.end),
            Int(training.startExperience),
            Byte(training.startLevel),
            Int(training.experience),
            Int(0),
            Int(training.hours),
            Int(0),
            Int(0),
            Int(0),
            Short(buildingType)};
}

SFSArray trainingRowsOf(const City& city) {
    SFSArray rows;
    for (const Training& training : city.trainings)
        rows.add(trainingRow(training, kTimeDungeon));
    return rows;
}

// A refusal about the training carries the building's training as it is.
[[noreturn]] void refuseWithTraining(City& city, int buildingId, int code) {
    const Training* training = trainingIn(city, buildingId);
    throw Refusal{code, bodyOf(training ? trainingRow(*training, kTimeDungeon) : SFSArray{})};
}

std::optional<content::Record> optionOf(const Tables& tables, int hours, int level) {
    for (const content::Record& row : tables["B_HeroTraining"].records())
        if (row["hours"] == hours && row["lowLevel"] <= level && level <= row["highLevel"])
            return row;
    return std::nullopt;
}

int accumExp(const Tables& tables, int level) {
    return tables["B_HeroExp"].find(level)["accumExp"];
}

Hero& heroOf(const Call& call, int errorCode) {
    return heroAt(call, 4, errorCode);
}

// Parameters: the building and its type, the hero, the hours, and the jewels agreed for the gold that is short.
SFSDataWrapper start(const Call& call) {
    City& city = call.city();
    const Building& dungeon = dungeonOf(call);
    if (trainingIn(city, dungeon.id))
        refuseWithTraining(city, dungeon.id, kTrainingsDiffer);
    Hero& hero = heroOf(call, kTrainingsDiffer);
    require(hero.managedBuilding == -1 && !findBy(city.trainings, &Training::heroId, hero.id), kHeroBusy);
    const int hours = call.params.getInt(5);
    require(static_cast<bool>(call.tables["B_HeroTrainingGroup"].find(hours)), kTrainingsDiffer);
    require(hero.level >= abilityOf(call.tables, dungeon, 0) && hero.level <= abilityOf(call.tables, dungeon, 1) &&
                hero.level < call.tables.setting(kMaxLevelSetting),
            kLevelOutOfRange);
    const std::optional<content::Record> found = optionOf(call.tables, hours, hero.level);
    if (!found)
        throw Refusal{kLevelOutOfRange};
    const content::Record& option = *found;
    try {
        pay(call, {.resources = {{resource::Gold, option["gold"]}}}, call.params.getInt(6));
    } catch (const Refusal&) {
        throw Refusal{kShortOfGold, SFSArray{}};
    }
    // The stay gives an amount between the option's bounds, drawn with the realm's key from the hero as he goes in
    // and not from the moment or the building, so that no stay can be timed to give the most; and it is kept, so
    // that one brought out and sent in again as he was, to this dungeon or to one raised in its place, and after a
    // restart that drew a new key, is given the same.
    const DrawnStay stay{.hours = hours, .level = hero.level, .experience = hero.experience};
    if (hero.stay.hours != stay.hours || hero.stay.level != stay.level || hero.stay.experience != stay.experience) {
        const int low = option["minExp"];
        const int high = std::max(low, static_cast<int>(option["maxExp"]));
        const std::uint64_t seed = call.realm.drawKey.draw(DrawKind::Stay, hero.id, hours, hero.level, hero.experience);
        hero.stay = stay;
        hero.stay.gives = low + static_cast<int>(seed % static_cast<std::uint64_t>(high - low + 1));
    }
    const int experience = hero.stay.gives;
    const Training& training = city.trainings.emplace_back(Training{.buildingId = dungeon.id,
                                                                    .heroId = hero.id,
                                                                    .hours = hours,
                                                                    .start = call.now,
                                                                    .end = call.now + hours * kHour,
                                                                    .startLevel = hero.level,
                                                                    .startExperience = hero.experience,
                                                                    .experience = experience});
    return bodyOf(trainingRow(training, dungeon.type));
}

Training& runningTraining(City& city, const Building& dungeon, const Hero& hero) {
    Training* training = trainingIn(city, dungeon.id);
    if (!training || training->heroId != hero.id)
        refuseWithTraining(city, dungeon.id, kTrainingsDiffer);
    return *training;
}

// The hero's training in the dungeon, which has not ended yet: the game cancels or hurries only a running one.
Training& unfinishedTraining(City& city, const Building& dungeon, const Hero& hero, Time now) {
    Training& training = runningTraining(city, dungeon, hero);
    if (training.end <= now)
        refuseWithTraining(city, dungeon.id, kTrainingsDiffer);
    return training;
}

SFSDataWrapper cancel(const Call& call) {
    City& city = call.city();
    const Building& dungeon = dungeonOf(call);
    const Hero& hero = heroOf(call, kTrainingsDiffer);
    Training& training = unfinishedTraining(city, dungeon, hero, call.now);
    const SFSArray row = trainingRow(training, dungeon.type);
    std::erase_if(city.trainings, [&](const Training& each) { return each.buildingId == dungeon.id; });
    return bodyOf(row);
}

// The price of the time left, less the setting's discount, and the option's own extra.
int instantPrice(const Tables& tables, const Training& training, Time now) {
    const int discount = std::max(tables.setting(kDiscountSetting), 0);
    const int base = jewelsToFinish(tables, std::max<Time>(training.end - now, 0));
    const float scaled = static_cast<float>((100 - discount) * base) / 100.0f;
    return static_cast<int>(std::floor(scaled + 0.5f));
}

// Parameters after the hero: the jewels for the time left and the option's extra, as the client reckoned them.
SFSDataWrapper speed(const Call& call) {
    enum { kShortOfJewelsHere = 3 };
    City& city = call.city();
    const Building& dungeon = dungeonOf(call);
    const Hero& hero = heroOf(call, kTrainingsDiffer);
    Training& training = unfinishedTraining(city, dungeon, hero, call.now);
    const int timePrice = instantPrice(call.tables, training, call.now);
    const std::optional<content::Record> option = optionOf(call.tables, training.hours, training.startLevel);
    const int extra = option ? std::max(0, (*option)["instantJewels"]) : 0;
    require(call.params.getInt(5) == timePrice && call.params.getInt(6) == extra, kTrainingsDiffer);
    payJewels(call, timePrice + extra, kShortOfJewelsHere);
    training.end = call.now;
    return bodyOf(trainingRow(training, dungeon.type), refreshRow(call.realm.world, call.kingdom()));
}

// The stay's experience raises the hero as far as it reaches, up to the highest level.
SFSDataWrapper complete(const Call& call) {
    City& city = call.city();
    const Building& dungeon = dungeonOf(call);
    Hero& hero = heroOf(call, kTrainingsDiffer);
    Training& training = runningTraining(city, dungeon, hero);
    if (training.end > call.now)
        refuseWithTraining(city, dungeon.id, kTrainingsDiffer);
    const int top = std::max(1, call.tables.setting(kMaxLevelSetting));
    const std::int64_t total = std::int64_t{accumExp(call.tables, hero.level)} + hero.experience + training.experience;
    int level = hero.level;
    while (level < top && accumExp(call.tables, level + 1) <= total)
        ++level;
    raiseToLevel(call.tables, hero, level);
    hero.experience = static_cast<int>(std::max<std::int64_t>(total - accumExp(call.tables, hero.level), 0));
    // The row tells what the stay gave and that the building is empty again: it names no hero.
    Training collected = training;
    collected.heroId = -1;
    std::erase_if(city.trainings, [&](const Training& each) { return each.buildingId == dungeon.id; });
    return bodyOf(trainingRow(collected, dungeon.type), heroRow(hero));
}

constexpr Command kCommands[] = {
    {"hero.train.start", start},
    {"hero.train.cancel", cancel},
    {"hero.train.speed", speed},
    {"hero.train.complete", complete},
};

} // namespace

SFSArray heroTrainingRows(const City& city) {
    return trainingRowsOf(city);
}

Commands heroTrainingCommands() {
    return kCommands;
}

} // namespace realm
