/*
 * Keeps the timed competitions, the dungeons that serve them and the player's progress in globals.
 * Rows fill the lists, and each lookup then compares the stored times with server time, so nothing
 * has to be switched when a period begins or ends. Progress arrives separately from the
 * competitions and may belong to one that is not in the list yet. In the arrays of parts, progress
 * and claims, index 0 is the personal side and index 1 the alliance side.
 */
#include "model/events/OM_Competition.h"

#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "model/ModelListener.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"

#include <algorithm>

std::unique_ptr<OM_CompetitionHeader> g_pCompetitionHeader;
std::unique_ptr<OM_CompetitionDungeonHeader> g_pCompetitionDungeonHeader;
std::array<int, kCompetitionPartCount> g_nCompetitionProgress{};
std::array<bool, kCompetitionPartCount> g_bCompetitionClaimed{};
int g_nCompetitionProgressForLimit = 0;
std::array<std::unique_ptr<OM_Alliance>, 2> g_pEnemyAlliance;
static const GlobalReset reset(g_pCompetitionHeader, g_pCompetitionDungeonHeader, g_nCompetitionProgress,
                               g_bCompetitionClaimed, g_nCompetitionProgressForLimit, g_pEnemyAlliance);

namespace {

// Must equal the number of columns that readPart reads, or the second part would start at the
// wrong column.
constexpr int kColumnsPerPart = 6;
constexpr int kFirstTargetType = 1;
constexpr int kLastTargetType = 5;

enum class ProgressCol { CompetitionId, Personal, Alliance, PersonalClaimed, AllianceClaimed };
enum class MemberCol { CountryId = 1, Progress = 8 };

OM_Competition::Part readPart(Row row, int first) {
    return {.enabled = row.getBool(first),
            .targetType = row.getInt(first + 1),
            .goal = row.getInt(first + 2),
            .textId = row.getInt(first + 3),
            .ratioRewardId = row.getInt(first + 4),
            .bonusRewardId = row.getInt(first + 5)};
}

} // namespace

void OM_Competition::setData(Row row) {
    // A missing row leaves the earlier values in place.
    if (!row)
        return;
    id = row.getInt(Col::Id);
    displayStart = convert2TimeSec(row.getUtfString(Col::DisplayStart));
    displayEnd = convert2TimeSec(row.getUtfString(Col::DisplayEnd));
    start = convert2TimeSec(row.getUtfString(Col::Start));
    end = convert2TimeSec(row.getUtfString(Col::End));
    // FirstPart is column 5, so the personal part takes columns 5 to 10 and the alliance part 11
    // to 16.
    for (int index = 0; index < kCompetitionPartCount; ++index)
        parts[index] = readPart(row, static_cast<int>(Col::FirstPart) + index * kColumnsPerPart);
}

const OM_Competition::Part& OM_Competition::part(int index) const {
    // Static because the method returns a reference, which has to outlive the call.
    static constexpr Part kSwitchedOff;
    return index >= 0 && index < kCompetitionPartCount ? parts[index] : kSwitchedOff;
}

bool OM_Competition::isNext() const {
    const std::int64_t now = serverNow();
    // Both ends are included, so at the very second of start a competition can be next and current
    // at once.
    return displayStart <= now && now <= start;
}

bool OM_Competition::isCurrent() const {
    const std::int64_t now = serverNow();
    // Lasts until displayEnd rather than end. With start 100, end 200 and displayEnd 300, at time
    // 250 the competition is still current, but isCompetitionOn is false.
    return displayStart <= now && start <= now && now < displayEnd;
}

bool OM_Competition::isCompetitionOn() const {
    const std::int64_t now = serverNow();
    return start <= now && now < end;
}

void OM_CompetitionHeader::setData(Rows rows, bool clear) {
    if (clear)
        freeList();
    updateByKey(rows);
}

OM_Competition* OM_CompetitionHeader::getNextCompetition() const {
    return findIf([](const OM_Competition& competition) { return competition.isNext(); });
}

OM_Competition* OM_CompetitionHeader::getCurrentCompetition() const {
    return findIf([](const OM_Competition& competition) { return competition.isCurrent(); });
}

// Tells whether the part is enabled, not whether play is still going on: it stays true between end
// and displayEnd.
bool OM_CompetitionHeader::isCompetitionActive(int part) const {
    const OM_Competition* current = getCurrentCompetition();
    return current && current->part(part).enabled;
}

bool OM_CompetitionHeader::isCompetitionOn() const {
    const OM_Competition* current = getCurrentCompetition();
    return current && current->isCompetitionOn();
}

