/*
 * Turns the realm's records into the rows of its answers, reading the world without changing it. A
 * value is known by its place alone, so the order and wire type of the columns must stay as they
 * are, and what is absent, such as an alliance, is written as a nought or an empty text to keep
 * later columns in place. Functions that make one row are handed to rowsOf or joinedRowsOf to make
 * lists. Some rows build on others: both alliance rows start from allianceColumns, and
 * listedCountryRow alters what countryRow gives, so a change to a shared part moves columns in
 * each.
 */
#include "realm/rules/Rows.h"

#include "realm/Call.h"
#include "realm/rules/CityRules.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/LandRules.h"
#include "realm/state/Post.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "wire/JewelOfferDigits.h"

#include <algorithm>

namespace realm {

namespace {

constexpr int kPointsPerLevel = 10;
// The client finds the new reports in the lowest digits of their column, below a jewel offer's.
constexpr int kMostNewReports = kReportDigits - 1;

} // namespace

// Looks through the heroes of all the kingdom's cities; a kingdom without heroes has level 0.
int maxHeroLevel(const Kingdom& kingdom) {
    int level = 0;
    for (const City& city : kingdom.cities)
        for (const Hero& hero : city.heroes)
            level = std::max(level, hero.level);
    return level;
}

SFSDataWrapper timeText(Time time) {
    return Utf(mailTime(time));
}

int scoreOf(const City& city) {
    int score = 0;
    // Buildings of size 1 count for nothing. A building of size 3 at level 5 beside one of size 1
    // at level 8 gives 5 * 10 + 0 = 50.
    for (const Building& building : city.buildings)
        score += building.size > 1 ? building.level * kPointsPerLevel : 0;
    return score;
}

int scoreOf(const Kingdom& kingdom) {
    int score = 0;
    for (const City& city : kingdom.cities)
        score += scoreOf(city);
    return score;
}

// The highest hero level stands in column 9, counted from 0, which listedCountryRow overwrites by
// that number. A column put in before it would make that function replace the wrong value.
SFSArray countryRow(const World& world, const Kingdom& kingdom) {
    const Alliance* alliance = allianceOf(world, kingdom.id);
    return {Long(kingdom.id),
            Utf(kingdom.name),
            Byte(kingdom.type),
            Byte(kingdom.specialty),
            Long(kingdom.jewels),
            Int(0), // unused
            Int(kingdom.presentsLeft),
            Int(kingdom.helpsLeft),
            Int(scoreOf(kingdom)),
            Int(maxHeroLevel(kingdom)),
            Long(0),
            Utf(""),
            Long(alliance ? alliance->id : kNoAlliance),
            Utf(alliance ? alliance->name : ""),
            Int(alliance ? pointsOf(world, *alliance) : 0),
            Int(0),
            Int(kingdom.warMedals),
            Int(alliance ? rankOf(world, *alliance) : 0),
            Int(kingdom.inFirstTutorial ? 0 : 1), // the first tutorial is finished
            Int(kingdom.flag)};
}

// Jewels go out as an Int here but as a Long in countryRow. Only the count of reports is capped;
// letters and the archive are told in full.
SFSArray refreshRow(const World& world, const Kingdom& kingdom) {
    const Alliance* alliance = allianceOf(world, kingdom.id);
    return {Int(kingdom.jewels),
            Int(std::min(unreadMail(kingdom, mail::Reports), kMostNewReports)),
            Int(unreadMail(kingdom, mail::Letters)),
            Int(unreadMail(kingdom, mail::Archive)),
            Long(alliance ? alliance->id : kNoAlliance),
            Int(alliance ? rankOf(world, *alliance) : 0),
            Int(maxHeroLevel(kingdom)),
            Int(kingdom.premiumPoints)};
}

namespace {

// The eight columns that allianceRow and allianceDetailRow share. Each appends its own from column
// 8 on: the first the rank and the flag, the second the leader's id and name before them.
SFSArray allianceColumns(const World& world, const Alliance& alliance) {
    return {Long(alliance.id),
            Utf(alliance.name),
            Utf(alliance.description),
            Int(pointsOf(world, alliance)),
            Int(0),
            Int(0),
            Utf(""),
            Int(static_cast<int>(alliance.members.size()))};
}

} // namespace

SFSArray allianceRow(const World& world, const Alliance& alliance) {
    // Ranks this one alliance by itself. A caller that already knows the place, as alliancePage
    // does, passes it to the overload below.
    return allianceRow(world, alliance, rankOf(world, alliance));
}

SFSArray allianceRow(const World& world, const Alliance& alliance, int rank) {
    SFSArray row = allianceColumns(world, alliance);
    for (const SFSDataWrapper& value : {Int(rank), Int(alliance.flagEmblem), Int(alliance.flagColour)})
        row.add(value);
    return row;
}

AlliancePage alliancePage(const Call& call, int pageSizeSetting) {
    enum Param { Country, PageSize, Page };
    const Kingdom& kingdom = call.namedKingdom();
    const int pageSize = call.tables.setting(pageSizeSetting);
    const int page = call.params.getInt(Page);
    // The page must be known to be at least 1 before the start is worked out: page 0 would give
    // -1, which becomes an enormous number as a size_t.
    require(pageSize > 0 && call.params.getInt(PageSize) == pageSize && page >= 1);
    const World& world = call.realm.world;
    // Page 3 of 20 skips 2 * 20 = 40 alliances, and its first row gets rank 41.
    const std::size_t from = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize);
    SFSArray rows;
    std::size_t at = from;
    // The rank is the place in the zone's order, counted on from the page's start, so the
    // alliances must come in ranked order beginning at that place.
    for (const Alliance* alliance : rankedAlliances(world, kingdom.zone, from, static_cast<std::size_t>(pageSize)))
        rows.add(allianceRow(world, *alliance, static_cast<int>(++at)));
    // The page holds a reference to the kingdom, not a copy, so it may be used only while that
    // kingdom stays where it is in the world.
    return {kingdom, std::move(rows), static_cast<int>(rankedCount(world, kingdom.zone))};
}

