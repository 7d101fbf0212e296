/*
 * Joins a quest's server progress with its design row and turns progress found on the client into
 * rows for the server. Measured records enter through checkQuestRecord and counted amounts through
 * accumulateQuestCount; both store newProgress, feed the achievements and append a row. The daily
 * counters only append a row. The server's figure stays in progress, which setData alone writes
 * here.
 */
#include "model/quests/OM_Quest.h"

#include "core/GameTime.h"
#include "model/OM_Country.h"
#include "model/local/Histories.h"
#include "model/quests/MissionChecks.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/QuestColumns.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kFirstGuideNumber = 100'000;
constexpr int kLastGuideNumber = 1'099'999;
constexpr int kReportsPartialProgress = 1;

// The sum is taken in 64 bits and capped, so 2,147,483,600 plus 100 gives 2,147,483,647 instead of
// overflowing.
int advanced(int progress, int amount) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{progress} + amount, std::numeric_limits<int>::max()));
}

void feedAchievement(MissionType type, int record, int goal) {
    if (g_Country)
        g_Country->addAchievementWithCountryData(type, record, goal);
}

} // namespace

void OM_Quest::setData(Row row, bool isDaily, int order) {
    // Reset even when the row is null, while the other fields then keep their values. The real
    // type comes later through setMissionType.
    missionType = MissionType::Any;
    if (!row)
        return;
    id = row.getInt(Col::Id);
    progress = row.getInt(Col::Progress);
    status = row.get<QuestStatus>(Col::Status);
    time = convert2TimeSec(row.getUtfString(Col::Time));
    daily = isDaily;
    missionOrder = order;

    // checkCompleted can only raise this flag, so a reused quest must drop its old value first.
    completed = false;
    detailRead = daily;
    if (!daily)
        setReadDetailWithSavedData();
    // Runs after id, progress and daily are set, since the goal is looked up by them, and after
    // the saved read mark, which completion overrides.
    checkCompleted();
    newlyCompleted = completed;
}

void OM_Quest::setMissionType(MissionType type, int mode) {
    missionType = type;
    progressMode = mode;
}

std::string OM_Quest::getQuestName() const {
    return daily ? getDailyQuestName() : getMissionQuestName();
}

std::string OM_Quest::getQuestDesc() const {
    return daily ? getDailyQuestDesc() : getMissionQuestDesc();
}

std::string OM_Quest::getDailyQuestName() const {
    return baseTable().getDailyQuestText(id, TextCol::Name);
}

std::string OM_Quest::getDailyQuestDesc() const {
    return baseTable().getDailyQuestText(id, TextCol::Description);
}

std::string OM_Quest::getMissionQuestName() const {
    return baseTable().getMissionQuestText(id, TextCol::Name);
}

std::string OM_Quest::getMissionQuestDesc() const {
    return baseTable().getMissionQuestText(id, TextCol::Description);
}

bool OM_Quest::isValidGuideNumber(int number) {
    return number >= kFirstGuideNumber && number <= kLastGuideNumber;
}

int OM_Quest::designGoal() const {
    return daily ? baseTable().getBaseDailyQuestValue(id, DailyQuestCol::Goal)
                 : baseTable().getBaseMissionQuestValue(id, MissionQuestCol::Goal);
}

void OM_Quest::checkCompleted() {
    if (progress >= designGoal()) {
        completed = true;
        detailRead = true;
    }
}

// Marks only newlyCompleted; completed follows the server's progress. With a goal of 10, progress
// 8 and newProgress 10, the quest is achieved but not yet completed.
void OM_Quest::checkNewCompleted() {
    if (newProgress >= designGoal())
        newlyCompleted = true;
}

void OM_Quest::setReadDetailWithSavedData() {
    if (id != -1)
        detailRead = isExistReadDetailSave(id);
}

void OM_Quest::checkQuestRecord(MissionType type, SFSArray& achieved) {
    const Row design = baseTable().getBaseMissionQuestInfo(id);
    if (daily || completed || !design)
        return;
    const auto ownType = design.get<MissionType>(MissionQuestCol::MissionType);
    // Any checks the mission whatever its type; the measurement then uses the design's own type.
    if (type != ownType && type != MissionType::Any)
        return;
    if (const auto record = checkMissionQuestRecord(ownType, achieved)) {
        newProgress = *record;
        checkNewCompleted();
    }
}

std::optional<int> OM_Quest::checkMissionQuestRecord(MissionType type, SFSArray& achieved) {
    const Row design = baseTable().getBaseMissionQuestInfo(id);
    const int target = design.getInt(MissionQuestCol::Goal);
    const MissionMeasure measure = measureMission(type, design.getInt(MissionQuestCol::Target), target);

    const bool reportsPartial = design.getInt(MissionQuestCol::ProgressMode) == kReportsPartialProgress ||
                                type == MissionType::CastleManagerStats;
    // Growth is measured against the server's progress, not newProgress, so the same partial
    // record can be reported again until progress catches up.
    const bool hasGrown = measure.value && *measure.value > progress;
    if (!measure.reached && !(reportsPartial && hasGrown))
        return std::nullopt;

    // A reached mission reports exactly its goal: 12 measured against 10 sends 10. Unreached, with
    // progress 3, a measured 5 is sent only if partial progress is reported, and a measured 3
    // gives no row.
    const int record = measure.reached ? target : *measure.value;
    feedAchievement(type, record, target);
    achieved.add(makeSendParam(record));
    return record;
}

void OM_Quest::accumulateQuestCount(MissionType type, int sub, int amount, SFSArray& achieved) {
    const Row design = baseTable().getBaseMissionQuestInfo(id);
    if (completed || !design || design.get<MissionType>(MissionQuestCol::MissionType) != type)
        return;
    // A specific parameter must equal the design's target; kAnyQuestParameter skips this test.
    if (sub != kAnyQuestParameter && design.getInt(MissionQuestCol::Target) != sub)
        return;

    // Unlike a measured record, the sum is not cut to the goal: progress 9 plus 5 sends 14 even
    // when the goal is 10.
    newProgress = advanced(progress, amount);
    feedAchievement(type, newProgress, design.getInt(MissionQuestCol::Goal));
    checkNewCompleted();
    achieved.add(makeSendParam(newProgress));
}

void OM_Quest::accumulateDailyQuestCount(int questId, int amount, SFSArray& achieved) const {
    if (!completed && id == questId)
        achieved.add(makeSendParam(advanced(progress, amount)));
}

void OM_Quest::accumulateDailyQuestCount(int questId, int /*sub*/, int amount, SFSArray* achieved) const {
    if (achieved)
        accumulateDailyQuestCount(questId, amount, *achieved);
}

SFSArray OM_Quest::makeSendParam(int value) const {
    return {Int(id), Int(value)};
}
