// The alliances: what a kingdom is a member of, and the alliance commands that the realm keeps by its own state.
#include "realm/world/Alliances.h"
#include "realm/Call.h"
#include "realm/Rows.h"

namespace realm {

namespace {

// The caller's membership, with its alliance's detail. When the game believes it is in another alliance than the
// true one, the refusal still tells of the true membership.
SFSDataWrapper ownAlliance(const Call& call) {
    enum Error { kOtherAlliance = 1 };
    const Kingdom& kingdom = call.namedKingdom();
    const Alliance* alliance = allianceOf(call.realm.world, kingdom.id);
    if (!alliance)
        return bodyOf(Null(), Null());
    const SFSArray membership = ownMembershipRow(*alliance, *memberOf(*alliance, kingdom.id));
    if (call.params.getLong(1) != alliance->id)
        throw Refusal{kOtherAlliance, bodyOf(membership, Null())};
    return bodyOf(membership, allianceDetailRow(call.realm.world, *alliance));
}

constexpr Command kCommands[] = {
    {"country.info.guild", ownAlliance},
};

} // namespace

Commands allianceCommands() {
    return kCommands;
}

} // namespace realm
