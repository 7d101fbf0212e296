/*
 * Handles the shared popup buttons by checking the global game state and passing the press on to
 * the current scene. Going home can be refused by a tutorial; otherwise it leads to the login exit
 * or to the in-game exit, which depends on the popup that is open. The other three act only while
 * the game scene exists and is not animating a dungeon selection.
 */
#include "scene/FullPopupButtons.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "core/TheAudioCode.h"
#include "scene/FullPopupKind.h"
#include "scene/GameScene.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"

namespace {

constexpr int kFocusOnHomeButton = 14;

bool tutorialKeepsPopupOpen() {
    // A running tutorial blocks the press even without a game scene; focus mode 14 is what lets it
    // through.
    return (g_bTutorial || g_bNewTutorial) &&
           (!g_GameScene || g_GameScene->getTutorialFocusEtcMode() != kFocusOnHomeButton);
}

// The battle popup's title bar rests while a dungeon is being selected.
bool isTitleBarLive() {
    return g_GameScene && !g_GameScene->isAnimatingSelectDungeon();
}

void leavePopup(GameScene& scene) {
    if (isFullPopupOpen(FullPopupKind::Report)) {
        scene.selectorHomeForReportMode();
        scene.checkEquipExperienceGuide();
        return;
    }
    if (g_audio)
        g_audio->startMainBGM();
    // Tested before selectorHome, because once the popup status is cleared
    // isFullPopupOpen(FullPopupKind::Battle) is false.
    if (isFullPopupOpen(FullPopupKind::Battle) &&
        getTSlotValue(TSlot::BattlePage) != static_cast<int>(BattlePage::Dungeons))
        scene.checkEquipExperienceGuide();
    scene.selectorHome(false, true);
}

} // namespace

void FullPopupButtons::goHome() {
    if (tutorialKeepsPopupOpen())
        return;
    playEffect(SoundEffect::HomeButton);
    if (!g_CurrentScene)
        return;
    if (!dynamic_cast<GameScene*>(g_CurrentScene) || g_CurrentScene->isLoginMode())
        g_CurrentScene->selectorHomeForLogin();
    else if (g_GameScene)
        leavePopup(*g_GameScene);
}

void FullPopupButtons::showHelp() {
    if (isTitleBarLive())
        g_GameScene->selectorHelp();
}

void FullPopupButtons::showGuideList() {
    if (!isTitleBarLive())
        return;
    g_GameScene->hideHelpSimpleDesc();
    g_GameScene->showNewGuideList();
}

void FullPopupButtons::offerDungeonSpeedup() {
    if (isTitleBarLive())
        g_GameScene->showUseItem(baseTable().getBuffTypeText(BuffType::DungeonSpeedUp, TextCol::Name),
                                 baseTable().getBaseItemAryWithBuffType(BuffType::DungeonSpeedUp), UseItemType::Buff);
}
