/*
 * Holds the one shared set of counters, created on the first call.
 */
#include "engine/system/Stats.h"

EngineStats& engineStats() {
    static EngineStats stats;
    return stats;
}
