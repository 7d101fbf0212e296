// The items' door to the game: what the item shop, the buffs, the gifts, the special offers, the attendance chart and
// the popup in which items are used ask. A request sends one command and shows nothing; a screen is shown and nothing
// is sent. The item screens reach the game through here, not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "screens/items/ItemUse.h"
#include "wire/Row.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Node;
class OM_BuildingOfCity;
class UI_AnimationControlBase;
class UI_AttendanceNode;
class UI_ConfirmUseItem;
template <class T>
class PopupSlot;

// --- Requests ---

void sendMsgBuyItem(int itemId, bool discounted, int price);
// The reward that the country has chosen on the attendance chart.
void sendAttendReward();
// Opens the first locked manager slot of the building with a steward's seal.
void sendBuildingCapaManager(OM_BuildingOfCity* building, int slot);
// Finishes the job that the use-item popup shortens, for jewels.
void sendInstantFinish();

// The day's attendance: the answer shows the chart.
void sendAttendInfo();

// --- Screens ---

void showFullPopupBuffListWithBuffType(int buffType);
// The buff list drawn again once the current touch is over.
void refreshBuffListSoon();
void refreshFullPopupScrollsNItems();
// The use-item popup again after a discount ran out under it.
void refreshUseItemForDiscountTimeOver();
void showConfirmReward(Rows rewards, int layout);
void hideConfirmReward();
void showAnimationOpenGiftBox(MenuHandler closed);
void showSpecialOfferList();
void hideSpecialOfferList();
void showSpecialOfferNode(int level);
void hideSpecialOfferNode();
// The jewel shop once more, a moment after it closed for an offer that ran out.
void reopenJewelShopAfter(float seconds);
// The message of the arrows won on the attendance chart, with its button to shoot them.
void showEarnedArrowPopupMsg(const std::string& text, int arrowKind, const std::string& buttonText, MenuHandler shoot);
// The chart closes; on the way in, the next of the day's events follows it.
void closeAttendanceChart(bool thenNextEvent);
// The piece's improvement in the open equipment screen, and the switch's animation over it.
void showImprovementAnimation(int64_t wearerId, int64_t pieceId, int switchId);

// The attendance chart, as the game starts (`startMode`) or from its button.
void showAttendanceChart(bool startMode);

// --- What the item answers show ---

void refreshBuffScreens(int buffType);
// The buff's message over the city, for a buff begun or extended.
void showBuffMessageWithBuffType(int buffType, bool extended);
void refreshOwnedMagicStone();
void showNewGiftBoxList();
void showFullPopupGiftList();
void refreshFullPopupGiftList(bool opened, int64_t presentId, Rows rewards);
void showConfirmReward(Rows rewards, int layout, const std::string& title);
// The day's reward on the attendance chart, then what follows the chart.
void showAttendanceReward(Node* message);
// The chart on the way in, when its day calls for it; otherwise the next of the day's events. Whether it does is
// asked only while there is a scene to show either.
void showAttendanceChartOrEvent(const std::function<bool()>& chartDue);

// Which of the two buff groups run: the city's and the attack's.
std::array<bool, 2> runningBuffGroups();
// A tick of the callback on the node until the node goes.
void repeatOnNode(Node* node, NodeCallback tick, double seconds);

// --- What the other screens ask of the item screens ---

// The job that the open use-item popup shortens, and the sixth land's dungeon whose rest it shortens.
SpeedupKind speedupKindOfUseItem();
int dungeonOfUseItem();
// Where the tutorial's arrow points on the use-item popup, and the arrow's turn.
Point useItemFocusPosition(const PopupSlot<UI_ConfirmUseItem>& useItem);
int useItemFocusRotation(const PopupSlot<UI_ConfirmUseItem>& useItem);
// The size of the frame round the focused button; the size given while the popup is not there.
Size useItemFocusSize(const PopupSlot<UI_ConfirmUseItem>& useItem, Size none);
// Whether the buff list was opened from the item shop, to which its back button returns.
bool isBuffListFromItemShop();
// The attendance chart's stamp on its way, and its help on the arrows' reward.
bool isStampAnimationRunning(const PopupSlot<UI_AttendanceNode>& chart);
bool isArrowRewardHelpShown(const PopupSlot<UI_AttendanceNode>& chart);
void hideArrowRewardHelpOf(const PopupSlot<UI_AttendanceNode>& chart);
// The rows of rewards, as the rewards' confirmation lays them out from the start; the height they take.
float addRewardAry(Rows rewards, int layout, Node* parent, Point start);
// The light over the opened present and the white flash, as a step of an animation layer.
void doOpenGiftBoxAnimation(UI_AnimationControlBase& layer);

// --- What the buildings' popups and the city's answers ask of the items ---

void speedupBuilding(Node* sender);
void completeConstructionWithBuildingOfCity(OM_BuildingOfCity* building, MsgFlags flags);
