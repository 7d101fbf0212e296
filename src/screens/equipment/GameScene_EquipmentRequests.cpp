// The requests about the city's equipment: the list asked again, and more room in the inventory.
#include "model/OM_City.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"

void GameScene::sendRequestCityInfoEquipment() {
    hideAlert();
    deselectBuilding();
    sendForCity("city.info.equip", MsgFlags::Busy);
}

void GameScene::hideAlert_NeedRefreshEquipment() {
    sendRequestCityInfoEquipment();
}

void GameScene::requestExpandInventorySlot(PayKind pay) {
    if (const OM_City* city = currentCity())
        sendForCity("city.capa.equip", MsgFlags::Busy, {Int(city->equipmentCapacity), Int(pay)});
}
