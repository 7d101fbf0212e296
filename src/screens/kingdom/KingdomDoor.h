// The kingdom's door to the game: what its information screen, its renames and its five transfer screens ask. A
// request sends one command and shows nothing; the answer, through the country and transfer messages, shows the
// screen. A screen is shown only from an answer. The screens reach the game through here, not through the scene.
#pragma once

#include "screens/kingdom/SystemMenu.h"

#include <cstdint>
#include <string>

class Node;
class UI_FullPopup;
enum class FullPopupKind;

// --- Requests ---

// Both sides of a transfer screen that opens; a city left at -1 is the selected one, or the next after the source.
void openTransfer(SystemScreen screen, int64_t fromCityId = -1, int64_t toCityId = -1);
// The transfer screen that the player used last (or the one asked for), between the cities a transfer last went
// between; in the new tutorial the gold transfer from the home city to the second land.
void gotoTransfer(TransferOrigin origin, SystemScreen screen);
// The one side whose city the player stepped to, as the country now remembers it.
void stepTransferCity(SystemScreen screen, bool source);
// Any of the two: Open, SourceChanged or DestinationChanged.
void askTransfer(SystemScreen screen, SystemAction action, int64_t fromCityId = -1, int64_t toCityId = -1);
// Moves the rows from the city that the country remembers as the source to the one it remembers as the target.
void sendTransfer(SystemScreen screen, const TransferRows& rows);
// The same from a row's own button, once the transfer check lets the rows go; else its reason is shown.
void transferFromRow(SystemScreen screen, const TransferRows& rows);
void askKingdomInformation();
void renameKingdom(const std::string& name, int jewels);
void renameCity(int64_t cityId, const std::string& name, int jewels);
// A new flag, of the two parts of an alliance's or the one of a kingdom, for the jewels it costs.
void requestChangeGuildFlag(int firstPart, int secondPart, int jewels);
void requestChangeCountryFlag(int flag, int jewels);

// --- Screens ---

// The transfer screen of the kind over the answer's two cities; an open one of the same kind takes the new figures.
void showTransfer(SystemScreen screen, int64_t fromCityId, int64_t toCityId);
void hideFullPopupKingdomInformationGeneral();
// What the HUD's system menu does with one of its screens: the kingdom's information, or a transfer between two
// cities (-1 for the ones the screen chooses).
void doActionSystemMenu(SystemScreen screen, SystemAction action, int64_t fromCityId = -1, int64_t toCityId = -1);
// A city's own refresh redraws the transfer screen of that kind, when it is the one open, from the two cities that
// the country keeps for it.
void refreshOpenTransferPopup(FullPopupKind kind);
// The new tutorial's first gold transfer, on the gold transfer screen; false when `popup` is not that screen.
bool setInitTransferQtyForNewTutorial(UI_FullPopup* popup);

// --- What the buildings' popups and the city's answers ask of the kingdoms ---

void showConfirmVisitOtherCountry(int64_t countryId, const std::string& name);
