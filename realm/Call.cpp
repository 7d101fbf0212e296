/*
 * Turns what a command names into the caller's own records, or refuses it, and finds the runs of
 * the battles it needs. A run is looked up by the battle's input bytes; where none is known and
 * the session fights aside, the input is left in the session and the caller gets none. The session
 * also lists the draws and regrowths of this asking in order, so that a repeated asking can match
 * them turn by turn instead of working them out again.
 */
#include "realm/Call.h"

#include "realm/world/Alliances.h"
#include "realm/world/Names.h"
#include "realm/world/Rivals.h"

namespace realm {

namespace {

template <class T>
T& owned(T* record) {
    require(record != nullptr);
    return *record;
}

} // namespace

Account& Call::account() const {
    return owned(findAccount(realm.world, session.account));
}

Kingdom& Call::kingdom() const {
    return owned(findBy(account().kingdoms, &Kingdom::zone, session.zone));
}

Kingdom& Call::namedKingdom() const {
    Kingdom& own = kingdom();
    require(own.id == params.getLong(0));
    return own;
}

City& Call::city() const {
    // The kingdom is checked first, so a wrong parameter 0 refuses before parameter 1 is looked
    // at.
    return owned(findBy(namedKingdom().cities, &City::id, params.getLong(1)));
}

Hero& heroAt(const Call& call, int parameter, int errorCode) {
    // The city's own lookups refuse with the general error; the given code answers for a missing
    // hero alone.
    Hero* hero = findBy(call.city().heroes, &Hero::id, call.params.getLong(parameter));
    require(hero != nullptr, errorCode);
    return *hero;
}

Kingdom& Call::shownKingdom() const {
    Kingdom& own = kingdom();
    const Id id = params.getLong(0);
    // The own kingdom must return here, since isAlly is false for it.
    if (id == own.id)
        return own;
    Kingdom& other = owned(findKingdom(realm.world, id));
    require(isAlly(*this, other));
    return other;
}

City& Call::shownCity() const {
    return owned(findBy(shownKingdom().cities, &City::id, params.getLong(1)));
}

namespace {

// The run of the input among the latest, or among those fought aside for this request, taken; none where neither has
// it.
std::optional<SharedSubmit> knownRun(const Call& call, std::span<const std::uint8_t> input) {
    const Referee& referee = call.realm.referee();
    if (SharedSubmit known = call.realm.recentRuns.find(referee, input))
        return known;
    // A command may need several runs, each fought aside in turn; one that fought no battle is not among the latest.
    for (RunAside& fought : call.session.foughtAside)
        if (fought.isOf(referee, input)) {
            fought.taken = true;
            if (fought.submit)
                call.realm.recentRuns.keep(referee, fought.input, fought.submit);
            // An empty submit is still an answer: the battle is known to have no run. Only nullopt
            // means that the run has yet to be fought.
            return fought.submit;
        }
    return std::nullopt;
}

std::optional<SharedSubmit> runFoughtAside(const Call& call, const BattleToFight& battle) {
    Session& session = call.session;
    const RunDraw draw{.hero = battle.hero, .at = battle.at, .seed = battle.seed};
    std::vector<std::uint8_t> input = inputBytesOf(battle);
    // Noted before the lookup, so that a battle that has to wait keeps its turn too. The input is
    // copied here because it is moved away below.
    session.runsMeeting.push_back({.draw = draw, .input = input});
    if (std::optional<SharedSubmit> known = knownRun(call, input))
        return std::move(*known);
    session.runToFight = RunAside{.referee = call.realm.referee(), .input = std::move(input)};
    session.askedAt = call.now;
    return std::nullopt;
}

SharedSubmit counted(const Call& call, SharedSubmit run) {
    // A run still waited for does not come here, so it is not counted as unfought.
    if (!run)
        ++call.realm.battles.unfought;
    return run;
}

} // namespace

std::optional<SharedSubmit> realmsRunOrWait(const Call& call, const BattleToFight& battle) {
    ++call.realm.battles.built;
    if (!call.session.fightsAside)
        return counted(call, call.realm.recentRuns.fight(call.realm.referee(), battle));
    std::optional<SharedSubmit> run = runFoughtAside(call, battle);
    if (run)
        return counted(call, std::move(*run));
    return std::nullopt;
}

namespace {

// Whether the world is still as the command's last asking, refused for a run, left it: only commands change it, and
// none has written since.
bool asLastAsked(const Call& call) {
    const Session& session = call.session;
    return session.fightsAside && !call.realm.takesInOutsideChanges() && session.runsMetAt == call.realm.writes();
}

} // namespace

std::optional<SharedSubmit> runMetBefore(const Call& call, const RunDraw& draw) {
    Session& session = call.session;
    // The runs already met in this asking give the turn: after two, the third draw is compared
    // with runsMet[2].
    const std::size_t turn = session.runsMeeting.size();
    if (!asLastAsked(call) || turn >= session.runsMet.size() || session.runsMet[turn].draw != draw)
        return std::nullopt;
    RunMet& met = session.runsMet[turn];
    std::optional<SharedSubmit> known = knownRun(call, met.input);
    if (!known)
        return std::nullopt;
    // Moved only once the run is known; otherwise the caller builds the battle, and runFoughtAside
    // notes it at this same turn.
    session.runsMeeting.push_back(std::move(met));
    return counted(call, std::move(*known));
}

void regrowRivals(const Call& call, Time at) {
    Session& session = call.session;
    World& world = call.realm.world;
    const std::size_t turn = session.regrowthsMeeting.size();
    // The list may already hold rivals from an earlier regrowth. With 3 before and 5 after, only
    // the last two are noted for this one.
    const std::size_t before = world.reached.regrown.size();
    if (asLastAsked(call) && turn < session.regrowthsMet.size() && session.regrowthsMet[turn].at == at)
        regrowRivals(world, call.tables, at, session.regrowthsMet[turn].rivals);
    else
        regrowRivals(world, call.tables, at);
    if (session.fightsAside)
        session.regrowthsMeeting.push_back(
            {.at = at,
             .rivals = {world.reached.regrown.begin() + static_cast<std::ptrdiff_t>(before),
                        world.reached.regrown.end()}});
}

SharedSubmit realmsRun(const Call& call, const BattleToFight& battle) {
    std::optional<SharedSubmit> run = realmsRunOrWait(call, battle);
    // Only a run still to be fought throws; an empty one goes back to the caller.
    if (!run)
        throw Refusal{kGeneralError};
    return std::move(*run);
}

bool isAlly(const Call& call, const Kingdom& other) {
    const Kingdom& own = call.kingdom();
    return other.id != own.id && other.zone == own.zone && inOneAlliance(call.realm.world, own, other);
}

} // namespace realm
