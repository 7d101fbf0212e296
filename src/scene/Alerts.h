// The scene's dialogs, for a screen or a message that needs nothing else of the scene: a text to read, a question
// to answer, a confirmation with a title, the words of an error code, the spinner, and the messages that pass over
// the city. Each does nothing while there is no scene; the passing messages need the scene of the game.
#pragma once

#include "core/MsgFlags.h"
#include "scene/SceneLayout.h"
#include "scene/ScreenModes.h"
#include "widgets/dialogs/DialogOptions.h"

#include <string>
#include <string_view>

class GameScene;
class Node;
class UI_ConfirmWithTitle;
class UI_CustomAlert;
enum class HostAlert;

// --- Alerts ---

// The forms with one standard button also close the tooltip.
void showAlert(std::string_view text);
void showAlert(std::string_view text, MenuHandler close);
void showAlert(std::string_view text, AlertKind kind, MenuHandler handler, const AlertOptions& options = {});
void showAlert(std::string_view text, const AlertButtons& buttons, const AlertOptions& options = {});
void showAlertWithContentNode(Node* content);
// A yes/no alert whose No only closes it.
void showQuestion(std::string_view text, MenuHandler yes, const AlertOptions& options = {});
// An alert whose button runs this, on the scene of the game; before the game, a plain alert.
void showAlertThen(std::string_view text, void (GameScene::*action)());
// The same for a step of a door, which runs only while the scene that showed the alert is there.
void showAlertThen(std::string_view text, void (*step)());
void hideAlert();
// The text of a local error code; after a refused attack its button also closes the replay.
void showAlertWithErrorCode(int code);
// `replay`: the button also closes the battle replay that was waiting for the answer.
void show99General(int code, bool replay = false);
void showCheckInfoWithErrorCode(int code, bool replay = false);
// After a refused attack on a city; its words depend on the code.
void showCheckInfoWithErrorCode_ForAttackCity(int code, bool replay = false);
// The general error whose button logs in again.
void show99General_Reconnection(int code, bool replay = false);
void showAlertWithCastleLevel(int level);
void showNeedSynchronize(int code);
void showTryAgain(int code);
void showErrorNeedRefreshBuilding(int code);
void showAlertForEquipRefresh(int code);

// --- Updates and the connection ---

void showNeedUpdateBaseInfo();
void showNeedUpdateBaseInfoDueToInvalidBase();
void showNeedUpdateApp(HostAlert button);
void showConnectionLost(int reason);
void showConnectionFail();
void showConnectionFailWithErrorCode(int code);
void showZoneCheckAlert();

// --- Confirmations ---

// A titled confirmation around the content; without a content, or without a scene, there is none and they give
// null.
UI_ConfirmWithTitle* showConfirmWithTitle(std::string_view title, Node* content, MenuHandler confirm,
                                          MenuHandler cancel, const ConfirmOptions& options = {},
                                          int zOrder = SceneZ::kPopup);
UI_ConfirmWithTitle* showConfirmYesNOWithTitle(std::string_view title, Node* content, MenuHandler yes, MenuHandler no,
                                               const ButtonInfo& info = {});
// A yes/no confirmation around the content, without a title.
UI_ConfirmWithTitle* showConfirmYesNO(Node* content, MenuHandler yes, MenuHandler no, const ButtonInfo& info = {});
void hideConfirmWithTitle();
UI_ConfirmWithTitle* getConfirmWithTitle();

// --- Spinner ---

void showSpinner();
void hideSpinner();

// --- Messages that pass ---

void showSimpleAnimationMessage(const std::string& text, ToastStyle style = ToastStyle::FromTop);
void showSimpleAnimationMessage(const std::string& text, double holdSeconds, ToastStyle style);
void showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds);
void showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds,
                                MenuHandler closed);
void showAnimationMessage(const std::string& text, int switchId = kNoMsgSwitch);
void showAnimationMessage(const std::string& text, int switchId, MenuHandler closed);
void hideTappedWaringMessage();
void showTappedWarningMessage(const std::string& text);
void showTappedWarningMessage(const std::string& text, int colour);
// A message made of a node, and its end; they need the scene of the game.
void showAnimationMessageWithNode(Node* content, int zOrder, int touchPriority, MenuHandler closed);
void hideAnimationMessageForGameScene();
// Whether a warning waits on the player's tap.
bool isAnimationHelp();
// The alert on show, if any.
UI_CustomAlert* getAlert();
