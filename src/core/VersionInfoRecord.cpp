/*
 * Defines the two version records, both empty at first, and registers them with `GlobalReset`.
 */
#include "core/VersionInfoRecord.h"

#include "core/GlobalReset.h"

std::optional<VersionInfoRecord> g_pClientVersionInfo;
std::optional<VersionInfoRecord> g_pServerVersionInfo;
static const GlobalReset reset(g_pClientVersionInfo, g_pServerVersionInfo);
