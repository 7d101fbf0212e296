// The requests for kingdoms to attack. The list by war medals searches a window of medal classes, which climbs while
// the player wins and sinks while they do not.
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_Country.h"
#include "scene/CityRefresh.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"

namespace {

// The server's numbers for the list's filters start here.
constexpr int kFilterOffset = 4;
// Without a class table the search spans this many medals either way.
constexpr int kMedalSpread = 100;
// The least distance clampedWindow leaves between the two ends, unless the class table's own top
// cuts it shorter.
constexpr int kNarrowestWindow = 2;

enum class MedalCol { Lowest, Highest };
// How the last list went, as its answer stored it.
enum class ListOutcome { None = 0, Enough = 1, Scarce = 2 };

// Both ends are medal classes, not medals. The stored pair may lie beyond the limits set around
// the player's class, so requests take it through clampedWindow.
struct ClassWindow {
    int low = 0;
    int high = 0;
};

ClassWindow storedWindow() {
    return {getPreferenceConfig(Preference::PvpLowerMedalClass), getPreferenceConfig(Preference::PvpUpperMedalClass)};
}

// Also starts the count of wins and the wait afresh.
void storeWindow(ClassWindow window) {
    // All four values change together: a window stored without a fresh count and clock would be
    // judged by what was gathered under the previous one. Storing the same window again is
    // therefore also a way to restart the measuring.
    setPreferenceConfig(Preference::PvpLowerMedalClass, window.low);
    setPreferenceConfig(Preference::PvpUpperMedalClass, window.high);
    setPreferenceConfig(Preference::PvpListsFetched, 0);
    setPreference64Config(Preference64::PvpRangeTime, serverNow());
}

// False when there is no outcome to go by.
bool moveWindow(int ownClass) {
    const auto [low, high] = storedWindow();
    const int wins = getPreferenceConfig(Preference::PvpListsFetched);
    const int64_t waited = serverNow() - getPreference64Config(Preference64::PvpRangeTime);

    // When neither the count nor the wait has reached its threshold, the window stays and both go
    // on running. That still returns true, since false makes the caller throw the window away and
    // start from the player's class.
    switch (static_cast<ListOutcome>(getPreferenceConfig(Preference::PvpListOutcome))) {
    case ListOutcome::Enough:
        if (wins >= setting(Setting::TargetMode1WinsToRise)) {
            storeWindow({low + 1, high + 1 < low ? low - 1 : high + 1});
        } else if (waited >= setting(Setting::TargetMode1Wait)) {
            // The window sinks while its low end is at or above the class plus the low span, so it
            // can end one below that. With class 10 and a span of -1, a low of 9 sinks to 8, and 8
            // stays.
            const bool sinks = low >= ownClass + setting(Setting::TargetClassSpanLow) &&
                               wins <= setting(Setting::TargetMode1WinsToFall);
            // The maximum keeps the ends at least two apart: 5 to 8 becomes 4 to 7, but 5 to 6
            // becomes 4 to 6. If the window does not sink, it is stored unchanged to restart the
            // count and the wait.
            storeWindow(sinks ? ClassWindow{low - 1, std::max(high - 1, low + 1)} : ClassWindow{low, high});
        }
        return true;
    case ListOutcome::Scarce:
        // With too few targets a long wait widens the window instead of lowering it: 5 to 8
        // becomes 4 to 9. Enough wins shift it to 6 to 9. Taking the larger end first keeps the
        // high end from falling below the low one.
        if (wins >= setting(Setting::TargetMode2WinsToRise))
            storeWindow({low + 1, std::max(low, high) + 1});
        else if (waited >= setting(Setting::TargetMode2Wait))
            storeWindow({low - 1, std::max(low, high) + 1});
        return true;
    default: return false;
    }
}

// Works on a copy, so the stored window keeps moving from its unclamped ends. With class 10, a
// floor of -3, a ceiling of 3 and a stored 12 to 15, the high end drops to 13 and is then lifted
// to 14 for the narrowest window. The table's highest class is applied last and so beats that
// width.
ClassWindow clampedWindow() {
    const int base = getPreferenceConfig(Preference::PvpOwnMedalClass);
    const auto classes = baseTable().getMinMaxWarMedalClassOfQtyNotationWM();
    auto [low, high] = storedWindow();
    low = std::max({low, base + setting(Setting::TargetClassFloor), classes.low});
    high = std::min(high, base + setting(Setting::TargetClassCeiling));
    return {low, std::min(std::max(high, low + kNarrowestWindow), classes.high)};
}

// The fallback is used when the table has no row for the class.
int medalBound(int medalClass, MedalCol bound, int fallback) {
    const Row row = baseTable().getBaseQtyNotationWMWithWarMedalClass(medalClass);
    return row ? row.getInt(bound) : fallback;
}

bool canAskForTargets() {
    return g_GameScene && currentCity();
}

} // namespace

