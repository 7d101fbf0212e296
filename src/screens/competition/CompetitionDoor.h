// The competitions' door to the game: what their panels and popups ask. A request sends its command and shows
// nothing; the answer, through the competition messages, shows the popup. A popup or a panel is shown or taken down
// here without a request. The screens reach the game through here, not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"

#include <cstdint>
#include <span>
#include <string>

class OM_Competition;

// --- Requests ---

// The running competition's figures again; the panels' timed refresh waits for the answer to start it anew.
void refreshCompetition(MsgFlags flags = MsgFlags::Silent);
// The personal prize of the competition, for the progress that the country has counted.
void claimCompetitionReward(OM_Competition* competition);
// One alliance's part in a competition; the flags say which popup its answer opens.
void askAllianceCompetition(int64_t allianceId, int part, MsgFlags flags);
// The alliance's two enemies, and the page of alliances to choose them from.
void askEnemyAlliances();
void setEnemyAlliances(int64_t firstEnemyId, int64_t secondEnemyId);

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

// --- Popups ---

void showCompetition(int part, bool isCurrent, OM_Competition* competition);
void hideCompetition();
void hideAllianceCompetition();
void hideRewardShare();
void hideEnemyChoice();
// The spinner over the choice of enemies while its list is made again in another order.
void showEnemyChoiceSpinner();
void hideEnemyChoiceSpinner();

// --- The HUD's panels ---

void refreshCompetitionTimes();
void resetCompetitionPanels();
void stopCompetitionPanelToggle();
// The shown competition is over: the panels look for the next; the display's end also closes its popup.
void endCompetitionPanels();
void endCompetitionDisplay();

// --- Help ---

MenuHandler competitionHelp();
MenuHandler equipmentBonusHelp();
void hideCompetitionHelp();
void hideBonusHistory();
