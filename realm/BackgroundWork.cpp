#include "realm/BackgroundWork.h"

#include "realm/Log.h"
#include "realm/world/AllianceCalls.h"
#include "realm/world/Alliances.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace realm {

namespace {

// Within which the store has looked at every record, and every alliance's time has passed, whether or not a command
// reached it.
constexpr Time kEveryRecordWithin = 60;
// A second takes on at most its own share of that round, or of the alliances so many where that is fewer: after a
// quiet spell the round goes on a share at a time with the commands that come, so that none pays for all that the
// silence left in a large world; an alliance that is read meanwhile catches up on its own.
constexpr Time kMostSecondsAShare = 1;
constexpr std::size_t kFewestAlliancesAShare = 32;
// Between commands, a second's share is done in steps of about a tenth; what is owed is held to a few seconds' shares,
// should the steps fall behind.
constexpr std::size_t kStepsAShare = 10;
constexpr std::size_t kMostSharesOwed = 2;

// The next records of a list, so many from where the last share ended, around to its start.
template <class Record, class Key, class List>
std::vector<Key> shareOf(const List& list, std::size_t& next, std::size_t count, Key (*keyOf)(const Record&)) {
    std::vector<Key> keys;
    count = std::min(count, list.size());
    for (std::size_t taken = 0; taken < count; ++taken, ++next)
        keys.push_back(keyOf(list[next % list.size()]));
    if (!list.empty())
        next %= list.size();
    return keys;
}

std::size_t shareSize(std::size_t records, Time elapsed) {
    return (records * static_cast<std::size_t>(elapsed) + kEveryRecordWithin - 1) / kEveryRecordWithin;
}

// A step of a share: about a tenth of it, and at least one record where there is any.
std::size_t stepOf(std::size_t share) {
    return (share + kStepsAShare - 1) / kStepsAShare;
}

std::size_t owedAtMost(std::size_t owed, std::size_t more, std::size_t share) {
    return std::min(owed + more, share * kMostSharesOwed);
}

// The alliances whose time a second's share passes.
std::size_t alliancesAShare(std::size_t alliances) {
    return std::max(shareSize(alliances, kMostSecondsAShare), kFewestAlliancesAShare);
}

} // namespace

BackgroundWork::BackgroundWork(const Place& place, Keeping keeping, When when, Commits commits)
    : place_(place), keeping_(std::move(keeping)), when_(when), commits_(commits) {}

void BackgroundWork::note(Time now) {
    if (notedAt_ && now > *notedAt_) {
        const std::size_t alliances = place_.world.allianceBook.alliances.size();
        const std::size_t share = alliancesAShare(alliances);
        const Time elapsed = std::min<Time>(now - *notedAt_, kEveryRecordWithin);
        owed_.alliances = owedAtMost(owed_.alliances, std::min(shareSize(alliances, elapsed), share), share);
        if (commits_ == Commits::LookAtWhatTheyReach) {
            const Time lookElapsed = std::min(elapsed, kMostSecondsAShare);
            const auto owe = [&](std::size_t& owed, std::size_t records) {
                owed = owedAtMost(owed, shareSize(records, lookElapsed), shareSize(records, kMostSecondsAShare));
            };
            owe(owed_.records.accounts, place_.world.accounts.size());
            owe(owed_.records.rivals, place_.world.rivals.size());
            owe(owed_.records.alliances, place_.world.allianceBook.alliances.size());
            owe(owed_.records.rooms, place_.world.chat.alliances.size());
            owe(owed_.records.offers, place_.world.market.offers.size());
        }
    }
    if (!notedAt_ || now > *notedAt_)
        notedAt_ = now;
    if (when_ == When::BeforeEachCommand) {
        // The look comes first, so that what it finds changed is what no command showed the store, and not the
        // round's place, which the alliances' time moves for this command's commit to keep.
        if (owed_.records.any())
            lookAtTheNext(std::exchange(owed_.records, {}));
        passAlliances(std::exchange(owed_.alliances, 0), now);
    }
}

