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

std::optional<SharedSubmit> runFoughtAside(const Call& call, BattleToFight battle) {
    const Referee& referee = call.realm.referee();
    std::vector<std::uint8_t> input = inputBytesOf(std::move(battle));
    if (SharedSubmit known = call.realm.recentRuns.find(referee, input))
        return known;
    Session& session = call.session;
    // A command may need several runs, each fought aside in turn; one that fought no battle is not among the latest.
    for (RunAside& fought : session.foughtAside)
        if (fought.isOf(referee, input)) {
            fought.taken = true;
            if (fought.submit)
                call.realm.recentRuns.keep(referee, std::move(input), fought.submit);
            return fought.submit;
        }
    session.runToFight = RunAside{.referee = referee, .input = std::move(input)};
    session.askedAt = call.now;
    return std::nullopt;
}

} // namespace

std::optional<SharedSubmit> realmsRunOrWait(const Call& call, BattleToFight battle) {
    std::optional<SharedSubmit> run = call.session.fightsAside
                                          ? runFoughtAside(call, std::move(battle))
                                          : call.realm.recentRuns.fight(call.realm.referee(), std::move(battle));
    if (run && !*run)
        ++call.realm.battles.unfought;
    return run;
}

SharedSubmit realmsRun(const Call& call, BattleToFight battle) {
    std::optional<SharedSubmit> run = realmsRunOrWait(call, std::move(battle));
    if (!run)
        throw Refusal{kGeneralError};
    return std::move(*run);
}

bool isAlly(const Call& call, const Kingdom& other) {
    const Kingdom& own = call.kingdom();
    return other.id != own.id && other.zone == own.zone && inOneAlliance(call.realm.world, own, other);
}

} // namespace realm
