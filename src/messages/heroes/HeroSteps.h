// What several answers do about a hero of the selected city.
#pragma once

#include "model/quests/MissionType.h"
#include "wire/Row.h"

// Counts the quest and, when that gains one, remembers the hero's picture for sharing the news.
void countForQuestsWithHero(MissionType type, int sub, std::optional<int> imageId);
void countNewHeroForQuests(Row heroRow);

// Removes the hero with what he wears, and frees the rented set if he had it.
void removeHero(std::int64_t heroId);
// False when that hero did not have it.
bool takeRentalFrom(std::int64_t heroId);

// Works out which collection the hero's equipment makes now, and tells the server. Gives -1 for none, or no such hero.
int reportEquipCollection(std::int64_t heroId);
// -1 for a piece that nobody wears, or that the city does not have.
std::int64_t wearerOf(std::int64_t equipmentId);
