/*
 * Holds the mail of a shared battle during its replay; ending the replay clears mail, sharer's
 * name and flag together.
 */
#include "model/mail/SharedBattle.h"

#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "model/mail/OM_Mail.h"

std::unique_ptr<OM_Mail> g_pMailForShareBattle;

static const GlobalReset reset(g_pMailForShareBattle);

void endBattleShareReplayMode() {
    if (!g_bBattleShareReplayMode)
        return;
    g_pMailForShareBattle.reset();
    g_strSharerName.reset();
    g_bBattleShareReplayMode = false;
}