void initPvpTargetListConfig(int warMedalClass) {
    // The class lookup gives -1 for a player without a class, and such a player searches as class
    // 0.
    const int ownClass = std::max(warMedalClass, 0);
    const int lowSpan = setting(Setting::TargetClassSpanLow);
    setPreferenceConfig(Preference::PvpOwnMedalClass, ownClass);
    // Until an answer stores an outcome, moveWindow returns false, so another request in the
    // meantime builds this same starting window again.
    setPreferenceConfig(Preference::PvpListOutcome, ListOutcome::None);
    // A high span below the low one counts as equal to it. Class 10 with spans of -1 and 2 gives 9
    // to 12.
    storeWindow({ownClass + lowSpan, ownClass + std::max(lowSpan, setting(Setting::TargetClassSpanHigh))});
}

int requestKingdomListForBattleWithWarMedalClass(MsgFlags flags) {
    if (!canAskForTargets())
        return kNoMsgSwitch;

    const int medals = g_Country->warMedals;
    const int ownClass = baseTable().getBaseWarMedalClassFromQtyNotationWM(medals);
    const bool sameClass = ownClass != -1 && ownClass == getPreferenceConfig(Preference::PvpOwnMedalClass);
    // A changed or unknown class skips moveWindow and starts afresh. This must come before
    // clampedWindow, which reads the class and the window stored here.
    if (!sameClass || !moveWindow(ownClass))
        initPvpTargetListConfig(ownClass);

    const auto [low, high] = clampedWindow();
    // Three steps back each other up: the row of the window's end, the row of the player's own
    // class, then a plain spread around the medals. Without either row, 250 medals search from 150
    // to 350.
    const int fewest = medalBound(low, MedalCol::Lowest, medalBound(ownClass, MedalCol::Lowest, medals - kMedalSpread));
    const int most =
        medalBound(high, MedalCol::Highest, medalBound(ownClass, MedalCol::Highest, medals + kMedalSpread));
    const int switchId =
        sendWithSwitch("battle.info.target1", flags, cityBody({Int(fewest), Int(most), Int(low), Int(high), Int(0)}));
    requestCityInfoBuff(true, MsgFlags::Silent);
    return switchId;
}

// Returns the switch id of the list request, which the intro is then given. kNoMsgSwitch means
// that nothing was sent.
int requestKingdomListForBattle(MsgFlags flags) {
    // The first tutorial's kingdom and hero come only with the plain list, which the game answers itself then.
    if (isOn(Setting::TargetSearchByWarMedal) && !g_bTutorial)
        return requestKingdomListForBattleWithWarMedalClass(flags);
    if (!canAskForTargets())
        return kNoMsgSwitch;

    const int filter = getPreferenceConfig(Preference::KingdomFilter);
    // A filter of 0 means none and goes out as -1; a filter of 2 goes out as 6.
    const int switchId = sendWithSwitch("battle.info.target", flags,
                                        cityBody({Int(filter != 0 ? filter + kFilterOffset : -1), Int(-1), Int(0)}));
    requestCityInfoBuff(true, MsgFlags::Silent);
    return switchId;
}

void requestKingdomForBattle(const std::string& name, MsgFlags flags) {
    if (canAskForTargets())
        sendForCity("battle.info.target2", flags, {Utf(name), Int(0)});
}

void requestKingdomForBattleWithID(int64_t countryId, MsgFlags flags) {
    if (canAskForTargets())
        sendForCity("battle.info.target3", flags, {Long(countryId)});
}

int requestKingdomForBattleWithIDForNewTutorial(int64_t countryId, MsgFlags flags) {
    if (!canAskForTargets())
        return kNoMsgSwitch;
    // Here the city info is asked for before the target, the other way round from the two list
    // requests. The returned switch still belongs to the target.
    requestCityInfoBuff(true, MsgFlags::Silent);
    return sendWithSwitch("battle.info.target3", flags, cityBody({Long(countryId)}));
}

void requestKingdomForRevenge(int64_t countryId, int64_t mailId, int folder, int medalsLost, MsgFlags flags) {
    if (canAskForTargets())
        sendForCity("battle.info.target4", flags, {Long(countryId), Long(mailId), Int(folder), Int(medalsLost)});
}
