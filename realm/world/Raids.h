// Rivals raid the cities of players who are away. When a kingdom comes back, the realm fights the raids that its
// time away brought, with the game's battle engine in orrimund-raider, and takes each in as it takes a player's
// attack: both sides' losses, the loot and the medals, a report with its log for each, and a revenge offered to the
// player. Those reports are all that is kept of a raid, and they give way as any mail does. The raids follow from the
// realm's seed and key, the kingdom and the time it left.
#pragma once

#include "realm/rules/CityBattles.h"
#include "realm/rules/CityRules.h"
#include "realm/rules/Draws.h"
#include "realm/rules/Referee.h"
#include "realm/world/Place.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace realm {

// The raids' draws hold the place's key.
struct RaidPlace : Place {
    const std::filesystem::path& raider; // the program that fights; none: no raids
    // The submit of the realm's run of one raid's battle, or none: the caller says where it is fought. A raid whose
    // battle took longer than the program's time limit is dropped. Nothing at all where the run is to be fought
    // elsewhere first: the raids stop there, to be asked for again once it is in.
    std::function<std::optional<SharedSubmit>(const BattleToFight&)> fight;
    // The run that a raid of the draw had when the command was last asked, where that stands; none: its battle is
    // built and fought.
    std::function<std::optional<SharedSubmit>(const RunDraw&)> metBefore;
    // The rivals regrow to a raid's time before it comes; none: as any regrowth does.
    std::function<void(Time)> regrow;
    // The mails that the raids' takes made, kept while the return is asked again; none: made at each take.
    TakenMails* mailsMade = nullptr;
};

// Whether the raids of a return were all fought, or wait for a run fought elsewhere: then what they did so far is to
// be given back, and the return comes again.
enum class [[nodiscard]] Raids { Fought, WaitForARun };

// The kingdom is back at now; its lastPlayed is still the time it left.
Raids raidWhileAway(const RaidPlace& place, Kingdom& kingdom, Time now);

// The raider beside the running program.
std::filesystem::path defaultRaider();

} // namespace realm
