/*
 * Passes calls of free functions on to the scene, so that a caller needs neither a scene pointer
 * nor a null check. The general dialogs go to g_CurrentScene and the passing messages to
 * g_GameScene. The guarded functions read their global at the moment of the call and queue nothing
 * for a later scene. Handlers come in by value and are moved on; when the scene is absent they are
 * destroyed without running. showAlertThen prefers the scene of the game and falls back to a plain
 * alert, and showSpinner goes through OrrimundLayer with no check here.
 */
#include "scene/Alerts.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"

namespace {

// The alert of the scene of the game, whose button runs `close`; before the game, a plain one of the running scene.
void showGameAlert(std::string_view text, MenuHandler close) {
    // The game's scene has to be tested before `close` is handed over, because the handler may
    // point at that very scene. In the other branch `close` is dropped, and the plain alert still
    // needs a running scene to appear.
    if (g_GameScene)
        g_GameScene->showAlert(text, std::move(close));
    else
        showAlert(text);
}

} // namespace

// --- Alerts ---

void showAlert(std::string_view text) {
    // The view is passed on uncopied, so its characters have to last at least until the call
    // returns.
    if (g_CurrentScene)
        g_CurrentScene->showAlert(text);
}

// Without a scene the handler is destroyed unrun, so work that must happen in any case cannot rest
// on `close`.
void showAlert(std::string_view text, MenuHandler close) {
    if (g_CurrentScene)
        g_CurrentScene->showAlert(text, std::move(close));
}

// The kind decides nothing here; it goes to the scene along with the handler and the options.
void showAlert(std::string_view text, AlertKind kind, MenuHandler handler, const AlertOptions& options) {
    if (g_CurrentScene)
        g_CurrentScene->showAlert(text, kind, std::move(handler), options);
}

// The buttons go on by reference, so unlike the forms with a MenuHandler nothing is moved out of
// the caller's object.
void showAlert(std::string_view text, const AlertButtons& buttons, const AlertOptions& options) {
    if (g_CurrentScene)
        g_CurrentScene->showAlert(text, buttons, options);
}

// Without a scene the content is not touched, so the caller still has the node to deal with.
void showAlertWithContentNode(Node* content) {
    if (g_CurrentScene)
        g_CurrentScene->showAlertWithContentNode(content);
}

void showQuestion(std::string_view text, MenuHandler yes, const AlertOptions& options) {
    if (g_CurrentScene)
        g_CurrentScene->showQuestion(text, std::move(yes), options);
}

// The braces build a MenuHandler from the scene and the action before showGameAlert tests the
// scene. Before the game the target in it is null, and showGameAlert drops it without running it.
void showAlertThen(std::string_view text, void (GameScene::*action)()) {
    showGameAlert(text, {g_GameScene, action});
}

// A bare function has no scene to be tied to, so withGameScene wraps it into a handler first.
void showAlertThen(std::string_view text, void (*step)()) {
    showGameAlert(text, withGameScene(step));
}

void hideAlert() {
    if (g_CurrentScene)
        g_CurrentScene->hideAlert();
}

// The code goes on as it is; no value of it, 0 included, is filtered out here.
void showAlertWithErrorCode(int code) {
    if (g_CurrentScene)
        g_CurrentScene->showAlertWithErrorCode(code);
}

void show99General(int code, bool replay) {
    if (g_CurrentScene)
        g_CurrentScene->show99General(code, replay);
}

void showCheckInfoWithErrorCode(int code, bool replay) {
    if (g_CurrentScene)
        g_CurrentScene->showCheckInfoWithErrorCode(code, replay);
}

void showCheckInfoWithErrorCode_ForAttackCity(int code, bool replay) {
    if (g_CurrentScene)
        g_CurrentScene->showCheckInfoWithErrorCode_ForAttackCity(code, replay);
}

void show99General_Reconnection(int code, bool replay) {
    if (g_CurrentScene)
        g_CurrentScene->show99General_Reconnection(code, replay);
}

void showAlertWithCastleLevel(int level) {
    if (g_CurrentScene)
        g_CurrentScene->showAlertWithCastleLevel(level);
}

void showNeedSynchronize(int code) {
    if (g_CurrentScene)
        g_CurrentScene->showNeedSynchronize(code);
}

void showTryAgain(int code) {
    if (g_CurrentScene)
        g_CurrentScene->showTryAgain(code);
}

void showErrorNeedRefreshBuilding(int code) {
    if (g_CurrentScene)
        g_CurrentScene->showErrorNeedRefreshBuilding(code);
}

void showAlertForEquipRefresh(int code) {
    if (g_CurrentScene)
        g_CurrentScene->showAlertForEquipRefresh(code);
}

// --- Updates and the connection ---

void showNeedUpdateBaseInfo() {
    if (g_CurrentScene)
        g_CurrentScene->showNeedUpdateBaseInfo();
}

void showNeedUpdateBaseInfoDueToInvalidBase() {
    if (g_CurrentScene)
        g_CurrentScene->showNeedUpdateBaseInfoDueToInvalidBase();
}

// Alerts.h declares HostAlert without its enumerators, which is enough to pass one by value; a
// caller that names an enumerator needs the full definition.
void showNeedUpdateApp(HostAlert button) {
    if (g_CurrentScene)
        g_CurrentScene->showNeedUpdateApp(button);
}

void showConnectionLost(int reason) {
    if (g_CurrentScene)
        g_CurrentScene->showConnectionLost(reason);
}

