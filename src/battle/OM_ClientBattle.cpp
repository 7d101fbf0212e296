#include "battle/OM_ClientBattle.h"

#include "core/GlobalReset.h"

std::unique_ptr<OM_ClientBattle> g_ClientBattle;

static const GlobalReset reset([] { g_ClientBattle.reset(); });
