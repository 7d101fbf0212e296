// A waiting list's turns: which of those in turn is shown in which place, and when.
#include "realm/world/AllianceCalls.h"

#include "realm/rules/Settings.h"
#include "realm/world/Alliances.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

namespace realm {

namespace {

using Calls = std::vector<AllianceCall>;
// A place on the list by its position: for one in turn, the list's size for none.
using Position = std::ptrdiff_t;
constexpr Position kNoPlace = -1;
// The least time a shown place stands: the clock's whole second. A share of the time cut to nothing, where more rounds
// wait their turn than a place stands seconds, or a table that lets a place stand no time, would turn the places for
// ever within one second.
constexpr Time kLeastStand = 1;

std::atomic<std::uint64_t> entriesLookedAt{0};
std::atomic<std::uint64_t> placesTurned{0};

void looked(std::size_t entries) {
    entriesLookedAt.fetch_add(entries, std::memory_order_relaxed);
}

// One in turn that takes a shown place, which place, and when.
struct Taking {
    Position taker = 0;
    Position place = kNoPlace;
    Time at = std::numeric_limits<Time>::max();
    bool inPace = false;
};

// The list between its turns: what every way of taking a place asks of it, found by one walk and then kept as each
// turn changes it, since a list that many press turns hundreds of times in an hour, and each turn asked it all anew.
class Turns {
public:
    Turns(Calls& list, Time stands, bool paced) : list_(list), stands_(std::max(stands, kLeastStand)), paced_(paced) {
        lookAgain();
    }

    // Each came in turn after those before it, so of those that gave way before, and of those that never did, the
    // first may take a stood place the soonest; the sooner of the two takes one, the first in turn of equals. On a
    // players' list, the turn's pace may bring the first in turn's place sooner still.
    Taking next() const {
        const Taking fresh = stoodPlace(firstFresh_);
        const Taking again = stoodPlace(firstAgain_);
        const Taking& stood =
            again.at < fresh.at || (again.at == fresh.at && again.taker < fresh.taker) ? again : fresh;
        if (!paced_)
            return stood;
        const Taking paced = inPace();
        return paced.place != kNoPlace && paced.at < stood.at ? paced : stood;
    }

    // The one in turn is shown in the place, whose kingdom gives way and waits its turn again, last.
    void take(const Taking& taking) {
        const Time at = taking.at;
        const AllianceCall behind{
            .kingdom = at_(taking.place).kingdom, .at = at, .waitsItsTurn = true, .gaveWay = true};
        placesTurned.fetch_add(1, std::memory_order_relaxed);
        const bool inStep = keptInStep(taking);
        AllianceCall& taker = list_[static_cast<std::size_t>(taking.taker)];
        const bool takerGaveWay = taker.gaveWay;
        show(taker, at);
        const auto erased =
            std::erase_if(list_, [&](const AllianceCall& one) { return one.kingdom == behind.kingdom; });
        list_.push_back(behind);
        looked(list_.size());
        if (inStep && erased == 1)
            stepOn(taking, takerGaveWay);
        else
            lookAgain();
    }

    static void show(AllianceCall& next, Time at) {
        next.waitsItsTurn = false;
        next.gaveWay = false;
        next.at = std::max(next.at, at);
    }

private:
    const AllianceCall& at_(Position at) const { return list_[static_cast<std::size_t>(at)]; }
    Position none() const { return std::ssize(list_); }
    Position firstInTurn() const { return std::min(firstFresh_, firstAgain_); }

    void lookAgain() {
        looked(list_.size());
        changed_ = 0;
        firstFresh_ = none();
        firstAgain_ = none();
        shown_.clear();
        for (Position at = 0; at < none(); ++at) {
            const AllianceCall& one = at_(at);
            changed_ = std::max(changed_, one.at);
            if (!one.waitsItsTurn)
                shown_.push_back(at);
            else if (Position& first = one.gaveWay ? firstAgain_ : firstFresh_; first == none())
                first = at;
        }
        if (paced_)
            lookAtThePace();
    }

