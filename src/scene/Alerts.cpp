#include "scene/Alerts.h"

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
