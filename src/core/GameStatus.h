// What the city screen is in the middle of.
#pragma once

#include "core/BitFlags.h"

enum class GameStatus : unsigned {
    None = 0,
    BuildingPopup = 0x2,
    PlacingBuilding = 0x4,
    FullPopup = 0x8, // its kind is in g_nGameSubStatus
    MovingBuildings = 0x10,
    EditingPaths = 0x20,
    Visiting = 0x40,
    SixthLand = 0x80,

    Rearranging = PlacingBuilding | MovingBuildings | EditingPaths,
};
template <>
inline constexpr bool kIsBitFlags<GameStatus> = true;

inline constexpr int kNoSubStatus = -1;

extern GameStatus g_nGameStatus;
extern int g_nGameSubStatus;

// Whether any of the bits is set.
inline bool hasGameStatus(GameStatus bits) {
    return hasFlag(g_nGameStatus, bits);
}
// The player is in another kingdom's city, where nothing of it may be changed.
inline bool isVisiting() {
    return hasGameStatus(GameStatus::Visiting);
}
template <class Kind>
bool isGameSubStatus(Kind kind) {
    return g_nGameSubStatus == static_cast<int>(kind);
}

void setGameStatusOn(GameStatus bits);
void setGameStatusOff(GameStatus bits);
void setGameSubStatusOff(GameStatus bits);
template <class Kind>
void setGameSubStatusOn(GameStatus bits, Kind kind) {
    setGameStatusOn(bits);
    g_nGameSubStatus = static_cast<int>(kind);
}
