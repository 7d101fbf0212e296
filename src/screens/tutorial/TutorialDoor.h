// The tutorial's door to the game: what its text layer, its focus layer and their timed work ask of the scene that
// runs the script. The script's interpreter and the focus's geometry stay with the scene; the layers reach them
// through here, not through the scene. Last, what the scene and other screens ask of the two layers.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"

class Node;
class OM_Script;

// --- The script ---

// The scene, for the actions that the script's next command waits on: they go with the scene, not with a layer.
Node* tutorialScene();
void startScript(int scriptId);
void startScriptWithStep(int scriptId, int step);
// A chapter of the new tutorial, from the step that the server kept.
void startNewTutorialWithStep(int tutorialId, int step);
// Asks the server where the new tutorial stands; false, and nothing sent, while it is off or no game is running.
bool requestCountryInfoTuto(bool quiet);
void startScriptForQuestGuide(int guide);
void startQuestGuide(int guide);
void startScriptForFirstScreenGuide(int guide);
OM_Script* getCurrentScript();
void goToScript(OM_Script* command);
void endScript();
// The script stops where it is, as the game goes into the background or starts over.
void endScriptForEnterBackground();
// The new tutorial ends on the server; its hand is off.
void sendTutoEnd();
// The quest guide is not offered again in this city.
void doNotCheckQuestGuideOnThisCity();
// A tutorial runs and its current step points at a building, and waits for the tap that opens it.
bool tutorialAwaitsBuilding();

// --- The focus ---

// What the hand points at, as the scene keeps it for the screens that ask.
void setTutorialFocusType(int kind);
void setFocusMenuSize(Size size);
void setFocusMenuAnchorType(int anchorType);
void setFocusMenuBuildingType(int buildingType);
// Where the sub-menu's buttons are, and how large (the main menu's are the HUD's: HudDoor.h).
Point getFocusSubMenuPosition(int sub);
Size getFocusSubMenuSize(int sub);
// A screen's element by its focus number: its turn, its place and its size.
int getFocusMenuUIRotation(int code);
Point getFocusMenuUIPosition(int code, int angle);
Size getFocusMenuUISize(int code);
int getFocusMenuUIAnchorType(int rotation);

// --- The quest guide ---

// The place of the recommended quest's sign, and the anchor it hangs by.
Point getRecommendQuestGuidePosition(Point* anchor);
// The sign's help button: the recommended quest's detail.
MenuHandler recommendQuestDetail();

// --- What the buildings' popups and the city's answers ask of the tutorial ---

void startJewelEventGuide();

// --- The scene's overlay and focus layer ---

// The overlay among the scene's children, if it stands; and whether a node is such an overlay.
Node* getTutorialOverlay();
bool isTutorialOverlay(const Node* node);
// The overlay's button that skips the tutorial; none for no overlay.
const Node* getTutorialSkipButton(const Node* overlay);
// Whether the overlay stands and holds back the touches; false for no overlay.
bool isTutorialTouchLocked(const Node* overlay);
// Ends the scripted battle that plays on the overlay; false when none plays there.
bool hideTutorialAnimationAttack(Node* overlay);
// The quick quest guide's arrow on the focus layer, at a point of the layer's own.
void startFocusAnimationForQuickQuestGuide(Node* focusLayer, Point point, int angle);

// --- What other screens borrow of the tutorial ---

// Makes a button pulse between its looks, given its pressed image.
void startFocusMenuAnimation(Node* sprite);
