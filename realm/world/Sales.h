// The kingdom's sales: one day of each week of play sells items at their sale prices.
#pragma once

#include "realm/state/World.h"
#include "wire/SFSArray.h"

namespace realm {

bool isDiscountSaleOn(const Kingdom& kingdom, Time now);
// The day's events as the refresh carries them.
SFSArray dailyEventRows(const Kingdom& kingdom, Time now);

} // namespace realm
