/*
 * Walks every account, kingdom, city and building, keeping the largest time found, starting from
 * 0.
 */
#include "hosts/common/SavedTime.h"

#include <algorithm>

realm::Time latestSavedTime(const realm::World& world) {
    realm::Time time = 0;
    for (const realm::Account& account : world.accounts)
        for (const realm::Kingdom& kingdom : account.kingdoms) {
            time = std::max(time, kingdom.lastPlayed);
            // A city adds no time of its own, only those of its buildings.
            for (const realm::City& city : kingdom.cities)
                for (const realm::Building& building : city.buildings)
                    time = std::max({time, building.jobStart, building.producingSince});
        }
    return time;
}
