// The scene's one alert, for a screen or a message that needs nothing else of the scene: a text to read, a question
// to answer, the words of an error code. Each does nothing while there is no scene.
#pragma once

#include "widgets/dialogs/DialogOptions.h"

#include <string_view>

// The forms with one standard button also close the tooltip.
void showAlert(std::string_view text);
void showAlert(std::string_view text, MenuHandler close);
void showAlert(std::string_view text, const AlertButtons& buttons, const AlertOptions& options = {});
// A yes/no alert whose No only closes it.
void showQuestion(std::string_view text, MenuHandler yes, const AlertOptions& options = {});
void hideAlert();
// The text of a local error code; after a refused attack its button also closes the replay.
void showAlertWithErrorCode(int code);
