// The four elements in a row with which an answer pays a reward out to the country and its selected city.
#pragma once

#include "messages/Answer.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"

inline void applySpoils(const Answer& answer, int firstElement) {
    enum { Refresh, Items, Resources, Soldiers };
    g_Country->setRefreshDataForCountry(answer.row(firstElement + Refresh));
    g_Country->setItem(answer.rows(firstElement + Items));
    currentCity()->setSoldierArrayOfCity(answer.rows(firstElement + Soldiers));
    // Last, because new resources may complete a quest, which is reported at once.
    currentCity()->setResourceArrayOfCity(answer.rows(firstElement + Resources));
}
