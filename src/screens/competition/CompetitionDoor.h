// The competitions' door to the game: what their panels and popups ask. A request sends its command and shows
// nothing; the answer, through the competition messages, shows the popup. A popup or a panel is shown or taken down
// here without a request. The screens reach the game through here, not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "wire/Row.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class Node;
class OM_Competition;
class UI_Button;

// --- Requests ---

// The running competition's figures again; the panels' timed refresh waits for the answer to start it anew.
void refreshCompetition(MsgFlags flags = MsgFlags::Silent);
// The personal prize of the competition, for the progress that the country has counted.
void requestCompRewardCountry(OM_Competition* competition);
// One alliance's part in a competition; the flags say which popup its answer opens.
void requestCompGuild(int64_t allianceId, int part, MsgFlags flags);
// The list of competitions again; `reset` first closes the popups and stops the panels that read the old one.
void requestCompInfo(bool reset);
// The alliance's two enemies, and the page of alliances to choose them from.
void requestGuildListForSetEnemy();

// What one member is given of the alliance's prize.
struct RewardShare {
    int64_t countryId = -1;
    int rewardType = 0;
    int rewardValue = 0;
    int count = 0;
};
void shareAllianceReward(OM_Competition* competition, std::span<const RewardShare> shares);
// Tells a member of the share that was given to them.
void notifyRewardShare(int64_t countryId, const std::string& name);

// The dungeons' competition of the city's land; while none runs, the battle popup's dungeons.
void requestCompInfoDungeon1();

// --- Popups ---

void showCompetitionDetail(int part, bool isCurrent, OM_Competition* competition);
void hideCompetitionDetail();
void hideCompetitionAllianceDetail();
void hideCompetitionAllianceRewardShare();
void hideSetAllianceEnemy();

// --- What the competitions' answers show ---

// The HUD's panels, with `resetSides` from their first sides; the one shown takes the running competition anew.
void showCompetitionUI(bool resetSides);
void resetCurrentCompetition();
// The panels' timed refresh, which asks for the figures again, and its end.
void registRequestCompRefreshAction();
void stopRequestComPrefreshAction();
void refreshCompetitionProgress();
// The competition's popup at the part of one of the HUD's four panels, and one alliance's share of a part (-1: of
// the whole).
void showCompetitionDetailWithPannel(int panel);
void showCompetitionAllianceDetail(int part, Rows alliances, Rows members);
// The alliance's prize, to be shared out among these members.
void showCompetitionAllianceRewardShare(Rows members);
void showPersonalReward(Rows rewards);
// Tells the members that the alliance's prize has been shared out.
void sendPushNotificationRequest_NewPhpCallNoti_4();
void refreshEnemyAllianceInfo();
void showSetAllianceEnemy(Rows alliances);
// The competition's figures for one dungeon of the map.
void refreshDungeonCompetitionInfoWithDungeonType(int dungeonType);

// --- The HUD's panels ---

void refreshCompetitionRemainTime();
// The panels made anew for the competition as it now stands, with `resetSides` from their first sides.
void resetCompetitionUI(bool resetSides);
void stopActionToggleAniCompetitionUI();
void stopCompetitionAction();
// The shown competition is over: the panels look for the next; the display's end also closes its popup.
void endCompetitionPanels();
void endCompetitionDisplay();

// --- Help ---

MenuHandler competitionHelp();
MenuHandler equipmentBonusHelp();
void hideDungeonEquipBonusHistory();

// --- The competitions' look, for other screens ---

// A divider line of that width; the height over it.
float addHorizonDivider(float width, Node* parent, Point anchor, Point position);
// A competition's stretching button with a picture on it.
UI_Button* addCompetitionImageButton(std::string_view frameName, int tag, Node* parent, Point anchor, Point position,
                                     float width, MenuHandler handler);