SFSArray allianceDetailRow(const World& world, const Alliance& alliance) {
    SFSArray row = allianceColumns(world, alliance);
    // The leader's kingdom may not be found; its id is still told, with an empty name.
    const Kingdom* leader = findKingdom(world, alliance.leader);
    for (const SFSDataWrapper& value :
         {Long(alliance.leader), Utf(leader ? leader->name : ""), Int(rankOf(world, alliance)),
          Int(alliance.flagEmblem), Int(alliance.flagColour)})
        row.add(value);
    return row;
}

Time lastSeen(const World& world, const Kingdom& kingdom, Time now) {
    // A rival was last about when it last regrew, each some minutes of its own before that, or when it was last seen
    // to do something, if that was later.
    constexpr std::int64_t kRivalMinutes = 47;
    constexpr Id kRivalIdStep = 100; // one rival's ids: its cities and heroes
    // The minutes come from the id, so they stay the same from call to call while rivals differ.
    // Id 12345 gives 12345 / 100 = 123, and 123 % 47 = 29, so that rival is shown 29 minutes
    // before it grew, unless seenAt is later. Neither branch tells a time after now.
    if (const RivalNote* note = rivalNote(world, kingdom.id))
        return std::min(now, std::max(note->seenAt, world.rivalBook.grownAtOf(kingdom.id) -
                                                        (kingdom.id / kRivalIdStep) % kRivalMinutes * kMinute));
    const auto command = world.sightings.lastCommands.find(kingdom.id);
    // Without a sighted command lastPlayed stands in; with one, the later of the two counts.
    const Time seen = command != world.sightings.lastCommands.end() ? command->second : kingdom.lastPlayed;
    return std::min(now, std::max(seen, kingdom.lastPlayed));
}

SFSArray memberRow(const World& world, const Alliance& alliance, const AllianceMember& member, Time now) {
    const Kingdom* kingdom = findKingdom(world, member.kingdom);
    // A member whose kingdom is not found still gets a full row, seen now, with an empty name and
    // noughts.
    const Time seen = kingdom ? lastSeen(world, *kingdom, now) : now;
    return {Long(alliance.id),
            Long(member.kingdom),
            Utf(kingdom ? kingdom->name : ""),
            Int(member.kingdom == alliance.leader ? 1 : 0),
            Int(member.manager ? 1 : 0),
            Utf(""),
            timeText(seen),
            Byte(kingdom ? kingdom->type : 0),
            Int(kingdom ? kingdom->warMedals : 0),
            Int(kingdom ? kingdom->flag : 0)};
}

