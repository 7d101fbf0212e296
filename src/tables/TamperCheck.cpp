#include "tables/TamperCheck.h"

#include "core/GlobalReset.h"
#include "tables/OM_BaseTable.h"

TamperListener* g_TamperListener = nullptr;
static const GlobalReset reset(g_TamperListener);

bool verifyBaseTables() {
    if (baseTable().isUnchanged())
        return true;
    if (g_TamperListener)
        g_TamperListener->showNeedUpdateBaseInfoDueToInvalidBase();
    return false;
}
