#include "realm/rules/CompetitionRules.h"

#include "realm/rules/Rows.h"
#include "realm/world/Alliances.h"

#include <algorithm>
#include <limits>

namespace realm {

namespace {

constexpr int kWarMedals = 10;
constexpr int kFullShare = 100;

const content::Table& designs(const Tables& tables) {
    return tables["R_Competition"];
}

// The designs run in the order of their ids, and again from the first.
content::Record designAfter(const Tables& tables, int design) {
    const std::vector<content::Record> all = designs(tables).records();
    if (all.empty())
        return {designs(tables), Row()};
    for (const content::Record& record : all)
        if (record["id"] > design)
            return record;
    return all.front();
}

Competition announce(const content::Record& design, int id, Time start) {
    Competition competition{.id = id, .design = design["id"], .start = start};
    competition.displayStart = start - std::max(0, design["leadHours"]) * kHour;
    competition.end = start + std::max(1, design["hours"]) * kHour;
    competition.displayEnd = competition.end + std::max(0, design["tailHours"]) * kHour;
    return competition;
}

int clampedInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The whole per cent of the goal, at most 100; 0 for a progress or a goal below 1.
int shareOfGoal(int progress, int goal) {
    if (progress < 1 || goal < 1)
        return 0;
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{progress} * kFullShare / goal, kFullShare));
}

struct PrizeRow {
    int kind = 0;
    int id = 0;
    int amount = 0;
};

// The rows of a prize list that hold for the progress, ratio rows first, each list in the order of its key.
std::vector<PrizeRow> holdingRows(const Tables& tables, const CompetitionPart& part, int progress) {
    std::vector<PrizeRow> rows;
    if (progress < 1)
        return rows;
    const int share = shareOfGoal(progress, part.goal);
    std::vector<content::Record> ratios = tables["B_CompetitionRatioPrize"].records({{"list", part.ratioList}});
    std::ranges::stable_sort(ratios, {}, [](const content::Record& row) { return row["fromPercent"]; });
    for (const content::Record& row : ratios) {
        if (row["fromPercent"] > share)
            break;
        if (row["toPercent"] >= share)
            rows.push_back({row["rewardKind"], row["rewardId"], row["amount"]});
    }
    std::vector<content::Record> bonuses = tables["B_CompetitionNumberPrize"].records({{"list", part.bonusList}});
    std::ranges::stable_sort(bonuses, {}, [](const content::Record& row) { return row["threshold"]; });
    for (const content::Record& row : bonuses) {
        if (row["threshold"] > progress)
            break;
        if (row["threshold"] == progress)
            rows.push_back({row["rewardKind"], row["rewardId"], row["amount"]});
    }
    return rows;
}

void noteWinners(const World& world, const Kingdom& kingdom) {
    CompetitionWinners& winners = world.competitionWinners;
    for (const CompetitionEntry& entry : kingdom.competitions)
        if (findBy(world.competitions.competitions, &Competition::id, entry.competition))
            for (const AllianceWins& wins : entry.forAlliances)
                winners.byAlliance[entry.competition][wins.alliance].insert(kingdom.id);
}

const CompetitionWinners& winnersOf(const World& world) {
    CompetitionWinners& winners = world.competitionWinners;
    if (winners.built)
        return winners;
    winners.byAlliance.clear();
    for (const Account& account : world.accounts)
        for (const Kingdom& kingdom : account.kingdoms)
            noteWinners(world, kingdom);
    for (const Kingdom& rival : world.rivals)
        noteWinners(world, rival);
    winners.built = true;
    ++winners.builds;
    return winners;
}

// What the kingdom won for the alliance in the competition, noted among the alliance's winners as it is first won.
AllianceWins& winsOf(World& world, const Competition& competition, Kingdom& kingdom, Id allianceId) {
    CompetitionEntry& entry = entryOf(world, competition, kingdom);
    auto wins = std::ranges::find(entry.forAlliances, allianceId, &AllianceWins::alliance);
    if (wins != entry.forAlliances.end())
        return *wins;
    if (CompetitionWinners& winners = world.competitionWinners; winners.built)
        winners.byAlliance[competition.id][allianceId].insert(kingdom.id);
    return entry.forAlliances.emplace_back(AllianceWins{.alliance = allianceId});
}

} // namespace

