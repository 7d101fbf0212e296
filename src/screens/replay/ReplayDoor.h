// The replay's door to the game: what the replay of a battle asks, and what the battle messages and the reports ask
// of it. The replay is a screen; it opens at once and waits on the request's message switch, so nothing here sends a
// request. The replay's screens reach the game through here, not through the scene.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "wire/Row.h"

#include <cstdint>
#include <string>

class Node;
class OM_BattleInfo;
class OM_Mail;
class UI_AnimationAttack;
template <class T>
class PopupSlot;

// --- Screens ---

// A second replay is refused while one is shown.
void showAnimationAttack(OM_BattleInfo* battle, int switchId);
void showAnimationScout(OM_BattleInfo* battle, int switchId);
// The battle's replay, or the scouts', opened before the battle's request goes out, on a message switch of its own
// that the request then takes and the replay waits on for the answer; returns the switch.
int openBattleReplay(OM_BattleInfo* battle, bool scouting);
void showAnimationAttackWithMail(OM_Mail* mail);
// The replay being made takes the HUD's slot.
void setUIAnimationAttack(UI_AnimationAttack* replay);
// Mode 0 ends without a report, a message or a tutorial step.
void endAnimationAttack(int mode);
// A scripted battle ends on the tutorial's overlay, any other in the HUD.
void hideAnimationAttack();
// What an alert's button does when it also closes the replay.
MenuHandler hideAlertAndReplay();
// The back key stops the replay where it may be stopped; false where it may not.
bool stopReplayByBackKey(UI_AnimationAttack* replay);
// The replay of a scripted battle, from the report's row, the rows of its log and the row of its mail, for its
// caller to place and hold; null when those rows make none.
Node* makeScriptedReplay(Row report, Rows log, Row mail);
// The scouts' replay turns its sight on the city, once the telescope is over; nothing while no replay is shown.
void showScopeSight(const PopupSlot<UI_AnimationAttack>& replay);

// --- What a replay needs of the rest of the game ---

void showAnimationTelescope();
// The particle of a battle's result, in the middle of the game's scene.
void showParticle(const std::string& file, int tag);
// The kingdom's figures asked again, once a land's first stage has fallen.
void askKingdomGeneral();
