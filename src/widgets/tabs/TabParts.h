// The parts that the kinds of tab strip share.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"

class MenuItem;

// An invisible item, tagged with the tab's index.
MenuItem* addTabItem(Node* menu, int index, Rect area, const MenuHandler& handler);
// Replaces the tab's badge, whose top right corner lies on the point. A count below 1 leaves none.
void setTabBadge(Node* strip, int index, int count, Point corner);
