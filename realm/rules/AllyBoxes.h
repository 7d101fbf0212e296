// The boxes that allies leave one another: a present at the alliance statue, a trap box at the alliance office. A
// player leaves them by command, a rival of the player's alliance by the realm's own table; both keep these rules.
#pragma once

#include "realm/rules/CityRules.h"

namespace realm {

enum class BoxRefusal { None, NoneLeft, NoRoom, AlreadyGiven };

// An ability of the level of the kingdom's highest alliance office (officeLevel); without an office, or where the table
// has none, 0.
int allianceOfficeAbility(const Tables& tables, const Kingdom& kingdom, int index);

// The boxes an alliance statue holds: as many as the settings say, five at the most.
int statueBoxes(const Tables& tables);
// A kingdom may give as many presents a day, UTC, as a statue holds boxes.
void renewPresentsToGive(const Tables& tables, Kingdom& kingdom, Time now);
// And as many helps in allies' cities as the table R_AllyHelp lets it.
void renewHelpsToGive(const Tables& tables, Kingdom& kingdom, Time now);

// The statue takes a box of each giver, as many as the setting lets it hold, from a giver with a present left today.
BoxRefusal leavePresent(const Tables& tables, Kingdom& giver, Kingdom& receiver, Time now);
// The office takes a box of each giver, as many as its level lets it; the giver's office gives as many as its level
// lets it, of the grade of that level.
BoxRefusal leaveTrapBox(const Tables& tables, Kingdom& giver, Kingdom& receiver);

} // namespace realm
