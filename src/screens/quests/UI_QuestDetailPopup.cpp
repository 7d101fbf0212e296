#include "screens/quests/UI_QuestDetailPopup.h"

#include "core/Assert.h"
#include "core/Globals.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

void UI_QuestDetailPopup::moveClippingRect(Point offset) {
    callIf(scroll_, &ExClippingScrollLayer::moveClippingRect, offset);
}

// In the new tutorial the script goes on before the popup goes.
void UI_QuestDetailPopup::selectorClose() {
    GameScene* scene = g_GameScene;
    if (!expect(scene))
        return;
    if (g_bNewTutorial) {
        scene->hideMenu();
        scene->doNextScript();
    }
    scene->hideQuestDetail();
}

void UI_QuestDetailPopup::selectorClaim() {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    if (g_bNewTutorial)
        scene->hideMenu();
    scene->sendQuestReward(quest_.get());
}
