/*
 * Walks the gift table for a player in an alliance, matches each row's ally number to a place
 * among the alliance's rivals, and has the box rules leave what has come due. What is settled is
 * noted on the player by alliance and row, so later calls pass over it.
 */
#include "realm/world/AllyGifts.h"

#include "realm/rules/AllyBoxes.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"

namespace realm {

namespace {

enum Gift { kPresent = 0, kTrapBox = 1 };

} // namespace

void deliverAllyGifts(World& world, const Tables& tables, Kingdom& player, Time now) {
    const Alliance* alliance = allianceOf(world, player.id);
    if (!alliance || isRival(world, player.id))
        return;
    const AllianceMember* own = memberOf(*alliance, player.id);
    std::vector<Kingdom*> rivals;
    for (const AllianceMember& member : alliance->members)
        if (Kingdom* rival = findRival(world, member.kingdom))
            rivals.push_back(rival);

    int row = 0;
    for (const content::Record& gift : tables["R_AllyGift"].records()) {
        // Counted before the skips below, so a row keeps its number; reordering the table would
        // shift what was noted.
        const AllyGiftGiven given{.alliance = alliance->id, .row = row++};
        if (std::ranges::find(player.allyGifts, given) != player.allyGifts.end() || gift["ally"] < 0 ||
            gift["ally"] >= std::ssize(rivals) || now < own->joined + gift["minutes"] * kMinute)
            continue;
        Kingdom& giver = *rivals[gift["ally"]];
        const BoxRefusal refusal = gift["gift"] == kPresent   ? leavePresent(tables, giver, player, now)
                                   : gift["gift"] == kTrapBox ? leaveTrapBox(tables, giver, player)
                                                              : BoxRefusal::None;
        // Other refusals go unrecorded, so the next call tries again.
        if (refusal == BoxRefusal::None || refusal == BoxRefusal::AlreadyGiven)
            player.allyGifts.push_back(given);
    }
}

} // namespace realm
