#include "screens/map/MapDoor.h"

#include "scene/GameScene.h"

void showCityArea(int areaSize) {
    if (!g_GameScene)
        return;
    g_GameScene->setAreaStep(areaSize - 1);
    g_GameScene->adjustBuildingUIPosition();
}
