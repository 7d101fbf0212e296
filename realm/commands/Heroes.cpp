// Hiring heroes for gold, jewels or premium points, naming them, letting them go or selling them back, their battle
// types, and merging two heroes into one.
#include "realm/rules/Costs.h"
#include "realm/rules/Draws.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/Rows.h"
#include "realm/state/Soldiers.h"

namespace realm {

namespace {

enum Error {
    kStale = 2,         // the offer or the hero is not what the client saw
    kNoRoomForHero = 3, // also a name that may not be used, where the command has no code of its own
    kShortOfPoints = 5,
    kForbiddenName = 6,
};
constexpr int kStanceNotLearnt = 4;
// "hero.name" has codes of its own.
enum NameError { kNameStale = 2, kNameForbidden = 3 };

constexpr int kRefreshRecruitsItem = 41;
constexpr int kPremiumPointGradeSetting = 165;
constexpr int kRenameCostSetting = 253;
constexpr int kSynthesisHallLevelSetting = 259;
constexpr int kBattleTypeRuleSetting = 258;
constexpr int kFirstStanceResearch = 18; // the defensive stance; the offensive one follows it
constexpr int kDefensiveStanceTarget = 8;
constexpr int kOffensiveStanceTarget = 9;
constexpr int kSynthesisLeastGradeSetting = 260;
constexpr int kDefaultSynthesisHallLevel = 6;
constexpr int kDefaultSynthesisLeastGrade = 2;
constexpr int kNoSkill = 255;
constexpr int kUserGrade = 0; // the realm keeps no user grades: everyone has the first

void removeHero(City& city, Id heroId) {
    std::erase_if(city.heroes, [&](const Hero& hero) { return hero.id == heroId; });
}

// The game lets no hero go, by sale, dismissal or merge, while he trains in a time dungeon: his stay would be left to
// a hero who is gone.
bool trains(const City& city, const Hero& hero) {
    return findBy(city.trainings, &Training::heroId, hero.id) != nullptr;
}

// A hero who leaves the kingdom, let go or sold, takes what he wears with him, and the rented set that he wore goes
// back, as the game has it. The soldiers of his lines are the city's, and go home.
void letGo(Kingdom& kingdom, City& city, Id heroId) {
    if (const Hero* hero = findBy(city.heroes, &Hero::id, heroId))
        for (const TroopLine& line : hero->troops)
            addSoldiers(city, line.soldierType, line.count);
    removeHero(city, heroId);
    std::erase_if(city.equipment, [&](const Piece& piece) { return piece.wearer == heroId; });
    if (kingdom.rental.heroId == heroId)
        kingdom.rental.heroId = kNotWorn;
}

// The kingdom's level is that of its highest hero, and the lands that need it close when he leaves: so the game lets
// him go only in the first city, where every kingdom may always return.
bool mayLeaveFrom(const Kingdom& kingdom, const City& city, const Hero& hero) {
    return city.type == 0 || hero.level < maxHeroLevel(kingdom);
}

// Premium points are spent and earned only from the user grade that the settings name.
bool premiumPointsAllowed(const Call& call) {
    const content::Record setting = call.tables["B_Setting"].find(kPremiumPointGradeSetting);
    return setting && kUserGrade >= setting["value"];
}

int positiveOr(const Call& call, int setting, int fallback) {
    const int value = call.tables.setting(setting);
    return value > 0 ? value : fallback;
}

SFSDataWrapper hiredBody(const Hero& hero) {
    return bodyOf(heroRow(hero), heroSkillRows(hero));
}

// --- Offers ---

SFSDataWrapper cityOffers(const Call& call) {
    const std::vector<Recruit>& recruits = cityRecruits(call.tables, call.realm.drawKey, call.city(), call.now);
    return bodyOf(rowsOf(recruits, [](const Recruit& recruit) { return recruitRow(recruit, false); }),
                  recruitSkillRows(recruits));
}

SFSDataWrapper kingdomOffers(const Call& call) {
    call.city();
    const std::vector<Recruit>& recruits = premiumRecruits(call.tables, call.realm.drawKey, call.kingdom(), call.now);
    return bodyOf(rowsOf(recruits, [](const Recruit& recruit) { return recruitRow(recruit, true); }),
                  recruitSkillRows(recruits));
}

// Parameter 2 says how: with the item owned, or bought on the spot.
SFSDataWrapper resetOffers(const Call& call) {
    enum { kShortOfJewels = 9 };
    City& city = call.city();
    spendItem(call, call.tables["B_Item"].find(kRefreshRecruitsItem), call.params.getInt(2) != 0, kStale,
              kShortOfJewels);
    renewCityRecruits(call.tables, call.realm.drawKey, city, call.now);
    return bodyOf(rowsOf(city.recruits, [](const Recruit& recruit) { return recruitRow(recruit, false); }),
                  recruitSkillRows(city.recruits), cityRow(call.tables, city, call.now),
                  refreshRow(call.realm.world, call.kingdom()), itemRows(call.kingdom()));
}

// --- Hiring ---

// Parameters: the hall, the offer, the tutorial's two and the jewels agreed for the gold that is short.
SFSDataWrapper hireForGold(const Call& call) {
    City& city = call.city();
    const Building* hall = findBy(city.buildings, &Building::id, call.params.getInt(2));
    require(hall && hall->type == building::HallOfHeroes && hall->level > 0, kStale);
    Recruit* recruit =
        findBy(cityRecruits(call.tables, call.realm.drawKey, city, call.now), &Recruit::index, call.params.getInt(3));
    require(recruit && !recruit->hired, kStale);
    require(hasRoomForHero(call.tables, city), kNoRoomForHero);
    pay(call, {.resources = {{resource::Gold, recruit->cost}}}, call.params.getInt(6));
    recruit->hired = true;
    return hiredBody(hire(call.realm.world, city, *recruit, recruit->name));
}

// The premium offer of parameter 2, named by parameter 3 or by its own name when that is left empty.
struct PremiumHire {
    Recruit recruit;
    std::string name;
};

PremiumHire takePremiumOffer(const Call& call, int nameError) {
    std::vector<Recruit>& recruits = premiumRecruits(call.tables, call.realm.drawKey, call.kingdom(), call.now);
    const auto found = std::ranges::find(recruits, call.params.getInt(2), &Recruit::index);
    require(found != recruits.end(), kStale);
    require(hasRoomForHero(call.tables, call.city()), kNoRoomForHero);
    const std::string typed = call.params.getUtfString(3);
    const std::optional<std::string> name =
        typed.empty() ? std::optional(found->name) : acceptableHeroName(call.tables, typed);
    if (!name)
        throw Refusal{nameError};
    PremiumHire taken{*found, *name};
    recruits.erase(found);
    return taken;
}

SFSDataWrapper hireForJewels(const Call& call) {
    PremiumHire taken = takePremiumOffer(call, kGeneralError);
    payJewels(call, taken.recruit.cost, kStale);
    return hiredBody(hire(call.realm.world, call.city(), taken.recruit, taken.name));
}

// Parameter 4 is the premium points to spend; jewels pay the rest.
SFSDataWrapper hireForJewelsAndPoints(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    PremiumHire taken = takePremiumOffer(call, kForbiddenName);
    const std::int64_t points = call.params.getInt(4);
    require(points >= 0 && points <= taken.recruit.cost, kShortOfPoints);
    require(points == 0 || premiumPointsAllowed(call), kShortOfPoints);
    require(points <= kingdom.premiumPoints, kShortOfPoints);
    kingdom.premiumPoints -= static_cast<int>(points);
    payJewels(call, taken.recruit.cost - static_cast<int>(points), kStale);
    const Hero& hero = hire(call.realm.world, call.city(), taken.recruit, taken.name);
    return bodyOf(heroRow(hero), heroSkillRows(hero), SFSArray{Int(kingdom.jewels), Int(kingdom.premiumPoints)});
}

// --- Heroes in service ---

// The hero's price is the realm's own, and the user grade the one it keeps, whatever parameter 3 says.
SFSDataWrapper sellPremiumHero(const Call& call) {
    require(premiumPointsAllowed(call));
    Kingdom& kingdom = call.kingdom();
    City& city = call.city();
    const Hero& hero = heroAt(call, 2, kStale);
    require(hero.premiumPoints > 0 && hero.managedBuilding == -1 && !trains(city, hero), kStale);
    require(mayLeaveFrom(kingdom, city, hero));
    const std::int64_t earned =
        std::int64_t{hero.premiumPoints} + call.tables["B_UserGradePoint"].find(kUserGrade)["premiumPoints"];
    kingdom.premiumPoints =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{kingdom.premiumPoints} + earned, INT32_MAX));
    letGo(kingdom, city, hero.id);
    return bodyOf(Int(kingdom.premiumPoints));
}

