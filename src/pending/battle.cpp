// Operations of screens that are still to come.
#include "battle/OM_ClientBattle.h"
#include "core/NotBuiltYet.h"

void OM_ClientBattle::clean() {
    notBuiltYet();
}
