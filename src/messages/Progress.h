// Quest progress as handlers report it. Any report may lose the connection, and the country with it, so each one
// looks for the country anew.
#pragma once

#include "model/OM_Country.h"

inline void checkQuests(std::initializer_list<MissionType> types) {
    for (const MissionType type : types)
        if (g_Country)
            g_Country->checkQuestRecord(type);
}

inline void countForQuests(MissionType type, int sub = kAnyQuestParameter) {
    if (g_Country)
        g_Country->accumulateQuestCount(type, sub, 1);
}

inline void countItemUse(IdOf<ItemId> item) {
    countForQuests(MissionType::ItemUsed, item);
}