void showConnectionFail() {
    if (g_CurrentScene)
        g_CurrentScene->showConnectionFail();
}

void showConnectionFailWithErrorCode(int code) {
    if (g_CurrentScene)
        g_CurrentScene->showConnectionFailWithErrorCode(code);
}

void showZoneCheckAlert() {
    if (g_CurrentScene)
        g_CurrentScene->showZoneCheckAlert();
}

// --- Confirmations ---

UI_ConfirmWithTitle* showConfirmWithTitle(std::string_view title, Node* content, MenuHandler confirm,
                                          MenuHandler cancel, const ConfirmOptions& options, int zOrder) {
    // Null tells the caller that no confirmation was made, and neither handler will run. The check
    // comes before the moves below.
    if (!g_CurrentScene)
        return nullptr;
    return g_CurrentScene->showConfirmWithTitle(title, content, std::move(confirm), std::move(cancel), options, zOrder);
}

// Takes a ButtonInfo and no z order, unlike showConfirmWithTitle, where the caller can choose the
// order.
UI_ConfirmWithTitle* showConfirmYesNOWithTitle(std::string_view title, Node* content, MenuHandler yes, MenuHandler no,
                                               const ButtonInfo& info) {
    if (!g_CurrentScene)
        return nullptr;
    return g_CurrentScene->showConfirmYesNOWithTitle(title, content, std::move(yes), std::move(no), info);
}

// May give null like the titled forms, so the result has to be tested before use.
UI_ConfirmWithTitle* showConfirmYesNO(Node* content, MenuHandler yes, MenuHandler no, const ButtonInfo& info) {
    if (!g_CurrentScene)
        return nullptr;
    return g_CurrentScene->showConfirmYesNO(content, std::move(yes), std::move(no), info);
}

void hideConfirmWithTitle() {
    if (g_CurrentScene)
        g_CurrentScene->hideConfirmWithTitle();
}

// Reads the current scene anew, so a pointer kept from an earlier call may belong to a scene that
// has since been replaced.
UI_ConfirmWithTitle* getConfirmWithTitle() {
    return g_CurrentScene ? g_CurrentScene->getConfirmWithTitle() : nullptr;
}

// --- Spinner ---

void showSpinner() {
    // Called on the class and not on a scene object, so there is no null check here, while
    // hideSpinner does nothing without a running scene.
    OrrimundLayer::showSpinner();
}

void hideSpinner() {
    if (g_CurrentScene)
        g_CurrentScene->hideSpinner();
}

// --- Messages that pass ---

void showSimpleAnimationMessage(const std::string& text, ToastStyle style) {
    // The passing messages test g_GameScene, so they are dropped while another kind of scene runs,
    // even though showAlert would work there.
    if (g_GameScene)
        g_GameScene->showSimpleAnimationMessage(text, style);
}

// With three arguments a whole number is taken as seconds: a 2 before the style becomes a hold of
// 2.0.
void showSimpleAnimationMessage(const std::string& text, double holdSeconds, ToastStyle style) {
    if (g_GameScene)
        g_GameScene->showSimpleAnimationMessage(text, holdSeconds, style);
}

// With four arguments the number after the text is a colour and the hold comes last, so adding a
// hold to a three-argument call changes what its second argument means.
void showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds) {
    if (g_GameScene)
        g_GameScene->showSimpleAnimationMessage(text, colour, style, holdSeconds);
}

// `closed` is not run when the message is dropped for want of the game's scene, so a chain of
// steps must not count on it outside the game.
void showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds,
                                MenuHandler closed) {
    if (g_GameScene)
        g_GameScene->showSimpleAnimationMessage(text, colour, style, holdSeconds, std::move(closed));
}

void showAnimationMessage(const std::string& text, int switchId) {
    if (g_GameScene)
        g_GameScene->showAnimationMessage(text, switchId);
}

// A separate overload, as `closed` has no default; here the switch id has to be given,
// kNoMsgSwitch included.
void showAnimationMessage(const std::string& text, int switchId, MenuHandler closed) {
    if (g_GameScene)
        g_GameScene->showAnimationMessage(text, switchId, std::move(closed));
}

void hideTappedWaringMessage() {
    // callIf makes the same null test as the written-out checks around it. The name is spelt this
    // way in GameScene too, so both have to change together.
    callIf(g_GameScene, &GameScene::hideTappedWaringMessage);
}

void showTappedWarningMessage(const std::string& text) {
    if (g_GameScene)
        g_GameScene->showTappedWarningMessage(text);
}

void showTappedWarningMessage(const std::string& text, int colour) {
    if (g_GameScene)
        g_GameScene->showTappedWarningMessage(text, colour);
}

// Without the game's scene the content is left alone and `closed` does not run.
void showAnimationMessageWithNode(Node* content, int zOrder, int touchPriority, MenuHandler closed) {
    if (g_GameScene)
        g_GameScene->showAnimationMessageWithNode(content, zOrder, touchPriority, std::move(closed));
}

void hideAnimationMessageForGameScene() {
    if (g_GameScene)
        g_GameScene->hideAnimationMessageForGameScene();
}

// The && stops at a missing scene, so the answer outside the game is false and the method is not
// called on null.
bool isAnimationHelp() {
    return g_GameScene && g_GameScene->isAnimationHelp();
}

// Asks the running scene and not the game's, because showAlert puts its alerts there; null without
// a scene.
UI_CustomAlert* getAlert() {
    return g_CurrentScene ? g_CurrentScene->getAlert() : nullptr;
}
