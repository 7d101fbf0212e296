// Alerts, confirmations and the spinner: one of each at a time.
#include "core/Globals.h"
#include "core/Texts.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Placement.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/dialogs/UI_CustomAlert.h"
#include "widgets/dialogs/UI_Spinner.h"

namespace {

// The opacity that showSpinner without an argument passes on.
constexpr int kSpinnerDim = 125;
// Long enough for the spinner to be drawn before the reconnection starts.
constexpr float kReconnectDelay = 0.01f;

} // namespace

// Alerts and confirmations both start here: running guides end, and the message about a tapped
// place goes, before the dialog appears. Rewards do not pass through it.
void OrrimundLayer::prepareDialog() {
    endGuides();
    callIf(g_GameScene, &GameScene::hideTappedWaringMessage);
}

// --- Alerts ---

// Switching the text fields' views over for the dialog closes the web view too, so no alert, of whatever form,
// opens over a help page, the forum or the share view and leaves it behind when answered.
void OrrimundLayer::presentAlert(UI_CustomAlert* alert) {
    prepareDialog();
    // Must come before the next call. hideAlert brings the text fields' views back, and
    // hideUIViewForTextField puts them away again; in the opposite order they would be showing
    // while the new alert stands.
    hideAlert();
    hideUIViewForTextField();
    alert_.show(this, atOrigin(alert), SceneZ::kAlert);
}

// The text alerts end up here, whatever overload they start from. It leaves the tooltip alone;
// forms that want it gone hide it first.
void OrrimundLayer::showAlert(std::string_view text, const AlertButtons& buttons, const AlertOptions& options) {
    presentAlert(UI_CustomAlert::allocUI_CustomAlert(text, buttons, options));
}

// Hides the tooltip, then turns the kind and its one handler into buttons. The two shorter forms
// below come through here, so they hide it too.
void OrrimundLayer::showAlert(std::string_view text, AlertKind kind, MenuHandler handler, const AlertOptions& options) {
    hideHelpSimpleDesc();
    showAlert(text, AlertButtons::ofKind(kind, std::move(handler)), options);
}

void OrrimundLayer::showAlert(std::string_view text, MenuHandler close) {
    showAlert(text, AlertKind::Close, std::move(close));
}

void OrrimundLayer::showAlert(std::string_view text) {
    // The plain notice: its close button calls hideAlert. The call passes through the close form
    // and the kind form before it reaches presentAlert.
    showAlert(text, {this, &OrrimundLayer::hideAlert});
}

void OrrimundLayer::showAlertWithContentNode(Node* content) {
    hideHelpSimpleDesc();
    const auto buttons = AlertButtons::named({{"tButtonTextClose", {this, &OrrimundLayer::hideAlert}}});
    // Has no text to pass on, so it goes straight to presentAlert and repeats the tooltip step
    // itself.
    presentAlert(UI_CustomAlert::allocUI_CustomAlertWithContentNode(content, buttons));
}

void OrrimundLayer::showAlert(std::string_view text, Align align, RefObject* /*target*/, MenuHandler yes,
                              MenuHandler no, uint32_t tag, const ButtonInfo& info) {
    // The target is not used, because each handler already carries its own receiver. The tooltip
    // is not hidden on this path, nor in the yes/no forms that forward to it.
    showAlert(text, AlertButtons::yesNo(std::move(yes), std::move(no)), {.align = align, .tag = tag, .info = info});
}

void OrrimundLayer::showAlert(std::string_view text, RefObject* target, MenuHandler yes, MenuHandler no, uint32_t tag,
                              const ButtonInfo& info) {
    showAlert(text, Align::Auto, target, std::move(yes), std::move(no), tag, info);
}

void OrrimundLayer::showAlert(std::string_view text, Align align, Node* target, MenuHandler yes, MenuHandler no,
                              uint32_t tag) {
    showAlert(text, align, static_cast<RefObject*>(target), std::move(yes), std::move(no), tag, {});
}

void OrrimundLayer::showAlert(std::string_view text, Node* target, MenuHandler yes, MenuHandler no, uint32_t tag) {
    showAlert(text, Align::Auto, static_cast<RefObject*>(target), std::move(yes), std::move(no), tag, {});
}

void OrrimundLayer::showAlert(std::string_view text, Align align, std::string_view buttonText, RefObject* /*target*/,
                              MenuHandler handler) {
    showAlert(text, AlertButtons::named({{std::string(buttonText), std::move(handler)}}), {.align = align});
}

