/*
 * Answers lookups by name from indexes kept in the world, built at the first question that needs
 * them. The account index holds places in the account list and the kingdom index holds ids, and an
 * answer is checked against the account or kingdom itself before it is given, since an entry may
 * be out of date. The note functions keep the indexes current after an addition or a renaming, and
 * forgetNameIndexes drops them, so the next lookup builds them again.
 */
#include "realm/world/Names.h"

#include "realm/world/Alliances.h"

#include <algorithm>
#include <cctype>

namespace realm {

namespace {

void indexAccounts(World& world) {
    AccountIndex& index = world.accountIndex;
    index = {.builds = index.builds + 1};
    for (std::size_t place = 0; place < world.accounts.size(); ++place) {
        index.byName[world.accounts[place].name] = place;
        index.byDevice[world.accounts[place].deviceDigest] = place;
    }
    index.indexed = world.accounts.size();
}

// An account whose name or digest no longer matches the key counts as not found.
template <class Key>
Account* atPlace(World& world, const std::unordered_map<std::string, std::size_t>& places, std::string_view key,
                 Key Account::*member) {
    const auto place = places.find(std::string(key));
    if (place == places.end() || place->second >= world.accounts.size())
        return nullptr;
    Account& account = world.accounts[place->second];
    return account.*member == key ? &account : nullptr;
}

template <class Key>
Account* findIndexed(World& world, bool byName, std::string_view key, Key Account::*member) {
    // Returns a reference, as auto alone would copy the whole map.
    const auto places = [&]() -> auto& { return byName ? world.accountIndex.byName : world.accountIndex.byDevice; };
    if (Account* account = atPlace(world, places(), key, member))
        return account;
    // Accounts are only ever added, so an index that covers them all misses only what is not there.
    if (world.accountIndex.indexed == world.accounts.size())
        return nullptr;
    indexAccounts(world);
    return atPlace(world, places(), key, member);
}

// The space ends the zone's digits, so zone 1 with "2 A" and zone 12 with "A" keep apart: "1 2 A"
// and "12 A".
std::string keyOf(int zone, std::string_view name) {
    return std::to_string(zone) + ' ' + upperCased(name);
}

void indexKingdomNames(World& world) {
    KingdomNames& names = world.kingdomNames;
    names = {};
    const auto add = [&](const Kingdom& kingdom) {
        names.ids[keyOf(kingdom.zone, kingdom.name)].push_back(kingdom.id);
    };
    for (const Account& account : world.accounts)
        std::ranges::for_each(account.kingdoms, add);
    std::ranges::for_each(world.rivals, add);
    names.built = true;
}

} // namespace

Account* findAccount(World& world, std::string_view name) {
    return findIndexed(world, true, name, &Account::name);
}

Account* findAccountOfDevice(World& world, std::string_view deviceDigest) {
    return findIndexed(world, false, deviceDigest, &Account::deviceDigest);
}

// Expects the element of the list itself, not a copy, right after it was added. Otherwise indexed
// falls to 0, so that the next miss builds the index anew.
void noteAccount(World& world, const Account& account) {
    AccountIndex& index = world.accountIndex;
    if (index.indexed + 1 != world.accounts.size() || &world.accounts.back() != &account) {
        index.indexed = 0;
        return;
    }
    index.byName[account.name] = index.indexed;
    index.byDevice[account.deviceDigest] = index.indexed;
    ++index.indexed;
}

std::string upperCased(std::string_view text) {
    std::string upper(text);
    // toupper is undefined for a negative char, hence the unsigned one.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

bool kingdomNameTaken(World& world, int zone, std::string_view name, Letters letters, Id except) {
    if (!world.kingdomNames.built)
        indexKingdomNames(world);
    // The keys are in capitals, so this finds the name in any mix of cases; the check below
    // narrows it to the exact spelling if asked.
    const auto ids = world.kingdomNames.ids.find(keyOf(zone, name));
    if (ids == world.kingdomNames.ids.end())
        return false;
    const std::string upper = letters == Letters::AnyCase ? upperCased(name) : std::string();
    // An id stays under every name its kingdom bore; only the kingdom's name now counts.
    return std::ranges::any_of(ids->second, [&](Id id) {
        const Kingdom* kingdom = id == except ? nullptr : findKingdom(std::as_const(world), id);
        return kingdom && kingdom->zone == zone &&
               (letters == Letters::Exact ? kingdom->name == name : upperCased(kingdom->name) == upper);
    });
}

std::vector<const Kingdom*> kingdomsNamed(World& world, int zone, std::string_view name) {
    if (!world.kingdomNames.built)
        indexKingdomNames(world);
    std::vector<const Kingdom*> named;
    const auto ids = world.kingdomNames.ids.find(keyOf(zone, name));
    if (ids == world.kingdomNames.ids.end())
        return named;
    for (const Id id : ids->second)
        if (const Kingdom* kingdom = findKingdom(std::as_const(world), id);
            kingdom && kingdom->zone == zone && kingdom->name == name &&
            std::ranges::find(named, kingdom) == named.end())
            named.push_back(kingdom);
    // Rivals are told by their address within the one list; the test for empty comes first because
    // front and back need an element.
    const auto isRival = [&](const Kingdom* kingdom) {
        return !world.rivals.empty() && kingdom >= &world.rivals.front() && kingdom <= &world.rivals.back();
    };
    std::ranges::sort(named, [&](const Kingdom* a, const Kingdom* b) {
        if (isRival(a) != isRival(b))
            return isRival(b);
        return isRival(a) ? a < b : a->id < b->id;
    });
    return named;
}

// Call it once the kingdom bears its new name, as the key is made from that; the entry under the
// old name stays.
void noteKingdomName(World& world, const Kingdom& kingdom, bool freedOne) {
    KingdomNames& names = world.kingdomNames;
    names.touched = true;
    if (!names.built)
        return;
    std::vector<Id>& ids = names.ids[keyOf(kingdom.zone, kingdom.name)];
    if (std::ranges::find(ids, kingdom.id) == ids.end())
        ids.push_back(kingdom.id);
    // With numbers 2 to 5 borne, 6 is remembered; if 3 comes free, the search must start at 2
    // again to find it.
    if (freedOne)
        names.firstNumbers.clear();
}

std::string firstFreeNumberedName(World& world, int zone, const std::string& first) {
    if (!world.kingdomNames.built)
        indexKingdomNames(world);
    // The numbers below the one found last are still borne, as long as no kingdom gave up its name since.
    const auto known = world.kingdomNames.firstNumbers.find({zone, first});
    int number = known == world.kingdomNames.firstNumbers.end() ? 2 : known->second;
    std::string name;
    for (;; ++number)
        if (name = first + " " + std::to_string(number); !kingdomNameTaken(world, zone, name, Letters::Exact))
            break;
    // The free number itself is kept, not the one after it, as the caller may not take the name.
    world.kingdomNames.firstNumbers[{zone, first}] = number;
    return name;
}

void forgetNameIndexes(World& world) {
    // The count of builds runs on through the reset.
    world.accountIndex = {.builds = world.accountIndex.builds};
    world.kingdomNames = {};
}

} // namespace realm
