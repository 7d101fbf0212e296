// What the help's own screens ask of the game beyond the shared help tips: the event view opening and closing, and
// the way into the dungeon that a dungeon's information offers. The event view's needs a running scene, the dungeon's
// the scene of the game; without it they do nothing.
#pragma once

#include "engine/Geometry.h"
#include "tables/Catalogues.h"

class Node;
class OM_Building;

// The kingdom's current event, if it has one; else the city's checks and its rating go on.
void checkShowEvent();
void showEventWithIndex(int index, bool fromButton);

// `next` shows the next event, if there is one.
void hideEvent(bool next, bool fromButton);
// Into the dungeon that the battle popup has chosen.
void selectorAttackDungeon();

// --- What the buildings ask of a building's help ---

bool isMonsterNestBuildingImageType(IdOf<BuildingType> imageType);
// What the building does at this level or the next, under its heading, placed in the parent; the y beyond it.
float addBuildingAbility(const OM_Building* building, Node* parent, bool nextLevel, Point position, float width);

// --- What the buildings' popups and the city's answers ask of the help ---

void gotoShowNewGuideForAcademy();