    // The place that one in turn may take once a place has stood its whole time, and when: the one shown longest of
    // those it may take. One that gave way before takes only a place whose time ends after it did, so that a list that
    // no one pressed for long turns one place for a newcomer rather than all of them.
    Taking stoodPlace(Position next) const {
        Taking taking{.taker = next};
        if (next == none())
            return taking;
        const AllianceCall& waiting = at_(next);
        looked(shown_.size());
        for (const Position place : shown_)
            if (const AllianceCall& one = at_(place); (!waiting.gaveWay || one.at + stands_ > waiting.at) &&
                                                      (taking.place == kNoPlace || one.at < at_(taking.place).at))
                taking.place = place;
        if (taking.place != kNoPlace)
            taking.at = std::max(at_(taking.place).at + stands_, waiting.at);
        return taking;
    }

    // The places turn sooner as more wait, so that each in turn is shown within standsFor of when it began to wait,
    // however many wait ahead of it or leave. The places still within their time when the list last changed (the
    // others go to the first newcomer at once) come round in order, the longest shown first, each standing as long as
    // it may while every one in turn is still shown in its time: the one that waits behind k others takes the place
    // that comes round to it in the (k / places + 1)th round. The first in turn takes the longest shown of them once
    // that one has stood so long. Reckoned from the list alone, so it comes out the same however often the realm looks.
    //
    // So the places come round as a ring, and those in turn fall into as many rounds' worth, the kth in turn with the
    // (k mod places)th place: each of those keeps the least share of its own, and a turn changes only the shares that
    // wait for the place that turned.
    Taking inPace() const {
        Taking taking{.taker = firstInTurn(), .inPace = true};
        if (ring_.empty() || taking.taker == none())
            return taking;
        Time each = stands_;
        for (const Time least : leastShare_)
            each = std::min(each, least);
        each = std::max(each, kLeastStand);
        taking.place = ring_[offset_];
        taking.at = std::max(changed_, at_(taking.place).at + each);
        return taking;
    }

    // What is left of its time to the one behind k others in turn, shared among its rounds.
    Time shareOf(std::size_t k) const {
        const std::size_t places = ring_.size();
        const Time place = at_(ring_[(k % places + offset_) % places]).at;
        const Time left = std::max<Time>(0, waitingSince_[first_ + k] + stands_ - place);
        return left / static_cast<Time>(k / places + 1);
    }

    void lookAtThePace() {
        ring_.clear();
        for (const Position place : shown_)
            if (at_(place).at + stands_ > changed_)
                ring_.push_back(place);
        std::ranges::stable_sort(ring_, {}, [&](Position place) { return at_(place).at; });
        offset_ = 0;
        waitingSince_.clear();
        first_ = 0;
        leastShare_.assign(ring_.size(), std::numeric_limits<Time>::max());
        if (ring_.empty() || firstInTurn() == none())
            return;
        looked(static_cast<std::size_t>(none() - firstInTurn()));
        for (Position at = firstInTurn(); at < none(); ++at)
            if (at_(at).waitsItsTurn)
                waitingSince_.push_back(at_(at).at);
        for (std::size_t k = 0; k + first_ < waitingSince_.size(); ++k) {
            Time& least = leastShare_[(k % ring_.size() + offset_) % ring_.size()];
            least = std::min(least, shareOf(k));
        }
    }

    // A turn of the pace as it mostly comes, asked before the turn: the first in turn takes the longest shown place
    // and will be the latest shown, the others still within their time and shown before it. So it is, if the place's
    // kingdom was on the list once.
    bool keptInStep(const Taking& taking) const {
        if (!taking.inPace || ring_.empty())
            return false;
        // Of those shown at the same second, the one before on the list is the one before in the ring.
        for (std::size_t other = 1; other < ring_.size(); ++other)
            if (const Position place = ring_[(offset_ + other) % ring_.size()];
                at_(place).at > taking.at || (at_(place).at == taking.at && place > taking.taker) ||
                at_(place).at + stands_ <= taking.at)
                return false;
        return true;
    }

