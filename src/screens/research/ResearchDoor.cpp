/*
 * Passes the research screens' wishes on to the scene or the HUD, so that those screens need not
 * know either. The commands and popups of the city go to the game scene or the UI layer, while the
 * item popup and the item help go to whichever scene is current. No state is kept here.
 */
#include "screens/research/ResearchDoor.h"

#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"

// --- Requests ---

void completeResearch(OM_BuildingOfCity* building, int researchId, MsgFlags flags) {
    // Without a building there is no id or type to send, so nothing goes out.
    if (building)
        sendForCity("research.complete", flags, {Int(building->id), Short(building->type), Short(researchId)});
}

// --- Screens ---

void offerMissingForResearch(const SFSArray& body) {
    // The command name travels with the body, so the purchase knows which request to send.
    callIf(g_GameScene, &GameScene::showBuyMissingResource, "research.start", body);
}

void showResearchSpeedups(const std::string& title, const RowList& items, const OM_RemainTimeInfo* time,
                          OM_BuildingOfCity* building, int researchId) {
    if (g_CurrentScene)
        g_CurrentScene->showUseItem_ForResearch(title, items, UseItemType::Speedup, SpeedupKind::Research, time,
                                                building, researchId);
}

void refreshGetResourceUI_ForResearchCenter(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::refreshGetResourceUI_ForResearchCenter, building);
}

MenuHandler itemHelp() {
    // Bound to the scene that is current at the moment of the call, so a handler is best made when
    // its button is.
    return {g_CurrentScene, &OrrimundLayer::showHelpForItem};
}

// --- What the buildings' popups and the city's answers ask of the research centre ---

void showFullPopupResearchCenter(OM_BuildingOfCity* building) {
    callIf(getuiLayer(), &UILayer::showFullPopupResearchCenter, building);
}

void showConfirmAcademySynthesis(int uncollected) {
    callIf(g_GameScene, &GameScene::showConfirmAcademySynthesis, uncollected);
}

void refreshResearchList() {
    callIf(getuiLayer(), &UILayer::refreshResearchList);
}
