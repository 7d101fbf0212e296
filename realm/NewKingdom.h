// What a new ruler starts with: a furnished city, a hero, and jewels enough to try everything.
#pragma once

#include "realm/Call.h"

namespace realm {

Kingdom foundKingdom(const Call& call);

} // namespace realm
