#include "scene/Alerts.h"

#include "scene/GameScene.h"
#include "scene/OrrimundLayer.h"

void showAlert(std::string_view text) {
    if (g_CurrentScene)
        g_CurrentScene->showAlert(text);
}

void showAlert(std::string_view text, MenuHandler close) {
    if (g_CurrentScene)
        g_CurrentScene->showAlert(text, std::move(close));
}

void showAlert(std::string_view text, const AlertButtons& buttons, const AlertOptions& options) {
    if (g_CurrentScene)
        g_CurrentScene->showAlert(text, buttons, options);
}

void showQuestion(std::string_view text, MenuHandler yes, const AlertOptions& options) {
    if (g_CurrentScene)
        g_CurrentScene->showQuestion(text, std::move(yes), options);
}

void hideAlert() {
    if (g_CurrentScene)
        g_CurrentScene->hideAlert();
}

void showAlertWithErrorCode(int code) {
    if (g_CurrentScene)
        g_CurrentScene->showAlertWithErrorCode(code);
}

UI_ConfirmWithTitle* showConfirmWithTitle(std::string_view title, Node* content, MenuHandler confirm,
                                          MenuHandler cancel, const ConfirmOptions& options) {
    return g_CurrentScene
               ? g_CurrentScene->showConfirmWithTitle(title, content, std::move(confirm), std::move(cancel), options)
               : nullptr;
}

void hideConfirmWithTitle() {
    if (g_CurrentScene)
        g_CurrentScene->hideConfirmWithTitle();
}

void showSimpleAnimationMessage(const std::string& text, ToastStyle style) {
    if (g_GameScene)
        g_GameScene->showSimpleAnimationMessage(text, style);
}

void showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds) {
    if (g_GameScene)
        g_GameScene->showSimpleAnimationMessage(text, colour, style, holdSeconds);
}
