// The base of the panels that show what a building does at one level: rows of a title and a boxed value.
#pragma once

#include "tables/Catalogues.h"
#include "widgets/layout/RowStack.h"

class OM_Building;

class AbilityPanel : public RowStack {};