SFSArray memberRows(const World& world, const Alliance& alliance, Time now) {
    return rowsOf(alliance.members,
                  [&](const AllianceMember& member) { return memberRow(world, alliance, member, now); });
}

SFSArray ownMembershipRow(const Alliance& alliance, const AllianceMember& member) {
    return {Long(alliance.id), Long(member.kingdom), Int(member.kingdom == alliance.leader ? 1 : 0),
            Int(member.manager ? 1 : 0), Utf("")};
}

SFSArray itemRows(const Kingdom& kingdom) {
    return rowsOf(kingdom.items, [](auto item) { return SFSArray{Int(item.first), Int(item.second)}; });
}

SFSArray itemSlotRows(const Tables& tables, const Kingdom& kingdom) {
    // The rows follow the table and not the kingdom's stock, so an item that the kingdom does not
    // hold has its row too.
    return rowsOf(tables["B_ItemSlot"].records(), [&](const content::Record& stone) {
        return SFSArray{Int(stone["item"]), Int(itemSlotsOf(tables, kingdom, stone["item"]))};
    });
}

namespace {

// The castle's supervisor slots open to the city, which a game that locks only the castle's slots reads here.
int castleSlots(const Tables& tables, const City& city) {
    // A city without a castle has 0 here, and its slots are not asked for.
    return findBy(city.buildings, &Building::type, building::Castle) ? openManagerSlots(tables, city, building::Castle)
                                                                     : 0;
}

} // namespace

SFSArray cityRow(const Tables& tables, const City& city, Time now) {
    // Taken once, so that the start and the end in the row belong to the same period.
    const Time recruitsSince = recruitPeriodOf(city, now);
    return {Long(city.id),
            Utf(city.name),
            Int(city.expansion),
            Int(city.type),
            Int(0),
            Int(0),
            Int(0),
            Int(0),
            timeText(city.protectedUntil),
            timeText(recruitsSince),
            timeText(recruitsSince + kRecruitPeriod),
            Int(city.equipmentCapacity),
            Int(city.extraHeroSlots),
            Int(scoreOf(city)),
            Int(0),
            Int(threatOf(tables, city)),
            Int(castleSlots(tables, city)),
            Int(city.scouts.capacity),
            Int(city.scouts.assigned)};
}

SFSArray resourceRows(const City& city) {
    return rowsOf(city.resources, [](auto stock) { return SFSArray{Byte(stock.first), Int(stock.second)}; });
}

// A building's far corner is told as the last tile it covers, hence the - 1: at x 4 with size 3 it
// covers 4, 5 and 6, and the row gives 4 and 6.
SFSArray buildingRow(const Building& building) {
    return {Int(building.id),
            Short(building.type),
            Byte(building.level),
            Int(building.x),
            Int(building.y),
            Int(building.x + building.size - 1),
            Int(building.y + building.size - 1),
            Byte(building.flipped),
            Byte(building.busy),
            timeText(building.jobStart),
            timeText(building.jobEnd),
            timeText(building.producingSince),
            Long(building.helper),
            Utf(building.helperName)};
}

SFSArray buildingRows(const City& city) {
    return rowsOf(city.buildings, buildingRow);
}

SFSArray soldierRows(const City& city) {
    // Works on a copy, as the loop below adds entries that the city's own soldiers must not gain.
    Amounts types = city.soldiers;
    // Adding 0 makes an entry for a type that has only wounded, which would otherwise get no row,
    // and leaves the count of a type already there as it was.
    for (auto [type, count] : city.wounded)
        types[type] += 0;
    return rowsOf(types, [&city](auto troop) {
        return SFSArray{Byte(troop.first), Int(standingSoldiers(city, troop.first)),
                        Int(woundedSoldiers(city, troop.first))};
    });
}

// The slot is matched by building and number together, since a city keeps the slots of all its
// buildings in one list. The pointer leads into that list and is null when the slot has no record.
const FactorySlot* findSlot(const City& city, int buildingId, int slot) {
    for (const FactorySlot& each : city.factorySlots)
        if (each.building == buildingId && each.slot == slot)
            return &each;
    return nullptr;
}

