// The steps that need to know the game from inside, to tell where things are. They still act by real touches.
#pragma once

#include "engine/Geometry.h"

#include <optional>

class ScriptedGame;

// Waits through the login, choosing a zone and a country type when asked, and through the city's greeting, until
// the city stands idle or waits on the player.
bool enterCity(ScriptedGame& game);
// Whether a request that holds its screen still waits on its answer.
bool isWaitingOnAnswer();
// Where a tap on the first building of the type (at that level) falls: on its footprint, clear of its balloon.
std::optional<Point> placeOfBuilding(int type, std::optional<int> level = {});
// Taps the first building of the type, or of the type at that level, after dragging the map if it is out of reach.
bool tapBuilding(ScriptedGame& game, int type, std::optional<int> level = {});
// Drags the selected building (one being placed or moved) so many tiles down the map's x and y axes.
bool dragSelectedBuilding(ScriptedGame& game, int columns, int rows);
// Taps the middle of a tile, counted from the top corner of the buildable area.
bool tapTile(ScriptedGame& game, int column, int row);