SFSDataWrapper fireHero(const Call& call) {
    City& city = call.city();
    const Hero& hero = heroAt(call, 2, kStale);
    require(hero.managedBuilding == -1 && !trains(city, hero), kStale);
    require(castleLetsGo(call.tables, city) && mayLeaveFrom(call.kingdom(), city, hero));
    letGo(call.kingdom(), city, hero.id);
    return bodyOf();
}

// The price is the realm's setting; parameter 4 only says what the player saw.
SFSDataWrapper renameHero(const Call& call) {
    Hero& hero = heroAt(call, 2, kNameStale);
    const std::optional<std::string> name = acceptableHeroName(call.tables, call.params.getUtfString(3));
    if (!name)
        throw Refusal{kNameForbidden};
    const int cost = call.tables.setting(kRenameCostSetting);
    require(call.params.getInt(4) == cost, kNameStale);
    payJewels(call, cost, kNameStale);
    hero.name = *name;
    return bodyOf(heroRow(hero));
}

bool finished(const Research* research) {
    return research && research->level > 0;
}

// Each stance but the balanced one is learnt at the research centre. Under the old rule each has a research of its own;
// under the new one any soldier's stance research, of either stance, opens both, as the hero's card offers them.
bool stanceLearnt(const Call& call, int type) {
    if (type == 0)
        return true;
    if (call.tables.setting(kBattleTypeRuleSetting) <= 0)
        return finished(findBy(call.kingdom().research, &Research::id, type + kFirstStanceResearch - 1));
    const content::Table& designs = call.tables["B_Research"];
    return std::ranges::any_of(call.kingdom().research, [&](const Research& research) {
        const content::Record design = designs.find(research.id);
        return finished(&research) && design &&
               (design["targetType"] == kDefensiveStanceTarget || design["targetType"] == kOffensiveStanceTarget);
    });
}

