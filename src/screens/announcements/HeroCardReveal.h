// What the announcements that turn over a hero's card have in common.
#pragma once

#include "engine/Callback.h"

class Action;
class OM_HeroOfCity;
class Sprite;
class UI_HeroCardInfo;

inline constexpr float kCardGlowScale = 4;

// Both lie in the middle of the layer, the hero's card on top. Null when it cannot be made.
Sprite* addCardBack(Node* layer);
UI_HeroCardInfo* addLargeHeroCard(Node* layer, OM_HeroOfCity& hero, int equipCollection);

// A card goes edge-on and comes back face-on.
Action* halfTurn(NodeCallback atEdge = {});
