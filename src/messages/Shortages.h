// The server has found the player short of something that the client believed there was enough of.
// Each of these asks for the true count. They do nothing without a scene.
#pragma once

inline constexpr int kNotEnoughGold = 900000;
inline constexpr int kNotEnoughJewels = 900001;

void showJewelShortage();
void showItemShortage();
// The same in a plain alert.
void showJewelShortageText();
void showItemShortageText();
void showGoldShortageText();

// Asks for the resources, the jewels and the items again.
void refreshAllCosts();
// For the error codes that name a cost, as constructions, upgrades and expansions have them. False for other codes.
bool refreshShortCost(int code);
