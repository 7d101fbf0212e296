// What the equipment screens share: the item that an action on a piece asks for, and the record of the last
// intensification, which an intensification or an identification starts afresh.
#pragma once

#include "screens/items/ItemUse.h"
#include "tables/Catalogues.h"
#include "tables/RowList.h"

#include <string>
#include <string_view>
#include <vector>

class OM_Equipment;
class OM_HeroOfCity;
class UI_EquipmentIcon;

// The item's design row, or an empty list without one.
RowList itemRowList(IdOf<ItemId> item);
// Opens the use-item confirmation for the piece with the item's row.
void offerItemForPiece(std::string_view titleKey, IdOf<ItemId> item, UseItemType type, OM_Equipment* piece);
void resetImprovementResult();
// Offers the item that makes room in the inventory.
void offerInventoryRoom();
// The choices of a list of the city's pieces: all of them ("All" in English), then each category by its name.
std::vector<std::string> equipmentCategoryChoices();
// The icon of the rented piece in a category's slot of the hero, in that frame; none without a rental row for it.
UI_EquipmentIcon* rentalPieceIcon(int category, OM_HeroOfCity* hero, const OM_HeroOfCity* levelHero,
                                  std::string_view frame);
