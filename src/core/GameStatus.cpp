/*
 * Keeps the status bits and a single sub-status in globals that start out empty.
 */
#include "core/GameStatus.h"

#include "core/GlobalReset.h"

GameStatus g_nGameStatus = GameStatus::None;
int g_nGameSubStatus = kNoSubStatus;
static const GlobalReset reset(g_nGameStatus, g_nGameSubStatus);

void setGameStatusOn(GameStatus bits) {
    g_nGameStatus |= bits;
}

void setGameStatusOff(GameStatus bits) {
    g_nGameStatus &= ~bits;
}

// Drops the sub-status whichever bits are passed, even if others stay set.
void setGameSubStatusOff(GameStatus bits) {
    setGameStatusOff(bits);
    g_nGameSubStatus = kNoSubStatus;
}