void scheduleCompetitions(World& world, const Tables& tables, Time now) {
    if (tables.setting(184) <= 0 || designs(tables).records().empty())
        return;
    std::vector<Competition>& all = world.competitions.competitions;
    if (all.empty())
        all.push_back(announce(designAfter(tables, 0), 1, now));
    // A realm left alone for a long while starts afresh rather than announcing every competition it missed.
    if (all.back().displayEnd <= now)
        all.push_back(announce(designAfter(tables, all.back().design), all.back().id + 1, now));
    if (all.back().start <= now)
        all.push_back(announce(designAfter(tables, all.back().design), all.back().id + 1, all.back().displayEnd));
    forgetPastCompetitions(world, now);
}

void forgetPastCompetitions(World& world, Time now) {
    CompetitionBook& book = world.competitions;
    if (book.competitions.size() < 2 || book.competitions.front().displayEnd > now)
        return;
    const auto past =
        std::ranges::find_if(book.competitions.begin(), book.competitions.end() - 1,
                             [&](const Competition& competition) { return competition.displayEnd > now; });
    book.competitions.erase(book.competitions.begin(), past);
    // Ids are given in the order the competitions run.
    const int oldest = book.competitions.front().id;
    std::erase_if(book.entries, [&](const CompetitionEntry& entry) { return entry.competition < oldest; });
    for (AllianceRivalry& rivalry : book.rivalries)
        std::erase_if(rivalry.shared, [&](int competition) { return competition < oldest; });
    auto& winners = world.competitionWinners.byAlliance;
    winners.erase(winners.begin(), winners.lower_bound(oldest));
}

void takeOverEntries(World& world) {
    // One whose kingdom is not there, as when its row is set aside, waits for it until its competition is past.
    std::erase_if(world.competitions.entries, [&](CompetitionEntry& entry) {
        Kingdom* kingdom = findKingdom(world, entry.kingdom);
        if (!kingdom)
            return false;
        if (!findBy(kingdom->competitions, &CompetitionEntry::competition, entry.competition))
            kingdom->competitions.push_back(std::move(entry));
        return true;
    });
    world.competitionWinners.built = false;
}

void forgetCompetitionsGone(World& world) {
    const auto gone = [&](int competition) {
        return findBy(world.competitions.competitions, &Competition::id, competition) == nullptr;
    };
    const auto forget = [&](Kingdom& kingdom) {
        std::erase_if(kingdom.competitions, [&](const CompetitionEntry& entry) { return gone(entry.competition); });
    };
    for (Account& account : world.accounts)
        std::ranges::for_each(account.kingdoms, forget);
    std::ranges::for_each(world.rivals, forget);
    for (Alliance& alliance : world.allianceBook.alliances)
        std::erase_if(alliance.sharedPrizes, gone);
    world.competitionWinners.built = false;
}

void takeOverRivalries(World& world, std::span<const Id> setAside) {
    std::erase_if(world.competitions.rivalries, [&](AllianceRivalry& rivalry) {
        if (Alliance* alliance = findAlliance(world, rivalry.alliance)) {
            if (alliance->enemies.empty() && alliance->sharedPrizes.empty()) {
                alliance->enemies = std::move(rivalry.enemies);
                alliance->sharedPrizes = std::move(rivalry.shared);
            }
            return true;
        }
        return std::ranges::find(setAside, rivalry.alliance) == setAside.end();
    });
}

void doubtCompetitionWinners(World& world) {
    world.competitionWinners.built = false;
}

const Competition* currentCompetition(const World& world, Time now) {
    for (const Competition& competition : world.competitions.competitions)
        if (competition.displayStart <= now && competition.start <= now && now < competition.displayEnd)
            return &competition;
    return nullptr;
}

bool isOn(const Competition& competition, Time now) {
    return competition.start <= now && now < competition.end;
}

bool inRewardPhase(const Competition& competition, Time now) {
    return competition.end <= now && now < competition.displayEnd;
}

CompetitionPart partOf(const Tables& tables, const Competition& competition, int part) {
    const content::Record design = designs(tables).find(competition.design);
    if (!design || part < kPersonalPart || part > kAlliancePart)
        return {};
    const std::string n = std::to_string(part);
    return {.on = design["on" + n] != 0,
            .target = design["target" + n],
            .goal = design["goal" + n],
            .text = design["text" + n],
            .ratioList = design["ratio" + n],
            .bonusList = design["bonus" + n]};
}

