// The battle that somebody shared in the chat, while the player is watching it.
#pragma once

#include <memory>

class OM_Mail;

extern std::unique_ptr<OM_Mail> g_pMailForShareBattle;

// Forgets the mail and who shared it; does nothing outside g_bBattleShareReplayMode.
void endBattleShareReplayMode();
