// The events that the realm runs from its clock, which a client is told of when it enters a zone.
#pragma once

#include "content/reader/Tables.h"
#include "realm/state/World.h"
#include "wire/SFSArray.h"

#include <optional>
#include <string_view>

namespace realm {

// The runs going on now, as "login.zone" carries them, their pages under the web address; none without one.
SFSArray runningEventRows(const content::Tables& tables, Time now, std::string_view webAddress);

// The jewel package that a running event sells at its special price, and how long the run has left.
struct JewelOffer {
    int package = 0;
    Time left = 0;
};
std::optional<JewelOffer> runningJewelOffer(const content::Tables& tables, Time now);

} // namespace realm
