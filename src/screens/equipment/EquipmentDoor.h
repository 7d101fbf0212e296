// The equipment's door to the game: what the blacksmith, the workshop, the equipment list and the synthesis ask. A
// request sends one command and shows nothing; a screen is shown and nothing is sent. The equipment screens reach the
// game through here, not through the scene.
#pragma once

class Node;
class OM_Equipment;
class UI_FullPopup;

// --- Requests ---

// Melts the material into the base piece; the answer's switch runs the synthesis's animation.
void sendEquipSynthesis(OM_Equipment* base, OM_Equipment* material);

// --- Screens ---

void showFullPopupSynthesisEquip(OM_Equipment* piece);
void hideFullPopupBlacksmith();
// The hero popup on its equipment page, from the equipment list's button.
void showFullPopupManageHeroFromManageEquip();
// The confirmation that opens one more magic-stone slot; the sender's tag is the stone's item.
void showExpandMagicStone(Node* sender);
// The transfer of equipment between two cities.
void transferEquipment();

// A tap on a row of the workshop opens it, or closes it when it is the open one.
void toggleSelectEquipForNewIntensify(Node* sender);

// --- What the equipment answers show ---

// The equipment of whichever open popup lists it: the hero's page, the workshop, the sale list, the management
// popup or the synthesis.
void refreshEquipmentList();
void refreshBlacksmithShop();
// The workshop's shop while it is open, else the equipment list.
void refreshInventory();
// The city's equipment asked again, once the alert that said it was out of step closes.
void hideAlert_NeedRefreshEquipment();

// Whether the hero popup shows a hero's equipment.
bool isEquipMode();

// --- What other screens ask of the open equipment popups ---

// The piece that the open synthesis makes stronger; none when another popup is open.
OM_Equipment* synthesisTargetEquipment();
// The material that the open synthesis holds, null to let it go before its record goes.
void refreshSynthesisMaterial(OM_Equipment* material);
// Whether `popup` is the blacksmith's page that strengthens a piece.
bool isBlacksmithIntensify(const UI_FullPopup* popup);
// The tutorial's step on the strengthening page; false when `popup` is not that page.
bool startActionForNewTutorial_ForIntensify(UI_FullPopup* popup);

// --- What the buildings' popups and the city's answers ask of the blacksmith ---

void showBlacksmithShop();
void showBlacksmithPopupForIntensify();
