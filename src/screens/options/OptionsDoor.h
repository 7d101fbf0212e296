// The option pages' door to the game: the language list, the change of world, the sign-in of the game services, the
// forum and the customer service of the credits, and closing the options. Each does nothing while there is no
// running scene; closing the options, while there is no HUD of the game.
#pragma once

#include "engine/Callback.h"
#include "widgets/dialogs/DialogOptions.h"
#include "wire/Row.h"

#include <string>
#include <string_view>

class Node;
class UI_FullPopup;

void showChangeLanguage(int mode);
void hideChangeLanguage();
// The login's screens in the language just chosen.
void refreshLanguageForLogin();
void changeServerToFenmoor(bool reconnect);
void changeServerToTessily(bool reconnect);
void authenticateLocalPlayer(bool fromInterface = false);
void showForumForWebView();
void showCSForWebView();
// The options' popup, in the mode of the screen that opens it.
void showFullPopupOption(int mode);
void hideFullPopupOption();
// Whether the popup is the options' and holds changes that the server has not heard of.
bool optionsChanged(UI_FullPopup* popup);
// The options' popup and the list of languages, for a layer other than the HUD to hold in a slot of its own.
UI_FullPopup* allocUI_FullPopupOption(bool showHelp, MenuHandler back, int mode);
Node* allocUI_ChangeLanguage(int mode);
// The options' popup in the language and the settings as they now stand; nothing for another popup.
void refreshOptions(UI_FullPopup* popup);
// The open options' sign-in button, for the game services' account as it now stands.
void changeLoginButtonString();

// A titled confirmation whose button works only once the word that the message asks for has been typed.
void showConfirmInput(std::string_view message, MenuHandler confirm, MenuHandler cancel,
                      const ConfirmOptions& options = {});

// --- What other screens read of the options ---

// The notices that the player's account takes, as the server keeps them.
void setOptionForServer(Row options);
// The name under which a language of the chat is shown.
std::string getLanguageTypeString(int languageType);
