// Quest progress as handlers report it. Any report may lose the connection, and the country with it, so each one
// looks for the country anew.
#pragma once

#include "model/OM_City.h"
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

inline void countForDailyQuest(DailyQuestId quest) {
    if (g_Country)
        g_Country->accumulateDailyQuestCount(quest);
}

// To the selected city. New resources may complete a quest, which is reported at once.
inline void applyResources(Rows rows) {
    if (OM_City* city = currentCity())
        city->setResourceArrayOfCity(rows);
}
