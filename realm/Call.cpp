#include "realm/Call.h"

#include "realm/world/Alliances.h"
#include "realm/world/Names.h"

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
    return owned(findBy(namedKingdom().cities, &City::id, params.getLong(1)));
}

Hero& heroAt(const Call& call, int parameter, int errorCode) {
    Hero* hero = findBy(call.city().heroes, &Hero::id, call.params.getLong(parameter));
    require(hero != nullptr, errorCode);
    return *hero;
}

Kingdom& Call::shownKingdom() const {
    Kingdom& own = kingdom();
    const Id id = params.getLong(0);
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

Referee refereeOf(const Call& call) {
    return {.program = call.realm.options.raider.value_or(defaultReferee()),
            .tablesFolder = call.realm.options.tablesFolder,
            .timeLimit = call.realm.options.battleTimeLimit};
}

std::optional<SFSArray> runFoughtAside(const Call& call, const BattleToFight& battle) {
    RunAside wanted = runAsideOf(refereeOf(call), battle);
    if (std::optional<SFSArray> known = call.realm.recentRuns.find(wanted.referee, wanted.input))
        return known;
    Session& session = call.session;
    // A command may need several runs, each fought aside in turn; one that fought no battle is not among the latest.
    for (RunAside& fought : session.foughtAside)
        if (fought.isOf(wanted.referee, wanted.input)) {
            fought.taken = true;
            if (fought.submit)
                call.realm.recentRuns.keep(wanted.referee, wanted.input, *fought.submit);
            return fought.submit;
        }
    session.runToFight = std::move(wanted);
    session.askedAt = call.now;
    throw Refusal{kGeneralError};
}

} // namespace

std::optional<SFSArray> realmsRun(const Call& call, const BattleToFight& battle) {
    std::optional<SFSArray> run =
        call.session.fightsAside ? runFoughtAside(call, battle) : call.realm.recentRuns.fight(refereeOf(call), battle);
    if (!run)
        ++call.realm.battles.unfought;
    return run;
}

bool isAlly(const Call& call, const Kingdom& other) {
    const Kingdom& own = call.kingdom();
    return other.id != own.id && other.zone == own.zone && inOneAlliance(call.realm.world, own, other);
}

} // namespace realm
