// Accounts and kingdoms found by name without a walk through the whole world: an account by its name or its device,
// a kingdom's name found taken in its zone. The indexes are rebuilt from the world when it changed in a way that they
// were not told of.
#pragma once

#include "realm/state/World.h"

#include <string>
#include <string_view>
#include <vector>

namespace realm {

Account* findAccount(World& world, std::string_view name);
Account* findAccountOfDevice(World& world, std::string_view deviceDigest);
// An account just added to the world's list.
void noteAccount(World& world, const Account& account);

// Names compare as the game compares them, in capitals.
std::string upperCased(std::string_view text);

enum class Letters { Exact, AnyCase };
// Whether a kingdom of the zone other than the one excepted bears the name.
bool kingdomNameTaken(World& world, int zone, std::string_view name, Letters letters, Id except = -1);
// The kingdoms of the zone that bear the name as it is written: the players' first, the lower id first, then the
// rivals in their order.
std::vector<const Kingdom*> kingdomsNamed(World& world, int zone, std::string_view name);
// A kingdom that was just founded or took a new name; a new name may have freed the one it bore.
void noteKingdomName(World& world, const Kingdom& kingdom, bool freedOne);
// The first number n from 2 on for which "first n" is a name no kingdom of the zone bears.
std::string firstFreeNumberedName(World& world, int zone, const std::string& first);

// The world changed behind the indexes' back (a command undone, or a change from outside).
void forgetNameIndexes(World& world);

} // namespace realm
