// The scene's part of the research centre's road: its popup and list through the HUD, and the end of a research.
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/research/ResearchDoor.h"
#include "tables/OM_BaseTable.h"

void GameScene::completeResearch(OM_BuildingOfCity* building, int researchId, MsgFlags flags) {
    finishResearch(building, researchId, flags);
}

void GameScene::showFullPopupResearchCenter(OM_BuildingOfCity* building) {
    callIf(hud_, &UILayer::showFullPopupResearchCenter, building);
}

void GameScene::refreshResearchList() {
    callIf(hud_, &UILayer::refreshResearchList);
}

void GameScene::requestCountryInfoResearch(MsgFlags flags) {
    if (baseTable().isResearchSystemEnabled())
        sendForShownCountry("country.info.research", flags);
}
