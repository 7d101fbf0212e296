// The hand of the tutorial and of the guides, for screens and messages that need nothing else of the scene: the next
// step of a script, the focus that points at a control, the first-screen and quick quest guides, the new guides.
// Each does nothing while there is no scene of the game (the new guides: no running scene).
#pragma once

#include "engine/Callback.h"

#include <string>

class Node;
class UI_Button;

// --- Scripts and tutorials ---

// The running script's next command, once the present one is done.
void doNextScript();
void doNextScriptWithDelay(double seconds);
// The new tutorial cannot go on from where it stands: it ends, and the game goes on without it.
void exceptionTuto();
bool checkStartNewTutorial(bool checkScreen, bool testOnly);
void showChatUIForNewTutorial(bool show);

// --- The focus ---

void showAFocus(int kind, int target, NodeCallback tapped);
void showAFocus(int kind, const std::string& code, NodeCallback tapped);
void hideFocus();
void removeNewHelpSqurareFocus();

// --- Guides ---

void startFirstScreenGuide(int guide);
void startFirstScreenGuide(int guide, Node* target, NodeCallback done);
void endFirstScreenGuide();
// A running quest guide ends, unless its script holds it.
void checkEndQuestGuide();
void setFocusSpriteForQuickQuestGuideWithButton(UI_Button* button);
void resetQuickQuestGuide();
// The two halves of a quick quest guide's number.
int getQuickQuestGuideMode(int guideNumber);
int getQuickQuestGuideType(int guideNumber);

// --- New guides ---

void setTriggerNewGuide(int guide);
bool showNewGuide(int guide, bool fromList = false);
void showNewGuideList();
void hideNewGuide();
