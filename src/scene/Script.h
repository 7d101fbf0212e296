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
// What the tutorial's focus points at; -1 without a scene of the game.
int getTutorialFocusType();
void removeNewHelpSqurareFocus();

// --- Guides ---

// The image of the button that the quick quest guide points at; the screen that holds the button sets it.
extern Weak<Node> g_uiFocusBtnForQuickQuestGuide;
void startFirstScreenGuide(int guide);
void startFirstScreenGuide(int guide, Node* target, NodeCallback done);
void endFirstScreenGuide();
// A running quest guide ends, unless its script holds it.
void checkEndQuestGuide();
void setFocusSpriteForQuickQuestGuideWithButton(UI_Button* button);
// The quick quest guide's arrow, pointing at the target from the angle given.
void showQuickQuestGuideFocusArrow(Node* target, int angle);
// The same, at the button that the popup the guide leads through has named, if it has.
void pointAtGuideButton(int angle);
// The image of the button that the quick quest guide points at, or null.
Node* quickQuestGuideFocus();
void resetQuickQuestGuide();
// The sender's tag is the guide's number.
void gotoQuickQuestGuide(Node* sender);
void gotoQuickQuestDetail();
// The two halves of a quick quest guide's number.
int getQuickQuestGuideMode(int guideNumber);
int getQuickQuestGuideType(int guideNumber);

// --- New guides ---

void setTriggerNewGuide(int guide);
// Whether the equipment's experience guide is open to the player.
bool isUnlockEquipExperience();
bool showNewGuide(int guide, bool fromList = false);
// Whether a guide's chapter is over, or may begin: the strict form decides when a guide is shown, the early form
// when it counts as open in the list.
bool isNewGuideEndCondition(int guide);
bool isNewGuideStartCondition(int guide, bool strict = true);
void showNewGuideList();
void hideNewGuide();
void hideNewGuideFromButton();
bool showNewGuideFromList(int guide);
