// The pieces that the construction list and the upgrade confirmation both show.
#pragma once

#include "screens/shared/costs/BuildingCosts.h"

class CostWidget;
class Node;
class Sprite;

// An item's cost can be tapped for its help.
CostWidget* makeCostWidget(const BuildingCost& cost);
std::vector<Node*> makeCostWidgets(const std::vector<BuildingCost>& costs);
// The level's time, less what the castle's supervisors save.
Node* makeBuildTime(Row level);
// Left to right and from the top down. It is one line high even without cells.
Node* makeCostGrid(const std::vector<Node*>& cells, int perLine, float gap);

Node* makeRequirementHeading();
// Red while it is not met.
Node* makeRequirementLabel(const BuildingRequirement& requirement, bool withComma = false);

// The framed picture of a building, as the player's people build it.
Sprite* makeBuildingIcon(IdOf<BuildingType> imageType);
