/*
 * Passes plain function calls on to the running scene, the UI layer or the building help, so that
 * callers need not include those classes. The calls on g_CurrentScene are dropped when it is null,
 * while the two building functions go to static methods and need no scene.
 */
#include "screens/help/HelpDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/help/UI_HelpForBuilding.h"
#include "screens/hud/UILayer.h"

void checkShowEvent() {
    if (g_CurrentScene)
        g_CurrentScene->checkShowEvent();
}

void showEventWithIndex(int index, bool fromButton) {
    if (g_CurrentScene)
        g_CurrentScene->showEventWithIndex(index, fromButton);
}

void hideEvent(bool next, bool fromButton) {
    if (g_CurrentScene)
        g_CurrentScene->hideEvent(next, fromButton);
}

void selectorAttackDungeon() {
    callIf(getuiLayer(), &UILayer::selectorAttackDungeon);
}

// --- What the buildings ask of a building's help ---

bool isMonsterNestBuildingImageType(IdOf<BuildingType> imageType) {
    return UI_HelpForBuilding::isMonsterNestBuildingImageType(imageType);
}

// The returned y lets a caller place its next content after the abilities without measuring them.
float addBuildingAbility(const OM_Building* building, Node* parent, bool nextLevel, Point position, float width) {
    return UI_HelpForBuilding::addBuildingAbility(building, parent, nextLevel, position, width);
}

// --- What the buildings' popups and the city's answers ask of the help ---

void gotoShowNewGuideForAcademy() {
    if (g_CurrentScene)
        g_CurrentScene->gotoShowNewGuideForAcademy();
}
