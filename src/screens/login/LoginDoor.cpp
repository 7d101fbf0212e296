#include "screens/login/LoginDoor.h"

#include "scene/GameScene.h"

static_assert(kCityEntryStages == OrrimundLayer::kCityEntryStages);

void addLoginBG() {
    if (g_CurrentScene)
        g_CurrentScene->addLoginBG();
}

void cleanLoginBG() {
    if (g_CurrentScene)
        g_CurrentScene->cleanLoginBG();
}

void removePreviousUI() {
    if (g_CurrentScene)
        g_CurrentScene->removePreviousUI();
}

void showSelectGameServer(int mode) {
    if (g_CurrentScene)
        g_CurrentScene->showSelectGameServer(mode);
}

void hideSelectGameServer(bool restart) {
    if (g_CurrentScene)
        g_CurrentScene->hideSelectGameServer(restart);
}

void showLoginSelectCountryType() {
    if (g_CurrentScene)
        g_CurrentScene->showLoginSelectCountryType();
}

void selectorDoActionCityInfoGeneral(int stage, bool fromLogin) {
    if (g_CurrentScene)
        g_CurrentScene->selectorDoActionCityInfoGeneral(stage, fromLogin);
}

void sendUserCountry() {
    if (g_CurrentScene)
        g_CurrentScene->sendUserCountry();
}

void sendNewLog_FTE(int step) {
    if (g_CurrentScene)
        g_CurrentScene->sendNewLog_FTE(step);
}

void checkShowAttendance() {
    if (g_CurrentScene)
        g_CurrentScene->checkShowAttendance();
}

void resetEventButton() {
    if (g_GameScene)
        g_GameScene->resetEventButton();
}

void startTutorial() {
    if (g_GameScene)
        g_GameScene->startTutorial();
}
