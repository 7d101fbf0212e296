/*
 * Generates the recruits that cities and kingdoms are offered, turns them into heroes, and checks
 * the names players give. Offers are made only when asked for: cityRecruits and premiumRecruits
 * compare the stored period with the current one and draw a new set when they differ. Each set
 * comes from one seed through a single stream of draws, so the same tables, seed and arguments
 * give the same recruits, and the order of the draws is part of the result. Names pass through
 * takeCodePoint, which both the length count and the character check use.
 */
#include "realm/rules/HeroRules.h"

#include "realm/rules/Rows.h"

#include <algorithm>
#include <random>

namespace realm {

namespace {

constexpr int kNone = -1;
constexpr int kPortraits = 16;
constexpr int kMaxNameLengthSetting = 256;
constexpr int kDefaultMaxNameLength = 12;
constexpr int kPremiumLeastGrade = 1;

// A stream of draws that depends on nothing but its seed, on every platform.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : engine_(seed) {}
    // A bound of 0 or less gives 0 and takes nothing from the engine; a bound of 1 also gives 0
    // but does use up a number, so it shifts the draws that follow.
    int below(int bound) { return bound > 0 ? static_cast<int>(engine_() % static_cast<std::uint64_t>(bound)) : 0; }
    // Both ends are included: between(1, 3) is 1 plus a draw below 3.
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    std::mt19937_64 engine_;
};

// With weights 60, 30 and 10, a draw of 75 leaves 15 after the first row and goes below zero at
// the second, whose grade is taken. A weight of 0 or less is never chosen. With no rows, or no
// weight among them, the result is leastGrade.
int weightedGrade(const Tables& tables, Draws& draws, int hallLevel, int leastGrade) {
    std::vector<content::Record> grades;
    int total = 0;
    for (const content::Record& row : tables["B_HeroGradeProb"].records({{"hallLevel", hallLevel}}))
        if (row["grade"] >= leastGrade) {
            grades.push_back(row);
            total += std::max(0, row["weight"]);
        }
    int draw = draws.below(total);
    for (const content::Record& row : grades) {
        draw -= std::max(0, row["weight"]);
        if (draw < 0)
            return row["grade"];
    }
    return leastGrade;
}

int statPointsUpTo(const Tables& tables, int fromLevel, int toLevel) {
    int points = 0;
    // The level started from is not counted: from 1 to 3 adds the points of levels 2 and 3.
    for (int level = fromLevel + 1; level <= toLevel; ++level)
        points += tables["B_HeroExp"].find(level)["statPoints"];
    return points;
}

// The drawn name, or the next one in the table that no hero of the kingdom and no other offer bears yet, so that a
// player never has two heroes of one name to tell apart.
std::string freeName(const std::vector<content::Record>& names, int drawn, std::vector<std::string>& taken) {
    const int count = static_cast<int>(names.size());
    for (int step = 0; step < count; ++step) {
        // The search wraps around the end of the table: with 10 names and 8 drawn it tries 8, 9, 0
        // and so on. The table must not be empty.
        std::string name = names[(drawn + step) % count].text("name");
        if (std::ranges::find(taken, name) == taken.end()) {
            // Noting the name here keeps the later offers of the same set from bearing it too.
            taken.push_back(name);
            return name;
        }
    }
    // Every name in the table is taken, so the drawn one is given a second time.
    return names[drawn].text("name");
}

// The draws run in a fixed order: name, portrait, grade, level, stats, skills. Adding, dropping or
// moving one changes what follows it in this recruit and in the rest of the set.
Recruit makeRecruit(const Tables& tables, Draws& draws, int index, int hallLevel, bool premium,
                    std::vector<std::string>& taken) {
    const std::vector<content::Record> names = tables["R_HeroName"].records();
    const std::vector<content::Record> skillTypes = tables["B_SkillType"].records();

    Recruit recruit{.index = index};
    recruit.name = names.empty() ? std::string() : freeName(names, draws.below(static_cast<int>(names.size())), taken);
    recruit.portrait = kFirstPortrait + draws.below(kPortraits);
    // A city without a hall has level 0, which is raised to 1 so that its offers use the first
    // level's odds.
    recruit.grade = weightedGrade(tables, draws, std::max(1, hallLevel), premium ? kPremiumLeastGrade : 0);
    recruit.level = premium ? draws.between(1, 5) : draws.between(1, 3);
    // Grade 2 and level 3 make a strength of 7: the first stat is then 24 to 28 and the other five
    // are 11 to 16 each.
    const int strength = recruit.grade * 2 + recruit.level;
    recruit.stats.push_back(10 + 2 * strength + draws.between(0, 4));
    for (int stat = 0; stat < 5; ++stat)
        recruit.stats.push_back(4 + strength + draws.between(0, 5));

    // Grade 0 has one skill, grades 1 and 2 have two, and from grade 3 on there are three.
    const int skillCount = std::min(3, 1 + (recruit.grade + 1) / 2);
    // A type already held is drawn again, so the skills differ in type. This relies on the table
    // having at least as many types as the recruit needs; an empty table gives no skills.
    while (static_cast<int>(recruit.skills.size()) < skillCount && !skillTypes.empty()) {
        const content::Record& skill = skillTypes[draws.below(static_cast<int>(skillTypes.size()))];
        if (std::ranges::any_of(recruit.skills, [&](const HeroSkill& held) { return held.type == skill["type"]; }))
            continue;
        recruit.skills.push_back({.type = skill["type"],
                                  .value = skill["base"] + skill["perLevel"] * recruit.grade,
                                  .grade = recruit.grade});
    }
    // A recruit above level 1 brings the points he would have earned on the way there.
    recruit.statPoints = statPointsUpTo(tables, 1, recruit.level);
    // At grade 2 and level 3 a premium recruit costs 150 + 200 + 60 = 410 and brings 82 points,
    // while an ordinary one costs 400 * 3 * 3 = 3600.
    if (premium) {
        recruit.cost = 150 + 100 * recruit.grade + 20 * recruit.level;
        recruit.premiumPoints = recruit.cost / 5;
    } else {
        recruit.cost = 400 * (recruit.grade + 1) * recruit.level;
    }
    return recruit;
}

std::vector<std::string> namesBorne(const std::vector<const City*>& cities) {
    std::vector<std::string> names;
    for (const City* city : cities)
        for (const Hero& hero : city->heroes)
            names.push_back(hero.name);
    return names;
}

int hallLevelOf(const City& city) {
    const Building* hall = findBy(city.buildings, &Building::type, building::HallOfHeroes);
    return hall ? hall->level : 0;
}

// The code point at the front of the text, which it leaves; -1 for bytes that are not UTF-8.
int takeCodePoint(std::string_view& text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    // The leading byte tells how many bytes the code point takes; 0 marks one that cannot begin a
    // sequence. The text must not be empty, since its first byte is read unchecked.
    int length = first < 0x80             ? 1
                 : (first & 0xe0) == 0xc0 ? 2
                 : (first & 0xf0) == 0xe0 ? 3
                 : (first & 0xf8) == 0xf0 ? 4
                                          : 0;
    if (length == 0 || text.size() < static_cast<std::size_t>(length))
        return -1;
    // The shift leaves only the payload bits of the leading byte: for three bytes 0x7f >> 3 is
    // 0x0f, the low four.
    int code = length == 1 ? first : first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return -1;
        // Each further byte adds six bits: e2 82 ac gives 2, then 0x82, then 0x20ac.
        code = code << 6 | (byte(i) & 0x3f);
    }
    constexpr int kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses a code written in more bytes than it needs, such as c0 80 for 0, and also surrogates
    // and values beyond Unicode's end.
    if (code < kLeast[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return -1;
    // The text moves on only after success; on -1 it stands where it was, so a caller must stop
    // there.
    text.remove_prefix(length);
    return code;
}

// The negative code of a failed read also counts as control, and acceptableName refuses it that
// way. The last two are Unicode's line and paragraph separators.
bool isControl(int code) {
    return code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x2028 || code == 0x2029;
}

} // namespace

// The list of taken names is a copy that grows with each offer, so the caller's own list stays as
// it was.
std::vector<Recruit> makeRecruits(const Tables& tables, std::uint64_t seed, int count, int hallLevel, bool premium,
                                  Time offered, std::vector<std::string> taken) {
    Draws draws(seed);
    std::vector<Recruit> recruits;
    for (int index = 0; index < count; ++index) {
        recruits.push_back(makeRecruit(tables, draws, index, hallLevel, premium, taken));
        recruits.back().offered = offered;
    }
    return recruits;
}

SFSArray heroRow(const Hero& hero) {
    SFSArray row{Long(hero.id),        Byte(0),          Int(hero.portrait),       Utf(hero.name), Byte(hero.level),
                 Int(hero.experience), Byte(hero.grade), Int(hero.managedBuilding)};
    // The stats stand in the middle of the row, so their number decides where the values after
    // them fall.
    for (int stat : hero.stats)
        row.addInt(stat);
    for (int value : {hero.statPoints, hero.battleType, kNone, hero.premiumPoints, hero.merges, hero.failures})
        row.addInt(value);
    return row;
}

SFSArray heroSkillRows(const Hero& hero) {
    SFSArray rows;
    for (std::size_t slot = 0; slot < hero.skills.size(); ++slot) {
        const HeroSkill& skill = hero.skills[slot];
        rows.add(SFSArray{Long(hero.id), Byte(static_cast<int>(slot)), Short(skill.type), Int(skill.value),
                          Byte(skill.grade)});
    }
    return rows;
}

SFSArray recruitRow(const Recruit& recruit, bool premium) {
    SFSArray row{Byte(recruit.index), Byte(0), Int(recruit.portrait), Utf(recruit.name), Byte(recruit.level),
                 Byte(recruit.grade)};
    for (int stat : recruit.stats)
        row.addInt(stat);
    row.add(Int(recruit.cost));
    row.add(Byte(recruit.hired));
    // The three added values push the stat points and the time of the offer three places further
    // than in an ordinary row.
    if (premium) // no city type, hall level or user grade is asked of the buyer
        for (const SFSDataWrapper& value : {Int(kNone), Int(0), Int(0)})
            row.add(value);
    row.add(Int(recruit.statPoints));
    row.add(timeText(recruit.offered));
    return row;
}

SFSArray recruitSkillRows(const std::vector<Recruit>& recruits) {
    SFSArray rows;
    for (const Recruit& recruit : recruits)
        for (std::size_t slot = 0; slot < recruit.skills.size(); ++slot) {
            const HeroSkill& skill = recruit.skills[slot];
            rows.add(SFSArray{Byte(recruit.index), Byte(static_cast<int>(slot)), Short(skill.type), Int(skill.value),
                              Byte(skill.grade)});
        }
    return rows;
}

void raiseToLevel(const Tables& tables, Hero& hero, int level) {
    // A level is never lowered, and calling again with the same level adds no points twice.
    if (level <= hero.level)
        return;
    // The points are counted from the old level, so this must come before the level is set.
    hero.statPoints += statPointsUpTo(tables, hero.level, level);
    hero.level = level;
}

bool hasRoomForHero(const Tables& tables, const City& city) {
    return static_cast<int>(city.heroes.size()) < heroLimit(tables, city);
}

int skillSum(const Hero& hero, int type) {
    int sum = 0;
    for (const HeroSkill& skill : hero.skills)
        if (skill.type == type)
            sum += skill.value;
    return sum;
}

// Checks neither room nor name, which hasRoomForHero and acceptableHeroName answer, and does not
// mark the recruit as hired. The reference leads into city.heroes and should be used before that
// list changes.
Hero& hire(World& world, City& city, const Recruit& recruit, std::string name) {
    return city.heroes.emplace_back(Hero{.id = world.newId(),
                                         .name = std::move(name),
                                         .portrait = recruit.portrait,
                                         .level = recruit.level,
                                         .grade = recruit.grade,
                                         .stats = recruit.stats,
                                         .skills = recruit.skills,
                                         .statPoints = recruit.statPoints,
                                         .premiumPoints = recruit.premiumPoints});
}

// Counts as UTF-16 does, where a code point from 0x10000 up takes two units. One broken sequence
// makes the whole result -1, which acceptableName refuses like an empty name.
int utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) {
        const int code = takeCodePoint(text);
        if (code < 0)
            return -1;
        units += code >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::optional<std::string> acceptableName(std::string_view name, int shortest, int longest) {
    const int length = utf16Length(name);
    // A name of spaces alone is refused, but spaces before or after other characters are kept.
    if (length <= 0 || length < shortest || length > longest || name.find_first_not_of(' ') == std::string_view::npos)
        return std::nullopt;
    // The game's fonts draw no emoji: a name with one would show a gap where it stands.
    constexpr int kFirstEmoji = 0x1F000;
    constexpr int kLastEmoji = 0x1FAFF;
    // takeCodePoint shortens rest itself, so the loop needs no step of its own.
    for (std::string_view rest = name; !rest.empty();)
        if (const int code = takeCodePoint(rest); isControl(code) || (code >= kFirstEmoji && code <= kLastEmoji))
            return std::nullopt;
    return std::string(name);
}

std::optional<std::string> acceptableHeroName(const Tables& tables, std::string_view name) {
    const int setting = tables.setting(kMaxNameLengthSetting);
    // A setting of 0 or less falls back to the default length.
    return acceptableName(name, 1, setting > 0 ? setting : kDefaultMaxNameLength);
}

namespace {

// Gives the start of the period that now lies in, counted from origin. If the period were 60,
// origin 10 and now 75 would be 5 into it and give 70.
Time hourFrom(Time origin, Time now) {
    Time into = (now - origin) % kRecruitPeriod;
    // The remainder takes the sign of the dividend, so a time before origin would otherwise round
    // forward to a later start. With the same numbers, now 5 gives -5, corrected to 55, and the
    // period starts at -50.
    if (into < 0)
        into += kRecruitPeriod;
    return now - into;
}

// What a city's draw of offers is about: the city and its hour, counted from its start, never the hour's moment.
std::uint64_t offersDraw(const DrawKey& key, const City& city) {
    // The count of resets is part of the draw, so each renewal within one hour gets a seed of its
    // own.
    return key.draw(DrawKind::Offers, city.id, city.recruitsSince - city.recruitHoursFrom, city.recruitResets);
}

} // namespace

Time recruitPeriodOf(Time now) {
    // Counted from zero and not from a city's start, so premium offers change at the same moment
    // for every kingdom.
    return hourFrom(0, now);
}

Time recruitPeriodOf(const City& city, Time now) {
    return hourFrom(city.recruitHoursFrom, now);
}

std::vector<Recruit>& cityRecruits(const Tables& tables, const DrawKey& key, City& city, Time now) {
    const Time period = recruitPeriodOf(city, now);
    if (city.recruitsSince != period) {
        // The hour and the resets are set before the draw because offersDraw reads both from the
        // city.
        city.recruitsSince = period;
        city.recruitResets = 0;
        city.recruits = makeRecruits(tables, offersDraw(key, city), kCityRecruits, hallLevelOf(city), false, now,
                                     namesBorne({&city}));
    }
    return city.recruits;
}

void renewCityRecruits(const Tables& tables, const DrawKey& key, City& city, Time now) {
    // Brings the city to the current hour first. Otherwise the next call of cityRecruits would
    // find the old hour, set the resets back to 0 and replace the renewed offers.
    cityRecruits(tables, key, city, now);
    ++city.recruitResets;
    const std::uint64_t seed = offersDraw(key, city);
    city.recruits = makeRecruits(tables, seed, kCityRecruits, hallLevelOf(city), false, now, namesBorne({&city}));
}

std::vector<Recruit>& premiumRecruits(const Tables& tables, const DrawKey& key, Kingdom& kingdom, Time now) {
    // Within a period the offers stay as they are, since no reset enters their draw.
    const Time period = recruitPeriodOf(now);
    if (kingdom.premiumRecruitsSince != period) {
        kingdom.premiumRecruitsSince = period;
        constexpr int kBestHall = 12;
        std::vector<const City*> cities;
        cities.reserve(kingdom.cities.size());
        for (const City& city : kingdom.cities)
            cities.push_back(&city);
        // The grades come from the odds of hall level 12, whatever halls the kingdom has, and the
        // names avoid the heroes of all its cities, not of one.
        kingdom.premiumRecruits = makeRecruits(tables, key.draw(DrawKind::PremiumOffers, kingdom.id, period),
                                               kPremiumRecruits, kBestHall, true, now, namesBorne(cities));
    }
    return kingdom.premiumRecruits;
}

} // namespace realm
