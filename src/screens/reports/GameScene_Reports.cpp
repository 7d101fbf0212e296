// The scene's part of the reports' road: each name stands for a step of ReportDoor.h.
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/reports/ReportDoor.h"

void GameScene::showFullPopupReport(int mode, OM_Report* report) {
    ::showFullPopupReport(mode, report);
}

void GameScene::refreshFullPopupReport(int part) {
    ::refreshFullPopupReport(part);
}

void GameScene::hideFullPopupReport() {
    callIf(hud_, &UILayer::hideFullPopupReport);
}

void GameScene::refreshDungeonSpeedupStatus() {
    callIf(hud_, &UILayer::refreshDungeonSpeedupStatus);
}

void GameScene::startEarnedEquipAniNode() {
    ::startEarnedEquipAniNode();
}
