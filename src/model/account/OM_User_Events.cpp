// What is shown around a login: events, special offers and the attendance chart.
#include "model/OM_User.h"

#include "core/GameTime.h"
#include "core/Slots.h"
#include "model/ModelListener.h"
#include "model/OM_Country.h"
#include "model/TimeWindows.h"
#include "model/local/AccountRecords.h"
#include "model/quests/OM_Quest.h"
#include "tables/OM_BaseTable.h"

namespace {

constexpr int kMaxEvents = 20;
constexpr int kRememberedEventTypes = 10;
constexpr int kMaxOfferTargets = 100;

enum class EventCol { Type, Start, End, BaseUrl, ShowInterval };

} // namespace

void OM_User::setEvent(Rows rows) {
    events_.clear();
    currentEventIndex_ = 0;

    const std::int64_t now = serverNow();
    for (Row row : rows) {
        LoginEvent event{.type = row.getInt(EventCol::Type),
                         .start = convert2TimeSec(row.getUtfString(EventCol::Start)),
                         .end = convert2TimeSec(row.getUtfString(EventCol::End)),
                         .baseUrl = row.getUtfString(EventCol::BaseUrl),
                         .showInterval = row.getInt(EventCol::ShowInterval)};
        // The start second belongs to the event and the end second doesn't. Events yet to start
        // are dropped, not kept for later, and rows beyond the first 20 running ones are ignored.
        if (event.start <= now && now < event.end && getEventCount() < kMaxEvents)
            events_.push_back(std::move(event));
    }
}

const OM_User::LoginEvent& OM_User::eventAt(int index) const {
    // Static, so the returned reference stays valid after the call.
    static const LoginEvent kNone;
    return index >= 0 && index < getEventCount() ? events_[index] : kNone;
}

std::string OM_User::getEventRemainTime(int index) const {
    return getRemainDateString(getEventEndTime(index), false);
}

bool OM_User::isEventEnd(int index) const {
    return serverNow() >= getEventEndTime(index);
}

bool OM_User::isExistValidEvent() {
    // The loop counts with the member itself, so returning early leaves the found event as the
    // current one.
    for (currentEventIndex_ = 0; currentEventIndex_ < getEventCount(); ++currentEventIndex_)
        if (!isEventEnd(currentEventIndex_))
            return true;
    events_.clear();
    currentEventIndex_ = -1;
    return false;
}

int OM_User::setNextEventIndex() {
    if (++currentEventIndex_ >= getEventCount())
        currentEventIndex_ = -1;
    return currentEventIndex_;
}

void OM_User::goNextEvent(bool noCityCheck) {
    // The test for -1 must come first: setNextEventIndex would turn -1 into 0 and show the first
    // event again.
    if (currentEventIndex_ != -1 && setNextEventIndex() != -1)
        return modelListener().showEventWithIndex(currentEventIndex_, noCityCheck);
    modelListener().resetEventButton();
    if (!noCityCheck)
        modelListener().checkNewCityStatus();
}

void OM_User::setLastShowEventTime(int eventType) {
    // The type is added to a preference key, so one outside 0 to 9 would land on a key beyond this
    // block.
    if (eventType >= 0 && eventType < kRememberedEventTypes)
        setPreference64Config(Preference64::EventShowTime + eventType, serverNow());
}

void OM_User::rebuildSpecialOfferTargets() {
    resetSpecialOfferTarget();
    for (const auto& target : baseTable().getValidSpecialOfferTarget(kMaxOfferTargets))
        offerTargets_.push_back({target.questId, target.minutes});
}

void OM_User::initSpecialOfferTarget() {
    rebuildSpecialOfferTargets();
    modelListener().resetSpecialOfferBtn();
}

int OM_User::getSpecialOfferTargetQuestID(int index) const {
    return index >= 0 && index < getSpecialOfferTargetCount() ? offerTargets_[index].questId : -1;
}

std::int64_t OM_User::getSpecialOfferRemainTime(int index) const {
    const int questId = getSpecialOfferTargetQuestID(index);
    // An index out of range gives questId -1 and so a null quest; offerTargets_[index] below is
    // therefore read only for an index that passed the range check.
    const OM_Quest* quest = questId != -1 && g_Country ? g_Country->getSpecialOfferQuest(questId) : nullptr;
    return quest ? getSpecialOfferRemainTimeWithDuration(offerTargets_[index].minutes, quest->time) : 0;
}

std::int64_t OM_User::getSpecialOfferRemainTimeWithDuration(int minutes, std::int64_t startTime) {
    // Widened before multiplying, so a large number of minutes can't overflow an int. 30 minutes
    // become 1800 seconds.
    const std::int64_t duration = std::int64_t{minutes} * kSecondsPerMinute;
    // The false turns off the tutorial freeze, so an offer keeps running while the tutorial has
    // stopped other timers.
    return OM_RemainTimeInfo(startTime, startTime + duration).getRemainTime(0, false);
}

bool OM_User::checkSpecialOfferTargetWhenQuestPopupIsClosed(int questId) {
    // The rebuild comes first because the search below reads the list; the button is reset last
    // because that search may empty it.
    rebuildSpecialOfferTargets();
    const bool shown = questId != -1 && showSpecialOfferAfterQuest(questId);
    modelListener().resetSpecialOfferBtn();
    return shown;
}

bool OM_User::showSpecialOfferAfterQuest(int questId) {
    const auto show = [this](int index) {
        if (getSpecialOfferRemainTime(index) <= 0)
            return false;
        modelListener().showSpecialOfferNode(index);
        return true;
    };

    const auto own = std::find_if(offerTargets_.begin(), offerTargets_.end(),
                                  [questId](const OfferTarget& target) { return target.questId == questId; });
    // When the quest has no offer, own is the end and the index equals the count. That is out of
    // range, so its remaining time is 0 and show gives false.
    if (show(static_cast<int>(own - offerTargets_.begin())))
        return true;
    // The list opens without a look at the remaining times; only single offers are checked.
    if (getSpecialOfferTargetCount() > 1) {
        modelListener().showSpecialOfferList();
        return true;
    }
    // Reached with one target or none. With none, index 0 is out of range and nothing is shown.
    if (show(0))
        return true;
    resetSpecialOfferTarget();
    return false;
}

bool OM_User::isFirstAttendanceInfo(int year, int month, int day) {
    if (attendDate_ == Date{year, month, day})
        return false;
    attendDate_ = {year, month, day};
    saveFirstAttendance();
    return true;
}

bool OM_User::isFirstPlayDate(int year, int month, int day) {
    // One unknown part is enough to treat the whole date as unknown and replace it.
    if (firstPlayDate_.year == -1 || firstPlayDate_.month == -1 || firstPlayDate_.day == -1) {
        firstPlayDate_ = {year, month, day};
        saveFirstPlayDate();
    }
    // True on the call that has just set the date, and again for every later call with that same
    // date.
    return firstPlayDate_ == Date{year, month, day};
}