CompetitionEntry& entryOf(World& world, const Competition& competition, Kingdom& kingdom) {
    std::vector<CompetitionEntry>& entries = kingdom.competitions;
    if (CompetitionEntry* entry = findBy(entries, &CompetitionEntry::competition, competition.id))
        return *entry;
    // Ids are given in the order the competitions run, and none before the oldest kept is read again.
    const int oldest =
        world.competitions.competitions.empty() ? competition.id : world.competitions.competitions.front().id;
    std::erase_if(entries, [&](const CompetitionEntry& entry) { return entry.competition < oldest; });
    return entries.emplace_back(CompetitionEntry{.kingdom = kingdom.id, .competition = competition.id});
}

const CompetitionEntry* entryIn(const Kingdom& kingdom, const Competition& competition) {
    return findBy(kingdom.competitions, &CompetitionEntry::competition, competition.id);
}

void noteSharedPrize(const World& world, Alliance& alliance, const Competition& competition) {
    // Ids are given in the order the competitions run, and none before the oldest kept is read again.
    const auto& kept = world.competitions.competitions;
    const int oldest = kept.empty() ? competition.id : kept.front().id;
    std::erase_if(alliance.sharedPrizes, [&](int shared) { return shared < oldest; });
    alliance.sharedPrizes.push_back(competition.id);
}

void countForCompetition(World& world, const Tables& tables, Kingdom& kingdom, int targetType, Time now,
                         int dungeonType) {
    scheduleCompetitions(world, tables, now);
    for (Competition& competition : world.competitions.competitions) {
        if (!isOn(competition, now))
            continue;
        const bool counts = std::ranges::any_of(std::array{kPersonalPart, kAlliancePart}, [&](int part) {
            const CompetitionPart design = partOf(tables, competition, part);
            return design.on && design.target == targetType;
        });
        if (counts) {
            int& count = entryOf(world, competition, kingdom).counts[targetType];
            count = clampedInt(std::int64_t{count} + 1);
            if (const CompetitionPart design = partOf(tables, competition, kAlliancePart);
                design.on && design.target == targetType)
                if (const Id alliance = allianceIdOf(world, kingdom.id); alliance != kNoAlliance) {
                    AllianceWins& wins = winsOf(world, competition, kingdom, alliance);
                    wins.count = clampedInt(std::int64_t{wins.count} + 1);
                }
            if (targetType == target::DungeonLayer && dungeonType >= 0 &&
                stockOf(tables, competition, dungeonType).left > 0)
                ++competition.layersWon[dungeonType];
        }
    }
}

SideItems sideItemsAt(Row submit, int first) {
    return {.first = submit.getInt(first), .second = submit.getInt(first + 1)};
}

void countItemsForCompetition(World& world, const Tables& tables, Kingdom& kingdom, SideItems items, Time now) {
    const auto add = [](int& count, int items) { count = clampedInt(std::int64_t{count} + items); };
    for (Competition& competition : world.competitions.competitions) {
        if (!isOn(competition, now) || (items.first == 0 && items.second == 0))
            continue;
        const CompetitionPart personal = partOf(tables, competition, kPersonalPart);
        const CompetitionPart alliance = partOf(tables, competition, kAlliancePart);
        if (!personal.on && !alliance.on)
            continue;
        CompetitionEntry& entry = entryOf(world, competition, kingdom);
        if (personal.on)
            add(entry.counts[personal.target], items.first);
        // Where both parts count one target, the kingdom's own count is the first part's.
        if (alliance.on && !(personal.on && personal.target == alliance.target))
            add(entry.counts[alliance.target], items.second);
        if (const Id allianceId = allianceIdOf(world, kingdom.id); alliance.on && allianceId != kNoAlliance)
            add(winsOf(world, competition, kingdom, allianceId).count, items.second);
    }
}