SFSDataWrapper setBattleType(const Call& call) {
    Hero& hero = heroAt(call, 2);
    const int type = call.params.getInt(3);
    require(type >= 0 && type <= 2);
    require(stanceLearnt(call, type), kStanceNotLearnt);
    hero.battleType = type;
    return bodyOf();
}

// --- Merging ---

struct SkillChoice {
    const Hero* hero = nullptr;
    int index = kNoSkill;
};

bool isBanned(const Tables& tables, int a, int b, int c) {
    return static_cast<bool>(tables["B_HeroSynthesisSkill"].find({{"skill1", a}, {"skill2", b}, {"skill3", c}}));
}

// The skill table's rules: a pair for a hero of two skills, pairs and triples for one of three.
bool isProhibited(const Tables& tables, const std::vector<int>& types) {
    if (types.size() == 2)
        return isBanned(tables, types[0], types[1], -1) || isBanned(tables, types[1], types[0], -1);
    for (std::size_t i = 0; i < types.size(); ++i)
        for (std::size_t j = 0; j < types.size(); ++j)
            if (i != j && isBanned(tables, types[i], types[j], -2))
                return true;
    std::vector<int> order = types;
    std::ranges::sort(order);
    do {
        if (isBanned(tables, order[0], order[1], order[2]))
            return true;
    } while (std::ranges::next_permutation(order).found);
    return false;
}

int percentIn(const Tables& tables, std::string_view table, int value) {
    const std::optional<content::Record> band = bandHolding(tables[table].records(), value);
    return band ? (*band)["percent"] : 0;
}