    // The list as that turn left it, from what it was: the positions after the place that gave way come one nearer,
    // and the place's kingdom stands last.
    void stepOn(const Taking& taking, bool takerGaveWay) {
        const Position gone = taking.place;
        const auto nearer = [gone](Position at) { return at > gone ? at - 1 : at; };
        const Position taker = nearer(taking.taker);
        const Position last = none() - 1;
        changed_ = taking.at;
        std::erase(shown_, gone);
        for (Position& place : shown_)
            place = nearer(place);
        shown_.insert(std::ranges::upper_bound(shown_, taker), taker);
        // The first of the taker's kind is the next of it after the taker; the first of the other kind keeps its
        // place, or is the kingdom that gave way if there was none and it is of that kind.
        Position& firstOfTheOther = takerGaveWay ? firstFresh_ : firstAgain_;
        if (firstOfTheOther != none())
            firstOfTheOther = nearer(firstOfTheOther);
        else if (!takerGaveWay)
            firstOfTheOther = last;
        Position& firstOfItsKind = takerGaveWay ? firstAgain_ : firstFresh_;
        firstOfItsKind = taker + 1;
        while (firstOfItsKind < none() &&
               (!at_(firstOfItsKind).waitsItsTurn || at_(firstOfItsKind).gaveWay != takerGaveWay))
            ++firstOfItsKind;
        looked(static_cast<std::size_t>(firstOfItsKind - taker));
        // The place that turned comes round last, to the one it was shown to.
        const std::size_t places = ring_.size();
        const std::size_t turned = offset_;
        for (Position& place : ring_)
            place = nearer(place);
        ring_[turned] = taker;
        offset_ = (offset_ + 1) % places;
        ++first_;
        waitingSince_.push_back(taking.at);
        // Those that waited for the place that turned wait for it a round less, from its new time.
        const std::size_t waiting = waitingSince_.size() - first_;
        Time& least = leastShare_[turned];
        least = std::numeric_limits<Time>::max();
        for (std::size_t k = places - 1; k < waiting; k += places)
            least = std::min(least, shareOf(k));
        looked(waiting / places);
        if (const std::size_t newest = waiting - 1; newest % places != places - 1) {
            Time& itsLeast = leastShare_[(newest % places + offset_) % places];
            itsLeast = std::min(itsLeast, shareOf(newest));
        }
    }

    Calls& list_;
    const Time stands_;
    const bool paced_;
    // The latest that any began to wait or was shown.
    Time changed_ = 0;
    // The first in turn that never gave way, and the first that did.
    Position firstFresh_ = 0;
    Position firstAgain_ = 0;
    // Those shown, in the list's order.
    std::vector<Position> shown_;
    // The places within their time, the longest shown at offset_ and on round the ring; since when each in turn
    // waits, in its order from first_; and the least share of those that wait for each place, by its place in the ring.
    std::vector<Position> ring_;
    std::size_t offset_ = 0;
    std::vector<Time> waitingSince_;
    std::size_t first_ = 0;
    std::vector<Time> leastShare_;
};

} // namespace

void passWaitingListTime(World& world, const Tables& tables, Id allianceId, Time now) {
    const Alliance* seen = findAlliance(std::as_const(world), allianceId);
    if (!seen || std::ranges::none_of(seen->applicants, &AllianceCall::waitsItsTurn))
        return;
    Alliance& alliance = *findAlliance(world, allianceId);
    Calls& list = alliance.applicants;
    // The first in turn fill the places free.
    const std::ptrdiff_t places = tables.setting(setting::AllianceWaitingList);
    std::ptrdiff_t shown = std::ranges::count(list, false, &AllianceCall::waitsItsTurn);
    for (auto next = list.begin(); next != list.end() && shown < places; ++next)
        if (next->waitsItsTurn) {
            Turns::show(*next, now);
            ++shown;
        }
    const Time stands = tables["R_Application"].find({})["standsFor"];
    // A rivals' alliance answers each that it shows within minutes, counted from when it was shown, so its places come
    // free by its answers; a pace that cut one's time shown short would put its answer off for good.
    Turns turns(list, stands, isPlayersAlliance(alliance));
    for (Taking taking = turns.next(); taking.place != kNoPlace && taking.at <= now; taking = turns.next())
        turns.take(taking);
}

WaitingListLooks waitingListLooks() {
    return {.entries = entriesLookedAt.load(std::memory_order_relaxed),
            .turns = placesTurned.load(std::memory_order_relaxed)};
}

} // namespace realm
