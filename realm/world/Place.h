// Where the realm's own doings come to pass: the world, the tables whose rules they keep, and the key that draws them.
#pragma once

#include "content/reader/Tables.h"
#include "realm/rules/Draws.h"
#include "realm/state/World.h"

namespace realm {

struct Place {
    World& world;
    const content::Tables& tables;
    const DrawKey& drawKey; // the realm's
};

} // namespace realm