// Body: the stats hero, the other, the three skills as hero and index, the picture, the cost item, how many of it
// the player has and uses, the jewels agreed for the rest.
SFSDataWrapper mergeHeroes(const Call& call) {
    enum Param {
        kStatsHero = 2,
        kOtherHero,
        kSkill1Hero,
        kSkill1,
        kSkill2Hero,
        kSkill2,
        kImage,
        kItem,
        kItemCount,
        kJewels,
        kSkill3Hero,
        kSkill3
    };
    City& city = call.city();
    const Tables& tables = call.tables;
    Hero& kept = heroAt(call, kStatsHero);
    Hero& other = heroAt(call, kOtherHero);
    require(kept.id != other.id);

    const Building* hall = findBy(city.buildings, &Building::type, building::HallOfHeroes);
    require(hall && hall->level >= positiveOr(call, kSynthesisHallLevelSetting, kDefaultSynthesisHallLevel));
    const int leastGrade = positiveOr(call, kSynthesisLeastGradeSetting, kDefaultSynthesisLeastGrade);
    // The game offers as material only a hero who wears nothing, manages nothing, trains in no time dungeon and leads
    // no troops: what he held would otherwise be left to a hero who is gone.
    const auto wears = [&](const Hero& hero) {
        return std::ranges::any_of(city.equipment, [&](const Piece& piece) { return piece.wearer == hero.id; });
    };
    for (const Hero* hero : {&kept, &other})
        require(hero->grade >= leastGrade && hero->managedBuilding == -1 && hero->troops.empty() && !wears(*hero) &&
                !trains(city, *hero));

    const auto choose = [&](int heroParam, int indexParam) {
        const Id id = call.params.getLong(heroParam);
        const Hero* hero = id == kept.id ? &kept : id == other.id ? &other : nullptr;
        const int index = call.params.getUnsignedByte(indexParam);
        require(hero && index < static_cast<int>(hero->skills.size()));
        return SkillChoice{hero, index};
    };
    const int skillLimit = city.type > 1 ? 3 : 2;
    std::vector<SkillChoice> skills{choose(kSkill1Hero, kSkill1), choose(kSkill2Hero, kSkill2)};
    if (skillLimit == 3)
        skills.push_back(choose(kSkill3Hero, kSkill3));
    else
        require(call.params.getUnsignedByte(kSkill3) == kNoSkill);
    std::vector<int> types;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            require(skills[j].hero != skills[i].hero || skills[j].index != skills[i].index);
        types.push_back(skills[i].hero->skills[skills[i].index].type);
    }
    require(!isProhibited(tables, types));
    const int image = call.params.getInt(kImage);
    require(image == kept.portrait || image == other.portrait);

    // Each grade adds its price, and the merges behind the two make it dearer.
    Amounts needed;
    for (const Hero* hero : {&kept, &other}) {
        const content::Record cost = tables["B_HeroSynthesisCost"].find({{"grade", hero->grade}});
        for (const auto& [item, count] : {std::pair{"item1", "count1"}, std::pair{"item2", "count2"}})
            if (cost[item] >= 0 && cost[count] > 0)
                needed[cost[item]] += cost[count];
    }
    const int dearer = std::max(0, percentIn(tables, "B_HeroSynthesisSuccess", kept.merges + other.merges));
    require(needed.size() == 1 && needed.begin()->first == call.params.getInt(kItem));
    const int item = needed.begin()->first;
    const int count = static_cast<int>(std::int64_t{needed.begin()->second} * (100 + dearer) / 100);
    const int owned = call.kingdom().items[item];
    require(call.params.getInt(kItemCount) == std::min(owned, count));
    pay(call, {.item = item, .itemCount = count}, call.params.getInt(kJewels));

    // Failures behind the two raise the chance of the next try.
    const int chance = percentIn(tables, "B_HeroSynthesisProb", kept.failures + other.failures);
    // Drawn with the realm's key from the two and their failures, and not from the moment, so that no request can be
    // timed to succeed; each failure draws anew.
    const std::uint64_t drawn =
        call.realm.drawKey.draw(DrawKind::Merge, kept.id, other.id, kept.failures, other.failures);
    const bool merged = static_cast<int>(drawn % 100) < chance;
    if (!merged) {
        ++kept.failures;
        ++other.failures;
        SFSArray skillRows = heroSkillRows(kept);
        for (const SFSDataWrapper& row : heroSkillRows(other))
            skillRows.add(row);
        return bodyOf(SFSArray{Nested(heroRow(kept)), Nested(heroRow(other))}, std::move(skillRows), Byte(0));
    }

    std::vector<HeroSkill> chosen;
    chosen.reserve(skills.size());
    for (const SkillChoice& skill : skills)
        chosen.push_back(skill.hero->skills[skill.index]);
    kept.skills = std::move(chosen);
    kept.portrait = image;
    kept.merges += other.merges + 1;
    kept.failures = 0;
    kept.premiumPoints = std::max(kept.premiumPoints, other.premiumPoints);
    const Id otherId = other.id;
    letGo(call.kingdom(), city, otherId); // the rented set he may wear goes back
    const Hero& result = heroAt(call, kStatsHero);
    return bodyOf(SFSArray{Nested(heroRow(result))}, heroSkillRows(result), Byte(1));
}

constexpr Command kCommands[] = {
    {"city.info.recruit", cityOffers},   {"city.reset.recruit", resetOffers},
    {"hero.info.buy", kingdomOffers},    {"hero.hire", hireForGold},
    {"hero.exec.buy", hireForJewels},    {"hero.exec.buy2", hireForJewelsAndPoints},
    {"hero.exec.sell", sellPremiumHero}, {"hero.fire", fireHero},
    {"hero.name", renameHero},           {"hero.battletype", setBattleType},
    {"hero.synthesis", mergeHeroes},
};

} // namespace

Commands heroCommands() {
    return kCommands;
}

} // namespace realm
