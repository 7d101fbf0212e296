/*
 * Reports operations that do nothing yet: a log line on the first call of each, and for screens
 * also a notice through the listener.
 */
#include "core/NotBuiltYet.h"

#include "core/CoreListener.h"
#include "core/GlobalReset.h"
#include "core/Log.h"

#include <set>

namespace {

// Views are enough, since source_location's names last as long as the program.
std::set<std::string_view> loggedOperations;
const GlobalReset reset(loggedOperations);

} // namespace

void notBuiltYet(const std::source_location& where) {
    if (loggedOperations.insert(where.function_name()).second)
        logText("Not built yet: %s", where.function_name());
}

void screenNotBuiltYet(const std::source_location& where) {
    notBuiltYet(where);
    if (g_coreListener)
        g_coreListener->showNotAvailableYet();
}
