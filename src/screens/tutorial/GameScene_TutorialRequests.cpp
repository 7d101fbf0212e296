// The scene's requests about the new tutorials: a chapter's start, its steps and its end, and the country's progress.
#include "core/Globals.h"
#include "model/quests/OM_NewTutorial.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "tables/Settings.h"

namespace {

constexpr int kFirstTutorialStep = 1;

} // namespace

void GameScene::sendNewTutoStep(int tutorialId, int step, MsgFlags flags) {
    // The setting is checked here for every step, so callers need not ask first.
    if (isOn(Setting::NewTutorial))
        sendForCountry("new.tuto.step", flags, {Int(tutorialId), Int(step)});
}

void GameScene::sendTutoStart() {
    // An id of 0 or below means that no chapter is running, and nothing is sent.
    if (g_nCurrentTutorialID > 0)
        sendNewTutoStep(g_nCurrentTutorialID, kFirstTutorialStep, MsgFlags::Silent);
}

void GameScene::sendTutoEnd() {
    if (g_nCurrentTutorialID <= 0)
        return;
    // The end is reported as one more step, with a number of its own.
    sendNewTutoStep(g_nCurrentTutorialID, OM_NewTutorial::kCompleteStep, MsgFlags::Silent);
    // Marked locally without waiting for an answer, and even when the setting kept the request
    // from being sent.
    if (g_pNewTutorialHeader)
        g_pNewTutorialHeader->setTutorialComplete(g_nCurrentTutorialID);
}

bool GameScene::requestCountryInfoTuto(bool quiet) {
    return isOn(Setting::NewTutorial) &&
           sendForCountry("country.info.tuto", quiet ? MsgFlags::SecondPath | MsgFlags::Busy : MsgFlags::Busy);
}
