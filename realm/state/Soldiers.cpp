/*
 * Keeps a city's soldiers at home and its wounded as counts by type, where a missing type reads as
 * zero and both tallies are drawn down by the same capped removal.
 */
#include "realm/state/Soldiers.h"

#include "realm/state/Counts.h"
#include "realm/state/World.h"

#include <algorithm>

namespace realm {

namespace {

int countIn(const Amounts& counts, int type) {
    const auto found = counts.find(type);
    return found != counts.end() ? found->second : 0;
}

// An emptied type leaves the list, so that the city's rows name only what it has.
int take(Amounts& counts, int type, int count) {
    const auto found = counts.find(type);
    if (found == counts.end() || count <= 0)
        return 0;
    const int taken = std::min(found->second, count);
    found->second -= taken;
    if (found->second <= 0)
        counts.erase(found);
    return taken;
}

} // namespace

int standingSoldiers(const City& city, int type) {
    return countIn(city.soldiers, type);
}

int woundedSoldiers(const City& city, int type) {
    return countIn(city.wounded, type);
}

void addSoldiers(City& city, int type, int count) {
    if (count > 0)
        addUpToTheLargest(city.soldiers[type], count);
}

int removeSoldiers(City& city, int type, int count) {
    return take(city.soldiers, type, count);
}

int addWounded(City& city, int type, int count, int beds) {
    // Free beds come out negative when more lie wounded than beds allows, and the clamp then lays
    // nobody down. With 90 wounded, 100 beds and a count of 30, 10 are laid.
    const int laid = std::clamp(std::min(count, beds - totalWounded(city)), 0, std::max(count, 0));
    if (laid > 0)
        city.wounded[type] += laid;
    return laid;
}

int woundSoldiers(City& city, int type, int count, int beds) {
    // What was really taken is passed on, not what was asked: with 20 at home, 5 beds free and a
    // count of 50, 20 leave home and 5 are laid down.
    return addWounded(city, type, removeSoldiers(city, type, count), beds);
}

int removeWounded(City& city, int type, int count) {
    return take(city.wounded, type, count);
}

int totalWounded(const City& city) {
    int total = 0;
    for (auto [type, count] : city.wounded)
        total += count;
    return total;
}

} // namespace realm
