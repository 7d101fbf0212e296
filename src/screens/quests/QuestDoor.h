// The quests' door to the game: what their list, units and detail popup ask. A request sends its command and shows
// nothing; a popup, a badge or a guide is shown without a request. The screens reach the game through here, not
// through the scene.
#pragma once

#include "engine/Callback.h"

#include <optional>

class OM_Quest;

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
