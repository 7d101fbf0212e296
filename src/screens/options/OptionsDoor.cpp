/*
 * Free functions that pass requests about the options on, keeping no state of their own. One group
 * goes to the running scene, another to the HUD's layer, and the rest create or query the option
 * classes directly. Callers thus need only the base types UI_FullPopup and Node.
 */
#include "screens/options/OptionsDoor.h"

#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/options/UI_ChangeLanguage.h"
#include "screens/options/UI_FullPopupOption.h"
#include "screens/options/pages/UI_OptionUnitLanguage.h"
#include "screens/options/pages/UI_OptionUnitNotifications.h"
#include "screens/shared/popups/UI_ConfirmInputPopup.h"

void showChangeLanguage(int mode) {
    if (g_CurrentScene)
        g_CurrentScene->showChangeLanguage(mode);
}

void hideChangeLanguage() {
    if (g_CurrentScene)
        g_CurrentScene->hideChangeLanguage();
}

void refreshLanguageForLogin() {
    if (g_CurrentScene)
        g_CurrentScene->refreshLanguageForLogin();
}

void changeServerToFenmoor(bool reconnect) {
    if (g_CurrentScene)
        g_CurrentScene->changeServerToFenmoor(reconnect);
}

void changeServerToTessily(bool reconnect) {
    if (g_CurrentScene)
        g_CurrentScene->changeServerToTessily(reconnect);
}

void authenticateLocalPlayer(bool fromInterface) {
    if (g_CurrentScene)
        g_CurrentScene->authenticateLocalPlayer(fromInterface);
}

void showForumForWebView() {
    if (g_CurrentScene)
        g_CurrentScene->showForumForWebView();
}

void showCSForWebView() {
    if (g_CurrentScene)
        g_CurrentScene->showCSForWebView();
}

void showFullPopupOption(int mode) {
    callIf(getuiLayer(), &UILayer::showFullPopupOption, mode);
}

void hideFullPopupOption() {
    callIf(getuiLayer(), &UILayer::hideFullPopupOption);
}

// The pointer is of the base class while the method belongs to UI_FullPopupOption, so callIf has
// to settle the type before it can call.
bool optionsChanged(UI_FullPopup* popup) {
    return callIf(popup, &UI_FullPopupOption::getChangedFlag);
}

UI_FullPopup* allocUI_FullPopupOption(bool showHelp, MenuHandler back, int mode) {
    return UI_FullPopupOption::allocUI_FullPopupOption(showHelp, std::move(back), mode);
}

Node* allocUI_ChangeLanguage(int mode) {
    return UI_ChangeLanguage::allocUI_ChangeLanguage(mode);
}

// The cast gives null both for a null pointer and for another kind of popup, so one test covers
// both.
void refreshOptions(UI_FullPopup* popup) {
    if (auto* options = dynamic_cast<UI_FullPopupOption*>(popup))
        options->refresh();
}

// The order matters: the content is made first because the confirmation is built around it, and
// its button can be locked only once the confirmation exists. If none is returned, there is
// nothing to lock.
void showConfirmInput(std::string_view message, MenuHandler confirm, MenuHandler cancel,
                      const ConfirmOptions& options) {
    auto* content = UI_ConfirmInputPopup::allocUI_ConfirmInputPopup(message);
    if (auto* confirmation = showConfirmWithTitle("", content, std::move(confirm), std::move(cancel), options))
        content->lockButtonOf(confirmation);
}

// Works on whichever full popup is open now, not on one the caller holds.
void changeLoginButtonString() {
    callIf(getUIFullPopup(), &UI_FullPopupOption::changeLoginButtonString);
}

// --- What other screens read of the options ---

void setOptionForServer(Row options) {
    UI_OptionUnitNotifications::setOptionForServer(options);
}

std::string getLanguageTypeString(int languageType) {
    return UI_OptionUnitLanguage::getLanguageTypeString(languageType);
}
