// Measures a mission's condition on the player's country and its selected city.
#pragma once

#include "model/quests/MissionType.h"

#include <optional>

struct MissionMeasure {
    bool reached = false;
    std::optional<int> value; // none for a condition without partial progress
};

// Nothing is reached or measured for a type that is only counted, or when what it looks at has not arrived.
MissionMeasure measureMission(MissionType type, int parameter, int goal);
