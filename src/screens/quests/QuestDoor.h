// The quests' door to the game: what their list, units and detail popup ask. A request sends its command and shows
// nothing; a popup, a badge or a guide is shown without a request. The screens reach the game through here, not
// through the scene.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"

#include <optional>

class Node;
class OM_Quest;
class Sprite;

// --- Requests ---

void sendQuestReward(OM_Quest* quest);

// --- Screens ---

void showQuestDetail(OM_Quest* quest, int category);
// The detail goes; in the new tutorial its script goes on first.
void closeQuestDetail();
void refreshQuestBadges(int category, int questId);
// The quick guide watches the city again for the next quest that it can lead to.
void restartQuestGuideMonitoring();
// The way to the place a quest is done, by the guide number in the sender's tag; none while no game is running.
std::optional<MenuHandler> questGuide();
// The quest popup's lists of the category, drawn again.
void refreshQuestInfo(int category);
// The detail open over a daily quest that the server replaced shows it again, or goes if it is no longer open.
void refreshQuestDetailForReplacedDailyQuests();
void hideQuestDetail();
// What a claimed quest leaves the quest popup to offer: the special offer of the quest, and the attack on the land
// that a key of its reward opens.
void setRewardedQuestForSpecialOffer(int questId);
void checkCanAttackNewLandType(int itemId);

// --- What the rest of the game asks of the quest screens ---

// The mark on whatever the player has not seen yet, and the one on a quest whose reward waits.
Sprite* addNewQuestMark(Node* parent, Point anchor, Point position);
// What the quests' popup has seen claimed, as it closes: the quest whose reward opens a special offer, and the new
// land's kind that may now be attacked; -1 for none, or when the popup is not the quests'.
int getRewardedQuestForSpecialOffer(Node* popup);
int getCanAttackNewLandType(Node* popup);
// Where the quest detail's claim and close buttons are, and how large, for the tutorial's hand: the zero point and
// size when the detail is not there.
Point getFocusQuestClaimButtonPosition(Node* detail);
Size getFocusQuestClaimButtonSize(Node* detail);
Point getFocusQuestCloseButtonPosition(Node* detail);
Size getFocusQuestCloseButtonSize(Node* detail);
