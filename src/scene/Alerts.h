// The scene's one alert, for a screen or a message that needs nothing else of the scene: a text to read, a question
// to answer, the words of an error code. Each does nothing while there is no scene.
#pragma once

#include "scene/ScreenModes.h"
#include "widgets/dialogs/DialogOptions.h"

#include <string>
#include <string_view>

class Node;
class UI_ConfirmWithTitle;

// The forms with one standard button also close the tooltip.
void showAlert(std::string_view text);
void showAlert(std::string_view text, MenuHandler close);
void showAlert(std::string_view text, const AlertButtons& buttons, const AlertOptions& options = {});
// A yes/no alert whose No only closes it.
void showQuestion(std::string_view text, MenuHandler yes, const AlertOptions& options = {});
void hideAlert();
// The text of a local error code; after a refused attack its button also closes the replay.
void showAlertWithErrorCode(int code);

// A titled confirmation around the content; without a content, or without a scene, there is none and it gives null.
UI_ConfirmWithTitle* showConfirmWithTitle(std::string_view title, Node* content, MenuHandler confirm,
                                          MenuHandler cancel, const ConfirmOptions& options = {});
void hideConfirmWithTitle();

// A line of text that passes over the game and goes by itself; shown only while a game runs.
void showSimpleAnimationMessage(const std::string& text, ToastStyle style = ToastStyle::FromTop);
void showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds);