SFSDataWrapper battleCompetition(const World& world, const Tables& tables, Time now, const Kingdom& kingdom,
                                 int dungeonType) {
    const Competition* competition = currentCompetition(world, now);
    if (!competition)
        return Null();
    const Id alliance = allianceIdOf(world, kingdom.id);
    // The progress that limits the second part's items is the kingdom's own share of its alliance's.
    const int forLimit = alliance == kNoAlliance ? 0 : winsFor(world, tables, *competition, alliance, kingdom.id);
    SFSArray dungeon = dungeonType < 0 ? SFSArray{} : competitionDungeonRow(tables, *competition, dungeonType);
    return SFSArray{Byte(isOn(*competition, now) ? 1 : 0), competitionRow(tables, *competition),
                    progressRow(world, tables, now, kingdom), Int(forLimit),
                    dungeon.empty() ? Null() : SFSDataWrapper(std::move(dungeon))};
}

int kingdomProgress(const World& world, const Tables& tables, const Competition& competition, int part, Id kingdomId) {
    const CompetitionPart design = partOf(tables, competition, part);
    if (!design.on)
        return 0;
    const Kingdom* kingdom = findKingdom(world, kingdomId);
    const CompetitionEntry* entry = kingdom ? entryIn(*kingdom, competition) : nullptr;
    if (!entry)
        return 0;
    const auto count = entry->counts.find(design.target);
    return count == entry->counts.end() ? 0 : count->second;
}

int winsFor(const World& world, const Tables& tables, const Competition& competition, Id allianceId, Id kingdomId) {
    if (!partOf(tables, competition, kAlliancePart).on)
        return 0;
    const Kingdom* kingdom = findKingdom(world, kingdomId);
    const CompetitionEntry* entry = kingdom ? entryIn(*kingdom, competition) : nullptr;
    if (!entry)
        return 0;
    const auto wins = std::ranges::find(entry->forAlliances, allianceId, &AllianceWins::alliance);
    return wins == entry->forAlliances.end() ? 0 : wins->count;
}

int allianceProgress(const World& world, const Tables& tables, const Competition& competition,
                     const Alliance& alliance) {
    if (!partOf(tables, competition, kAlliancePart).on)
        return 0;
    const auto& byAlliance = winnersOf(world).byAlliance;
    const auto ofCompetition = byAlliance.find(competition.id);
    if (ofCompetition == byAlliance.end())
        return 0;
    const auto winners = ofCompetition->second.find(alliance.id);
    if (winners == ofCompetition->second.end())
        return 0;
    std::int64_t sum = 0;
    for (const Id kingdom : winners->second)
        sum += winsFor(world, tables, competition, alliance.id, kingdom);
    return clampedInt(sum);
}

bool kingdomClaimed(const World& world, const Competition& competition, Id kingdomId) {
    const Kingdom* kingdom = findKingdom(world, kingdomId);
    const CompetitionEntry* entry = kingdom ? entryIn(*kingdom, competition) : nullptr;
    return entry && entry->claimed;
}

bool allianceShared(const World& world, const Competition& competition, Id allianceId) {
    const Alliance* alliance = findAlliance(world, allianceId);
    return alliance && std::ranges::find(alliance->sharedPrizes, competition.id) != alliance->sharedPrizes.end();
}

std::array<Id, 2> enemiesOf(const World& world, Id allianceId) {
    std::array<Id, 2> enemies{kNoAlliance, kNoAlliance};
    if (const Alliance* alliance = findAlliance(world, allianceId))
        for (std::size_t slot = 0; slot < enemies.size() && slot < alliance->enemies.size(); ++slot)
            if (findAlliance(world, alliance->enemies[slot]))
                enemies[slot] = alliance->enemies[slot];
    return enemies;
}

SFSArray competitionRow(const Tables& tables, const Competition& competition) {
    SFSArray row{Int(competition.id), timeText(competition.displayStart), timeText(competition.displayEnd),
                 timeText(competition.start), timeText(competition.end)};
    for (int part : {kPersonalPart, kAlliancePart}) {
        const CompetitionPart design = partOf(tables, competition, part);
        for (const SFSDataWrapper& value : {Byte(design.on ? 1 : 0), Int(design.target), Int(design.goal),
                                            Int(design.text), Int(design.ratioList), Int(design.bonusList)})
            row.add(value);
    }
    return row;
}

SFSArray competitionRows(const World& world, const Tables& tables, Time now) {
    SFSArray rows;
    // The client shows a competition from its display start on, so the coming one goes with the list too.
    for (const Competition& competition : world.competitions.competitions)
        if (competition.displayEnd > now)
            rows.add(competitionRow(tables, competition));
    return rows;
}

