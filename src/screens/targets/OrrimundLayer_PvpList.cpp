// The taps on the kingdom list's rows, passed to whichever battle popup shows the list, and on the member list's.
#include "scene/OrrimundLayer.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/alliance/UI_FullPopupAllianceMember.h"
#include "screens/targets/UI_FullPopupBattle.h"
#include "screens/targets/UI_FullPopupBattle_ForRevenge.h"
#include "screens/targets/UI_KingdomCityUnit.h"
#include "widgets/menus/ExMenuItem.h"

void OrrimundLayer::selectCityForPvpList(Node* sender) {
    GameScene* scene = g_GameScene;
    auto* item = dynamic_cast<ExMenuItem*>(sender);
    const UI_KingdomCityUnit* unit = item ? item->getButtonInfo().as<UI_KingdomCityUnit>() : nullptr;
    if (!scene || !unit || !unit->getCountry() || !unit->getCity())
        return;
    UI_FullPopup* popup = scene->getUIFullPopup();
    if (auto* battle = dynamic_cast<UI_FullPopupBattle*>(popup))
        battle->selectCityForPvpList(unit->getCountry(), unit->getCity());
    else if (auto* revenge = dynamic_cast<UI_FullPopupBattle_ForRevenge*>(popup))
        revenge->selectCityForPvpList(unit->getCountry(), unit->getCity());
}

void OrrimundLayer::resetSelectForPvpList() {
    if (auto* battle = dynamic_cast<UI_FullPopupBattle*>(g_GameScene ? g_GameScene->getUIFullPopup() : nullptr))
        battle->resetSelectForPvpList();
}

void OrrimundLayer::resetSelectForAllianceMemberList() {
    callIf(dynamic_cast<UI_FullPopupAllianceMember*>(g_GameScene ? g_GameScene->getUIFullPopup() : nullptr),
           &UI_FullPopupAllianceMember::resetSelectForAllianceMemberList);
}
