// What a new ruler starts with: a furnished city, a hero, and jewels enough to try everything.
#pragma once

#include "realm/Call.h"

namespace realm {

Kingdom foundKingdom(const Call& call);
// The first tutorial has built the city's barrack, which the kingdom now has for good; the city's hours of offers
// count from now.
void handOverFirstTutorialCity(const Call& call, Kingdom& kingdom);
// The kingdom's city on a new land it has just opened: a castle and a little of everything; the monsters are the
// land's to place.
City foundLandCity(const Call& call, int cityType);

} // namespace realm