void OrrimundLayer::showAlert(std::string_view text, std::string_view yesText, std::string_view noText,
                              Node* /*target*/, MenuHandler yes, MenuHandler no) {
    showAlert(text,
              AlertButtons::named({{std::string(yesText), std::move(yes)}, {std::string(noText), std::move(no)}}));
}

void OrrimundLayer::showAlert(std::string_view text, int buttonKind, Node* target, MenuHandler handler, uint32_t tag,
                              const ButtonInfo& info) {
    // The 1 asks for the tooltip to be hidden.
    showAlert(text, 1, buttonKind, target, std::move(handler), tag, info);
}

void OrrimundLayer::showAlert(std::string_view text, Node* target, MenuHandler handler, uint32_t tag) {
    // The kind travels as a number from here. AlertKind::Close is cast to int, passes through the
    // form above, which adds the 1, and is cast back to AlertKind where the buttons are made.
    showAlert(text, static_cast<int>(AlertKind::Close), target, std::move(handler), tag, {});
}

// The web view goes whatever the flag says (presentAlert); the tooltip only when asked.
void OrrimundLayer::showAlert(std::string_view text, int hideTooltip, int buttonKind, RefObject* /*target*/,
                              MenuHandler handler, uint32_t tag, const ButtonInfo& info) {
    if (hideTooltip != 0)
        hideHelpSimpleDesc();
    // The number is cast without a check, so callers must pass the value of a real AlertKind.
    showAlert(text, AlertButtons::ofKind(static_cast<AlertKind>(buttonKind), std::move(handler)),
              {.tag = tag, .info = info});
}

void OrrimundLayer::showQuestion(std::string_view text, MenuHandler yes, const AlertOptions& options) {
    // The answer no is tied to hideAlert here; the yes handler is handed on just as the caller
    // gave it.
    showAlert(text, AlertButtons::yesNo(std::move(yes), {this, &OrrimundLayer::hideAlert}), options);
}

// The counterpart of presentAlert, which puts the text fields' views away. Closing an alert by
// another road would leave them hidden.
void OrrimundLayer::hideAlert() {
    alert_.hide();
    showUIViewForTextField();
}

void OrrimundLayer::hideAlertNAttackAnimation() {
    hideAlert();
    callIf(g_GameScene, &GameScene::hideAnimationAttack);
}

// The alert makes way for the spinner first, and callReconnect follows 0.01 seconds later through
// runAfter instead of being called directly.
void OrrimundLayer::hideAlert_Reconnect() {
    hideAlert();
    showSpinner();
    runAfter(kReconnectDelay, {this, &OrrimundLayer::callReconnect});
}

void OrrimundLayer::hideAlertNAttackAnimation_Reconnect() {
    callIf(g_GameScene, &GameScene::hideAnimationAttack);
    hideAlert_Reconnect();
}

UI_CustomAlert* OrrimundLayer::getAlert() const {
    return alert_.get();
}

// --- Confirmations ---

// The old confirmation goes before the new one is made: leaving, it lets go of the text field and the keypad.
void OrrimundLayer::prepareConfirmation() {
    // Runs before the callers look at their content. A call with null content therefore still ends
    // the guides and closes the old confirmation, then returns null without opening a new one.
    prepareDialog();
    hideConfirmWithTitle();
    hideHelp();
    hideHelpSimpleDesc();
}

UI_ConfirmWithTitle* OrrimundLayer::showConfirmWithTitle(std::string_view title, Node* content, MenuHandler confirm,
                                                         MenuHandler cancel, const ConfirmOptions& options,
                                                         int zOrder) {
    prepareConfirmation();
    if (!content)
        return nullptr;
    // The box is made only now, after the old one has gone. The overloads that take a closeButton
    // number also arrive here, with their settings packed into ConfirmOptions.
    auto* box =
        UI_ConfirmWithTitle::allocUI_ConfirmWithTitle(title, content, std::move(confirm), std::move(cancel), options);
    return confirmation_.show(this, atOrigin(box), zOrder);
}

UI_ConfirmWithTitle* OrrimundLayer::showConfirmYesNOWithTitle(std::string_view title, Node* content, MenuHandler yes,
                                                              MenuHandler no, const ButtonInfo& info) {
    prepareConfirmation();
    if (!content)
        return nullptr;
    // The yes/no boxes have their own factories and take no z order from the caller: they stand at
    // SceneZ::kPopup.
    auto* box = UI_ConfirmWithTitle::allocUI_ConfirmYesNOWithTitle(title, content, std::move(yes), std::move(no), info);
    return confirmation_.show(this, atOrigin(box), SceneZ::kPopup);
}

