// The server has found the player short of something that the client believed there was enough of.
// Each of these asks for the true count. They do nothing without a scene.
#pragma once

void showJewelShortage();
void showItemShortage();
// As showJewelShortage, in a plain alert.
void showJewelShortageText();

// For the error codes that name a cost, as constructions, upgrades and expansions have them. False for other codes.
bool refreshShortCost(int code);