bool BackgroundWork::step(Time now) {
    if (!owed())
        return false;
    place_.world.reached = {};
    place_.world.kingdomNames.touched = false;
    if (owed_.alliances > 0) {
        const std::size_t count =
            std::min(owed_.alliances, stepOf(alliancesAShare(place_.world.allianceBook.alliances.size())));
        owed_.alliances -= count;
        passAlliances(count, now);
    } else {
        const auto take = [](std::size_t& owed, std::size_t records) {
            const std::size_t count = std::min(owed, stepOf(shareSize(records, kMostSecondsAShare)));
            owed -= count;
            return count;
        };
        lookAtTheNext({.accounts = take(owed_.records.accounts, place_.world.accounts.size()),
                       .rivals = take(owed_.records.rivals, place_.world.rivals.size()),
                       .alliances = take(owed_.records.alliances, place_.world.allianceBook.alliances.size()),
                       .rooms = take(owed_.records.rooms, place_.world.chat.alliances.size()),
                       .offers = take(owed_.records.offers, place_.world.market.offers.size())});
    }
    // What the steps changed of the alliances is ranked and indexed before the next command comes, which would
    // otherwise pay for the changes of all the steps before it.
    if (!owed()) {
        rankAllianceChanges(place_.world);
        indexAllianceChanges(place_.world);
    }
    return owed();
}

void BackgroundWork::passAlliances(std::size_t count, Time now) {
    if (count == 0)
        return;
    AllianceBook& book = place_.world.allianceBook;
    const auto& alliances = book.alliances;
    // The round goes on from the alliance it came to last, which the world keeps, should the list have changed or the
    // realm started again since.
    if (cursor_.id == 0)
        cursor_.id = book.passesNext;
    if (cursor_.at >= alliances.size() || alliances[cursor_.at].id != cursor_.id)
        if (const auto next = std::ranges::find(alliances, cursor_.id, &Alliance::id); next != alliances.end())
            cursor_.at = static_cast<std::size_t>(next - alliances.begin());
    const std::vector<Id> passing =
        shareOf<Alliance, Id>(alliances, cursor_.at, count, [](const Alliance& one) { return one.id; });
    for (const Id alliance : passing)
        passAllianceTime(place_, alliance, now);
    // A step within a share leaves the world's own row alone.
    const bool shareEnds = owed_.alliances == 0;
    if (!alliances.empty()) {
        cursor_.id = alliances[cursor_.at % alliances.size()].id;
        if (shareEnds)
            book.passesNext = cursor_.id;
    }
    const bool changed = !place_.world.reached.kingdoms.empty() || !place_.world.reached.alliances.empty();
    // Before a command, the command's commit keeps the round's place; between commands, the share's end keeps it.
    const bool keepsPlace = shareEnds && when_ == When::BetweenCommands;
    if (changed || keepsPlace) {
        const Look look{.kingdoms = place_.world.reached.kingdoms,
                        .reachedRivalsOnly = true,
                        .allianceRooms = place_.world.reached.allianceRooms,
                        .alliances = place_.world.reached.alliances,
                        .namedOffersOnly = true};
        // Should it not be kept, it comes to pass when these alliances' turn comes again.
        if (!keeping_.write(look))
            keeping_.undo(look);
    }
    place_.world.reached = {};
}

void BackgroundWork::lookAtTheNext(const RecordShares& shares) {
    const Look look{
        .accounts = shareOf<Account, std::string>(place_.world.accounts, lookFrom_.accounts, shares.accounts,
                                                  [](const Account& account) { return account.name; }),
        .kingdoms = shareOf<Kingdom, Id>(place_.world.rivals, lookFrom_.rivals, shares.rivals,
                                         [](const Kingdom& rival) { return rival.id; }),
        .allianceRooms = shareOf<ChatRoom, Id>(place_.world.chat.alliances, lookFrom_.rooms, shares.rooms,
                                               [](const ChatRoom& room) { return room.owner; }),
        .alliances = shareOf<Alliance, Id>(place_.world.allianceBook.alliances, lookFrom_.alliances, shares.alliances,
                                           [](const Alliance& alliance) { return alliance.id; }),
        .offers = shareOf<Offer, Id>(place_.world.market.offers, lookFrom_.offers, shares.offers,
                                     [](const Offer& offer) { return offer.id; })};
    if (const std::optional<int> written = keeping_.write(look); written && *written > 0)
        log(fmt::format("{} records changed that no command showed the store", *written));
}

} // namespace realm
