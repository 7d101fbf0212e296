// The market's door to the game: what its trade pages and the player's sale list ask. A request sends one command and
// shows nothing; the answer, through the market messages, shows the screen. The market's screens and messages reach
// the game through here, not through the scene.
#pragma once

#include "engine/Callback.h"
#include "scene/ScreenModes.h"
#include "screens/items/ItemUse.h"

#include <cstdint>
#include <memory>
#include <string_view>

class Node;
class OM_Equipment;
class OM_EquipmentMarketForSellerHeader;
class OM_EquipmentMarketHeader;
class OM_ResourceMarketForSellerHeader;
class OM_ResourceMarketHeader;
class SFSArray;
class UI_FullPopup;

// --- Requests ---

// The city's market: its opening hours and the player's sale slots, then the sale list. With `thenEquipment` the
// answer opens the equipment trade page instead. Either closes the alert that led here.
void askMarket(bool thenEquipment = false);
// The opening hours alone, for the timer over the market building; nothing without the market of opening hours.
void sendRequestCityInfoMarketForMarketOpenTimer();
// The market without the spinner, after a slot that the server already had open.
void requestCityInfoMarket_NoSpinner();
// The first page of the trade page that is open.
void requestMarketTrade();
// The same page asked again, once the alert that said an offer had gone closes.
void hideAlert_NeedRefreshMarket();
// One more sale slot, of equipment or of resources, paid as the player chose.
void requestExpandMarketSlot(int kind, PayKind pay);

// --- Screens ---

void showMarketTrade(MarketPage page);
// A page of offers for the trade page of its sort; none opens that page when nothing is open.
void showTradeOffers(std::unique_ptr<OM_ResourceMarketHeader> offers);
void showTradeOffers(std::unique_ptr<OM_EquipmentMarketHeader> offers);
// The player's sale slots, both kinds or one; they open the sale list when it is not open.
void showSales(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipmentSales,
               std::unique_ptr<OM_ResourceMarketForSellerHeader> resourceSales);
void showResourceSales(std::unique_ptr<OM_ResourceMarketForSellerHeader> sales);
// `equipmentId`: the piece just put up for sale, or -1.
void showEquipmentSales(std::unique_ptr<OM_EquipmentMarketForSellerHeader> sales, int64_t equipmentId);
void refreshMySaleListInventory();
void resetRemainTradeCount();
// The cost item chosen for a piece being put up for sale: the list of them closes and the form shows it.
void refreshCostInfoForNewMarket(int slot);
// The tap on a sale form's cost: the list of cost items to choose from.
MenuHandler saleCostChooser();
// The confirmation to buy with jewels what the player lacks, whose yes sends the command with that body.
void showBuyMissingResource(std::string_view command, const SFSArray& body);

// --- What other screens ask of the market's ---

// What a piece of equipment is, as a sale form shows it, that wide.
Node* makeEquipmentInfoNode(OM_Equipment* piece, float width);
// Whether `popup` is the trade page of equipment.
bool isMarketTradeEquipment(const UI_FullPopup* popup);

// --- What the buildings' popups and the city's answers ask of the market ---

void sendRequestCityInfoMarket();
void showMarketTradeEquipment();
void showMarketTradeResources();
