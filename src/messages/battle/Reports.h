// The report of the battle that the player fought last.
#pragma once

#include "model/OM_Country.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"

inline OM_Report* currentReport() {
    return g_Country ? g_Country->report.get() : nullptr;
}

inline const OM_BattleBrief* currentBrief() {
    return currentReport() ? currentReport()->brief.get() : nullptr;
}
