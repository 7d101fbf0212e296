#include "messages/Notices.h"
#include "messages/ErrorTexts.h"

#include "core/Texts.h"
#include "messages/SFSMsg.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/SceneRefs.h"

void showToast(std::string_view textKey) {
    if (g_GameScene)
        g_GameScene->showSimpleAnimationMessage(getStringForIPhone(textKey));
}

void showLongToast(const std::string& text, int colour) {
    constexpr double kSeconds = 3.0;
    if (g_GameScene)
        g_GameScene->showSimpleAnimationMessage(text, colour, ToastStyle::FromTop, kSeconds);
}

void showAnnouncement(const std::string& text) {
    if (g_GameScene)
        g_GameScene->showAnimationMessage(text);
}

void endAlliedVisit(bool noLongerAllied, std::string_view otherKey) {
    if (noLongerAllied)
        showError(Show::AlertWithCode, kNoLongerAllied.number);
    else
        showAlert(getStringForIPhone(otherKey));
    callIf(g_GameScene, &GameScene::selectorMenu_goto_MyCountry);
}

void showAlertThen(std::string_view text, void (GameScene::*action)()) {
    if (g_GameScene)
        g_GameScene->showAlert(text, MenuHandler{g_GameScene, action});
    else
        showAlert(text);
}

void showAlertThen(std::string_view text, void (*step)()) {
    if (g_GameScene)
        g_GameScene->showAlert(text, withGameScene(step));
    else
        showAlert(text);
}
