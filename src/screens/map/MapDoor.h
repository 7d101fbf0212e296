// The city map's door to the game: what the battle messages and other screens ask of the map and its buildings. The
// map is a screen; nothing here sends a request. They reach the map through here, not through the scene.
#pragma once

// The map takes the area that the city has grown to, and the buildings' panels follow their buildings.
void showCityArea(int areaSize);