SFSArray progressRow(const World& world, const Tables& tables, Time now, const Kingdom& kingdom) {
    const Competition* competition = currentCompetition(world, now);
    if (!competition)
        return SFSArray{Int(kNoCompetition), Int(0), Int(0), Int(0), Int(0)};
    const Alliance* alliance = allianceOf(world, kingdom.id);
    return SFSArray{Int(competition->id), Int(kingdomProgress(world, tables, *competition, kPersonalPart, kingdom.id)),
                    Int(alliance ? allianceProgress(world, tables, *competition, *alliance) : 0),
                    Int(kingdomClaimed(world, *competition, kingdom.id) ? 1 : 0),
                    Int(alliance && allianceShared(world, *competition, alliance->id) ? 1 : 0)};
}

SFSArray enemyRows(const World& world, Id allianceId) {
    SFSArray rows;
    for (const Id enemy : enemiesOf(world, allianceId)) {
        const Alliance* alliance = findAlliance(world, enemy);
        rows.add(alliance ? allianceRow(world, *alliance) : SFSArray{Long(kNoAlliance), Utf("")});
    }
    return rows;
}

DungeonStock stockOf(const Tables& tables, const Competition& competition, int dungeonType) {
    const content::Record row = tables["R_CompetitionDungeon"].find(dungeonType);
    if (!row)
        return {};
    DungeonStock stock{.total = std::max(0, static_cast<int>(row["stock"])),
                       .stepPercent = std::max(0, static_cast<int>(row["stepPercent"])),
                       .capPercent = std::clamp(static_cast<int>(row["capPercent"]), 0, kFullShare)};
    const auto won = competition.layersWon.find(dungeonType);
    stock.left = std::max(0, stock.total - (won == competition.layersWon.end() ? 0 : won->second));
    return stock;
}

std::vector<Prize> prizesOf(const Tables& tables, const CompetitionPart& part, int progress) {
    std::vector<Prize> prizes;
    for (const PrizeRow& row : holdingRows(tables, part, progress))
        if (row.amount > 0)
            prizes.push_back({row.kind, row.id, row.amount});
    return prizes;
}

// The dungeons of a land count for the competition that is on while one of its parts counts their layers: each
// such dungeon's row tells which parts it serves, its stock for the competition and what is left of it.
SFSArray competitionDungeonRow(const Tables& tables, const Competition& competition, int dungeonType) {
    enum Kind { None = 0, Personal = 1, Alliance = 2, Both = 3 };
    int kind = None;
    if (const CompetitionPart part = partOf(tables, competition, kPersonalPart);
        part.on && part.target == target::DungeonLayer)
        kind |= Personal;
    if (const CompetitionPart part = partOf(tables, competition, kAlliancePart);
        part.on && part.target == target::DungeonLayer)
        kind |= Alliance;
    if (kind == None)
        return {};
    const DungeonStock stock = stockOf(tables, competition, dungeonType);
    return SFSArray{Int(dungeonType),
                    Int(kind),
                    Int(stock.total),
                    Int(0),
                    Int(stock.stepPercent),
                    Int(stock.capPercent),
                    Int(0),
                    Int(stock.left),
                    timeText(competition.end)};
}

Prize sharedPrizeOf(const Tables& tables, const CompetitionPart& part, int progress) {
    std::optional<Prize> kind;
    std::int64_t total = 0;
    for (const PrizeRow& row : holdingRows(tables, part, progress)) {
        if (!kind)
            kind = Prize{row.kind, row.kind == kWarMedals ? 0 : row.id, 0};
        if (row.kind != kind->kind)
            continue;
        if (row.kind != kWarMedals) {
            if (row.id == kind->id)
                total += row.amount;
        } else if (row.id == 0) {
            total += row.amount;
        } else if (row.id == 2) {
            total += std::int64_t{progress} * row.amount;
        } else if (row.id == 1) {
            total += std::int64_t{progress} + row.amount;
        }
    }
    if (!kind)
        return {.kind = -1};
    kind->amount = clampedInt(std::max<std::int64_t>(total, 0));
    return *kind;
}

} // namespace realm
