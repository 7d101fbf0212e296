// What the market's screens reckon alike: which market runs, whether it is open, what may be sold and what the
// market building takes. Sums are reckoned in 64 bits; what does not fit the server's ints is refused.
#pragma once

#include <cstdint>
#include <vector>

class OM_City;

constexpr int kMarketErrorTooDear = 84;

// The new market needs the design tables.
bool isNewMarketForm();
// Open while today's closing is still to come.
bool isMarketOpenNow();
// The resource types 1 to 7 that the market trades: those without the special flag.
std::vector<int> marketResourceTypes();
int unitPriceOf(int total, int quantity);
// The market building's commission on a price, in gold; 0 without the building.
std::int64_t marketCommission(std::int64_t price);
bool fitsAnInt(std::int64_t value);
// The room a resource has in the city's warehouse.
std::int64_t storageFor(const OM_City& city, int resourceType);
