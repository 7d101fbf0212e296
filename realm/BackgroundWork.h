// The realm's work besides its commands: the alliances' time passes on the realm's clock, and the store looks at the
// records that no command showed it. Each second in which commands came owes a share of both, so that within a minute
// of commands every alliance has caught up and every record been looked at, and none waits for a ruler to open its
// screens; a silent minute owes no more than a busy second does.
#pragma once

#include "realm/state/Store.h"
#include "realm/state/World.h"
#include "realm/world/Place.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace realm {

// So many records of each kind, or a place in each list of them, for the store's look at what no command showed it.
struct RecordShares {
    std::size_t accounts = 0;
    std::size_t rivals = 0;
    std::size_t alliances = 0;
    std::size_t rooms = 0;
    std::size_t offers = 0;

    bool any() const { return accounts + rivals + alliances + rooms + offers > 0; }
};

class BackgroundWork {
public:
    // Where the realm is served to many, what is owed is done between commands, in steps of about a tenth of a
    // second's share, so that a command that comes meanwhile waits behind one step at most. The realm that a game
    // carries, and the tests that move its clock by hand, have each command do what its seconds left before it.
    enum class When { BeforeEachCommand, BetweenCommands };

    // How the changes of the work are kept, in commits apart from any command's: a look is committed, telling how
    // many records it wrote (none where it could not be kept), or given back to the world.
    struct Keeping {
        std::function<std::optional<int>(const Look&)> write;
        std::function<void(const Look&)> undo;
    };

    // What a command's commit looks at: where it is everything, the store needs no look of its own; where it is only
    // what the command reached, the store looks at a share of the other records each second.
    enum class Commits { LookAtEverything, LookAtWhatTheyReach };

    // The alliances' time passes in the place, whose key draws what comes to pass.
    BackgroundWork(const Place& place, Keeping keeping, When when, Commits commits);

    // A command comes at now: the seconds since the last one owe their shares, and before each command they are done
    // here. The first note starts the clock.
    void note(Time now);
    // One bounded step of what is owed, at now; false once none is left. A realm that no command reaches is left none.
    bool step(Time now);
    bool owed() const { return owed_.alliances > 0 || owed_.records.any(); }

private:
    struct Owed {
        std::size_t alliances = 0;
        RecordShares records;
    };
    // Whose time passes next: its place in the list, and its id, by which the place is found again should the list
    // have changed; 0: the one the world names.
    struct Cursor {
        std::size_t at = 0;
        Id id = 0;
    };

    // The time of so many alliances passes from the cursor on, and is kept where it changed anything; the round's
    // place is saved in the world where the share ends.
    void passAlliances(std::size_t count, Time now);
    // The store looks at so many of each kind of record, from where the last look ended.
    void lookAtTheNext(const RecordShares& shares);

    Place place_;
    Keeping keeping_;
    When when_;
    Commits commits_;
    std::optional<Time> notedAt_;
    Owed owed_;
    Cursor cursor_;
    RecordShares lookFrom_; // where the next look begins in each list
};

} // namespace realm
