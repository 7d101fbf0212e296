// The kingdom's sales: one day of each week of play sells items at their sale prices, and so does each special
// offer for its own items while it runs.
#pragma once

#include "content/reader/Tables.h"
#include "realm/state/World.h"
#include "wire/SFSArray.h"

namespace realm {

bool isDiscountSaleOn(const Kingdom& kingdom, Time now);
// The day's events as the refresh carries them.
SFSArray dailyEventRows(const Kingdom& kingdom, Time now);

// Every kingdom holds the quest of each offer of B_SpecialOffer, cleared when it was founded; the offer runs for its
// minutes from then. These are the quests' rows as the kingdom's missions carry them.
SFSArray offerQuestRows(const content::Tables& tables, const Kingdom& kingdom);
bool isOnSpecialOffer(const content::Tables& tables, const Kingdom& kingdom, int item, Time now);
// At its sale price: during the day's sale, or on a running offer.
bool isSoldCheaply(const content::Tables& tables, const Kingdom& kingdom, int item, Time now);

} // namespace realm
