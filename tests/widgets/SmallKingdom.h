// A country made by hand for the widgets that read the player's state, and a way to read what they show.
#pragma once

#include "model/OM_City.h"
#include "model/OM_Country.h"

class Node;

// Sets g_Country: 250 jewels, 60 premium points, three medals of valor, and a selected home city with 1000 gold.
OM_City& foundKingdom();
// A new land whose monsters come back in so many seconds.
OM_City& addLand(CityType type, int secondsToRegen);

// The visible texts and numbers below a node, and its visible pictures, in drawing order.
std::vector<std::string> textsIn(const Node* root);
std::vector<std::string> picturesIn(const Node* root);
// The visible label or number with this text; fails the test when there is none.
Node* nodeSaying(const Node* root, std::string_view text);