void OM_CompetitionDungeon::setData(Row row) {
    if (!row)
        return;
    id = row.getInt(Col::Id);
    kind = row.get<Kind>(Col::Kind);
    total = row.getInt(Col::Total);
    value3 = row.getInt(Col::Value3);
    reductionStep = row.getInt(Col::ReductionStep);
    maxReduction = row.getInt(Col::MaxReduction);
    value6 = row.getInt(Col::Value6);
    remaining = row.getInt(Col::Remaining);
    time = convert2TimeSec(row.getUtfString(Col::Time));
}

int OM_CompetitionDungeon::getTargetType(const OM_Competition* competition) const {
    if (!competition || kind < Kind::Personal || kind > Kind::Both)
        return -1;
    // Only Alliance selects the alliance part, so a dungeon of kind Both takes its target from the
    // personal one.
    const int part = kind == Kind::Alliance ? kAllianceCompetition : kPersonalCompetition;
    const int type = competition->part(part).effectiveTargetType();
    // A disabled part reports -1, which fails this range check like any other unknown type.
    return type >= kFirstTargetType && type <= kLastTargetType ? type : -1;
}

int OM_CompetitionDungeon::adjustCount(int count) const {
    // Comes before the check of the reduction settings, so an exhausted dungeon gives 0 even when
    // it has no reduction.
    if (remaining <= 0)
        return 0;
    if (total <= 0 || reductionStep <= 0 || maxReduction <= 0)
        return count;
    const int percentGone =
        static_cast<int>(static_cast<float>(total - remaining) * 100.0f / static_cast<float>(total));
    // The integer division comes first, so the reduction grows in whole tenths. With total 1000,
    // remaining 650, step 5 and maximum 20, 35 per cent is gone, which makes 3 x 5 = 15; a count
    // of 200 then becomes 170.
    const int reduction = std::min(percentGone / 10 * reductionStep, maxReduction);
    return static_cast<int>(static_cast<float>(100 - reduction) * static_cast<float>(count) / 100.0f);
}

void OM_CompetitionDungeonHeader::setData(Rows rows, bool clear) {
    if (clear)
        freeList();
    updateByKey(rows);
}

OM_Competition* currentCompetition() {
    return g_pCompetitionHeader ? g_pCompetitionHeader->getCurrentCompetition() : nullptr;
}

// Resets the player's standing and the enemy alliances but keeps both lists.
void initCompetition() {
    g_nCompetitionProgress = {};
    g_bCompetitionClaimed = {};
    g_nCompetitionProgressForLimit = 0;
    g_pEnemyAlliance = {};
}

void setCompetition(Rows rows) {
    ensure(g_pCompetitionHeader).setData(rows, true);
}

// Progress and claims stay as they are; initCompetition resets those.
void clearCompetition() {
    g_pCompetitionHeader.reset();
    g_pEnemyAlliance = {};
}

void setCompetitionDungeon(Rows rows) {
    ensure(g_pCompetitionDungeonHeader).setData(rows, true);
}

void clearCompetitionDungeon() {
    g_pCompetitionDungeonHeader.reset();
}

void setCompetitionProgress(Row row) {
    // Cleared first, so a missing row or an id of -1 leaves no progress and no claims from before.
    g_nCompetitionProgress = {};
    g_bCompetitionClaimed = {};
    const int competitionId = row ? row.getInt(ProgressCol::CompetitionId) : -1;
    if (competitionId == -1)
        return;

    if (const OM_Competition* current = currentCompetition(); !current || current->id != competitionId)
        modelListener().requestCompInfo();
    // Stored even when the ids differ, without waiting for the requested competitions.
    g_nCompetitionProgress = {row.getInt(ProgressCol::Personal), row.getInt(ProgressCol::Alliance)};
    g_bCompetitionClaimed = {row.getBool(ProgressCol::PersonalClaimed), row.getBool(ProgressCol::AllianceClaimed)};
}

void setCompetitionProgressForLimit(Rows memberRows) {
    // Only the player's own member row counts. The test of g_Country has to come before its id is
    // read.
    const Row own = g_Country ? memberRows.find(MemberCol::CountryId, g_Country->id) : Row();
    g_nCompetitionProgressForLimit = own.getInt(MemberCol::Progress);
}

void setEnemyAllianceInfo(Rows rows) {
    for (std::size_t slot = 0; slot < g_pEnemyAlliance.size(); ++slot)
        if (rows || g_pEnemyAlliance[slot])
            ensure(g_pEnemyAlliance[slot]).setData(rows[slot]);
}