SFSArray factoryRows(const City& city, const Building& building) {
    SFSArray rows;
    // The building's type is tested in the loop's condition, so one that trains no soldiers gives
    // an empty list.
    for (int slot = 0; trainsSoldiers(building.type) && slot < kFactorySlots; ++slot) {
        // A copy, so that a slot without a record can be told in the same way: it carries the
        // building's id and its number, with everything else at its default.
        const FactorySlot kept = [&] {
            const FactorySlot* found = findSlot(city, building.id, slot);
            return found ? *found : FactorySlot{.building = building.id, .slot = slot};
        }();
        rows.add(SFSArray{Int(building.id), Int(slot), Byte(kept.soldierType), Int(kept.count), timeText(kept.jobStart),
                          timeText(kept.jobEnd), Byte(isBasicSlot(slot)), Byte(0), timeText(kept.activationStart),
                          timeText(kept.activationEnd)});
    }
    return rows;
}

SFSArray heroRows(const City& city) {
    return rowsOf(city.heroes, heroRow);
}

SFSArray heroSkillRows(const City& city) {
    // The lambda picks the overload that takes a hero: the bare name also means this function, and
    // a template parameter could not choose between them. The skills of all heroes end in one flat
    // list.
    return joinedRowsOf(city.heroes, [](const Hero& hero) { return heroSkillRows(hero); });
}

SFSArray troopRows(const Hero& hero) {
    return rowsOf(hero.troops, [&hero](const TroopLine& line) {
        return SFSArray{Long(hero.id), Byte(line.line), Byte(line.soldierType), Int(line.count)};
    });
}

SFSArray allTroopRows(const City& city) {
    return joinedRowsOf(city.heroes, troopRows);
}

SFSArray managerUnlockRow(const City& city, int buildingType) {
    const auto unlocked = city.unlockedManagerSlots.find(buildingType);
    // A building type with nothing unlocked has no entry and is told as 0.
    return {Long(city.id), Short(buildingType),
            Byte(unlocked != city.unlockedManagerSlots.end() ? unlocked->second : 0)};
}

SFSArray researchRow(const Research& research) {
    // The row's length varies: three columns for research at rest, five while it runs, with the
    // times last.
    SFSArray row{Short(research.id), Byte(research.level), Byte(research.running)};
    if (research.running) {
        row.add(timeText(research.start));
        row.add(timeText(research.end));
    }
    return row;
}

SFSArray researchRows(const Kingdom& kingdom) {
    return rowsOf(kingdom.research, researchRow);
}

SFSArray buffRows(const City& city) {
    // Gives every buff the city holds, without asking whether it has ended; the end time in the
    // row tells that.
    return rowsOf(city.buffs, [](const Buff& buff) {
        return SFSArray{Int(buff.type), timeText(buff.start), timeText(buff.end), Int(buff.value)};
    });
}

// A listed kingdom's row ends with the flag it flies. Its column 9 tells the game what kind of target it is: the game
// lets another player's kingdoms head a target list, up to their share of it, before the realm's own rivals.
SFSArray listedCountryRow(const World& world, const Kingdom& kingdom) {
    // Until it is set below, this column holds the highest hero level from countryRow, which a
    // listed kingdom's row therefore does not tell.
    constexpr int kCategoryColumn = 9;
    enum TargetKind { RivalKingdom = 1, PlayerKingdom = 3 };
    SFSArray row = countryRow(world, kingdom);
    row.set(kCategoryColumn, Int(isRival(world, kingdom.id) ? RivalKingdom : PlayerKingdom));
    row.add(Int(kingdom.flag));
    return row;
}

SFSArray listedCityRow(const Kingdom& kingdom, const City& city) {
    // The highest level among buildings of types 11 and 12: with levels 4 and 7 the row gives 7,
    // and with neither type it gives 0.
    int tower = 0;
    for (const Building& building : city.buildings)
        if (building.type == 11 || building.type == 12)
            tower = std::max(tower, building.level);
    return {Long(kingdom.id),
            Long(city.id),
            Utf(city.name),
            Int(city.type),
            Int(0),
            Byte(tower),
            timeText(city.protectedUntil),
            Int(scoreOf(city))};
}

} // namespace realm