UI_ConfirmWithTitle* OrrimundLayer::showConfirmYesNO(Node* content, MenuHandler yes, MenuHandler no,
                                                     const ButtonInfo& info) {
    prepareConfirmation();
    if (!content)
        return nullptr;
    auto* box = UI_ConfirmWithTitle::allocUI_ConfirmYesNO(content, std::move(yes), std::move(no), info);
    return confirmation_.show(this, atOrigin(box), SceneZ::kPopup);
}

UI_ConfirmWithTitle* OrrimundLayer::showConfirmWithTitle(std::string_view title, uint8_t closeButton, Node* content,
                                                         Node* /*target*/, MenuHandler confirm, MenuHandler cancel,
                                                         const ButtonInfo& info, int zOrder) {
    // The number becomes a flag: 0 leaves the close button out, and any other value asks for it.
    // The target is dropped, as the handlers name their receivers.
    return showConfirmWithTitle(title, content, std::move(confirm), std::move(cancel),
                                {.closeButton = closeButton != 0, .info = info}, zOrder);
}

UI_ConfirmWithTitle* OrrimundLayer::showConfirmWithTitle(std::string_view title, uint8_t closeButton, Node* content,
                                                         Node* target, MenuHandler confirm, MenuHandler cancel,
                                                         const ButtonInfo& info) {
    return showConfirmWithTitle(title, closeButton, content, target, std::move(confirm), std::move(cancel), info,
                                SceneZ::kPopup);
}

UI_ConfirmWithTitle* OrrimundLayer::showConfirmWithTitle(std::string_view title, Node* content, Node* target,
                                                         MenuHandler confirm, MenuHandler cancel,
                                                         const ButtonInfo& info) {
    // The 1 asks for a close button. From here the call goes to the form above, which adds
    // SceneZ::kPopup, then to the one that builds the options.
    return showConfirmWithTitle(title, 1, content, target, std::move(confirm), std::move(cancel), info);
}

UI_ConfirmWithTitle* OrrimundLayer::showConfirmWithTitle(std::string_view title, std::string_view confirmText,
                                                         std::string_view cancelText, uint8_t closeButton,
                                                         Node* content, Node* /*target*/, MenuHandler confirm,
                                                         MenuHandler cancel, const ButtonInfo& info) {
    return showConfirmWithTitle(title, content, std::move(confirm), std::move(cancel),
                                {.closeButton = closeButton != 0,
                                 .confirmTextKey = std::string(confirmText),
                                 .cancelTextKey = std::string(cancelText),
                                 .info = info});
}

void OrrimundLayer::hideConfirmWithTitle() {
    // The cost item list goes along with the confirmation. As prepareConfirmation comes through
    // here, opening a new confirmation closes that list too.
    hideCostItemListForNewMarket();
    confirmation_.hide();
}

UI_ConfirmWithTitle* OrrimundLayer::getConfirmWithTitle() const {
    return confirmation_.get();
}

// Replaces an earlier reward but leaves an open alert or confirmation standing, and running guides
// go on, because prepareDialog is not called.
void OrrimundLayer::presentReward(Node* popup) {
    hideConfirmReward();
    hideHelp();
    callIf(g_GameScene, &GameScene::hideTappedWaringMessage);
    hideHelpSimpleDesc();
    rewardConfirmation_.show(this, atOrigin(popup), SceneZ::kPopup);
}

void OrrimundLayer::hideConfirmReward() {
    rewardConfirmation_.hide();
}

// --- Spinner ---

void OrrimundLayer::showSpinner(int opacity) {
    // Calls are not counted. While a spinner stands, a further call changes nothing, not even the
    // opacity: after showSpinner(0), a showSpinner(125) leaves it at 0. Likewise two calls to show
    // need just one hideSpinner.
    if (spinner_)
        return;
    spinner_.show(this, atOrigin(UI_Spinner::allocUI_Spinner(static_cast<Opacity>(opacity))), SceneZ::kSpinner);
    callIf(spinner_, &UI_Spinner::showSpinnerIndicator);
}

void OrrimundLayer::showSpinner() {
    // Goes to the current scene, which may be another layer than this one, and does nothing while
    // there is none.
    if (g_CurrentScene)
        g_CurrentScene->showSpinner(kSpinnerDim);
}

void OrrimundLayer::hideSpinner() {
    // The indicator is stopped while the slot still holds the spinner; after hide the slot could
    // no longer reach it.
    callIf(spinner_, &UI_Spinner::hideSpinnerIndicator);
    spinner_.hide();
}
